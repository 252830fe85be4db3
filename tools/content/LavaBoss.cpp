// The lava boss and everything it makes: the boss "lavaBoss" (its fight in LavaBossLogic), its bar
// "BossHealth" (space "ui"), the conduit pillars "Lava_Pillar" with their glow "PillarParticles",
// the shield "Boss_Shield", the beams "Boss_Explosion", the sweeping bars of flame "Fire_Cross",
// the trapdoor it rises from ("TrapdoorParticles"), its death ("Boss_Death_Particles"), the magma
// of its smashes ("bossSmashParticles"), the falling spikes ("bossSpike") with their landing marks
// ("spikeShadow"), and the lava room's minion "LavaMinion". Every hazard is hot orange and yellow
// and glows; the boss and its minion are dark stone with violet and burning seams.
#include "enemies/common/EnemyLogic.h"
#include "enemies/common/Wander.h"
#include "enemies/lava_boss/BossEnemyLogic.h"
#include "enemies/lava_boss/BossSpikeLogic.h"
#include "enemies/lava_boss/LavaBossLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/behaviours/Rotate.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {

// Hits the boss takes once its shield is down (each hero hit is one point).
constexpr int kBossHealth = 36;

const Color kMagma(1.0f, 0.42f, 0.08f, 1.0f);
const Color kMagmaHot(1.0f, 0.82f, 0.32f, 1.0f);
const Color kShieldGold(1.0f, 0.78f, 0.25f, 0.9f);

// A particle system with every value written out; callers change what differs.
ParticleSystem* AddParticles(Entity* entity, const char* texture, int count, Color start, Color end) {
  ParticleSystem* p = entity->AddComponent<ParticleSystem>();
  p->mTexture = TextureNamed(texture);
  p->mNumParticles = count;
  p->mContinuous = true;
  p->mVisible = true;
  p->mMinRotRate = -90.0f;
  p->mMaxRotRate = 90.0f;
  p->mMinAngle = 0.0f;
  p->mMaxAngle = 360.0f;
  p->mMinSpeed = 20.0f;
  p->mMaxSpeed = 60.0f;
  p->mMinLifeTime = 0.4f;
  p->mMaxLifeTime = 0.9f;
  p->mMinScale = 8.0f;
  p->mMaxScale = 16.0f;
  p->mEndingScale = 2.0f;
  p->mStartingColor = start;
  p->mEndingColor = end;
  p->mSpawnRange = 0.0f;
  p->mLinePoint1 = Vec2(0, 0);
  p->mLinePoint2 = Vec2(0, 0);
  p->mStartingVelocity = Vec2(0, 0);
  p->mInFront = false;
  p->mSinWave = false;
  p->mSinAmplitude = 10.0f;
  p->mSinFrequency = 6.0f;
  p->mDrawToFrame = true;
  p->mDrawToGlow = true;
  p->mDrawCircle = false;
  p->mAdditiveBlending = true;
  p->mActivateGravityWell = false;
  p->mGravityWellLocation = Vec2(0, 0);
  p->mGravityWeight = 0.0f;
  p->mMoveAlongLine = false;
  p->mInUI = false;
  p->mLayer = LayerType(1);
  return p;
}

Color Faded(Color c) { return Color(c.r, c.g, c.b, 0.0f); }

TimedDeath* AddLifetime(Entity* entity, float seconds) {
  TimedDeath* death = entity->AddComponent<TimedDeath>();
  death->mTimer = seconds;
  death->mPaused = false;
  death->mFadeOnDeath = false;
  death->mFadeSpeed = 0.0f;
  death->mShrinkOnDeath = false;
  death->mShrinkSpeed = 0.0f;
  return death;
}

