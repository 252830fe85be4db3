#include "enemies/common/FireTrail.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"

static FireTrail FireTrailPrototype;

FireTrail::FireTrail() : Component(TypeId, "FireTrail") {
  RegisterComponentFactory<FireTrail>(GetName());
  AddProperty("mMaxLifeTime", mMaxLifeTime);
  AddProperty("mScaleFactor", mScaleFactor);
  AddProperty("mDmg", mDmg);
}

void FireTrail::Initialize() { mLifeTimer = mMaxLifeTime; }

void FireTrail::Update() {
  // Once run out the timer stays below zero, so the trail shrinks on every later frame.
  if (mLifeTimer >= 0.0f) {
    mLifeTimer -= DeltaTime;
    if (mLifeTimer > 0.0f) return;
  }
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  if (transform->mScale.x >= 0.0f && transform->mScale.y >= 0.0f) {
    transform->mScale = transform->mScale * mScaleFactor;
    transform->mDirty = true;
  } else {
    mLifeTimer = mMaxLifeTime;
  }
  // Its size is its width, whichever way it is drawn: a mirrored trail is not a small one.
  const float width = transform->mScale.x < 0.0f ? -transform->mScale.x : transform->mScale.x;
  if (width <= 25.0f) {
    if (mOwner->GetSlot(ComponentId::DebugDraw) != nullptr) mOwner->RemoveComponent(ComponentId::DebugDraw);
    if (mOwner->GetSlot(ComponentId::SquareCollider) != nullptr) mOwner->RemoveComponent(ComponentId::SquareCollider);
  }
  if (width <= 1.0f) MarkForDestroy("game", mOwner);
}
