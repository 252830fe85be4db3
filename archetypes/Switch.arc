{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "TempleSwitch" ],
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
            "Scale" : [ 64.0, 80.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 60.0 ],
            "mOffset" : [ 0.0, 8.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 48.0 ]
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
            "mEndingColor" : [ 0.20000000298023224, 0.80000001192092896, 0.69999998807907104, 0.0 ],
            "mEndingScale" : [ 1.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ true ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 120.0 ],
            "mMaxLifeTime" : [ 1.2000000476837158 ],
            "mMaxRotRate" : [ 0.0 ],
            "mMaxScale" : [ 8.0 ],
            "mMaxSpeed" : [ 30.0 ],
            "mMinAngle" : [ 60.0 ],
            "mMinLifeTime" : [ 0.60000002384185791 ],
            "mMinRotRate" : [ 0.0 ],
            "mMinScale" : [ 4.0 ],
            "mMinSpeed" : [ 10.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 8 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 18.0 ],
            "mStartingColor" : [ 0.69999998807907104, 1.0, 0.94999998807907104, 1.0 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "SwitchSpark" ],
            "mVisible" : [ true ]
         }
      },
      {
         "Switch" : {
            "Name" : "Switch",
            "mLinking" : [ false ],
            "mSwitchID" : [ 0 ],
            "mSwitchName" : [ "event:/SFX/Switch" ],
            "mUnlinking" : [ false ]
         }
      }
   ],
   "Name" : "Switch"
}
