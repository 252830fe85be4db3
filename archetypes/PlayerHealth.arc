{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 0.85000002384185791, 0.20000000298023224, 0.25 ],
            "Name" : "Sprite",
            "Texture" : [ "blank" ],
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
            "Position" : [ 400.0, 470.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 300.0, 14.0 ]
         }
      },
      {
         "HealthBarLogic" : {
            "Name" : "HealthBarLogic",
            "mDefaultColor" : [ 0.85000002384185791, 0.20000000298023224, 0.25, 1.0 ],
            "mHitColor" : [ 1.0, 0.89999997615814209, 0.40000000596046448, 1.0 ],
            "mMaxHealth" : [ 100 ],
            "mScaleSpeed" : [ 0.10000000149011612 ]
         }
      }
   ],
   "Name" : "PlayerHealth"
}
