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
            "Color" : [ 0.85, 0.8, 0.95 ],
            "Font" : [ "../fonts/Ariel.fnt" ],
            "Justification" : [ 2 ],
            "Name" : "SpriteText",
            "Text" : [ "Press Return" ]
         }
      }
   ],
   "Name" : "BootPrompt"
}
