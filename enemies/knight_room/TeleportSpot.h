// TeleportSpot: a place the hammer knight may teleport to after a toss. On Initialize it gives its
// position to "Knight2" (which must already be in "game": a spot placed before the knight in the
// level file is not registered).
#pragma once
#include "engine/Component.h"

class TeleportSpot : public Component {
 public:
  static constexpr int TypeId = ComponentId::TeleportSpot;

  TeleportSpot();

  void Initialize() override;
  void Update() override {}
  Component* Clone() override { return new TeleportSpot(*this); }
};
