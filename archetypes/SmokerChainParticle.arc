{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 0.0, 0.0 ]
         }
      },
      {
         "Particlesystem" : {
            "Name" : "Particlesystem",
            "mActivateGravityWell" : [ true ],
            "mAdditiveBlending" : [ false ],
            "mContinuous" : [ true ],
            "mCorruptedLayer" : [ 1 ],
            "mDrawCircle" : [ false ],
            "mDrawToFrame" : [ true ],
            "mDrawToGlow" : [ true ],
            "mEndingColor" : [ 0.34999999403953552, 0.20000000298023224, 0.44999998807907104, 0.0 ],
            "mEndingScale" : [ 6.0 ],
            "mGravityWeight" : [ 40.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.60000002384185791 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 16.0 ],
            "mMaxSpeed" : [ 20.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.30000001192092896 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 10.0 ],
            "mMinSpeed" : [ 0.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 240 ],
            "mSinAmplitude" : [ 0.0 ],
            "mSinFrequency" : [ 0.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 3.0 ],
            "mStartingColor" : [ 0.77999997138977051, 0.69999998807907104, 0.86000001430511475, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "SmokerChainLink" ],
            "mVisible" : [ false ]
         }
      },
      {
         "GrappleLogic" : {
            "Name" : "GrappleLogic",
            "mChainCurveFactor" : [ 320.0 ],
            "mCurveDegree" : [ 25.0 ],
            "mHeight" : [ 140.0 ],
            "mPeriod" : [ 180.0 ],
            "mRangeBegin" : [ -1.0 ],
            "mRangeEnd" : [ 1.0 ],
            "mSpeed" : [ 1.0 ]
         }
      }
   ],
   "Name" : "SmokerChainParticle"
}
