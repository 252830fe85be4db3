// StatueDisolveLogic: a marker without behaviour or keys.
#pragma once
#include "engine/Component.h"

class StatueDisolveLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::StatueDisolveLogic;

  StatueDisolveLogic();

  void Update() override {}
  Component* Clone() override { return new StatueDisolveLogic(*this); }
};
