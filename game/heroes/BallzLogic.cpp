/*
 * Places the orb each frame at its centre plus a turned offset, then advances the angle for the
 * next frame.
 */
#include "game/heroes/BallzLogic.h"

#include <cmath>

#include "engine/Entity.h"
#include "engine/Transform.h"
#include "render/Sprite.h"

static BallzLogic BallzLogicPrototype;

// For example, (1, 0) turned by 90 degrees gives (0, 1).
Vec2 RotateDegrees(Vec2 v, float degrees) {
  const float radians = degrees * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

BallzLogic::BallzLogic() : Component(TypeId, "BallzLogic") { RegisterComponentFactory<BallzLogic>(GetName()); }

void BallzLogic::Initialize() { mIsLoaded = true; }

void BallzLogic::Update() {
  if (mOwner == nullptr) return;
  if (Transform* transform = mOwner->Get<Transform>()) {
    // Turning the unchanged offset afresh each frame keeps rounding errors from building up in the
    // radius.
    transform->mPosition = mOrbitCentre + RotateDegrees(mOrbitOffset, mOrbitAngle);
    transform->mDirty = true;
    mOrbitAngle += mSpinSpeed;  // per frame, not scaled by the frame time
  }
  // An unloaded orb is only made transparent; it keeps circling.
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor = Color(1, 1, 1, mIsLoaded ? 1.0f : 0.0f);
}
