{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "Knight2Statue" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.125, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "Knight2Statue" ],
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
            "mHeight" : [ 124.0 ],
            "mOffset" : [ 14.0, 38.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 76.0 ]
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
         "Knight2Logic" : {
            "Name" : "Knight2Logic",
            "mConeDamage" : [ 12 ],
            "mConeDistance" : [ 650.0 ],
            "mConeKnockbackPower" : [ 600 ],
            "mConeSmashSound" : [ "event:/SFX/ConeSmash" ],
            "mHammerHeightFromSC" : [ 0.5 ],
            "mHammerWidthFromSC" : [ -0.60000002384185791 ],
            "mIdleAnim" : [ "Knight2Idle" ],
            "mIdleTimerRange" : [ 3.5 ],
            "mMaxDistTeleported" : [ 0.0 ],
            "mMaxTimesNotTossed" : [ 2 ],
            "mNumConeRays" : [ 30 ],
            "mRotSpeed" : [ 4.0 ],
            "mSmashAnim" : [ "Knight2Smash" ],
            "mSmashAttackFrame" : [ 14 ],
            "mSmashChargeTime" : [ 0.69999998807907104 ],
            "mSmashFreezeFrame" : [ 10 ],
            "mStatueAnim" : [ "Knight2Statue" ],
            "mTeleportInTime" : [ 0.40000000596046448 ],
            "mTeleportOutTime" : [ 0.40000000596046448 ],
            "mTeleportSound" : [ "event:/SFX/Teleport" ],
            "mTossAnim" : [ "Knight2Toss" ],
            "mTossFreezeFrame" : [ 28 ],
            "mTossWaitTime" : [ 0.0 ],
            "mUnStatueSound" : [ "event:/SFX/Unsheath" ]
         }
      }
   ],
   "Name" : "Knight2"
}
