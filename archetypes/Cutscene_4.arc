{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "ExitPortal" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 0.5 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "ExitPortal" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ true ],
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
            "Scale" : [ 120.0, 150.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 100.0 ],
            "mOffset" : [ 0.0, 20.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 70.0 ]
         }
      },
      {
         "Cutscene" : {
            "Name" : "Cutscene",
            "mBackDir" : [ -1.0, 0.0 ],
            "mBackScaleSpd" : [ 10.0 ],
            "mBackTexture" : [ "Cutscene4Back" ],
            "mCutSceneTime" : [ 10.0 ],
            "mFinalCutscene" : [ false ],
            "mFrontDir" : [ 1.0, 0.0 ],
            "mFrontScaleSpd" : [ 6.0 ],
            "mFrontTexture" : [ "Cutscene4Front" ],
            "mHasText" : [ true ],
            "mLevelChangeName" : [ "walkback_1" ],
            "mMaxFadeOutTime" : [ 2.0 ],
            "mMaxFadeTime" : [ 2.0 ],
            "mNarrationName" : [ "event:/Cutscene/Cutscene4" ],
            "mParallaxSpd" : [ 5.0 ],
            "mShouldNotZoom" : [ false ],
            "mTextTexture" : [ "Cutscene4Text" ],
            "mTransitionName" : [ "" ]
         }
      }
   ],
   "Name" : "Cutscene_4"
}
