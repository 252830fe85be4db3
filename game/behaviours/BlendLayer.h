// BlendLayer: a marker that level authors attach; nothing reads its mCorrupted.
#pragma once
#include "engine/Component.h"

class BlendLayer : public Component {
 public:
  static constexpr int TypeId = ComponentId::BlendLayer;

  BlendLayer();

  void Update() override {}
  Component* Clone() override { return new BlendLayer(*this); }

  bool mCorrupted = false;
};
