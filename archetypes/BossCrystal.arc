{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "BossCrystal" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 1.0, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ false ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ false ],
            "mIsFloor" : [ false ],
            "mIsGlowing" : [ true ],
            "mIsOccluding" : [ false ],
            "mIsUI" : [ false ],
            "mLavaDistortion" : [ false ]
         }
      },
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 70.0, 105.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ true ],
            "mHeight" : [ 90.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 60.0 ]
         }
      },
      {
         "Oscillate" : {
            "Name" : "Oscillate",
            "mHeight" : [ 12.0 ],
            "mHome" : [ 0.0, 0.0 ],
            "mPeriod" : [ 1.0 ]
         }
      },
      {
         "Convulse" : {
            "Name" : "Convulse",
            "mChangeTime" : [ 0.039999999105930328 ],
            "mMaxOffsetAngle" : [ 0.0 ],
            "mOriginalRot" : [ 0.0 ]
         }
      }
   ],
   "Name" : "BossCrystal"
}
