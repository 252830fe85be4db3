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
            "mEndingColor" : [ 0.80000001192092896, 0.15000000596046448, 0.05000000074505806, 0.0 ],
            "mEndingScale" : [ 0.20000000298023224 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.5 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 22.0 ],
            "mMaxSpeed" : [ 60.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.25 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 10.0 ],
            "mMinSpeed" : [ 10.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 10 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 6.0 ],
            "mStartingColor" : [ 1.0, 0.69999998807907104, 0.30000001192092896, 1.0 ],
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
            "mTimer" : [ 0.60000002384185791 ]
         }
      }
   ],
   "Name" : "Knight2AOEParticle"
}
