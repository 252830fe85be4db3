/*
 * Swings the free end of a particle chain through an arc, one step of a sweep parameter per frame,
 * and aims the particles along the chain. Initialize saves the line's rest point and launch
 * velocity before Update overwrites them, and Reset puts them back. Update works only while
 * mActive is set, and it reports a finished sweep through mDone without stopping itself.
 */
#include "enemies/GrappleLogic.h"

#include <algorithm>
#include <cmath>

#include "enemies/ai/Steering.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "render/ParticleSystem.h"

static GrappleLogic GrappleLogicPrototype;

GrappleLogic::GrappleLogic() : Component(TypeId, "GrappleLogic") {
  RegisterComponentFactory<GrappleLogic>(GetName());
  AddProperty("mPeriod", mPeriod);
  AddProperty("mHeight", mHeight);
  AddProperty("mRangeBegin", mRangeBegin);
  AddProperty("mRangeEnd", mRangeEnd);
  AddProperty("mSpeed", mSpeed);
  AddProperty("mChainCurveFactor", mChainCurveFactor);
  AddProperty("mCurveDegree", mCurveDegree);
}

void GrappleLogic::Initialize() {
  if (const ParticleSystem* particles = mOwner->Get<ParticleSystem>()) {
    mSavedLinePoint1 = particles->mLinePoint1;
    mSavedStartingVelocity = particles->mStartingVelocity;
  }
  mSweep = mRangeBegin;
}

void GrappleLogic::Update() {
  ParticleSystem* particles = mOwner->Get<ParticleSystem>();
  if (!mActive || particles == nullptr) return;
  // The clamp limits the angle to a quarter turn either way. At 0 the free end is mHeight off the
  // anchor; at 1 it is 1.57 times mPeriod to the side, level with the anchor.
  const double a = std::clamp(static_cast<double>(mSpeed) * mSweep, -1.0, 1.0);
  const double angle = a * 3.14159265358979323846 / 2.0;
  particles->mLinePoint1 = mAnchor + Vec2(static_cast<float>(mPeriod * angle), static_cast<float>(std::cos(angle) * mHeight));
  particles->mLinePoint2 = mSmokerPoint;
  particles->mGravityWellLocation = mSmokerPoint;

  // The particles leave along the chain, turned off it by the curve.
  const Vec2 d = particles->mLinePoint1 - particles->mLinePoint2;
  const double turn = (mFacingLeft ? mCurveDegree : -mCurveDegree) * 3.14159265358979323846 / 180.0;
  const Vec2 v(static_cast<float>(d.x * std::cos(turn) - d.y * std::sin(turn)),
               static_cast<float>(d.x * std::sin(turn) + d.y * std::cos(turn)));
  // Normalised first, so the launch speed is mChainCurveFactor however long the chain is.
  particles->mStartingVelocity = DirectionTo(Vec2(0.0f, 0.0f), v) * mChainCurveFactor;

  // Facing left the sweep runs forward to its end, facing right back to its beginning.
  if (mFacingLeft) {
    mSweep += DeltaTime;
    if (mSweep > mRangeEnd) {
      mDone = true;
      mSweep = mRangeBegin;
    }
  } else {
    mSweep -= DeltaTime;
    if (mSweep < mRangeBegin) {
      mDone = true;
      mSweep = mRangeEnd;
    }
  }
}

void GrappleLogic::Reset() {
  if (ParticleSystem* particles = mOwner->Get<ParticleSystem>()) {
    particles->mLinePoint1 = mSavedLinePoint1;
    particles->mStartingVelocity = mSavedStartingVelocity;
    particles->mVisible = false;
  }
  mDone = false;
  mActive = false;
}
