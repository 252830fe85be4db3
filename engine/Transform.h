// Transform: position, scale (the full width and height in world units) and rotation (degrees) of a
// placed thing, with its cached world matrix T * R * S. Whoever writes the position, scale or
// rotation directly also sets mDirty.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Transform : public Component {
 public:
  static constexpr int TypeId = ComponentId::Transform;
  Transform();
  Transform(const Transform& other);

  void Update() override;
  Component* Clone() override { return new Transform(*this); }
  // Its own JSON form: "Name", "Position" [x, y], "Scale" [x, y], "Rotation" [degrees].
  void Serialize(SerialNode& node) override;
  void Deserialize(SerialNode& node) override;

  const Mat3& GetMatrix() const { return mMatrix; }
  bool ChangedThisFrame() const { return mChangedThisFrame; }

  Vec2 mPosition;
  Vec2 mScale;
  float mRotation = 0.0f;
  Vec2 mPreviousPosition;
  Vec2 mPreviousScale;
  float mPreviousRotation = 0.0f;
  Mat3 mMatrix;
  bool mDirty = false;
  bool mChangedThisFrame = false;
};