void MakeBoss() {
  Entity* boss = NewArchetype("lavaBoss");
  AddTransform(boss, Vec2(280, 280));
  AddAnimatedSprite(boss, "LavaBossIdle", 0.0f);
  // The body's box: the torso and legs, not the horns or the raised fists.
  SquareCollider* box = AddBoxCollider(boss, false, true, 170.0f, 150.0f);
  box->mOffset = Vec2(0, 40);
  boss->AddComponent<EventHandler>();
  EnemyLogic* flags = boss->AddComponent<EnemyLogic>();
  flags->mPaused = false;
  flags->mIgnoreCollisions = false;
  flags->mIgnoreKnockback = true;
  DamageLogic* touch = boss->AddComponent<DamageLogic>();
  touch->mDamage = 8;
  touch->mActive = true;
  touch->mDamageOnCollide = true;
  touch->mKnockbackPower = 600.0f;
  touch->mCanKnockback = true;
  HealthLogic* health = boss->AddComponent<HealthLogic>();
  health->mHealthBarName = "BossHealth";
  health->mMaxHealth = kBossHealth;
  health->mRemoveOnDeath = false;  // it lies where it fell; the exit rises in front of it
  health->mFlinchTime = 0.15f;
  health->mKnockbackMagnitude = 0.0f;
  health->mHurtSoundName = SoundName("event:/SFX/Hurt");
  health->mDeathSoundName = SoundName("event:/SFX/Death");
  health->mHealSoundName = SoundName("");
  health->mOnDeathParticles = "";
  health->mParticleOffset = Vec2(0, 0);
  health->mShrinkFadeTimer = 0.0f;

  LavaBossLogic* logic = boss->AddComponent<LavaBossLogic>();
  logic->mIdleAnim = AnimationNamed("LavaBossIdle");
  logic->mIntroAnim = AnimationNamed("LavaBossIntro");
  logic->mSmashAnim = AnimationNamed("LavaBossSmash");
  logic->mSpikeAnim = AnimationNamed("LavaBossSpike");
  logic->mSpawnAnim = AnimationNamed("LavaBossSpawn");
  logic->mDeathAnim = AnimationNamed("LavaBossDeath");
  logic->mFlinchTime = 0.0f;
  logic->mIsStunned = false;
  logic->mKnockbackDistance = 0.0f;
  logic->mHitTriggerOffset = 0.0f;
  logic->mRumbleFrame = 4;      // the fists hit the ground
  logic->mFrontSmashFrame = 4;  // the intro's landing and the spike slam
  logic->mShakeMag = 40.0f;
  logic->mShakeTime = 0.3f;
  logic->mShakeRadiusMod = 1.0f;
  logic->mRumbleStrength = 0.7f;
  logic->mRumbleTime = 300.0f;
  logic->mAttackTime = 7.0f;
  // Three fans of magma, level and 20 degrees either side, toward the side it faces.
  logic->mSmashAngleLeftStart = 160.0f;
  logic->mSmashAngleOffset = 20.0f;
  logic->mSmashAngleVariance = 24.0f;
  logic->mSmashParticleCount = 3.0f;
  logic->mSmashLeftPosition = Vec2(-50, 100);  // where the fists land, facing left
  logic->mSpikeCount = 6.0f;
  logic->mSpikeSpeedMin = 100.0f;
  logic->mSpikeSpeedMax = 200.0f;
  logic->mSpikeStartXmin = 0.0f;
  logic->mSpikeStartXmax = 0.0f;
  logic->mSpikeStartYmin = 0.0f;
  logic->mSpikeStartYmax = 0.0f;
  logic->mSpikeFallmin = 0.0f;
  logic->mSpikeFallmax = 0.0f;
  logic->mSpawnXoffset = 0.0f;
  logic->mSmashName = SoundName("event:/SFX/BossSmash");
  logic->mSmashFrame = 4;
  logic->mBossIntroSound = SoundName("event:/SFX/BossIntro");
  logic->mBossShieldSound = SoundName("event:/SFX/BossShield");
  logic->mBossShockwaveSound = SoundName("event:/SFX/BossShockwave");
  logic->mConduitBeamSound = SoundName("event:/SFX/ConduitBeam");
  logic->mConduitDownSound = SoundName("event:/SFX/ConduitDown");
  logic->mSmashDmg = 8;
  logic->mSpikeDmg = 6;
  logic->mSpawnDmg = 0;
  logic->mCamWeight = 3;
  logic->mPillarTexture = TextureNamed("LavaPillar");
  logic->mFireCrossTexture = TextureNamed("FireCross");
  logic->mPillarDist = Vec2(460, 330);
  logic->mStunnedTime = 12.0f;
  logic->mMaxChargeTime = 5.0f;
  logic->mMaxExplodeTime = 4.0f;
  logic->mCamZoom = 0.72f;
  logic->mChargingColor = Color(1.0f, 0.3f, 0.05f, 0.9f);
  logic->mExplodingColor = Color(1.0f, 0.55f, 0.12f, 0.85f);
  logic->mDisabled = false;
  SaveArchetype(boss);

  // The boss's bar across the top of the screen; hidden until the fourth pillar shows itself.
  Entity* bar = NewArchetype("BossHealth");
  AddTransform(bar, Vec2(420, 16), Vec2(400, 56));
  Sprite* sprite = AddUISprite(bar, "PlayerHealth");
  sprite->mColor = Color(1.0f, 0.45f, 0.1f, 1.0f);
  HealthBarLogic* barLogic = bar->AddComponent<HealthBarLogic>();
  barLogic->mMaxHealth = kBossHealth;
  barLogic->mScaleSpeed = 0.08f;
  barLogic->mDefaultColor = Color(1.0f, 0.45f, 0.1f, 1.0f);
  barLogic->mHitColor = Color(1.0f, 0.95f, 0.6f, 1.0f);
  SaveArchetype(bar);
}

