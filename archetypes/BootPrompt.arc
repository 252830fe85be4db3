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
            "Color" : [ 0.8125, 0.75, 0.9375 ],
            "Font" : [ "../fonts/Ariel.fnt" ],
            "Justification" : [ 2 ],
            "Name" : "SpriteText",
            "Text" : [ "Press Return" ]
         }
      }
   ],
   "Name" : "BootPrompt"
}
