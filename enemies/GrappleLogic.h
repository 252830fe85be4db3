// GrappleLogic: the smoker's chain ("SmokerChainParticle"), a line of particles from its free end
// (the ParticleSystem's "mLinePoint1") to the smoker ("mLinePoint2"), drawn toward the smoker by a
// gravity well. While the smoker throws it, it swings the free end along a curve around the anchor
// A (500 units left of the smoker) and sends the particles off along it; the sweep parameter runs
// from "mRangeBegin" to "mRangeEnd" (facing left) or back (facing right), and at its end the
// throw is done. The smoker writes A and B each frame and resets the chain when a throw is over.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class GrappleLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::GrappleLogic;

  GrappleLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new GrappleLogic(*this); }

  // The free end and the launch velocity back to where Initialize found them; hidden, not done,
  // not swinging.
  void Reset();

  float mPeriod = 0.0f;            // horizontal travel of the free end per radian of sweep
  float mHeight = 0.0f;            // vertical swing of the free end
  float mRangeBegin = 0.0f;        // the sweep parameter's bounds, seconds
  float mRangeEnd = 0.0f;
  float mSpeed = 0.0f;             // sweep parameter to swing fraction
  float mChainCurveFactor = 0.0f;  // speed given to the particles sent off
  float mCurveDegree = 0.0f;       // degrees by which their direction is turned

  // Run-time state.
  Vec2 mAnchor;       // A
  Vec2 mSmokerPoint;  // B
  bool mActive = false;
  bool mFacingLeft = false;
  bool mDone = false;
  Vec2 mSavedLinePoint1;
  Vec2 mSavedStartingVelocity;
  float mSweep = 0.0f;  // t
};
