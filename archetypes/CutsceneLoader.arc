{
   "Components" : [
      {
         "AssetLoader" : {
            "Name" : "AssetLoader",
            "mLevelName" : [ "" ],
            "mStartOnSpawn" : [ false ]
         }
      }
   ],
   "Name" : "CutsceneLoader"
}
