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
            "mActivateGravityWell" : [ true ],
            "mAdditiveBlending" : [ true ],
            "mContinuous" : [ true ],
            "mCorruptedLayer" : [ 1 ],
            "mDrawCircle" : [ false ],
            "mDrawToFrame" : [ true ],
            "mDrawToGlow" : [ true ],
            "mEndingColor" : [ 0.69999998807907104, 0.30000001192092896, 1.0, 0.0 ],
            "mEndingScale" : [ 3.0 ],
            "mGravityWeight" : [ 420.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ false ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 1.3999999761581421 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 18.0 ],
            "mMaxSpeed" : [ 50.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.80000001192092896 ],
            "mMinRotRate" : [ 0.0 ],
            "mMinScale" : [ 10.0 ],
            "mMinSpeed" : [ 10.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 120 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 14.0 ],
            "mStartingColor" : [ 1.0, 0.60000002384185791, 0.89999997615814209, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "TetherMote" ],
            "mVisible" : [ true ]
         }
      }
   ],
   "Name" : "BetaGammaParticles"
}
