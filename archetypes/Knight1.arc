{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "Knight1Statue" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.125, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "Knight1Statue" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ false ],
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
            "Scale" : [ 150.0, 225.0 ]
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
            "mHeight" : [ 120.0 ],
            "mOffset" : [ 16.0, 40.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 60.0 ]
         }
      },
      {
         "HealthLogic" : {
            "Name" : "HealthLogic",
            "mDeathSoundName" : [ "" ],
            "mFlinchTime" : [ 0.15000000596046448 ],
            "mHealSoundName" : [ "" ],
            "mHealthBarName" : [ "KnightHealth" ],
            "mHurtSoundName" : [ "event:/SFX/Hurt" ],
            "mKnockbackMagnitude" : [ 0.0 ],
            "mMaxHealth" : [ 10 ],
            "mOnDeathParticles" : [ "" ],
            "mParticleOffset" : [ 0.0, 0.0 ],
            "mRemoveOnDeath" : [ false ],
            "mShrinkFadeTimer" : [ 0.0 ]
         }
      },
      {
         "EnemyLogic" : {
            "Name" : "EnemyLogic",
            "mIgnoreCollisions" : [ false ],
            "mIgnoreKnockback" : [ true ],
            "mPaused" : [ false ]
         }
      },
      {
         "DamageLogic" : {
            "Name" : "DamageLogic",
            "mActive" : [ false ],
            "mCanKnockback" : [ false ],
            "mDamage" : [ 0 ],
            "mDamageOnCollide" : [ false ],
            "mKnockbackPower" : [ 0.0 ]
         }
      },
      {
         "Knight1Logic" : {
            "Name" : "Knight1Logic",
            "mChargeSwingTime" : [ 1.0 ],
            "mDashAnim" : [ "Knight1Dash" ],
            "mDashAnticipateFrame" : [ 3 ],
            "mDashAnticipateTime" : [ 0.44999998807907104 ],
            "mDashFreezeFrame" : [ 6 ],
            "mDashSpeed" : [ 14.0 ],
            "mIdleAnim" : [ "Knight1Idle" ],
            "mIdleTimerRange" : [ 3.0 ],
            "mMaxTimesNotDashed" : [ 0 ],
            "mMaxTimesNotTeleported" : [ 2 ],
            "mReactTime" : [ 0.34999999403953552 ],
            "mRelativeTeleportDist" : [ 3.0 ],
            "mStatueAnim" : [ "Knight1Statue" ],
            "mSwingAnim" : [ "Knight1Swing" ],
            "mSwingAttackFrameStart" : [ 15 ],
            "mSwingSoundFrameStart" : [ 11 ],
            "mSwordSwingSound" : [ "event:/SFX/SwordSwing" ],
            "mTeleportFreezeFrame" : [ 9 ],
            "mTeleportInTime" : [ 0.30000001192092896 ],
            "mTeleportOutTime" : [ 0.40000000596046448 ],
            "mTeleportSound" : [ "event:/SFX/Teleport" ],
            "mUnStatueSound" : [ "event:/SFX/Unsheath" ]
         }
      }
   ],
   "Name" : "Knight1"
}
