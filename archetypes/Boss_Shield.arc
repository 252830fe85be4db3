{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 300.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 250.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 250.0 ]
         }
      },
      {
         "Particlesystem" : {
            "Name" : "Particlesystem",
            "mActivateGravityWell" : [ false ],
            "mAdditiveBlending" : [ true ],
            "mContinuous" : [ true ],
            "mCorruptedLayer" : [ 1 ],
            "mDrawCircle" : [ true ],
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
            "mMaxLifeTime" : [ 1.2000000476837158 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 22.0 ],
            "mMaxSpeed" : [ 25.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.5 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 10.0 ],
            "mMinSpeed" : [ 5.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 160 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 150.0 ],
            "mStartingColor" : [ 1.0, 0.77999997138977051, 0.25, 0.89999997615814209 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "ShieldSpark" ],
            "mVisible" : [ false ]
         }
      }
   ],
   "Name" : "Boss_Shield"
}
