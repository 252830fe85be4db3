{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "LavaBossIdle" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "LavaBossIdle" ],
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
            "Scale" : [ 280.0, 280.0 ]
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
            "mHeight" : [ 150.0 ],
            "mOffset" : [ 0.0, 40.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 170.0 ]
         }
      },
      {
         "LavaBossLogic" : {
            "Name" : "LavaBossLogic",
            "mAttackTime" : [ 7.0 ],
            "mBossIntroSound" : [ "event:/SFX/BossIntro" ],
            "mBossShieldSound" : [ "event:/SFX/BossShield" ],
            "mBossShockwaveSound" : [ "event:/SFX/BossShockwave" ],
            "mCamWeight" : [ 3 ],
            "mCamZoom" : [ 0.72000002861022949 ],
            "mChargingColor" : [ 1.0, 0.30000001192092896, 0.05000000074505806, 0.89999997615814209 ],
            "mConduitBeamSound" : [ "event:/SFX/ConduitBeam" ],
            "mConduitDownSound" : [ "event:/SFX/ConduitDown" ],
            "mDeathAnim" : [ "LavaBossDeath" ],
            "mDisabled" : [ false ],
            "mExplodingColor" : [ 1.0, 0.55000001192092896, 0.11999999731779099, 0.85000002384185791 ],
            "mFireCrossTexture" : [ "FireCross" ],
            "mFlinchTime" : [ 0.0 ],
            "mFrontSmashFrame" : [ 4 ],
            "mHitTriggerOffset" : [ 0.0 ],
            "mIdleAnim" : [ "LavaBossIdle" ],
            "mIntroAnim" : [ "LavaBossIntro" ],
            "mIsStunned" : [ false ],
            "mKnockbackDistance" : [ 0.0 ],
            "mMaxChargeTime" : [ 5.0 ],
            "mMaxExplodeTime" : [ 4.0 ],
            "mPillarDist" : [ 460.0, 330.0 ],
            "mPillarTexture" : [ "LavaPillar" ],
            "mRumbleFrame" : [ 4 ],
            "mRumbleStrength" : [ 0.69999998807907104 ],
            "mRumbleTime" : [ 300.0 ],
            "mShakeMag" : [ 40.0 ],
            "mShakeRadiusMod" : [ 1.0 ],
            "mShakeTime" : [ 0.30000001192092896 ],
            "mSmashAngleLeftStart" : [ 160.0 ],
            "mSmashAngleOffset" : [ 20.0 ],
            "mSmashAngleVariance" : [ 24.0 ],
            "mSmashAnim" : [ "LavaBossSmash" ],
            "mSmashDmg" : [ 8 ],
            "mSmashFrame" : [ 4 ],
            "mSmashLeftPosition" : [ -50.0, 100.0 ],
            "mSmashName" : [ "event:/SFX/BossSmash" ],
            "mSmashParticleCount" : [ 3.0 ],
            "mSpawnAnim" : [ "LavaBossSpawn" ],
            "mSpawnDmg" : [ 0 ],
            "mSpawnXoffset" : [ 0.0 ],
            "mSpikeAnim" : [ "LavaBossSpike" ],
            "mSpikeCount" : [ 6.0 ],
            "mSpikeDmg" : [ 6 ],
            "mSpikeFallmax" : [ 0.0 ],
            "mSpikeFallmin" : [ 0.0 ],
            "mSpikeSpeedMax" : [ 200.0 ],
            "mSpikeSpeedMin" : [ 100.0 ],
            "mSpikeStartXmax" : [ 0.0 ],
            "mSpikeStartXmin" : [ 0.0 ],
            "mSpikeStartYmax" : [ 0.0 ],
            "mSpikeStartYmin" : [ 0.0 ],
            "mStunnedTime" : [ 12.0 ]
         }
      },
      {
         "HealthLogic" : {
            "Name" : "HealthLogic",
            "mDeathSoundName" : [ "event:/SFX/Death" ],
            "mFlinchTime" : [ 0.15000000596046448 ],
            "mHealSoundName" : [ "" ],
            "mHealthBarName" : [ "BossHealth" ],
            "mHurtSoundName" : [ "event:/SFX/Hurt" ],
            "mKnockbackMagnitude" : [ 0.0 ],
            "mMaxHealth" : [ 36 ],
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
            "mActive" : [ true ],
            "mCanKnockback" : [ true ],
            "mDamage" : [ 8 ],
            "mDamageOnCollide" : [ true ],
            "mKnockbackPower" : [ 600.0 ]
         }
      }
   ],
   "Name" : "lavaBoss"
}
