{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 400.0, 100.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ true ],
            "mHeight" : [ 0.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ true ],
            "mWidth" : [ 0.0 ]
         }
      },
      {
         "KingSpawner" : {
            "Name" : "KingSpawner",
            "mTouchSound" : [ "event:/SFX/KingSpawn" ]
         }
      }
   ],
   "Name" : "KingSpawner"
}
