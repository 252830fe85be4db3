{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "TurtleWalk" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "TurtleWalk" ],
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
            "Scale" : [ 64.0, 64.0 ]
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
            "mHeight" : [ 30.0 ],
            "mOffset" : [ 0.0, 6.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 44.0 ]
         }
      },
      {
         "BabyTurtleLogic" : {
            "Name" : "BabyTurtleLogic",
            "mRunAwayLength" : [ 130.0 ],
            "mTriggerRadius" : [ 220.0 ]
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
         "DamageLogic" : {
            "Name" : "DamageLogic",
            "mActive" : [ true ],
            "mCanKnockback" : [ true ],
            "mDamage" : [ 5 ],
            "mDamageOnCollide" : [ true ],
            "mKnockbackPower" : [ 300.0 ]
         }
      }
   ],
   "Name" : "BabyTurtle"
}
