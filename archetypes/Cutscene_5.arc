{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 120.0, 150.0 ]
         }
      },
      {
         "Cutscene" : {
            "Name" : "Cutscene",
            "mBackDir" : [ 0.0, 1.0 ],
            "mBackScaleSpd" : [ 8.0 ],
            "mBackTexture" : [ "Cutscene5Back" ],
            "mCutSceneTime" : [ 11.0 ],
            "mFinalCutscene" : [ true ],
            "mFrontDir" : [ -1.0, 0.0 ],
            "mFrontScaleSpd" : [ 5.0 ],
            "mFrontTexture" : [ "Cutscene5Front" ],
            "mHasText" : [ true ],
            "mLevelChangeName" : [ "" ],
            "mMaxFadeOutTime" : [ 2.0 ],
            "mMaxFadeTime" : [ 2.0 ],
            "mNarrationName" : [ "event:/Cutscene/Cutscene5" ],
            "mParallaxSpd" : [ 5.0 ],
            "mShouldNotZoom" : [ false ],
            "mTextTexture" : [ "Cutscene5Text" ],
            "mTransitionName" : [ "" ]
         }
      }
   ],
   "Name" : "Cutscene_5"
}
