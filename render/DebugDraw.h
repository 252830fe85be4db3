// DebugDraw: outlines its entity's box collider in red while the in-game editor is on.
#pragma once
#include "engine/Component.h"

class DebugDraw : public Component {
 public:
  static constexpr int TypeId = ComponentId::DebugDraw;

  DebugDraw();

  void Update() override {}
  // While EditorFlag is set, four red lines along the SquareCollider's corners as it last placed
  // them; nothing for an entity with a CircleCollider or without a box.
  void Draw() override;
  Component* Clone() override { return new DebugDraw(*this); }
  // Writes only "Name"; the generic reader still reads "mDrawNormal".
  void Serialize(SerialNode& node) override;

  bool mDrawNormal = true;  // kept for the files that carry it; nothing reads it
};
