/*
 * Works as a one-frame delay on the nearer hero's position: each Update first spends the point
 * stored on the frame before, then stores the current one. Being paused or out of follow range
 * drops the stored point, so the next approach starts with a frame of watching.
 */
#include "enemies/SquirtLogic.h"

#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/Transform.h"

static SquirtLogic SquirtLogicPrototype;

SquirtLogic::SquirtLogic() : Component(TypeId, "SquirtLogic") {
  RegisterComponentFactory<SquirtLogic>(GetName());
  AddProperty("mChargeTimer", mChargeTimer);
  AddProperty("mChargeTimerMax", mChargeTimerMax);
  AddProperty("mAttackRange", mAttackRange);
  AddProperty("mFollowRange", mFollowRange);
  AddProperty("mDashLength", mDashLength);
  AddProperty("mDashSpeed", mDashSpeed);
  AddProperty("mSizeTimer", mSizeTimer);
  AddProperty("mSizeTimerMax", mSizeTimerMax);
}

void SquirtLogic::Update() {
  Transform* transform = mOwner->Get<Transform>();
  const float distanceSq = GetClosestPlayerDistanceSq(mOwner);
  if (IsEnemyPaused(mOwner) || transform == nullptr || distanceSq > mFollowRange * mFollowRange) {
    mHasAim = false;  // an aim is only ever last frame's
    return;
  }
  if (distanceSq <= mAttackRange * mAttackRange) {
    if (mHasAim) {
      transform->mPosition = mAimPoint;
      transform->mDirty = true;
    }
    mChargeTimer = mChargeTimerMax;
  }
  // Stored after the jump: taken before it, the point would be the hero's present position and the
  // lag would vanish.
  mAimPoint = GetClosestPlayer(mOwner)->Get<Transform>()->mPosition;
  mHasAim = true;
}
