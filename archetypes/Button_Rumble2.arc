{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "OptionRumbleP1On" ],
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
            "Position" : [ 330.0, 315.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 42.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "OptionRumbleP1On" ],
            "mEmptySelectedTexture" : [ "OptionRumbleP1OffSelected" ],
            "mEmptyTexture" : [ "OptionRumbleP1Off" ],
            "mFilledSelectedTexture" : [ "OptionRumbleP1OnSelected" ],
            "mFilledTexture" : [ "OptionRumbleP1On" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ false ],
            "mNextButton" : [ "Button_Rumble1" ],
            "mOnClickFunction" : [ "Rumble2" ],
            "mPrevButton" : [ "Button_Volume" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "OptionRumbleP1OnSelected" ]
         }
      }
   ],
   "Name" : "Button_Rumble2"
}
