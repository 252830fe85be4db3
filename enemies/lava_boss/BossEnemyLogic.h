// BossEnemyLogic: a minion of the lava boss room. It takes mHP hero hits, flinches back from each
// (a horizontal slide away from the hero, immune meanwhile), turns once toward the boss "lavaBoss",
// and plays its step sound on two animation frames. Its other movement comes from the rest of its
// archetype.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class Entity;
struct Event;

class BossEnemyLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::BossEnemyLogic;

  BossEnemyLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new BossEnemyLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);
  // One hit by the attack entity (its parent is the hitter; without one it hit directly).
  void OnHit(Entity* attack);

  // Keys, in order.
  int mHP = 0;
  float mFlinchTime = 0.0f;
  bool mIsStunned = false;
  float mKnockbackDistance = 0.0f;  // knockback speed, units per second
  SoundName mWalkName;
  int mStep1Frame = 0;
  int mStep2Frame = 0;

  // Run-time state.
  float mFlinchTimer = 0.0f;
  Vec2 mVelocity;
};
