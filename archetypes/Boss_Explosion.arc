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
            "mEndingColor" : [ 1.0, 0.0, 0.0, 0.0 ],
            "mEndingScale" : [ 1.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.60000002384185791 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 22.0 ],
            "mMaxSpeed" : [ 400.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.30000001192092896 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 10.0 ],
            "mMinSpeed" : [ 150.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 24 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 0.0 ],
            "mStartingColor" : [ 1.0, 0.0, 0.0, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "EmberSpark" ],
            "mVisible" : [ false ]
         }
      }
   ],
   "Name" : "Boss_Explosion"
}
