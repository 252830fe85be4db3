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
            "mGhost" : [ true ],
            "mHeight" : [ 40.0 ],
            "mOffset" : [ 0.0, 0.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 56.0 ]
         }
      },
      {
         "TimedDeath" : {
            "Name" : "TimedDeath",
            "mFadeOnDeath" : [ false ],
            "mFadeSpeed" : [ 0.0 ],
            "mPaused" : [ false ],
            "mShrinkOnDeath" : [ false ],
            "mShrinkSpeed" : [ 0.0 ],
            "mTimer" : [ 0.15000000596046448 ]
         }
      },
      {
         "DamageLogic" : {
            "Name" : "DamageLogic",
            "mActive" : [ true ],
            "mCanKnockback" : [ true ],
            "mDamage" : [ 1 ],
            "mDamageOnCollide" : [ false ],
            "mKnockbackPower" : [ 500.0 ]
         }
      }
   ],
   "Name" : "pAttack"
}
