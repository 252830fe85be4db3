// MouseFollow: keeps its entity on the mouse pointer (in world units, as the MouseEvent gives it).
#pragma once
#include "engine/Component.h"

class MouseFollow : public Component {
 public:
  static constexpr int TypeId = ComponentId::MouseFollow;

  MouseFollow();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new MouseFollow(*this); }

  // The pointer as the last MouseEvent gave it.
  int mMouseX = 0;
  int mMouseY = 0;
};
