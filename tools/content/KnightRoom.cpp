// The knight boss room's cast: the king ("King", which also carries the ending), the sword knight
// ("Knight1") and the hammer knight ("Knight2"), what their attacks spawn, the teleport spots, the
// boss bars, and the crystal with its shards that the fallen king leaves.
//
// Both knights share the bar "KnightHealth" (each is refilled when the king wakes it); the king has
// "KingHealth"; both sit in the frame "BossHealthContainer" at the top of the screen. The knights'
// bar stays invisible until their march into the hall is over. Every effect spawned per frame or
// per attack removes itself (TimedDeath).
#include "enemies/common/EnemyLogic.h"
#include "enemies/finale/KingBossEnding.h"
#include "enemies/knight_room/FallingHammerLogic.h"
#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/Knight1Logic.h"
#include "enemies/knight_room/Knight2Logic.h"
#include "enemies/knight_room/TeleportSpot.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/behaviours/Convulse.h"
#include "game/behaviours/Oscillate.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/DebugDraw.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {

// The knights are drawn in cells of 128 x 192 pixels, the figure standing right of the middle.
const Vec2 kKnightSize(150, 225);

void AddLifetime(Entity* entity, float seconds, float fadeSpeed) {
  TimedDeath* life = entity->AddComponent<TimedDeath>();
  life->mTimer = seconds;
  life->mPaused = false;
  life->mFadeOnDeath = fadeSpeed > 0.0f;
  life->mFadeSpeed = fadeSpeed;
  life->mShrinkOnDeath = false;
  life->mShrinkSpeed = 0.0f;
}

// What every boss of the room carries: it listens for hero attacks (EventHandler, EnemyLogic), never
// hurts by touch, and has a bar of its own; it does not vanish when its health runs out (the king
// decides what happens then).
void AddBossBasics(Entity* boss, const char* bar, int maxHealth) {
  boss->AddComponent<EventHandler>();
  EnemyLogic* flags = boss->AddComponent<EnemyLogic>();
  flags->mPaused = false;
  flags->mIgnoreCollisions = false;
  flags->mIgnoreKnockback = true;
  DamageLogic* touch = boss->AddComponent<DamageLogic>();
  touch->mDamage = 0;
  touch->mActive = false;
  touch->mDamageOnCollide = false;
  touch->mKnockbackPower = 0.0f;
  touch->mCanKnockback = false;
  HealthLogic* health = boss->AddComponent<HealthLogic>();
  health->mHealthBarName = bar;
  health->mMaxHealth = maxHealth;
  health->mRemoveOnDeath = false;
  health->mFlinchTime = 0.15f;
  health->mKnockbackMagnitude = 0.0f;
  health->mHurtSoundName = SoundName("event:/SFX/Hurt");
  health->mDeathSoundName = SoundName("");
  health->mHealSoundName = SoundName("");
  health->mOnDeathParticles = "";
  health->mParticleOffset = Vec2(0, 0);
  health->mShrinkFadeTimer = 0.0f;
}

// An attack box of a knight: a hot picture over a ghost box that hurts a hero it touches (the
// heroes take contact damage from an entity with EnemyLogic and an active DamageLogic).
void SaveAttack(const char* name, const char* texture, Vec2 size, int damage, float knockback, float life) {
  Entity* attack = NewArchetype(name);
  AddTransform(attack, size);
  Sprite* sprite = AddSprite(attack, texture, -10.0f);
  sprite->mIsGlowing = true;
  AddBoxCollider(attack, true, false);
  attack->AddComponent<EnemyLogic>();
  DamageLogic* hit = attack->AddComponent<DamageLogic>();
  hit->mDamage = damage;
  hit->mActive = true;
  hit->mDamageOnCollide = true;
  hit->mKnockbackPower = knockback;
  hit->mCanKnockback = true;
  AddLifetime(attack, life, 6.0f);
  SaveArchetype(attack);
}

