{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "LavaPillar" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 1.0, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ false ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ false ],
            "mIsFloor" : [ false ],
            "mIsGlowing" : [ false ],
            "mIsOccluding" : [ false ],
            "mIsUI" : [ false ],
            "mLavaDistortion" : [ false ]
         }
      },
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 64.0, 192.0 ]
         }
      },
      {
         "EventHandler" : {
            "Name" : "EventHandler"
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 70.0 ],
            "mOffset" : [ 0.0, 56.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 52.0 ]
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
            "mMaxAngle" : [ 360.0 ],
            "mMaxLifeTime" : [ 0.60000002384185791 ],
            "mMaxRotRate" : [ 90.0 ],
            "mMaxScale" : [ 14.0 ],
            "mMaxSpeed" : [ 40.0 ],
            "mMinAngle" : [ 0.0 ],
            "mMinLifeTime" : [ 0.25 ],
            "mMinRotRate" : [ -90.0 ],
            "mMinScale" : [ 7.0 ],
            "mMinSpeed" : [ 10.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 80 ],
            "mSinAmplitude" : [ 6.0 ],
            "mSinFrequency" : [ 4.0 ],
            "mSinWave" : [ true ],
            "mSpawnRange" : [ 0.0 ],
            "mStartingColor" : [ 1.0, 0.81999999284744263, 0.31999999284744263, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "EmberSpark" ],
            "mVisible" : [ true ]
         }
      },
      {
         "PillarLogic" : {
            "Name" : "PillarLogic",
            "mMaxHealth" : [ 8 ],
            "mMaxIntroTime" : [ 2.0 ],
            "mParticlesPerHP" : [ 10 ]
         }
      }
   ],
   "Name" : "Lava_Pillar"
}
