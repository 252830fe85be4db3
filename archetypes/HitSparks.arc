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
            "mEndingColor" : [ 1.0, 0.40000000596046448, 0.10000000149011612, 0.0 ],
            "mEndingScale" : [ 2.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.44999998807907104 ],
            "mMaxRotRate" : [ 180.0 ],
            "mMaxScale" : [ 14.0 ],
            "mMaxSpeed" : [ 320.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.20000000298023224 ],
            "mMinRotRate" : [ -180.0 ],
            "mMinScale" : [ 6.0 ],
            "mMinSpeed" : [ 120.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 14 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 6.0 ],
            "mStartingColor" : [ 1.0, 0.94999998807907104, 0.69999998807907104, 1.0 ],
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
            "mTimer" : [ 1.0 ]
         }
      }
   ],
   "Name" : "HitSparks"
}
