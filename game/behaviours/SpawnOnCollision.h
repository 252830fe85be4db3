// SpawnOnCollision: the first time a hero touches its entity, builds an entity from mArchetypeName
// at the world point mPosition in space "game". Once per component, ever.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class SpawnOnCollision : public Component {
 public:
  static constexpr int TypeId = ComponentId::SpawnOnCollision;

  SpawnOnCollision();

  void Update() override {}
  void Initialize() override;
  Component* Clone() override { return new SpawnOnCollision(*this); }

  std::string mArchetypeName;
  Vec2 mPosition;  // world point, not relative to the entity
  bool mSpawned = false;
};
