#include "engine/Transform.h"

#include <iostream>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"

static Transform TransformPrototype;

Transform::Transform() : Component(TypeId, "Transform") {
  RegisterComponentFactory<Transform>(GetName());
  AddProperty("mPosition", mPosition);
  AddProperty("mScale", mScale);
  AddProperty("mRotation", mRotation);
}

Transform::Transform(const Transform& other) = default;

namespace {
// Exact comparison; a NaN on either side counts as a difference.
bool Differs(float a, float b) { return !(a == b); }
}  // namespace

void Transform::Update() {
  mChangedThisFrame = false;
  if (Differs(mRotation, mPreviousRotation) || Differs(mPosition.x, mPreviousPosition.x) ||
      Differs(mPosition.y, mPreviousPosition.y) || Differs(mScale.x, mPreviousScale.x) ||
      Differs(mScale.y, mPreviousScale.y))
    mDirty = true;
  if (mDirty) {
    Mat3 s, r, t;
    s.Scale(mScale);
    r.Rotate(mRotation);
    t.Translate(mPosition);
    mMatrix = (t * r) * s;
    mDirty = false;
    mChangedThisFrame = true;
  }
  if (mOwner != nullptr) {
    if (FindEntity("player1", "game") == mOwner)
      BroadcastEvent(new Player1MoveEvent(mPosition.x, mPosition.y, mOwner));
    if (FindEntity("player2", "game") == mOwner)
      BroadcastEvent(new Player2MoveEvent(mPosition.x, mPosition.y, mOwner));
  }
  mPreviousScale = mScale;
  mPreviousRotation = mRotation;
  mPreviousPosition = mPosition;
}

void Transform::Serialize(SerialNode& node) {
  node.SetName("Transform");
  node.WriteVec2("Position", mPosition.x, mPosition.y);
  node.WriteVec2("Scale", mScale.x, mScale.y);
  node.WriteFloat("Rotation", mRotation);
}

void Transform::Deserialize(SerialNode& node) {
  // A value that is not an array of numbers keeps what the transform held, with one line.
  struct Field {
    const char* key;
    unsigned count;
  };
  const Field fields[] = {{"Position", 2}, {"Scale", 2}, {"Rotation", 1}};
  bool ok[3];
  for (int i = 0; i < 3; ++i) {
    ok[i] = JsonIsNumberArray(node.value, fields[i].key, fields[i].count);
    if (!ok[i])
      std::cout << "Transform: \"" << fields[i].key << "\" is not an array of " << fields[i].count
                << (fields[i].count == 1 ? " number" : " numbers") << "; it keeps its value" << std::endl;
  }
  if (ok[0]) mPosition = node.ReadVec2("Position");
  if (ok[1]) mScale = node.ReadVec2("Scale");
  if (ok[2]) mRotation = node.ReadFloat("Rotation");
  mDirty = true;
}
