{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 0.72000002861022949, 0.30000001192092896, 0.94999998807907104 ],
            "Name" : "Sprite",
            "Texture" : [ "PlayerHealth" ],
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
            "Position" : [ 400.0, 26.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 10.0 ]
         }
      },
      {
         "HealthBarLogic" : {
            "Name" : "HealthBarLogic",
            "mDefaultColor" : [ 0.72000002861022949, 0.30000001192092896, 0.94999998807907104, 1.0 ],
            "mHitColor" : [ 1.0, 0.92000001668930054, 0.55000001192092896, 1.0 ],
            "mMaxHealth" : [ 6 ],
            "mScaleSpeed" : [ 0.10000000149011612 ]
         }
      }
   ],
   "Name" : "KingHealth"
}
