{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "Torch" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 0.5 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "Torch" ],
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
            "Scale" : [ 64.0, 64.0 ]
         }
      }
   ],
   "Name" : "BootTorch"
}
