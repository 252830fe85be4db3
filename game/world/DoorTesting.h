// DoorTesting: numbers the Door beside it. Each takes the next DoorIdCounter when initialised and
// writes it into the door every frame, so the k-th numbered door of a level opens with its k-th
// switch, whatever else set the door's id.
#pragma once

#include "engine/Component.h"

class DoorTesting : public Component {
 public:
  static constexpr int TypeId = ComponentId::DoorTesting;

  DoorTesting();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new DoorTesting(*this); }

  int mDoorNumber = 0;
};