void MakePillar() {
  Entity* pillar = NewArchetype("Lava_Pillar");
  AddTransform(pillar, Vec2(64, 192));
  AddSprite(pillar, "LavaPillar", 0.0f);
  // Heroes bump into its base and their attacks land on it.
  AddBoxCollider(pillar, false, true, 52.0f, 70.0f)->mOffset = Vec2(0, 56);
  pillar->AddComponent<EventHandler>();
  // Its beam to the shield: sparks along the line, as many as it has hit points.
  ParticleSystem* beam = AddParticles(pillar, "EmberSpark", 80, kMagmaHot, Faded(kMagma));
  beam->mMinSpeed = 10.0f;
  beam->mMaxSpeed = 40.0f;
  beam->mMinLifeTime = 0.25f;
  beam->mMaxLifeTime = 0.6f;
  beam->mMinScale = 7.0f;
  beam->mMaxScale = 14.0f;
  beam->mSinWave = true;
  beam->mSinAmplitude = 6.0f;
  beam->mSinFrequency = 4.0f;
  beam->mInFront = true;
  PillarLogic* logic = pillar->AddComponent<PillarLogic>();
  logic->mMaxHealth = 8;
  logic->mParticlesPerHP = 10;
  logic->mMaxIntroTime = 2.0f;
  SaveArchetype(pillar);

  // The flame on the pillar's crystal, rising embers; it stops once the pillar falls.
  Entity* glow = NewArchetype("PillarParticles");
  AddTransform(glow, Vec2(0, 0));
  ParticleSystem* embers = AddParticles(glow, "EmberSpark", 30, kMagmaHot, Faded(kMagma));
  embers->mMinAngle = 70.0f;
  embers->mMaxAngle = 110.0f;
  embers->mMinSpeed = 40.0f;
  embers->mMaxSpeed = 110.0f;
  embers->mSpawnRange = 10.0f;
  embers->mInFront = true;
  SaveArchetype(glow);
}