// A line of hot sparks along a fan or area ray (the knight gives it its two ends).
void SaveSparkLine(const char* name, Color start, Color end, int count) {
  Entity* line = NewArchetype(name);
  AddTransform(line, Vec2(0, 0));
  ParticleSystem* sparks = line->AddComponent<ParticleSystem>();
  sparks->mTexture = TextureNamed("HitSpark");
  sparks->mContinuous = false;
  sparks->mNumParticles = count;
  sparks->mMinLifeTime = 0.25f;
  sparks->mMaxLifeTime = 0.5f;
  sparks->mMinSpeed = 10.0f;
  sparks->mMaxSpeed = 60.0f;
  sparks->mMinAngle = 0.0f;
  sparks->mMaxAngle = 360.0f;
  sparks->mMinScale = 10.0f;
  sparks->mMaxScale = 22.0f;
  sparks->mEndingScale = 0.2f;
  sparks->mSpawnRange = 6.0f;
  sparks->mMinRotRate = -90.0f;
  sparks->mMaxRotRate = 90.0f;
  sparks->mStartingColor = start;
  sparks->mEndingColor = end;
  sparks->mInFront = true;
  sparks->mAdditiveBlending = true;
  sparks->mDrawToFrame = true;
  sparks->mDrawToGlow = true;
  sparks->mLayer = LayerType(1);
  AddLifetime(line, 0.6f, 0.0f);
  SaveArchetype(line);
}

void SaveTrail(const char* name, const char* texture) {
  Entity* trail = NewArchetype(name);
  AddTransform(trail, Vec2(96, 128));
  AddSprite(trail, texture, 5.0f)->mColor = Color(1.0f, 1.0f, 1.0f, 0.6f);
  AddLifetime(trail, 0.15f, 2.5f);
  SaveArchetype(trail);
}

// A bar in the frame at the top of the screen.
void SaveBossBar(const char* name, Vec2 position, Color color, int maxHealth, bool hidden) {
  Entity* bar = NewArchetype(name);
  AddTransform(bar, Vec2(300, 10), position);
  Sprite* sprite = AddUISprite(bar, "PlayerHealth");
  Color rest = color;
  if (hidden) rest.a = 0.0f;
  sprite->mColor = rest;
  HealthBarLogic* health = bar->AddComponent<HealthBarLogic>();
  health->mMaxHealth = maxHealth;
  health->mScaleSpeed = 0.1f;
  health->mDefaultColor = rest;
  health->mHitColor = Color(1.0f, 0.92f, 0.55f, 1.0f);
  SaveArchetype(bar);
}

void MakeSwordKnight() {
  Entity* knight = NewArchetype("Knight1");
  AddTransform(knight, kKnightSize);
  AddAnimatedSprite(knight, "Knight1Statue", 0.0f);
  AddBoxCollider(knight, false, false, 60.0f, 120.0f)->mOffset = Vec2(16, 40);
  AddBossBasics(knight, "KnightHealth", 10);
  Knight1Logic* logic = knight->AddComponent<Knight1Logic>();
  logic->mIdleAnim = AnimationNamed("Knight1Idle");
  logic->mStatueAnim = AnimationNamed("Knight1Statue");
  logic->mSwingAnim = AnimationNamed("Knight1Swing");
  logic->mDashAnim = AnimationNamed("Knight1Dash");
  logic->mSwingAttackFrameStart = 15;
  logic->mTeleportFreezeFrame = 9;
  logic->mIdleTimerRange = 3.0f;
  logic->mChargeSwingTime = 1.0f;
  logic->mReactTime = 0.35f;
  logic->mMaxTimesNotDashed = 0;
  logic->mMaxTimesNotTeleported = 2;
  logic->mSwordSwingSound = SoundName("event:/SFX/SwordSwing");
  logic->mUnStatueSound = SoundName("event:/SFX/Unsheath");
  logic->mSwingSoundFrameStart = 11;
  logic->mDashFreezeFrame = 6;
  logic->mRelativeTeleportDist = 3.0f;  // it appears 225 units beside the hero and dashes 450
  logic->mDashSpeed = 14.0f;
  logic->mTeleportInTime = 0.3f;
  logic->mTeleportOutTime = 0.4f;
  logic->mDashAnticipateFrame = 3;
  logic->mDashAnticipateTime = 0.45f;
  logic->mTeleportSound = SoundName("event:/SFX/Teleport");
  SaveArchetype(knight);
}

