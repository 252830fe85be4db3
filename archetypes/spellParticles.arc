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
            "mEndingColor" : [ 0.30000001192092896, 0.60000002384185791, 1.0, 0.0 ],
            "mEndingScale" : [ 2.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.34999999403953552 ],
            "mMaxRotRate" : [ 180.0 ],
            "mMaxScale" : [ 12.0 ],
            "mMaxSpeed" : [ 260.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.15000000596046448 ],
            "mMinRotRate" : [ -180.0 ],
            "mMinScale" : [ 6.0 ],
            "mMinSpeed" : [ 80.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 16 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 6.0 ],
            "mStartingColor" : [ 0.80000001192092896, 1.0, 1.0, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "HitSpark" ],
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
            "mTimer" : [ 0.5 ]
         }
      }
   ],
   "Name" : "spellParticles"
}
