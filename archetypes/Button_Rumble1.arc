{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "OptionRumbleP2On" ],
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
            "Position" : [ 330.0, 365.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 42.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "OptionRumbleP2On" ],
            "mEmptySelectedTexture" : [ "OptionRumbleP2OffSelected" ],
            "mEmptyTexture" : [ "OptionRumbleP2Off" ],
            "mFilledSelectedTexture" : [ "OptionRumbleP2OnSelected" ],
            "mFilledTexture" : [ "OptionRumbleP2On" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ false ],
            "mNextButton" : [ "Button_Back" ],
            "mOnClickFunction" : [ "Rumble1" ],
            "mPrevButton" : [ "Button_Rumble2" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "OptionRumbleP2OnSelected" ]
         }
      }
   ],
   "Name" : "Button_Rumble1"
}
