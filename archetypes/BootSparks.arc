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
            "mEndingColor" : [ 1.0, 0.25, 0.0, 0.0 ],
            "mEndingScale" : [ 0.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 120.0 ],
            "mMaxLifeTime" : [ 1.5 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 9.0 ],
            "mMaxSpeed" : [ 90.0 ],
            "mMinAngle" : [ 60.0 ],
            "mMinLifeTime" : [ 0.75 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 4.0 ],
            "mMinSpeed" : [ 30.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 60 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 8.0 ],
            "mStartingColor" : [ 1.0, 0.75, 0.25, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "blank" ],
            "mVisible" : [ true ]
         }
      }
   ],
   "Name" : "BootSparks"
}
