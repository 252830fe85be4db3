{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "Crystal" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "Crystal" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ true ],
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
            "Scale" : [ 72.0, 96.0 ]
         }
      },
      {
         "EventHandler" : {
            "Name" : "EventHandler"
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 64.0 ],
            "mOffset" : [ 0.0, 10.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 56.0 ]
         }
      },
      {
         "CrystalLogic" : {
            "Name" : "CrystalLogic",
            "mCrystalBreakName" : [ "event:/SFX/CrystalBreak" ],
            "mHealth" : [ 3 ],
            "mNumShards" : [ 6 ],
            "mShardSpeed" : [ 500.0 ]
         }
      }
   ],
   "Name" : "Crystal"
}
