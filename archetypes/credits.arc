{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "credits" ],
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
            "Position" : [ 400.0, 1300.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 500.0, 1600.0 ]
         }
      },
      {
         "CreditsLogic" : {
            "Name" : "CreditsLogic",
            "mCreditsSound" : [ "event:/Music/Credits" ],
            "mScrollSpeed" : [ 80.0 ],
            "mScrollTime" : [ 27.0 ],
            "mScrolling" : [ false ]
         }
      }
   ],
   "Name" : "credits"
}
