/*
 * Widens the owner's Transform toward mTargetScaleX. Initialize records the height and zeroes the
 * target, so a bar of positive width rests until other code raises it.
 */
#include "game/world/ProgressBarLogic.h"

#include "engine/Entity.h"
#include "engine/Transform.h"

static ProgressBarLogic ProgressBarLogicPrototype;

namespace {
// Share of the remaining gap closed each frame.
constexpr float kGrowth = 0.1f;
}  // namespace

ProgressBarLogic::ProgressBarLogic() : Component(TypeId, "ProgressBarLogic") {
  RegisterComponentFactory<ProgressBarLogic>(GetName());
  AddProperty("mMaxHealth", mMaxHealth);
  AddProperty("mFullScaleX", mFullScaleX);
}

void ProgressBarLogic::Initialize() {
  if (Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr) {
    mBarHeight = transform->mScale.y;
    mTargetScaleX = 0.0f;
  }
  mCounter = 0;
}

void ProgressBarLogic::Update() {
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr || transform->mScale.x >= mTargetScaleX) return;  // it never shrinks
  // Per frame, not per second: from 0 toward 100 the width goes 10, 19, 27.1, in ever smaller
  // steps.
  transform->mScale.x += (mTargetScaleX - transform->mScale.x) * kGrowth;
  transform->mScale.y = mBarHeight;
  transform->mDirty = true;
}
