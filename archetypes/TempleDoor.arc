{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "TempleDoor" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.1666666716337204, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "TempleDoor" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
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
            "Scale" : [ 160.0, 128.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 0.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ true ],
            "mWidth" : [ 0.0 ]
         }
      },
      {
         "Door" : {
            "Name" : "Door",
            "Size" : [ 0 ],
            "mClearAllLinks" : [ false ],
            "mDoorID" : [ 0 ],
            "mDoorOpenSound" : [ "event:/SFX/DoorOpen" ]
         }
      },
      {
         "DoorTesting" : {
            "Name" : "DoorTesting"
         }
      }
   ],
   "Name" : "TempleDoor"
}
