// The enemies of the temple's deeper rooms and of the lava level: the smoker ("Smoker") with its
// chain ("SmokerChainParticle"), the jockey ("Jockey"), the snail ("Snail") with the fire it drops
// ("FireTrail") and the fire golem ("FireGolem"); a hero's shot on a snail's shell leaves the
// crystals' "spellParticles" (tools/content/World.cpp). Every one is known to the heroes by its
// EnemyLogic; the smoker, the jockey and the golem take hits through it (their EventHandler and HealthLogic), the snail
// through its own three hit points. The fire trail hurts a hero standing in it (an EnemyLogic and
// a DamageLogic on its box), and the heroes' aim passes through it.
#include "tools/content/Enemies2.h"

#include "enemies/FireGolemLogic.h"
#include "enemies/GrappleLogic.h"
#include "enemies/JockeyLogic.h"
#include "enemies/SmokerLogic.h"
#include "enemies/SnailEnemyLogic.h"
#include "enemies/common/EnemyLogic.h"
#include "enemies/common/FireTrail.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

using namespace content;

namespace {

struct Toughness {
  int maxHealth;       // 0: no HealthLogic (the snail keeps its own count)
  float flinchTime;    // seconds a hit pushes it back and keeps it from the next one
  int contactDamage;   // what a touching hero loses
  float knockbackPower;
};

void AddEnemyRecords(Entity* enemy, const Toughness& t, bool listensForHits) {
  if (listensForHits) enemy->AddComponent<EventHandler>();
  EnemyLogic* flags = enemy->AddComponent<EnemyLogic>();
  flags->mPaused = false;
  flags->mIgnoreCollisions = false;
  flags->mIgnoreKnockback = false;

  DamageLogic* touch = enemy->AddComponent<DamageLogic>();
  touch->mDamage = t.contactDamage;
  touch->mActive = true;
  touch->mDamageOnCollide = true;
  touch->mKnockbackPower = t.knockbackPower;
  touch->mCanKnockback = true;

  if (t.maxHealth <= 0) return;
  HealthLogic* health = enemy->AddComponent<HealthLogic>();
  health->mHealthBarName = "";
  health->mMaxHealth = t.maxHealth;
  health->mRemoveOnDeath = true;
  health->mFlinchTime = t.flinchTime;
  health->mKnockbackMagnitude = 0.0f;
  health->mHurtSoundName = SoundName("");
  health->mDeathSoundName = SoundName("event:/SFX/EnemyDeath");
  health->mHealSoundName = SoundName("");
  health->mOnDeathParticles = "";
  health->mParticleOffset = Vec2(0, 0);
  health->mShrinkFadeTimer = 0.4f;
}

void MakeSmokerChain() {
  // Drawn from the free end to the smoker, links pulled in by the well at the smoker; hidden until
  // a throw shows it.
  Entity* chain = NewArchetype("SmokerChainParticle");
  AddTransform(chain, Vec2(0, 0));
  ParticleSystem* links = chain->AddComponent<ParticleSystem>();
  links->mMinRotRate = -90.0f;
  links->mMaxRotRate = 90.0f;
  links->mMinAngle = 0.0f;
  links->mMaxAngle = 360.0f;
  links->mMinSpeed = 0.0f;
  links->mMaxSpeed = 20.0f;
  links->mMinLifeTime = 0.3f;
  links->mMaxLifeTime = 0.6f;
  links->mContinuous = true;
  links->mNumParticles = 240;
  links->mVisible = false;
  links->mMinScale = 10.0f;
  links->mMaxScale = 16.0f;
  links->mTexture = TextureNamed("SmokerChainLink");
  links->mStartingColor = Color(0.78f, 0.7f, 0.86f, 1.0f);
  links->mEndingColor = Color(0.35f, 0.2f, 0.45f, 0.0f);
  links->mEndingScale = 6.0f;
  links->mSpawnRange = 3.0f;
  links->mLinePoint1 = Vec2(0, 0);
  links->mLinePoint2 = Vec2(0, 0);
  links->mStartingVelocity = Vec2(0, 0);
  links->mInFront = true;
  links->mSinWave = false;
  links->mSinAmplitude = 0.0f;
  links->mSinFrequency = 0.0f;
  links->mDrawToFrame = true;
  links->mDrawToGlow = true;
  links->mDrawCircle = false;
  links->mAdditiveBlending = false;
  links->mActivateGravityWell = true;
  links->mGravityWellLocation = Vec2(0, 0);
  links->mGravityWeight = 40.0f;  // the hold pulls harder (100)
  links->mMoveAlongLine = false;
  links->mInUI = false;
  links->mLayer = LayerType(1);
  GrappleLogic* swing = chain->AddComponent<GrappleLogic>();
  swing->mPeriod = 180.0f;  // the free end sweeps about 280 units either side of the anchor
  swing->mHeight = 140.0f;
  swing->mRangeBegin = -1.0f;
  swing->mRangeEnd = 1.0f;
  swing->mSpeed = 1.0f;
  swing->mChainCurveFactor = 320.0f;
  swing->mCurveDegree = 25.0f;
  SaveArchetype(chain);
}

void MakeSmoker() {
  // It stands its ground (a static box, which nothing pushes back out of a wall, so no blow
  // carries it either), six hits, and chains a hero that comes within 320 units in its sight: the
  // drag pulls at 90 units a second until the pose is held, then at 260.
  Entity* smoker = NewArchetype("Smoker");
  AddTransform(smoker, Vec2(120, 120));
  AddAnimatedSprite(smoker, "golem_walk3", 0.0f);
  AddBoxCollider(smoker, false, true, 52.0f, 60.0f)->mOffset = Vec2(0, 24);
  AddEnemyRecords(smoker, {6, 0.25f, 6, 400.0f}, true);
  smoker->Get<EnemyLogic>()->mIgnoreKnockback = true;
  SmokerLogic* logic = smoker->AddComponent<SmokerLogic>();
  logic->mThrowRadius = 320.0f;
  logic->mPullSpeed = 260.0f;
  logic->mYankFactor = 0.0f;
  logic->mYankFactorStart = 0.35f;
  logic->mGolemAttackName = SoundName("event:/SFX/Grapple");
  logic->mAttackSoundFrame = 14;
  logic->mGrabAnim = AnimationNamed("golem_throw3");
  logic->mJankTimer = 0.0f;
  logic->mJankTimerMax = 0.5f;
  SaveArchetype(smoker);
}

void MakeJockey() {
  // Three hits while it rides (none before); it runs at 190 (a hero walks 220), jumps on within 45
  // and pushes its hero about at 90 units a second, a new way every 0.8 s.
  Entity* jockey = NewArchetype("Jockey");
  AddTransform(jockey, Vec2(56, 56));
  AddAnimatedSprite(jockey, "JockeyIdle", 0.0f);
  AddBoxCollider(jockey, false, false, 30.0f, 30.0f)->mOffset = Vec2(0, 8);
  AddEnemyRecords(jockey, {3, 0.2f, 2, 150.0f}, true);
  JockeyLogic* logic = jockey->AddComponent<JockeyLogic>();
  logic->mAttackRange = 45.0f;
  logic->mFollowRange = 280.0f;
  logic->mSeekSpeed = 190.0f;
  logic->mVariance = 0.0f;
  logic->mVarianceMax = 0.8f;
  logic->mJockeySpeed = 90.0f;
  logic->mYoffset = 10.0f;  // clinging to the hero's front: its feet lie below the hero's, so it is drawn over it
  logic->mWanderRadius = 90.0f;
  logic->mWanderTimer = 0.0f;
  logic->mWanderTimerMax = 2.5f;
  logic->mHome = Vec2(0, 0);
  logic->mStopWandering = false;
  logic->mIdleAnim = AnimationNamed("JockeyIdle");
  logic->mAttackingAnim = AnimationNamed("JockeyRun");
  logic->mGrabbedAnim = AnimationNamed("JockeyRide");
  logic->mLatchSound = SoundName("event:/SFX/Latch");
  logic->mDontWander = true;  // its home is where the level places it
  SaveArchetype(jockey);
}

void MakeSnail() {
  // Three hits (one a second); it chases a hero within 260 at 120, turning 120 degrees a second,
  // and drops fire every 0.45 s of the chase. Its box keeps it out of the walls.
  Entity* snail = NewArchetype("Snail");
  AddTransform(snail, Vec2(100, 100));
  AddAnimatedSprite(snail, "SnailBite", 0.0f);
  AddBoxCollider(snail, false, false, 64.0f, 44.0f)->mOffset = Vec2(0, 18);
  AddEnemyRecords(snail, {0, 0.0f, 6, 350.0f}, false);
  SnailEnemyLogic* logic = snail->AddComponent<SnailEnemyLogic>();
  logic->mMaxSpeed = 45.0f;
  logic->mMaxForce = 0.0f;
  logic->mMaxRotation = 120.0f;
  logic->mChaseSpeed = 120.0f;
  logic->mHome = Vec2(0, 0);  // (0, 0): its home is where the level places it
  logic->mWanderRadius = 120.0f;
  logic->mPullRadius = 260.0f;
  logic->mWanderTimerMax = 2.5f;
  logic->mTrailTimerMax = 0.45f;
  logic->mAttackSound = SoundName("event:/SFX/SnailAttack");
  logic->mDeathSound = SoundName("event:/SFX/EnemyDeath");
  logic->mDmg = 6;
  logic->mFlinchTime = 0.25f;
  logic->mKnockbackDistance = 0.0f;
  logic->mDeathAnim = AnimationNamed("EnemyExplode");
  logic->mBrokenBiteAnim = AnimationNamed("SnailBiteBroken");
  logic->mBiteAnim = AnimationNamed("SnailBite");
  logic->mSpinAnim = AnimationNamed("SnailSpin");
  SaveArchetype(snail);
}

void MakeFireTrail() {
  // Burns 2 s, then shrinks by 15 % a frame: harmless at a third of its size, gone soon after.
  Entity* trail = NewArchetype("FireTrail");
  AddTransform(trail, Vec2(70, 70));
  Sprite* flames = AddAnimatedSprite(trail, "FireTrail", 0.0f);
  flames->mIsFloor = true;  // lies on the floor under whoever walks through it
  flames->mIsGlowing = true;
  AddBoxCollider(trail, true, false, 46.0f, 22.0f)->mOffset = Vec2(0, 14);
  AddEnemyRecords(trail, {0, 0.0f, 3, 0.0f}, false);
  FireTrail* fire = trail->AddComponent<FireTrail>();
  fire->mMaxLifeTime = 2.0f;
  fire->mScaleFactor = 0.85f;
  fire->mDmg = 3;
  SaveArchetype(trail);
}

void MakeFireGolem() {
  // Eight hits; it charges a hero within 330 at 170 units a second and hurts hard on contact.
  Entity* golem = NewArchetype("FireGolem");
  AddTransform(golem, Vec2(140, 140));
  Sprite* body = AddAnimatedSprite(golem, "FireGolemWalk", 0.0f);
  body->mIsGlowing = false;
  AddBoxCollider(golem, false, false, 80.0f, 56.0f)->mOffset = Vec2(0, 34);
  AddEnemyRecords(golem, {8, 0.25f, 12, 500.0f}, true);
  FireGolemLogic* logic = golem->AddComponent<FireGolemLogic>();
  logic->mMaxSpeed = 50.0f;
  logic->mMaxForce = 0.0f;
  logic->mChaseSpeed = 0.0f;
  logic->mHome = Vec2(0, 0);  // (0, 0): its home is where the level places it
  logic->mWanderRadius = 140.0f;
  logic->mPullRadius = 330.0f;
  logic->mWanderTimerMax = 3.0f;
  logic->mMaxRotation = 90.0f;
  logic->mChargeSpeed = 170.0f;
  logic->mWalkName = SoundName("event:/SFX/Step");
  logic->mAttackName = SoundName("event:/SFX/GolemAttack");
  SaveArchetype(golem);
}


}  // namespace

CONTENT_ARCHETYPES(Enemies2) {
  MakeSmokerChain();
  MakeSmoker();
  MakeJockey();
  MakeFireTrail();
  MakeSnail();
  MakeFireGolem();
}

namespace content {

void PlaceTempleGrabbers(LevelBuilder& level, Vec2 smoker, Vec2 jockey) {
  level.Place("game", "Smoker", smoker);
  level.Place("game", "Jockey", jockey);
}

void PlaceSnail(LevelBuilder& level, Vec2 at) { level.Place("game", "Snail", at); }

void PlaceFireGolem(LevelBuilder& level, Vec2 at) { level.Place("game", "FireGolem", at); }

}  // namespace content
