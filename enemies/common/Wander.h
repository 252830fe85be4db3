// Wander: walks its entity from one random point to the next around its home point, the position
// it had when initialised. A new point is picked every "mWanderTimerMax" seconds, reached or not.
// It stands still while "mActive" is off (the hero controller flips a hero's with the key 'z'),
// while "mSetPos" holds it at its post, and while the entity's EnemyLogic is paused; CinematicLock
// does not stop it.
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
  bool mSetPos = false;          // holds the entity at its post

  // Run-time state.
  Vec2 mTarget;  // the home point until the first pick
  Vec2 mHome;
};
