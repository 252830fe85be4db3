// HealthLogic: hit points, and the one entry point for damage and healing (hit-stop, flinch with
// knockback, tint, rumble or shake, sounds, the linked bar, the death of ordinary entities).
// DamageLogic: the passive attack data that attacks and enemies carry.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class Entity;

class HealthLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::HealthLogic;

  HealthLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new HealthLogic(*this); }

  // Damage above 0 hurts, below 0 heals, 0 does nothing. `source` (or its parent, when it has one)
  // is where a knockback pushes away from; `hitStop` is the freeze after the hit, in seconds.
  void TakeDamage(int damage, bool knockback, float magnitude, Entity* source, float hitStop);
  // Hit points back to the maximum, and the linked bar refilled.
  void ResetHealth();
  // Each frame of the death of an entity with mRemoveOnDeath: shrink and fade, then the death
  // particles and removal.
  void ShrinkAndDespawn();

  // Keys, in order.
  std::string mHealthBarName;
  int mMaxHealth = 0;
  bool mRemoveOnDeath = false;
  float mFlinchTime = 0.0f;
  float mKnockbackMagnitude = 0.0f;
  SoundName mHurtSoundName;
  SoundName mDeathSoundName;
  SoundName mHealSoundName;
  std::string mOnDeathParticles;
  Vec2 mParticleOffset;
  float mShrinkFadeTimer = 0.0f;

  // Run-time state.
  int mCurrentHealth = 0;
  bool mInvincible = false;
  bool mFlinching = false;
  float mFlinchTimer = 0.0f;
  float mHitStopTimer = 0.0f;
  bool mHitStopActive = false;
  Vec2 mKnockbackDirection;
  int mDeathSoundId = -1;
  float mShrinkTimeLeft = 0.0f;
  Vec2 mOriginalScale;
  bool mFirstUpdate = true;
};

class DamageLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::DamageLogic;

  DamageLogic();

  void Update() override {}
  Component* Clone() override { return new DamageLogic(*this); }

  int mDamage = 0;               // what a touching hero loses
  bool mActive = false;          // the carrier can hurt at all
  bool mDamageOnCollide = false; // the carrier hurts heroes by contact
  float mKnockbackPower = 0.0f;  // slide speed given to the victim
  bool mCanKnockback = false;    // the carrier's hits push the victim away
};
