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
         "AssetLoader" : {
            "Name" : "AssetLoader",
            "mLevelName" : [ "" ],
            "mStartOnSpawn" : [ false ]
         }
      },
      {
         "Cutscene" : {
            "Name" : "Cutscene",
            "mBackDir" : [ 1.0, 0.0 ],
            "mBackScaleSpd" : [ 10.0 ],
            "mBackTexture" : [ "Cutscene0Back" ],
            "mCutSceneTime" : [ 11.0 ],
            "mFinalCutscene" : [ false ],
            "mFrontDir" : [ -1.0, 0.0 ],
            "mFrontScaleSpd" : [ 6.0 ],
            "mFrontTexture" : [ "Cutscene0Front" ],
            "mHasText" : [ true ],
            "mLevelChangeName" : [ "tutorial_1" ],
            "mMaxFadeOutTime" : [ 2.0 ],
            "mMaxFadeTime" : [ 2.0 ],
            "mNarrationName" : [ "event:/Cutscene/Cutscene0" ],
            "mParallaxSpd" : [ 5.0 ],
            "mShouldNotZoom" : [ false ],
            "mTextTexture" : [ "Cutscene0Text" ],
            "mTransitionName" : [ "" ]
         }
      }
   ],
   "Name" : "Cutscene_0"
}
