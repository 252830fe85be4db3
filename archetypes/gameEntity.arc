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
         "Camera" : {
            "Active" : [ true ],
            "Name" : "Camera",
            "Position" : [ 0.0, 0.0 ],
            "ScreenDims" : [ 800.0, 500.0 ],
            "Zoom" : [ 1.0 ]
         }
      }
   ],
   "Name" : "gameEntity"
}
