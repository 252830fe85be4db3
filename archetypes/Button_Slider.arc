{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "SliderKnob" ],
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
            "Position" : [ 565.0, 265.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 24.0, 36.0 ]
         }
      },
      {
         "ButtonLogic" : {
            "Name" : "ButtonLogic",
            "mButtonSound" : [ "event:/SFX/ButtonMove" ],
            "mButtonSpace" : [ "options" ],
            "mDefaultTexture" : [ "SliderKnob" ],
            "mEmptySelectedTexture" : [ "" ],
            "mEmptyTexture" : [ "" ],
            "mFilledSelectedTexture" : [ "" ],
            "mFilledTexture" : [ "" ],
            "mFunctionParam" : [ "" ],
            "mIsSelected" : [ false ],
            "mNextButton" : [ "" ],
            "mOnClickFunction" : [ "Volume_Slider" ],
            "mPrevButton" : [ "" ],
            "mSelectSound" : [ "event:/SFX/ButtonSelect" ],
            "mSelectedTexture" : [ "SliderKnobSelected" ]
         }
      }
   ],
   "Name" : "Button_Slider"
}
