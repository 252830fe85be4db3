{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "ButtonRetrySelected" ],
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
            "Scale" : [ 210.0, 76.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "game" ],
            "mDefaultTexture" : [ "ButtonRetry" ],
            "mEmptySelectedTexture" : [ "" ],
            "mEmptyTexture" : [ "" ],
            "mFilledSelectedTexture" : [ "" ],
            "mFilledTexture" : [ "" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ true ],
            "mNextButton" : [ "LoseQuit" ],
            "mOnClickFunction" : [ "Level" ],
            "mPrevButton" : [ "" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "ButtonRetrySelected" ]
         }
      }
   ],
   "Name" : "LoseRetry"
}
