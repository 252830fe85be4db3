// ProjectileLogic: straight flight along mDirection at mSpeed (hero 2's shots).
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class ProjectileLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::ProjectileLogic;

  ProjectileLogic();

  void Update() override;
  Component* Clone() override { return new ProjectileLogic(*this); }

  Vec2 mDirection;         // normalised in place on the first move; (0, 0) stands still
  float mSpeed = 0.0f;     // units per second
  float mLifetime = 0.0f;  // kept for the files that carry it: a shot's life is its TimedDeath's
};
