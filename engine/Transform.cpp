/*
 * Keeps a transform's cached matrix in step with its values and tells the event bus where the two
 * players are. Update compares the values with those of the previous update, rebuilds the matrix
 * on a difference or a set mDirty, broadcasts, and last stores the values for the next comparison.
 * Deserialize writes the values and sets mDirty, so the matrix follows at the next Update.
 */
#include "engine/Transform.h"

#include <iostream>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"

// Its constructor registers the component factory during static initialisation.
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
    // Sent on every update of the player's transform, whether it moved or not.
    if (FindEntity("player1", "game") == mOwner)
      BroadcastEvent(new Player1MoveEvent(mPosition.x, mPosition.y, mOwner));
    if (FindEntity("player2", "game") == mOwner)
      BroadcastEvent(new Player2MoveEvent(mPosition.x, mPosition.y, mOwner));
  }
  // Stored after the comparison above; storing sooner would hide a direct change from it.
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
  // A value that is not an array of numbers keeps what the transform held; one line names them all.
  const bool position = JsonIsNumberArray(node.value, "Position", 2);
  const bool scale = JsonIsNumberArray(node.value, "Scale", 2);
  const bool rotation = JsonIsNumberArray(node.value, "Rotation", 1);
  // Each key is taken on its own: with a good Position and a faulty Scale, the position changes
  // and the scale stays.
  if (position) mPosition = node.ReadVec2("Position");
  if (scale) mScale = node.ReadVec2("Scale");
  if (rotation) mRotation = node.ReadFloat("Rotation");
  if (!position || !scale || !rotation) {
    std::string line = "Transform:";
    if (!position) line += " \"Position\" is not an array of 2 numbers;";
    if (!scale) line += " \"Scale\" is not an array of 2 numbers;";
    if (!rotation) line += " \"Rotation\" is not an array of 1 number;";
    std::cout << line << " kept as it was" << std::endl;
  }
  mDirty = true;
}
