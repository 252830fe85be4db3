{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "SwapCircle" ],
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
            "mIsGlowing" : [ false ],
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
            "Scale" : [ 160.0, 160.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ true ],
            "mHeight" : [ 800.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 120.0 ]
         }
      },
      {
         "SwapChain" : {
            "Name" : "SwapChain",
            "mFadeInTimer" : [ 1.0 ],
            "mFadeTimer" : [ 1.0 ],
            "mScalar" : [ 80.0 ],
            "mZoomInFactor" : [ 1.1499999761581421 ]
         }
      }
   ],
   "Name" : "ChainSwapTrigger"
}
