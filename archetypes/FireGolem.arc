{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "FireGolemWalk" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "FireGolemWalk" ],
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
            "Scale" : [ 140.0, 140.0 ]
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
            "mHeight" : [ 56.0 ],
            "mOffset" : [ 0.0, 34.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 80.0 ]
         }
      },
      {
         "FireGolemLogic" : {
            "Name" : "FireGolemLogic",
            "mAttackName" : [ "event:/SFX/GolemAttack" ],
            "mChargeSpeed" : [ 170.0 ],
            "mChaseSpeed" : [ 0.0 ],
            "mHome" : [ 0.0, 0.0 ],
            "mMaxForce" : [ 0.0 ],
            "mMaxRotation" : [ 90.0 ],
            "mMaxSpeed" : [ 50.0 ],
            "mPullRadius" : [ 330.0 ],
            "mWalkName" : [ "event:/SFX/Step" ],
            "mWanderRadius" : [ 140.0 ],
            "mWanderTimerMax" : [ 3.0 ]
         }
      },
      {
         "HealthLogic" : {
            "Name" : "HealthLogic",
            "mDeathSoundName" : [ "event:/SFX/EnemyDeath" ],
            "mFlinchTime" : [ 0.25 ],
            "mHealSoundName" : [ "" ],
            "mHealthBarName" : [ "" ],
            "mHurtSoundName" : [ "" ],
            "mKnockbackMagnitude" : [ 0.0 ],
            "mMaxHealth" : [ 8 ],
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
         "DamageLogic" : {
            "Name" : "DamageLogic",
            "mActive" : [ true ],
            "mCanKnockback" : [ true ],
            "mDamage" : [ 12 ],
            "mDamageOnCollide" : [ true ],
            "mKnockbackPower" : [ 500.0 ]
         }
      }
   ],
   "Name" : "FireGolem"
}
