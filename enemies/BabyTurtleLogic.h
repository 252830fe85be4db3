// BabyTurtleLogic: runs straight away from the nearer hero while that hero is within
// "mTriggerRadius" (inclusive), at "mRunAwayLength" units per second. It has no pause, lock or
// editor check; without a hero it stands. A turtle standing exactly on a hero flees in a random
// direction.
#pragma once
#include "engine/Component.h"

class BabyTurtleLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::BabyTurtleLogic;

  BabyTurtleLogic();

  void Update() override;
  Component* Clone() override { return new BabyTurtleLogic(*this); }

  float mTriggerRadius = 0.0f;  // units
  float mRunAwayLength = 0.0f;  // the fleeing speed in units per second, despite the name
};
