{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "PureCrystal" ],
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
            "mIsGlowing" : [ true ],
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
            "Scale" : [ 48.0, 72.0 ]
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
            "mGhost" : [ true ],
            "mHeight" : [ 56.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 40.0 ]
         }
      },
      {
         "PurityCrystalLogic" : {
            "Name" : "PurityCrystalLogic",
            "mBobMagnitude" : [ 40.0 ],
            "mBobSpeed" : [ 1.5 ],
            "mCircleTime" : [ 3.0 ],
            "mCrystalPickupSound" : [ "event:/SFX/ShardPickup" ],
            "mCutSceneMoveSpeed" : [ 200.0 ],
            "mExpectedBubbleSize" : [ 0.20000000298023224 ],
            "mFadeEndingSoundsTime" : [ 2.0 ],
            "mFinalSequenceSound" : [ "event:/Music/FinalTheme" ],
            "mMaxCrystals" : [ 12 ]
         }
      }
   ],
   "Name" : "Pure_Crystal"
}
