// OrbitMe: keeps its entity on a circle around another entity (a gathered shard around the purity
// crystal). The centre is kept by id and looked up every frame; without it the entity stays put.
#pragma once
#include "engine/Component.h"

class Entity;

class OrbitMe : public Component {
 public:
  static constexpr int TypeId = ComponentId::OrbitMe;
  static constexpr int kNoEntity = -1;

  OrbitMe();

  void Update() override;
  Component* Clone() override { return new OrbitMe(*this); }

  // Circles `center` (an entity of space "game"), starting at its current angle.
  void CircleAround(const Entity* center);
  // Where the entity stands on the circle at the current angle, from the centre's position.
  void PlaceOnCircle();

  // Keys, in order.
  float mRadius = 20.0f;   // world units
  float mRotSpeed = 8.0f;  // radians a second

  // Run-time state.
  int mCenterId = kNoEntity;  // the entity circled, in space "game"
  float mAngle = 0.0f;        // radians
};
