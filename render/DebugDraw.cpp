/*
 * Turns the corners of an entity's box collider into four line segments appended to DebugLineList;
 * the static prototype's constructor registers the component's factory.
 */
#include "render/DebugDraw.h"

#include "editor/Editor.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/SerialNode.h"
#include "render/Renderer.h"

static DebugDraw DebugDrawPrototype;

DebugDraw::DebugDraw() : Component(TypeId, "DebugDraw") {
  RegisterComponentFactory<DebugDraw>(GetName());
  AddProperty("mDrawNormal", mDrawNormal);
}

void DebugDraw::Draw() {
  if (!EditorFlag || mOwner == nullptr) return;
  if (mOwner->Get<CircleCollider>() != nullptr) return;
  const SquareCollider* box = mOwner->Get<SquareCollider>();
  if (box == nullptr) return;  // no box to outline
  const Vec2* c = box->mCorners;
  // The modulo closes the outline: at i = 3 the segment runs from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i) DebugLineList.emplace_back(c[i], c[(i + 1) % 4]);
}

void DebugDraw::Serialize(SerialNode& node) { node.SetName(mName); }
