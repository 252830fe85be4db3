{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "OptionMusicOn" ],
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
            "Position" : [ 330.0, 165.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 42.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "OptionMusicOn" ],
            "mEmptySelectedTexture" : [ "OptionMusicOffSelected" ],
            "mEmptyTexture" : [ "OptionMusicOff" ],
            "mFilledSelectedTexture" : [ "OptionMusicOnSelected" ],
            "mFilledTexture" : [ "OptionMusicOn" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ false ],
            "mNextButton" : [ "Button_Fullscreen" ],
            "mOnClickFunction" : [ "Music" ],
            "mPrevButton" : [ "Button_SFX" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "OptionMusicOnSelected" ]
         }
      }
   ],
   "Name" : "Button_Music"
}
