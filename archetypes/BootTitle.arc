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
         "SpriteText" : {
            "Alpha" : [ 1.0 ],
            "Color" : [ 1.0, 0.875, 0.5 ],
            "Font" : [ "../fonts/Ariel.fnt" ],
            "Justification" : [ 2 ],
            "Name" : "SpriteText",
            "Text" : [ "Tessaryn" ]
         }
      }
   ],
   "Name" : "BootTitle"
}
