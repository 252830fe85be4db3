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
            "mEndingColor" : [ 1.0, 0.41999998688697815, 0.079999998211860657, 0.0 ],
            "mEndingScale" : [ 2.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 110.0 ],
            "mMaxLifeTime" : [ 0.89999997615814209 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 16.0 ],
            "mMaxSpeed" : [ 110.0 ],
            "mMinAngle" : [ 70.0 ],
            "mMinLifeTime" : [ 0.40000000596046448 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 8.0 ],
            "mMinSpeed" : [ 40.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 30 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 10.0 ],
            "mStartingColor" : [ 1.0, 0.81999999284744263, 0.31999999284744263, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "EmberSpark" ],
            "mVisible" : [ true ]
         }
      }
   ],
   "Name" : "PillarParticles"
}
