{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "Hero2Bolt" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 1.0, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ false ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ false ],
            "mIsFloor" : [ false ],
            "mIsGlowing" : [ true ],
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
            "Scale" : [ 28.0, 28.0 ]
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
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ true ],
            "mWidth" : [ 0.0 ]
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
            "mTimer" : [ 0.80000001192092896 ]
         }
      },
      {
         "ProjectileLogic" : {
            "Name" : "ProjectileLogic",
            "mDirection" : [ 0.0, 0.0 ],
            "mLifetime" : [ 0.80000001192092896 ],
            "mSpeed" : [ 700.0 ]
         }
      },
      {
         "DamageLogic" : {
            "Name" : "DamageLogic",
            "mActive" : [ true ],
            "mCanKnockback" : [ true ],
            "mDamage" : [ 1 ],
            "mDamageOnCollide" : [ false ],
            "mKnockbackPower" : [ 300.0 ]
         }
      }
   ],
   "Name" : "pAttackProjectile"
}
