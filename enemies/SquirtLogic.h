// SquirtLogic: a small stand-alone chaser. While the nearer hero is within "mFollowRange" it
// watches that hero; within "mAttackRange" it sticks to the hero, placed each frame where the hero
// stood on the frame before. It never jumps before it has watched a hero for a frame. It stands
// still while its EnemyLogic is paused (CinematicLock does not stop it). The squirts built around
// the AIController do not need it.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class SquirtLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::SquirtLogic;

  SquirtLogic();

  void Update() override;
  Component* Clone() override { return new SquirtLogic(*this); }

  // Keys, in order.
  float mChargeTimer = 0.0f;     // set to mChargeTimerMax on every frame in attack range
  float mChargeTimerMax = 0.0f;
  float mAttackRange = 0.0f;     // units
  float mFollowRange = 0.0f;     // units
  float mDashLength = 0.0f;      // kept for the files that carry them; nothing reads these four
  float mDashSpeed = 0.0f;
  float mSizeTimer = 0.0f;
  float mSizeTimerMax = 0.0f;

  // Run-time state: where the watched hero stood on the last frame, while it is watched.
  Vec2 mAimPoint;
  bool mHasAim = false;
};
