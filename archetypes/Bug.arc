{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "BugIdle" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "BugIdle" ],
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
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 48.0 ],
            "mOffset" : [ 0.0, 4.0 ],
            "mStatic" : [ true ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 40.0 ]
         }
      },
      {
         "BugEnemy1Logic" : {
            "Name" : "BugEnemy1Logic",
            "mHomeCenter" : [ 0.0, 0.0 ],
            "mIsWalkingLeft" : [ true ],
            "mWalkDistance" : [ 100.0 ],
            "mWalkSpeed" : [ 70.0 ]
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
            "mMaxHealth" : [ 4 ],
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
            "mDamage" : [ 10 ],
            "mDamageOnCollide" : [ true ],
            "mKnockbackPower" : [ 500.0 ]
         }
      }
   ],
   "Name" : "Bug"
}
