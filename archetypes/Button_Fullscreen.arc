{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "OptionFullscreenOn" ],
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
            "Position" : [ 330.0, 215.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 42.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "OptionFullscreenOn" ],
            "mEmptySelectedTexture" : [ "OptionFullscreenOffSelected" ],
            "mEmptyTexture" : [ "OptionFullscreenOff" ],
            "mFilledSelectedTexture" : [ "OptionFullscreenOnSelected" ],
            "mFilledTexture" : [ "OptionFullscreenOn" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ false ],
            "mNextButton" : [ "Button_Volume" ],
            "mOnClickFunction" : [ "Fullscreen" ],
            "mPrevButton" : [ "Button_Music" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "OptionFullscreenOnSelected" ]
         }
      }
   ],
   "Name" : "Button_Fullscreen"
}