void MakeShieldAndBeams() {
  // A ring of golden sparks around the boss; its box keeps the heroes out while it stands.
  Entity* shield = NewArchetype("Boss_Shield");
  AddTransform(shield, Vec2(300, 300));
  AddBoxCollider(shield, false, true, 250.0f, 250.0f);
  ParticleSystem* ring = AddParticles(shield, "ShieldSpark", 160, kShieldGold, Color(1.0f, 0.4f, 0.1f, 0.0f));
  ring->mDrawCircle = true;
  ring->mSpawnRange = 150.0f;
  ring->mMinSpeed = 5.0f;
  ring->mMaxSpeed = 25.0f;
  ring->mMinLifeTime = 0.5f;
  ring->mMaxLifeTime = 1.2f;
  ring->mMinScale = 10.0f;
  ring->mMaxScale = 22.0f;
  ring->mInFront = true;
  ring->mVisible = false;
  SaveArchetype(shield);

  // One beam of the nova: sparks streaming out along its line.
  Entity* beam = NewArchetype("Boss_Explosion");
  AddTransform(beam, Vec2(0, 0));
  ParticleSystem* line = AddParticles(beam, "EmberSpark", 24, Color(1, 0, 0, 1), Color(1, 0, 0, 0));
  line->mMinSpeed = 150.0f;
  line->mMaxSpeed = 400.0f;
  line->mMinLifeTime = 0.3f;
  line->mMaxLifeTime = 0.6f;
  line->mMinScale = 10.0f;
  line->mMaxScale = 22.0f;
  line->mEndingScale = 1.0f;
  line->mInFront = true;
  line->mVisible = false;
  SaveArchetype(beam);

  // A bar of flame through the boss that sweeps the room while the pillars stand.
  Entity* cross = NewArchetype("Fire_Cross");
  AddTransform(cross, Vec2(900, 56));
  Sprite* flame = AddSprite(cross, "FireCross", 0.0f);
  flame->mIsGlowing = true;
  flame->mIsFloor = true;  // lies on the ground, under the heroes
  AddBoxCollider(cross, true, false);
  EnemyLogic* hazard = cross->AddComponent<EnemyLogic>();  // heroes are hurt by touching it
  hazard->mPaused = false;
  hazard->mIgnoreCollisions = true;
  hazard->mIgnoreKnockback = true;
  DamageLogic* burn = cross->AddComponent<DamageLogic>();
  burn->mDamage = 6;
  burn->mActive = true;
  burn->mDamageOnCollide = true;
  burn->mKnockbackPower = 350.0f;
  burn->mCanKnockback = true;
  cross->AddComponent<Rotate>()->mRotRate = 24.0f;
  SaveArchetype(cross);
}

void MakeEffects() {
  // Magma welling up along the trapdoor's edge while the boss rises.
  Entity* trapdoor = NewArchetype("TrapdoorParticles");
  AddTransform(trapdoor, Vec2(0, 0));
  ParticleSystem* well = AddParticles(trapdoor, "EmberSpark", 90, kMagmaHot, Faded(kMagma));
  well->mMinAngle = 60.0f;
  well->mMaxAngle = 120.0f;
  well->mMinSpeed = 60.0f;
  well->mMaxSpeed = 220.0f;
  well->mMinScale = 12.0f;
  well->mMaxScale = 26.0f;
  well->mInFront = true;
  SaveArchetype(trapdoor);

  // Its death: a last burst of embers, gone after five seconds.
  Entity* death = NewArchetype("Boss_Death_Particles");
  AddTransform(death, Vec2(0, 0));
  ParticleSystem* embers = AddParticles(death, "EmberSpark", 120, kMagmaHot, Faded(kMagma));
  embers->mContinuous = false;
  embers->mMinSpeed = 80.0f;
  embers->mMaxSpeed = 320.0f;
  embers->mMinLifeTime = 0.8f;
  embers->mMaxLifeTime = 2.5f;
  embers->mMinScale = 12.0f;
  embers->mMaxScale = 30.0f;
  embers->mSpawnRange = 60.0f;
  embers->mInFront = true;
  AddLifetime(death, 5.0f);
  SaveArchetype(death);

  // A fan of magma thrown by a smash (the boss aims it and gives it a one-second life).
  Entity* smash = NewArchetype("bossSmashParticles");
  AddTransform(smash, Vec2(0, 0));
  ParticleSystem* fan = AddParticles(smash, "EmberSpark", 36, kMagmaHot, Faded(kMagma));
  fan->mContinuous = false;
  fan->mMinSpeed = 250.0f;
  fan->mMaxSpeed = 600.0f;
  fan->mMinLifeTime = 0.3f;
  fan->mMaxLifeTime = 0.8f;
  fan->mMinScale = 12.0f;
  fan->mMaxScale = 26.0f;
  fan->mSpawnRange = 12.0f;
  fan->mInFront = true;
  AddLifetime(smash, 1.0f);
  SaveArchetype(smash);
}

