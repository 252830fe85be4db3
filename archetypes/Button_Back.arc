{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "ButtonBack" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 1.0, 1.0 ],
            "ZLayer" : [ -999 ],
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
            "mIsUI" : [ true ],
            "mLavaDistortion" : [ false ]
         }
      },
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 400.0, 430.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 180.0, 48.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "ButtonBack" ],
            "mEmptySelectedTexture" : [ "" ],
            "mEmptyTexture" : [ "" ],
            "mFilledSelectedTexture" : [ "" ],
            "mFilledTexture" : [ "" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ false ],
            "mNextButton" : [ "" ],
            "mOnClickFunction" : [ "Back" ],
            "mPrevButton" : [ "Button_Rumble1" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "ButtonBackSelected" ]
         }
      }
   ],
   "Name" : "Button_Back"
}
