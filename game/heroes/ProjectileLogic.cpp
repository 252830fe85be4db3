/*
 * Moves its owner in a straight line each frame, scaling the step by DeltaTime so that speed
 * doesn't depend on frame rate.
 */
#include "game/heroes/ProjectileLogic.h"

#include <cmath>

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Transform.h"

static ProjectileLogic ProjectileLogicPrototype;

ProjectileLogic::ProjectileLogic() : Component(TypeId, "ProjectileLogic") {
  RegisterComponentFactory<ProjectileLogic>(GetName());
  AddProperty("mDirection", mDirection);
  AddProperty("mSpeed", mSpeed);
  AddProperty("mLifetime", mLifetime);
}

void ProjectileLogic::Update() {
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  // The zero test also keeps the division below from dividing by zero.
  if (transform == nullptr || mDirection == Vec2(0, 0)) return;
  const float length = std::sqrt(mDirection.x * mDirection.x + mDirection.y * mDirection.y);
  // Makes mSpeed alone set the pace: (3, 4) has length 5 and becomes (0.6, 0.8).
  mDirection = mDirection * (1.0f / length);
  transform->mPosition = transform->mPosition + mDirection * (mSpeed * DeltaTime);
  transform->mDirty = true;
}
