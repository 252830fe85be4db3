{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "OptionVolumeSelected" ],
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
            "Position" : [ 280.0, 265.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 200.0, 42.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "OptionVolume" ],
            "mEmptySelectedTexture" : [ "" ],
            "mEmptyTexture" : [ "" ],
            "mFilledSelectedTexture" : [ "" ],
            "mFilledTexture" : [ "" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ true ],
            "mNextButton" : [ "Button_Rumble2" ],
            "mOnClickFunction" : [ "Volume" ],
            "mPrevButton" : [ "Button_Fullscreen" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "OptionVolumeSelected" ]
         }
      }
   ],
   "Name" : "Button_Volume"
}
