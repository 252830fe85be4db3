// KingSpawner: starts the king fight. The first time a hero (any entity with a PlayerLogic) touches
// its entity, the "King" archetype is built, initialised and put where the spawner stands in space
// "game", the spawner removes itself and mTouchSound plays (unless a looping sound of that path
// already plays).
#pragma once

#include "engine/Component.h"
#include "engine/PropertyTypes.h"

class KingSpawner : public Component {
 public:
  static constexpr int TypeId = ComponentId::KingSpawner;

  KingSpawner();

  void Update() override {}
  void Initialize() override;
  Component* Clone() override { return new KingSpawner(*this); }

  SoundName mTouchSound;
  bool mSpawned = false;  // the king is out; the spawner goes at the end of that frame
};
