{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "JockeyIdle" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "JockeyIdle" ],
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
            "Scale" : [ 56.0, 56.0 ]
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
            "mOffset" : [ 0.0, 8.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 30.0 ]
         }
      },
      {
         "HealthLogic" : {
            "Name" : "HealthLogic",
            "mDeathSoundName" : [ "event:/SFX/EnemyDeath" ],
            "mFlinchTime" : [ 0.20000000298023224 ],
            "mHealSoundName" : [ "" ],
            "mHealthBarName" : [ "" ],
            "mHurtSoundName" : [ "" ],
            "mKnockbackMagnitude" : [ 0.0 ],
            "mMaxHealth" : [ 3 ],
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
            "mDamage" : [ 2 ],
            "mDamageOnCollide" : [ true ],
            "mKnockbackPower" : [ 150.0 ]
         }
      },
      {
         "JockeyLogic" : {
            "Name" : "JockeyLogic",
            "mAttackRange" : [ 45.0 ],
            "mAttackingAnim" : [ "JockeyRun" ],
            "mDontWander" : [ true ],
            "mFollowRange" : [ 280.0 ],
            "mGrabbedAnim" : [ "JockeyRide" ],
            "mHome" : [ 0.0, 0.0 ],
            "mIdleAnim" : [ "JockeyIdle" ],
            "mJockeySpeed" : [ 90.0 ],
            "mLatchSound" : [ "event:/SFX/Latch" ],
            "mSeekSpeed" : [ 190.0 ],
            "mStopWandering" : [ false ],
            "mVariance" : [ 0.0 ],
            "mVarianceMax" : [ 0.80000001192092896 ],
            "mWanderRadius" : [ 90.0 ],
            "mWanderTimer" : [ 0.0 ],
            "mWanderTimerMax" : [ 2.5 ],
            "mYoffset" : [ 10.0 ]
         }
      }
   ],
   "Name" : "Jockey"
}
