/*
 * Runs in two stages, a delay and then a sink whose progress is the share of time left. Initialize
 * must come after the properties are set, because it records the full length and scale that Update
 * measures against.
 */
#include "game/behaviours/TileSinkLogic.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"

static TileSinkLogic TileSinkLogicPrototype;

namespace {
// A fresh jitter of -3..+3 degrees a frame: Rand() / 5461.1665 - 3.
constexpr float kJitterDivisor = 5461.1665f;
constexpr float kJitterOffset = 3.0f;
}  // namespace

TileSinkLogic::TileSinkLogic() : Component(TypeId, "TileSinkLogic") {
  RegisterComponentFactory<TileSinkLogic>(GetName());
  AddProperty("mTimeToSink", mTimeToSink);
  AddProperty("mTimeDelay", mTimeDelay);
}

void TileSinkLogic::Initialize() {
  mSinkTimeAtStart = mTimeToSink;
  if (Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr)
    mScaleAtStart = transform->mScale;
}

void TileSinkLogic::Update() {
  if (mOwner == nullptr) return;
  if (mTimeDelay > 0.0f) {
    mTimeDelay -= DeltaTime;
    // The frame that uses up the delay ends here too, so sinking begins on the next one.
    return;
  }
  // Nothing to sink through: gone at once, without dividing by the length.
  if (mSinkTimeAtStart <= 0.0f) {
    DestroyInOwnSpace(mOwner);
    return;
  }
  mTimeToSink -= DeltaTime;
  // With a length of 5 seconds and 2 left, this is 0.4, so the entity has 40% of its starting
  // scale.
  const float remaining = mTimeToSink / mSinkTimeAtStart;
  if (Transform* transform = mOwner->Get<Transform>()) {
    transform->mScale = mScaleAtStart * remaining;
    // Replaces the rotation instead of adding to it, so the jitter centres on 0 degrees.
    transform->mRotation = static_cast<float>(Rand()) / kJitterDivisor - kJitterOffset;
    transform->mDirty = true;
  }
  if (remaining < 0.0f) DestroyInOwnSpace(mOwner);
}
