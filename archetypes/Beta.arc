{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "BetaCalm" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "BetaCalm" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ true ],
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
            "Scale" : [ 80.0, 80.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 36.0 ],
            "mOffset" : [ 0.0, 16.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 44.0 ]
         }
      },
      {
         "EnemyLogic" : {
            "Name" : "EnemyLogic",
            "mIgnoreCollisions" : [ false ],
            "mIgnoreKnockback" : [ true ],
            "mPaused" : [ false ]
         }
      },
      {
         "BetaGammaLogic" : {
            "Name" : "BetaGammaLogic",
            "mAttackRange" : [ 0.0 ],
            "mBetaAngryAnim" : [ "" ],
            "mBetaCalmAnim" : [ "BetaCalm" ],
            "mBetaColor" : [ 1.0, 0.62000000476837158, 0.86000001430511475, 1.0 ],
            "mBetaDashAnim" : [ "" ],
            "mChainSwapBG" : [ false ],
            "mChargeTimer" : [ 0.0 ],
            "mChargeTimerMax" : [ 0.0 ],
            "mCloseColor" : [ 1.0, 0.62000000476837158, 0.86000001430511475, 1.0 ],
            "mCoolDownTimer" : [ 0.0 ],
            "mCoolDownTimerMax" : [ 0.0 ],
            "mDashLength" : [ 0.0 ],
            "mDashSpeed" : [ 0.0 ],
            "mDashTime" : [ 0.0 ],
            "mDashTimeMax" : [ 0.0 ],
            "mDeadColor" : [ 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 1.0 ],
            "mFarColor" : [ 0.62000000476837158, 0.77999997138977051, 1.0, 1.0 ],
            "mFollowRange" : [ 0.0 ],
            "mGammaColor" : [ 0.62000000476837158, 0.77999997138977051, 1.0, 1.0 ],
            "mGammaPos" : [ 380.0, 210.0 ],
            "mMaxDist" : [ 0.0 ],
            "mMinDistance" : [ 0.0 ],
            "mReviveTimer" : [ 0.0 ],
            "mReviveTimerMax" : [ 0.0 ],
            "mSeekSpeed" : [ 0.0 ],
            "mSizeFactor" : [ 0.0 ],
            "mStartScale" : [ 80.0, 80.0 ]
         }
      }
   ],
   "Name" : "Beta"
}
