/*
 * Turns an angle that grows with frame time into a position computed afresh from the centre's
 * current one, so the circle follows a moving centre.
 */
#include "enemies/finale/OrbitMe.h"

#include <cmath>

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"

static OrbitMe OrbitMePrototype;

OrbitMe::OrbitMe() : Component(TypeId, "OrbitMe") {
  RegisterComponentFactory<OrbitMe>(GetName());
  AddProperty("mRadius", mRadius);
  AddProperty("mRotSpeed", mRotSpeed);
}

// Null stops the circling: Update then returns before the angle advances.
void OrbitMe::CircleAround(const Entity* center) { mCenterId = center != nullptr ? center->mId : kNoEntity; }

void OrbitMe::PlaceOnCircle() {
  const Entity* center = mCenterId != kNoEntity ? FindEntityById("game", mCenterId) : nullptr;
  const Transform* at = center != nullptr ? center->Get<Transform>() : nullptr;
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (at == nullptr || transform == nullptr) return;
  transform->mPosition = at->mPosition + Vec2(std::cos(mAngle), std::sin(mAngle)) * mRadius;
  transform->mDirty = true;
}

void OrbitMe::Update() {
  if (mCenterId == kNoEntity) return;
  // At the default 8 radians a second, a full turn takes about 0.79 seconds.
  mAngle += mRotSpeed * DeltaTime;
  PlaceOnCircle();
}
