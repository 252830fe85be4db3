{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "SquirtBlueIdle" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "SquirtBlueIdle" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ true ],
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
            "Scale" : [ 100.0, 100.0 ]
         }
      },
      {
         "EventHandler" : {
            "Name" : "EventHandler"
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 36.0 ],
            "mOffset" : [ 0.0, 12.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 52.0 ]
         }
      },
      {
         "HealthLogic" : {
            "Name" : "HealthLogic",
            "mDeathSoundName" : [ "event:/SFX/EnemyDeath" ],
            "mFlinchTime" : [ 0.30000001192092896 ],
            "mHealSoundName" : [ "" ],
            "mHealthBarName" : [ "" ],
            "mHurtSoundName" : [ "" ],
            "mKnockbackMagnitude" : [ 0.0 ],
            "mMaxHealth" : [ 2 ],
            "mOnDeathParticles" : [ "" ],
            "mParticleOffset" : [ 0.0, 0.0 ],
            "mRemoveOnDeath" : [ true ],
            "mShrinkFadeTimer" : [ 0.40000000596046448 ]
         }
      },
      {
         "EnemyLogic" : {
            "Name" : "EnemyLogic",
            "mIgnoreCollisions" : [ false ],
            "mIgnoreKnockback" : [ false ],
            "mPaused" : [ false ]
         }
      },
      {
         "AIController" : {
            "Name" : "AIController",
            "mAngryAnimation" : [ "SquirtBlueAngry" ],
            "mClamAnimation" : [ "SquirtBlueIdle" ],
            "mDashAnim" : [ "SquirtBlueDash" ],
            "mFireAnimation" : [ "" ],
            "mSquirtAttackSound" : [ "event:/SFX/SquirtAttack" ]
         }
      },
      {
         "DamageLogic" : {
            "Name" : "DamageLogic",
            "mActive" : [ true ],
            "mCanKnockback" : [ true ],
            "mDamage" : [ 6 ],
            "mDamageOnCollide" : [ false ],
            "mKnockbackPower" : [ 300.0 ]
         }
      }
   ],
   "Name" : "Squirt_Blue"
}
