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
            "mBackDir" : [ 1.0, 0.0 ],
            "mBackScaleSpd" : [ 10.0 ],
            "mBackTexture" : [ "Cutscene2Back" ],
            "mCutSceneTime" : [ 10.0 ],
            "mFinalCutscene" : [ false ],
            "mFrontDir" : [ -1.0, 0.0 ],
            "mFrontScaleSpd" : [ 6.0 ],
            "mFrontTexture" : [ "Cutscene2Front" ],
            "mHasText" : [ true ],
            "mLevelChangeName" : [ "lava_1_fixed" ],
            "mMaxFadeOutTime" : [ 2.0 ],
            "mMaxFadeTime" : [ 2.0 ],
            "mNarrationName" : [ "event:/Cutscene/Cutscene2" ],
            "mParallaxSpd" : [ 5.0 ],
            "mShouldNotZoom" : [ false ],
            "mTextTexture" : [ "Cutscene2Text" ],
            "mTransitionName" : [ "" ]
         }
      }
   ],
   "Name" : "Cutscene_2"
}
