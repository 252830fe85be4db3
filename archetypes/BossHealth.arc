{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 0.44999998807907104, 0.10000000149011612 ],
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
            "Position" : [ 400.0, 56.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 420.0, 16.0 ]
         }
      },
      {
         "HealthBarLogic" : {
            "Name" : "HealthBarLogic",
            "mDefaultColor" : [ 1.0, 0.44999998807907104, 0.10000000149011612, 1.0 ],
            "mHitColor" : [ 1.0, 0.94999998807907104, 0.60000002384185791, 1.0 ],
            "mMaxHealth" : [ 36 ],
            "mScaleSpeed" : [ 0.079999998211860657 ]
         }
      }
   ],
   "Name" : "BossHealth"
}
