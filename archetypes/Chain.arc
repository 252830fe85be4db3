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
         "ChainLogic" : {
            "Name" : "ChainLogic",
            "mBreakingDist" : [ 600.0 ],
            "mChainDmg" : [ 4 ],
            "mChainIntroParam" : [ 0 ],
            "mChainIntroTime" : [ 3.0 ],
            "mCloseColor" : [ 0.0, 0.0, 0.0, 0.0 ],
            "mContrast" : [ -0.34999999403953552 ],
            "mDmgTime" : [ 1.0 ],
            "mEntityName1" : [ "player1" ],
            "mEntityName2" : [ "player2" ],
            "mFarApartColor" : [ 0.0, 0.0, 0.0, 0.0 ],
            "mSprayRange" : [ 0.0 ],
            "mSpraySpeed" : [ 350.0 ],
            "mTetherBreakName" : [ "event:/SFX/TetherBreak" ],
            "mTetherReattachName" : [ "event:/SFX/TetherReattach" ],
            "mTetherWarningName" : [ "event:/SFX/TetherWarning" ],
            "mWarningDist" : [ 0.0 ]
         }
      }
   ],
   "Name" : "Chain"
}
