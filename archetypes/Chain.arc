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
            "mBreakingDist" : [ 0.0 ],
            "mChainDmg" : [ 0 ],
            "mChainIntroParam" : [ 0 ],
            "mChainIntroTime" : [ 0.0 ],
            "mCloseColor" : [ 0.0, 0.0, 0.0, 0.0 ],
            "mContrast" : [ 0.0 ],
            "mDmgTime" : [ 0.0 ],
            "mEntityName1" : [ "player1" ],
            "mEntityName2" : [ "player2" ],
            "mFarApartColor" : [ 0.0, 0.0, 0.0, 0.0 ],
            "mSprayRange" : [ 0.0 ],
            "mSpraySpeed" : [ 50.0 ],
            "mTetherBreakName" : [ "" ],
            "mTetherReattachName" : [ "" ],
            "mTetherWarningName" : [ "" ],
            "mWarningDist" : [ 0.0 ]
         }
      }
   ],
   "Name" : "Chain"
}
