{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "KingIdle" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "KingIdle" ],
            "mAntiOcclusion" : [ false ],
            "mCorruptedLayer" : [ 1 ],
            "mDontDraw" : [ false ],
            "mDontWriteDepth" : [ false ],
            "mIsAnim" : [ true ],
            "mIsAtlas" : [ false ],
            "mIsContinuous" : [ true ],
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
            "Scale" : [ 100.0, 133.0 ]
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
            "mHeight" : [ 100.0 ],
            "mOffset" : [ 0.0, 8.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 56.0 ]
         }
      },
      {
         "Particlesystem" : {
            "Name" : "Particlesystem",
            "mActivateGravityWell" : [ false ],
            "mAdditiveBlending" : [ true ],
            "mContinuous" : [ true ],
            "mCorruptedLayer" : [ 1 ],
            "mDrawCircle" : [ false ],
            "mDrawToFrame" : [ true ],
            "mDrawToGlow" : [ true ],
            "mEndingColor" : [ 0.89999997615814209, 0.10000000149011612, 0.20000000298023224, 0.0 ],
            "mEndingScale" : [ 0.0 ],
            "mGravityWeight" : [ 0.0 ],
            "mGravityWellLocation" : [ 0.0, 0.0 ],
            "mInFront" : [ false ],
            "mInUI" : [ false ],
            "mLinePoint1" : [ 0.0, 0.0 ],
            "mLinePoint2" : [ 0.0, 0.0 ],
            "mMaxAngle" : [ 120.0 ],
            "mMaxLifeTime" : [ 1.2000000476837158 ],
            "mMaxRotRate" : [ 0.0 ],
            "mMaxScale" : [ 14.0 ],
            "mMaxSpeed" : [ 40.0 ],
            "mMinAngle" : [ 60.0 ],
            "mMinLifeTime" : [ 0.60000002384185791 ],
            "mMinRotRate" : [ 0.0 ],
            "mMinScale" : [ 6.0 ],
            "mMinSpeed" : [ 10.0 ],
            "mMoveAlongLine" : [ false ],
            "mNumParticles" : [ 14 ],
            "mSinAmplitude" : [ 10.0 ],
            "mSinFrequency" : [ 6.0 ],
            "mSinWave" : [ false ],
            "mSpawnRange" : [ 40.0 ],
            "mStartingColor" : [ 0.75, 0.34999999403953552, 1.0, 0.89999997615814209 ],
            "mStartingVelocity" : [ 0.0, 0.0 ],
            "mTexture" : [ "HitSpark" ],
            "mVisible" : [ true ]
         }
      },
      {
         "HealthLogic" : {
            "Name" : "HealthLogic",
            "mDeathSoundName" : [ "" ],
            "mFlinchTime" : [ 0.15000000596046448 ],
            "mHealSoundName" : [ "" ],
            "mHealthBarName" : [ "KingHealth" ],
            "mHurtSoundName" : [ "event:/SFX/Hurt" ],
            "mKnockbackMagnitude" : [ 0.0 ],
            "mMaxHealth" : [ 6 ],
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
         "KingLogic" : {
            "Name" : "KingLogic",
            "mCamIntroZoom" : [ 0.60000002384185791 ],
            "mCamWeight" : [ 1.0 ],
            "mCamZoom" : [ 0.75 ],
            "mKnightIntroSpeed" : [ 220.0 ],
            "mKnightStartY" : [ 0.0 ],
            "mTravelSpeed" : [ 130.0 ]
         }
      },
      {
         "KingBossEnding" : {
            "Name" : "KingBossEnding",
            "mCrystalBreakSound" : [ "event:/SFX/CrystalBreak" ],
            "mCrystalEnd" : [ 1661.0, 1150.0 ],
            "mCrystalStart" : [ 1661.0, 800.0 ],
            "mFadeStrenght" : [ 0.029999999329447746 ],
            "mFadeTimer" : [ 2.0 ],
            "mFallSpeed" : [ 110.0 ],
            "mGrowFactor" : [ 60.0 ],
            "mGrowSize" : [ 170.0 ],
            "mHoverPoint" : [ 1661.0, 950.0 ],
            "mPauseTimer" : [ 1.0 ],
            "mRiseSpeed" : [ -120.0 ],
            "mZoomInFactor" : [ 1.0 ]
         }
      }
   ],
   "Name" : "King"
}