void MakeHammerKnight() {
  Entity* knight = NewArchetype("Knight2");
  AddTransform(knight, kKnightSize);
  AddAnimatedSprite(knight, "Knight2Statue", 0.0f);
  AddBoxCollider(knight, false, false, 76.0f, 124.0f)->mOffset = Vec2(14, 38);
  AddBossBasics(knight, "KnightHealth", 10);
  Knight2Logic* logic = knight->AddComponent<Knight2Logic>();
  logic->mIdleAnim = AnimationNamed("Knight2Idle");
  logic->mStatueAnim = AnimationNamed("Knight2Statue");
  logic->mSmashAnim = AnimationNamed("Knight2Smash");
  logic->mTossAnim = AnimationNamed("Knight2Toss");
  logic->mIdleTimerRange = 3.5f;
  logic->mMaxTimesNotTossed = 2;
  logic->mSmashAttackFrame = 14;
  logic->mSmashFreezeFrame = 10;
  logic->mSmashChargeTime = 0.7f;
  logic->mNumConeRays = 30;
  logic->mConeDistance = 650.0f;
  logic->mConeDamage = 12;
  logic->mConeKnockbackPower = 600;
  logic->mHammerHeightFromSC = 0.5f;   // at its feet
  logic->mHammerWidthFromSC = -0.6f;   // in front (it faces left)
  logic->mTossFreezeFrame = 28;
  logic->mTossWaitTime = 0.0f;
  logic->mMaxDistTeleported = 0.0f;
  logic->mRotSpeed = 4.0f;
  logic->mUnStatueSound = SoundName("event:/SFX/Unsheath");
  logic->mTeleportInTime = 0.4f;
  logic->mTeleportOutTime = 0.4f;
  logic->mConeSmashSound = SoundName("event:/SFX/ConeSmash");
  logic->mTeleportSound = SoundName("event:/SFX/Teleport");
  SaveArchetype(knight);
}

void MakeKing() {
  Entity* king = NewArchetype("King");
  AddTransform(king, Vec2(100, 133));
  Sprite* sprite = AddAnimatedSprite(king, "KingIdle", 0.0f);
  sprite->mIsGlowing = true;
  AddBoxCollider(king, false, false, 56.0f, 100.0f)->mOffset = Vec2(0, 8);
  AddBossBasics(king, "KingHealth", 6);
  // A violet haze about the king; the ending switches it off.
  ParticleSystem* haze = king->AddComponent<ParticleSystem>();
  haze->mTexture = TextureNamed("HitSpark");
  haze->mContinuous = true;
  haze->mNumParticles = 14;
  haze->mMinLifeTime = 0.6f;
  haze->mMaxLifeTime = 1.2f;
  haze->mMinSpeed = 10.0f;
  haze->mMaxSpeed = 40.0f;
  haze->mMinAngle = 60.0f;
  haze->mMaxAngle = 120.0f;
  haze->mMinScale = 6.0f;
  haze->mMaxScale = 14.0f;
  haze->mEndingScale = 0.0f;
  haze->mSpawnRange = 40.0f;
  haze->mMinRotRate = 0.0f;
  haze->mMaxRotRate = 0.0f;
  haze->mStartingColor = Color(0.75f, 0.35f, 1.0f, 0.9f);
  haze->mEndingColor = Color(0.9f, 0.1f, 0.2f, 0.0f);
  haze->mAdditiveBlending = true;
  haze->mDrawToFrame = true;
  haze->mDrawToGlow = true;
  haze->mLayer = LayerType(1);
  KingLogic* logic = king->AddComponent<KingLogic>();
  logic->mTravelSpeed = 130.0f;
  logic->mCamWeight = 1.0f;
  logic->mCamZoom = 0.75f;
  logic->mCamIntroZoom = 0.6f;
  logic->mKnightIntroSpeed = 220.0f;
  logic->mKnightStartY = 0.0f;
  // The ending: the crystal comes down between the heroes' places (1530, 1313) and (1793, 1313).
  KingBossEnding* ending = king->AddComponent<KingBossEnding>();
  ending->mCrystalStart = Vec2(1661, 800);
  ending->mCrystalEnd = Vec2(1661, 1150);
  ending->mHoverPoint = Vec2(1661, 950);
  ending->mZoomInFactor = 1.0f;
  ending->mPauseTimer = 1.0f;
  ending->mFadeTimer = 2.0f;
  ending->mFadeStrenght = 0.03f;
  ending->mRiseSpeed = -120.0f;
  ending->mFallSpeed = 110.0f;
  ending->mGrowSize = 170.0f;
  ending->mGrowFactor = 60.0f;
  ending->mCrystalBreakSound = SoundName("event:/SFX/CrystalBreak");
  SaveArchetype(king);
}

}  // namespace

