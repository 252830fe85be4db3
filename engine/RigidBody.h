// RigidBody: an empty component that archetypes may carry; nothing reads it.
#pragma once
#include "engine/Component.h"

class RigidBody : public Component {
 public:
  static constexpr int TypeId = ComponentId::RigidBody;
  RigidBody();
  void Update() override {}
  Component* Clone() override { return new RigidBody(*this); }
};
