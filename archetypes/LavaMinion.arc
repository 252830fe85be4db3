{
   "Components" : [
      {
         "Sprite" : {
            "AlphaColor" : [ 1.0 ],
            "Color" : [ 1.0, 1.0, 1.0 ],
            "Name" : "Sprite",
            "Texture" : [ "SquirtAngry" ],
            "UVCoords" : [ 0.0, 0.0 ],
            "UVDimensions" : [ 0.25, 1.0 ],
            "ZLayer" : [ 0 ],
            "mAnimName" : [ "SquirtAngry" ],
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
            "Scale" : [ 90.0, 90.0 ]
         }
      },
      {
         "SquareCollider" : {
            "Name" : "SquareCollider",
            "mCurrQuadLevel" : [ 0 ],
            "mEditing" : [ false ],
            "mGhost" : [ false ],
            "mHeight" : [ 34.0 ],
            "mOffset" : [ 0.0, 12.0 ],
            "mStatic" : [ false ],
            "mUseTransformDimentions" : [ false ],
            "mWidth" : [ 50.0 ]
         }
      },
      {
         "Wander" : {
            "Name" : "Wander",
            "mActive" : [ true ],
            "mSeekSpeed" : [ 90.0 ],
            "mSetPos" : [ false ],
            "mWanderRadius" : [ 160.0 ],
            "mWanderTimer" : [ 0.0 ],
            "mWanderTimerMax" : [ 1.5 ]
         }
      },
      {
         "BossEnemyLogic" : {
            "Name" : "BossEnemyLogic",
            "mFlinchTime" : [ 0.30000001192092896 ],
            "mHP" : [ 3 ],
            "mIsStunned" : [ false ],
            "mKnockbackDistance" : [ 260.0 ],
            "mStep1Frame" : [ 1 ],
            "mStep2Frame" : [ 3 ],
            "mWalkName" : [ "" ]
         }
      },
      {
         "EnemyLogic" : {
            "Name" : "EnemyLogic",
            "mIgnoreCollisions" : [ true ],
            "mIgnoreKnockback" : [ true ],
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
   "Name" : "LavaMinion"
}