CONTENT_ARCHETYPES(KnightRoom) {
  MakeKing();
  MakeSwordKnight();
  MakeHammerKnight();

  // The sword's cut at the knight's feet, and the streak its dash leaves on every moving frame.
  SaveAttack("Knight1SwingAttack", "Knight1Slash", Vec2(190, 95), 14, 700.0f, 0.2f);
  SaveAttack("Knight1DashAttack", "Knight1DashStreak", Vec2(110, 40), 10, 500.0f, 0.05f);
  SaveTrail("Knight1_Trail", "Knight1Trail");
  SaveTrail("Knight2_Trail", "Knight2Trail");

  // The thrown hammer lands on its shadow, the mark on the floor where it will strike.
  Entity* hammer = NewArchetype("Knight2HammerTossAttack");
  AddTransform(hammer, Vec2(90, 90));
  AddSprite(hammer, "Knight2Hammer", -10.0f);
  AddBoxCollider(hammer, true, false, 50.0f, 50.0f);
  FallingHammerLogic* fall = hammer->AddComponent<FallingHammerLogic>();
  fall->mFallSpeed = 750.0f;
  fall->mRelativeStartHeight = 3.0f;
  fall->mHammerDamage = 15;
  fall->mHammerKnockback = 700;
  fall->mAOESize = 170.0f;
  fall->mTravelSpeed = 14.0f;
  fall->mHammerLandSound = SoundName("event:/SFX/HammerLand");
  SaveArchetype(hammer);
  Entity* shadow = NewArchetype("HammerShadow");
  AddTransform(shadow, Vec2(110, 44));
  AddSprite(shadow, "HammerShadow", 0.0f)->mIsFloor = true;
  AddBoxCollider(shadow, true, false, 60.0f, 24.0f);
  SaveArchetype(shadow);
  SaveSparkLine("Knight2ConeParticle", Color(1.0f, 0.85f, 0.4f, 1.0f), Color(1.0f, 0.3f, 0.05f, 0.0f), 24);
  SaveSparkLine("Knight2AOEParticle", Color(1.0f, 0.7f, 0.3f, 1.0f), Color(0.8f, 0.15f, 0.05f, 0.0f), 10);

  // A place the hammer knight may teleport to after a toss (outlined in the editor).
  Entity* spot = NewArchetype("TeleportSpot");
  AddTransform(spot, Vec2(40, 40));
  spot->AddComponent<TeleportSpot>();
  spot->AddComponent<DebugDraw>();
  SaveArchetype(spot);

  // The crystal the fallen king leaves: it bobs once landed and trembles as it rises.
  Entity* crystal = NewArchetype("BossCrystal");
  AddTransform(crystal, Vec2(70, 105));
  AddSprite(crystal, "BossCrystal", 0.0f)->mIsGlowing = true;
  AddBoxCollider(crystal, true, false, 60.0f, 90.0f);
  Oscillate* bob = crystal->AddComponent<Oscillate>();
  bob->mHeight = 12.0f;
  bob->mPeriod = 1.0f;
  bob->mHome = Vec2(0, 0);  // set where it lands
  Convulse* tremble = crystal->AddComponent<Convulse>();
  tremble->mOriginalRot = 0.0f;
  tremble->mMaxOffsetAngle = 0.0f;
  tremble->mChangeTime = 0.04f;
  SaveArchetype(crystal);
  Entity* shard = NewArchetype("Shard");
  AddTransform(shard, Vec2(26, 26));
  AddSprite(shard, "BossShard", -5.0f)->mIsGlowing = true;
  AddLifetime(shard, 6.0f, 1.0f);
  SaveArchetype(shard);

  Entity* frame = NewArchetype("BossHealthContainer");
  AddTransform(frame, Vec2(320, 44), Vec2(400, 34));
  AddUISprite(frame, "PlayerHealthBar");
  SaveArchetype(frame);
  SaveBossBar("KingHealth", Vec2(400, 26), Color(0.72f, 0.3f, 0.95f, 1.0f), 6, false);
  SaveBossBar("KnightHealth", Vec2(400, 42), Color(0.9f, 0.2f, 0.24f, 1.0f), 10, true);
}
