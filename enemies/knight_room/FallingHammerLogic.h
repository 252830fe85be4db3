// FallingHammerLogic: the hammer the hammer knight throws (archetype "Knight2HammerTossAttack"). It
// falls onto its shadow ("HammerShadow", made at its target), and lands there: on touching the
// shadow or on reaching the shadow's height, whichever comes first, so a fast hammer never falls
// through. On landing it hits every hero within mAOESize of its bottom once (360 rays), and after
// mReturnDelay seconds tells the knight it is ready to be pulled back; the knight moves it (the
// return step is per frame) until it touches "Knight2", which catches it.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class Entity;
struct Event;

class FallingHammerLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::FallingHammerLogic;
  static constexpr int kNoEntity = -1;

  FallingHammerLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new FallingHammerLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);
  // The shadow at mTarget, initialised and in "game".
  void CreateShadow();
  // Lands the hammer (once): the landing sound.
  void Land();

  // Keys, in order.
  float mFallSpeed = 0.0f;            // units per second
  float mRelativeStartHeight = 0.0f;  // half knight-heights above the target
  int mHammerDamage = 0;
  int mHammerKnockback = 0;
  float mAOESize = 0.0f;
  float mTravelSpeed = 0.0f;          // return step, units per frame
  SoundName mHammerLandSound;

  // Run-time state.
  Vec2 mStart;
  Vec2 mTarget;
  bool mLanded = false;
  int mShadowId = kNoEntity;
  Vec2 mReturnOffset;
  bool mReturnStarted = false;
  int mAOERayCount = 360;
  float mReturnDelay = 1.5f;
  float mReturnDelayTimer = 0.0f;
  bool mAOEDone = false;

 private:
  void HitAround();
};
