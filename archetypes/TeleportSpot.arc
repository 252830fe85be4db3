{
   "Components" : [
      {
         "Transform" : {
            "Name" : "Transform",
            "Position" : [ 0.0, 0.0 ],
            "Rotation" : [ 0.0 ],
            "Scale" : [ 40.0, 40.0 ]
         }
      },
      {
         "DebugDraw" : {
            "Name" : "DebugDraw"
         }
      },
      {
         "TeleportSpot" : {
            "Name" : "TeleportSpot"
         }
      }
   ],
   "Name" : "TeleportSpot"
}
