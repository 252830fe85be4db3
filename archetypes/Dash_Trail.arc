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
            "mEndingColor" : [ 1.0, 0.34999999403953552, 0.20000000298023224, 0.0 ],
            "mEndingScale" : [ 10.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ false ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.40000000596046448 ],
            "mMaxRotRate" : [ 0.0 ],
            "mMaxScale" : [ 38.0 ],
            "mMaxSpeed" : [ 15.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.25 ],
            "mMinRotRate" : [ 0.0 ],
            "mMinScale" : [ 30.0 ],
            "mMinSpeed" : [ 0.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 1 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 4.0 ],
            "mStartingColor" : [ 1.0, 0.69999998807907104, 0.40000000596046448, 0.25 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "Hero1TrailRight" ],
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
   "Name" : "Dash_Trail"
}
