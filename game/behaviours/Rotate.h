// Rotate: spins its entity at a steady rate; a particle system on the entity emits along the
// entity's own vertical axis, turning with it.
#pragma once
#include "engine/Component.h"

class Rotate : public Component {
 public:
  static constexpr int TypeId = ComponentId::Rotate;

  Rotate();

  void Update() override;
  Component* Clone() override { return new Rotate(*this); }

  float mRotRate = 0.0f;  // degrees per second
};
