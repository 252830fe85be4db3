// Wander: walks its entity from one random point to the next around a home point. The hero
// controller flips a hero's mActive with the key 'z'.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Wander : public Component {
 public:
  static constexpr int TypeId = ComponentId::Wander;

  Wander();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new Wander(*this); }

  // Keys, in order.
  float mSeekSpeed = 0.0f;       // units per second
  float mWanderTimer = 0.0f;     // seconds until the next target is picked
  float mWanderTimerMax = 0.0f;  // seconds between picks
  float mWanderRadius = 0.0f;
  bool mActive = false;
  bool mSetPos = false;

  // Run-time state.
  Vec2 mTarget;
  Vec2 mHome;
};
