{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 0.0, 0.0 ]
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
         "DebugDraw" : {
            "Name" : "DebugDraw"
         }
      }
   ],
   "Name" : "Wall_Archetype"
}
