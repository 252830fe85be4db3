{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 0.0 ],
            "Color" : [ 0.89999997615814209, 0.20000000298023224, 0.23999999463558197 ],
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
            "Position" : [ 400.0, 42.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 10.0 ]
         }
      },
      {
         "HealthBarLogic" : {
            "Name" : "HealthBarLogic",
            "mDefaultColor" : [ 0.89999997615814209, 0.20000000298023224, 0.23999999463558197, 0.0 ],
            "mHitColor" : [ 1.0, 0.92000001668930054, 0.55000001192092896, 1.0 ],
            "mMaxHealth" : [ 10 ],
            "mScaleSpeed" : [ 0.10000000149011612 ]
         }
      }
   ],
   "Name" : "KnightHealth"
}
