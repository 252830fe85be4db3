{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 0.0, 0.0 ]
         }
      },
      {
         "Camera" : {
            "Active" : [ true ],
            "Name" : "Camera",
            "Position" : [ 0.0, 0.0 ],
            "ScreenDims" : [ 800.0, 500.0 ],
            "Zoom" : [ 1.0 ]
         }
      },
      {
         "GameLogic" : {
            "Name" : "GameLogic",
            "mBoss1TrackName" : [ "event:/Music/Boss1" ],
            "mBoss2TrackName" : [ "event:/Music/Boss2" ],
            "mCamFollow1" : [ "player1" ],
            "mCamFollow2" : [ "player2" ],
            "mIntroTrackName" : [ "event:/Music/Intro" ],
            "mLevel1TrackName" : [ "event:/Music/Level1" ],
            "mLevel2TrackName" : [ "event:/Music/Level2" ],
            "mLoseTrackName" : [ "event:/Music/Lose" ],
            "mMaxZoom" : [ 0.69999998807907104 ],
            "mMenuTrackName" : [ "event:/Music/MainMenu" ],
            "mMinZoom" : [ 1.2999999523162842 ],
            "mPureBumpScalar" : [ 1.0 ],
            "mPureStrength" : [ 3.0 ],
            "mThroneRoomEndingTrackName" : [ "event:/Music/ThroneRoomEnding" ],
            "mTutorialTrackName" : [ "event:/Music/Tutorial" ],
            "mVignetteStr" : [ 0.5 ],
            "mZoomRatio" : [ 2.0 ]
         }
      }
   ],
   "Name" : "gameEntity"
}
