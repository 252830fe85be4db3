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
            "mEndingColor" : [ 0.30000001192092896, 0.85000002384185791, 1.0, 0.0 ],
            "mEndingScale" : [ 0.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 2.5 ],
            "mMaxRotRate" : [ 180.0 ],
            "mMaxScale" : [ 18.0 ],
            "mMaxSpeed" : [ 120.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 1.0 ],
            "mMinRotRate" : [ -180.0 ],
            "mMinScale" : [ 8.0 ],
            "mMinSpeed" : [ 30.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 160 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 90.0 ],
            "mStartingColor" : [ 0.85000002384185791, 1.0, 1.0, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "ShardSparkle" ],
            "mVisible" : [ true ]
         }
      }
   ],
   "Name" : "EndGameParticles"
}
