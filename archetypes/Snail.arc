{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "SnailBite" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "SnailBite" ],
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
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 44.0 ],
            "mOffset" : [ 0.0, 18.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 64.0 ]
         }
      },
      {
         "SnailEnemyLogic" : {
            "Name" : "SnailEnemyLogic",
            "mAttackSound" : [ "event:/SFX/SnailAttack" ],
            "mBiteAnim" : [ "SnailBite" ],
            "mBrokenBiteAnim" : [ "SnailBiteBroken" ],
            "mChaseSpeed" : [ 120.0 ],
            "mDeathAnim" : [ "EnemyExplode" ],
            "mDeathSound" : [ "event:/SFX/EnemyDeath" ],
            "mDmg" : [ 6 ],
            "mFlinchTime" : [ 0.25 ],
            "mHome" : [ 0.0, 0.0 ],
            "mKnockbackDistance" : [ 0.0 ],
            "mMaxForce" : [ 0.0 ],
            "mMaxRotation" : [ 120.0 ],
            "mMaxSpeed" : [ 45.0 ],
            "mPullRadius" : [ 260.0 ],
            "mSpinAnim" : [ "SnailSpin" ],
            "mTrailTimerMax" : [ 0.44999998807907104 ],
            "mWanderRadius" : [ 120.0 ],
            "mWanderTimerMax" : [ 2.5 ]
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
            "mDamage" : [ 6 ],
            "mDamageOnCollide" : [ true ],
            "mKnockbackPower" : [ 350.0 ]
         }
      }
   ],
   "Name" : "Snail"
}
