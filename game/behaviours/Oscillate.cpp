/*
 * Computes the position afresh from mHome and the accumulated time, so any position set elsewhere
 * is overwritten while enabled.
 */
#include "game/behaviours/Oscillate.h"

#include <cmath>

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Transform.h"

static Oscillate OscillatePrototype;

namespace {
constexpr double kPi = 3.14159265358979;
}

Oscillate::Oscillate() : Component(TypeId, "Oscillate") {
  RegisterComponentFactory<Oscillate>(GetName());
  AddProperty("mHeight", mHeight);
  AddProperty("mPeriod", mPeriod);
  AddProperty("mHome", mHome);
}

void Oscillate::Update() {
  if (!mEnabled) return;
  if (Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr) {
    // Cosine repeats every 2 pi: with mPeriod 2 the phase reaches 2 after one second, one full
    // bob.
    const float phase = mPeriod * mTime;
    transform->mPosition = Vec2(mHome.x, mHome.y + mHeight * static_cast<float>(std::cos(phase * kPi)));
    transform->mDirty = true;
  }
  mTime += DeltaTime;
}
