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
            "mActivateGravityWell" : [ false ],
            "mAdditiveBlending" : [ true ],
            "mContinuous" : [ true ],
            "mCorruptedLayer" : [ 1 ],
            "mDrawCircle" : [ false ],
            "mDrawToFrame" : [ true ],
            "mDrawToGlow" : [ true ],
            "mEndingColor" : [ 1.0, 0.92000001668930054, 0.55000001192092896, 0.0 ],
            "mEndingScale" : [ 0.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ true ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 240.0 ],
            "mMaxLifeTime" : [ 0.60000002384185791 ],
            "mMaxRotRate" : [ 0.0 ],
            "mMaxScale" : [ 9.0 ],
            "mMaxSpeed" : [ 70.0 ],
            "mMinAngle" : [ 120.0 ],
            "mMinLifeTime" : [ 0.25 ],
            "mMinRotRate" : [ 0.0 ],
            "mMinScale" : [ 4.0 ],
            "mMinSpeed" : [ 20.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 16 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 4.0 ],
            "mStartingColor" : [ 0.87999999523162842, 0.2199999988079071, 0.31999999284744263, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "HealthSpark" ],
            "mVisible" : [ true ]
         }
      },
      {
         "TimedDeath" : {
            "Name" : "TimedDeath",
            "mFadeOnDeath" : [ false ],
            "mFadeSpeed" : [ 0.0 ],
            "mPaused" : [ false ],
            "mShrinkOnDeath" : [ false ],
            "mShrinkSpeed" : [ 0.0 ],
            "mTimer" : [ 1.0 ]
         }
      }
   ],
   "Name" : "HealthLeftParticles"
}
