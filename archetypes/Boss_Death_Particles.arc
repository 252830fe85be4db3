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
            "mContinuous" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDrawCircle" : [ false ],
            "mDrawToFrame" : [ true ],
            "mDrawToGlow" : [ true ],
            "mEndingColor" : [ 1.0, 0.41999998688697815, 0.079999998211860657, 0.0 ],
            "mEndingScale" : [ 2.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 2.5 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 30.0 ],
            "mMaxSpeed" : [ 320.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.80000001192092896 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 12.0 ],
            "mMinSpeed" : [ 80.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 120 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 60.0 ],
            "mStartingColor" : [ 1.0, 0.81999999284744263, 0.31999999284744263, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "EmberSpark" ],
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
            "mTimer" : [ 5.0 ]
         }
      }
   ],
   "Name" : "Boss_Death_Particles"
}