void MakeSpikes() {
  // An obsidian spike: its molten tip is the box that lands on the shadow and hurts heroes.
  Entity* spike = NewArchetype("bossSpike");
  AddTransform(spike, Vec2(40, 108));
  AddSprite(spike, "BossSpike", 0.0f)->mIsGlowing = true;
  AddBoxCollider(spike, true, false, 34.0f, 30.0f)->mOffset = Vec2(0, 38);
  spike->AddComponent<BossSpikeLogic>();
  SaveArchetype(spike);

  // The mark on the ground where a spike will land.
  Entity* shadow = NewArchetype("spikeShadow");
  AddTransform(shadow, Vec2(72, 36));
  Sprite* mark = AddSprite(shadow, "SpikeShadow", 0.0f);
  mark->mIsFloor = true;
  AddBoxCollider(shadow, true, false, 20.0f, 12.0f);
  SaveArchetype(shadow);
}

void MakeMinion() {
  // A squat magma crawler: three hits, a hop back from each, a burn to the touch.
  Entity* minion = NewArchetype("LavaMinion");
  AddTransform(minion, Vec2(90, 90));
  Sprite* body = AddAnimatedSprite(minion, "SquirtAngry", 0.0f);
  body->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  AddBoxCollider(minion, false, false, 50.0f, 34.0f)->mOffset = Vec2(0, 12);
  EnemyLogic* flags = minion->AddComponent<EnemyLogic>();
  flags->mPaused = false;
  flags->mIgnoreCollisions = true;  // its hits are its own (BossEnemyLogic)
  flags->mIgnoreKnockback = true;
  DamageLogic* touch = minion->AddComponent<DamageLogic>();
  touch->mDamage = 6;
  touch->mActive = true;
  touch->mDamageOnCollide = true;
  touch->mKnockbackPower = 350.0f;
  touch->mCanKnockback = true;
  Wander* wander = minion->AddComponent<Wander>();
  wander->mSeekSpeed = 90.0f;
  wander->mWanderTimer = 0.0f;
  wander->mWanderTimerMax = 1.5f;
  wander->mWanderRadius = 160.0f;
  wander->mActive = true;
  wander->mSetPos = false;
  BossEnemyLogic* logic = minion->AddComponent<BossEnemyLogic>();
  logic->mHP = 3;
  logic->mFlinchTime = 0.3f;
  logic->mIsStunned = false;
  logic->mKnockbackDistance = 260.0f;
  logic->mWalkName = SoundName("");
  logic->mStep1Frame = 1;
  logic->mStep2Frame = 3;
  SaveArchetype(minion);
}

}  // namespace

CONTENT_ARCHETYPES(LavaBoss) {
  MakeBoss();
  MakePillar();
  MakeShieldAndBeams();
  MakeEffects();
  MakeSpikes();
  MakeMinion();
}
