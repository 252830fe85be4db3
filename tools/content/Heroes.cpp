// The two heroes and what their attacks spawn: "player1" (melee, warm colours) and "player2" (orbs,
// cool colours), the attack box "pAttack", the shot "pAttackProjectile", the orbs "ballz", the aim
// marker "Reticle", the lunge trail "Dash_Trail" and the hit sparks "HitSparks".
//
// Keyboard bindings (key codes below 128, none of the game's global keys):
//   hero 1: W A S D walk, F attack; hero 2: I J K L walk, ; attack.
// The keyboard never dashes (the shoulder buttons do); each hero's dash key only matters while it
// dashes, so it is a key of its own that does nothing else.
#include "engine/Collision.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/BallzLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/heroes/ProjectileLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {

// The heroes' size in the world, and their feet's box (the sheets leave room around the figure).
const Vec2 kHeroSize(72, 72);
const float kFootWidth = 30.0f, kFootHeight = 36.0f;
const Vec2 kFootOffset(0, 14);

struct HeroLook {
  const char* name;       // "player1"
  const char* partner;    // "player2"
  const char* sheets;     // "Hero1": the art's prefix
  int playerNum;
  Color streamStart;      // the tether stream, from this hero toward the partner
  Color streamEnd;
};

void AddTetherStream(Entity* hero, const HeroLook& look) {
  // The tether points the gravity well at the partner every frame and shows the stream; until it
  // runs the stream stays hidden.
  ParticleSystem* stream = hero->AddComponent<ParticleSystem>();
  stream->mMinRotRate = 0.0f;
  stream->mMaxRotRate = 90.0f;
  stream->mMinAngle = 0.0f;
  stream->mMaxAngle = 360.0f;
  stream->mMinSpeed = 10.0f;
  stream->mMaxSpeed = 40.0f;
  stream->mMinLifeTime = 0.6f;
  stream->mMaxLifeTime = 1.1f;
  stream->mContinuous = true;
  stream->mNumParticles = 90;  // dense enough to read as one line at the break distance
  stream->mVisible = false;
  stream->mMinScale = 9.0f;
  stream->mMaxScale = 16.0f;
  stream->mTexture = TextureNamed("TetherMote");
  stream->mStartingColor = look.streamStart;
  stream->mEndingColor = look.streamEnd;
  stream->mEndingScale = 2.0f;
  stream->mSpawnRange = 12.0f;
  stream->mInFront = false;
  stream->mSinWave = false;
  stream->mDrawToFrame = true;
  stream->mDrawToGlow = true;
  // Blended, not added: the heroes' colours then read on the light sandstone as on dark basalt,
  // and the glow pass still gives the motes their halo.
  stream->mAdditiveBlending = false;
  stream->mActivateGravityWell = true;
  stream->mGravityWeight = 500.0f;
  stream->mMoveAlongLine = false;
  stream->mInUI = false;
  stream->mLayer = LayerType(1);
}

Entity* NewHero(const HeroLook& look) {
  const std::string sheets = look.sheets;
  Entity* hero = NewArchetype(look.name);
  AddTransform(hero, kHeroSize);
  AddAnimatedSprite(hero, sheets + "Idle", 0.0f);
  SquareCollider* feet = AddBoxCollider(hero, false, false, kFootWidth, kFootHeight);
  feet->mOffset = kFootOffset;

  PlayerLogic* logic = hero->AddComponent<PlayerLogic>();
  logic->mOtherPlayerName = look.partner;
  logic->mParticleOnHit = "HitSparks";
  logic->mWalkRightAnim = AnimationNamed(sheets + "WalkRight");
  logic->mWalkUpAnim = AnimationNamed(sheets + "WalkUp");
  logic->mWalkDownAnim = AnimationNamed(sheets + "WalkDown");
  logic->mAttackRightAnim = AnimationNamed(sheets + "AttackRight");
  logic->mAttackUpAnim = AnimationNamed(sheets + "AttackUp");
  logic->mAttackDownAnim = AnimationNamed(sheets + "AttackDown");
  logic->mIdleAnim = AnimationNamed(sheets + "Idle");
  logic->mIdleTime = 0.0f;
  logic->mSpeed = 220.0f;
  logic->mDashSpeed = 900.0f;
  logic->mDashDistance = 180.0f;
  logic->mPlayerNum = look.playerNum;
  logic->mTargetTime = 0.0f;
  logic->mDashSoundName = SoundName("event:/SFX/Dash");
  logic->mLandedHitSoundName = SoundName("event:/SFX/LandedHit");

  HealthLogic* health = hero->AddComponent<HealthLogic>();
  health->mHealthBarName = "PlayerHealth";
  health->mMaxHealth = 100;
  health->mRemoveOnDeath = false;  // the pair dies from the shared bar
  health->mFlinchTime = 0.25f;
  health->mKnockbackMagnitude = 0.0f;
  health->mHurtSoundName = SoundName("event:/SFX/Hurt");
  health->mDeathSoundName = SoundName("event:/SFX/Death");
  health->mHealSoundName = SoundName("event:/SFX/Heal");
  health->mOnDeathParticles = "";
  health->mShrinkFadeTimer = 0.0f;

  AddTetherStream(hero, look);
  return hero;
}

}  // namespace

CONTENT_ARCHETYPES(Heroes) {
  SharedPlayerHP = 100;  // written into both heroes' "mPlayerHP"

  // Hero 1: the melee fighter, crimson and gold.
  Entity* hero1 = NewHero({"player1", "player2", "Hero1", 1, Color(1.0f, 0.62f, 0.25f, 0.9f), Color(1.0f, 0.3f, 0.2f, 0.0f)});
  PlayerLogic* melee = hero1->Get<PlayerLogic>();
  melee->mDashUpTexture = TextureNamed("Hero1TrailUp");
  melee->mDashDownTexture = TextureNamed("Hero1TrailDown");
  melee->mDashRightTexture = TextureNamed("Hero1TrailRight");
  melee->mDashLeftTexture = TextureNamed("Hero1TrailLeft");
  melee->mUpKey = 'w';
  melee->mDownKey = 's';
  melee->mLeftKey = 'a';
  melee->mRightKey = 'd';
  melee->mDashKey = 'g';
  melee->mAttackKey = 'f';
  melee->mAttackArc = "pAttack";
  melee->mAttackCD = 0.25f;
  melee->mComboTime = 0.6f;
  melee->mProjectileLifetime = 0.0f;
  melee->mReloadTime = 0.0f;
  melee->mPauseTime_1 = 0.05f;
  melee->mPauseTime_2 = 0.07f;
  melee->mPauseTime_3 = 0.12f;
  melee->mAttackRangeAngle = 60.0f;
  melee->mAttackRangeMaxDistance = 160.0f;
  melee->mAttackRangeMinDistance = 20.0f;
  melee->mAttackSoundName = SoundName("event:/SFX/Attack");
  melee->mReloadSoundName = SoundName("");
  melee->mRadius = 0.0f;
  SaveArchetype(hero1);

  // Hero 2: the orb caster, blue and white.
  Entity* hero2 = NewHero({"player2", "player1", "Hero2", 2, Color(0.45f, 0.9f, 1.0f, 0.9f), Color(0.3f, 0.5f, 1.0f, 0.0f)});
  PlayerLogic* caster = hero2->Get<PlayerLogic>();
  caster->mUpKey = 'i';
  caster->mDownKey = 'k';
  caster->mLeftKey = 'j';
  caster->mRightKey = 'l';
  caster->mDashKey = '\'';
  caster->mAttackKey = ';';
  caster->mAttackArc = "pAttackProjectile";
  caster->mAttackCD = 0.2f;
  caster->mComboTime = 0.0f;
  caster->mProjectileLifetime = 0.8f;
  caster->mReloadTime = 1.2f;
  caster->mPauseTime_1 = 0.0f;
  caster->mPauseTime_2 = 0.0f;
  caster->mPauseTime_3 = 0.0f;
  caster->mAttackRangeAngle = 20.0f;
  caster->mAttackRangeMaxDistance = 500.0f;
  caster->mAttackRangeMinDistance = 10.0f;
  caster->mAttackSoundName = SoundName("event:/SFX/Shoot");
  caster->mReloadSoundName = SoundName("event:/SFX/Reload");
  caster->mRadius = 44.0f;
  SaveArchetype(hero2);

  // Hero 1's strike: an invisible box in front of the hero for a moment; each strike of a combo
  // sets its own knockback.
  Entity* strike = NewArchetype("pAttack");
  AddTransform(strike, Vec2(0, 0));
  AddBoxCollider(strike, true, false, 56.0f, 40.0f);
  DamageLogic* blow = strike->AddComponent<DamageLogic>();
  blow->mDamage = 1;
  blow->mActive = true;
  blow->mDamageOnCollide = false;
  blow->mKnockbackPower = 500.0f;
  blow->mCanKnockback = true;
  TimedDeath* strikeLife = strike->AddComponent<TimedDeath>();
  strikeLife->mTimer = 0.15f;
  strikeLife->mPaused = false;
  SaveArchetype(strike);

  // Hero 2's shot: a glowing bolt flying straight; its life is the hero's mProjectileLifetime.
  Entity* shot = NewArchetype("pAttackProjectile");
  AddTransform(shot, Vec2(28, 28));
  AddSprite(shot, "Hero2Bolt", 0.0f)->mIsGlowing = true;
  AddBoxCollider(shot, true, false);
  DamageLogic* bolt = shot->AddComponent<DamageLogic>();
  bolt->mDamage = 1;
  bolt->mActive = true;
  bolt->mDamageOnCollide = false;
  bolt->mKnockbackPower = 300.0f;
  bolt->mCanKnockback = true;
  TimedDeath* shotLife = shot->AddComponent<TimedDeath>();
  shotLife->mTimer = 0.8f;
  shotLife->mPaused = false;
  ProjectileLogic* flight = shot->AddComponent<ProjectileLogic>();
  flight->mSpeed = 700.0f;
  flight->mLifetime = 0.8f;
  SaveArchetype(shot);

  // One of hero 2's six orbs.
  Entity* orb = NewArchetype("ballz");
  AddTransform(orb, Vec2(22, 22));
  AddSprite(orb, "Hero2Orb", 0.0f)->mIsGlowing = true;
  orb->AddComponent<BallzLogic>();
  SaveArchetype(orb);

  // Where hero 2 aims, 100 units out.
  Entity* reticle = NewArchetype("Reticle");
  AddTransform(reticle, Vec2(36, 36));
  Sprite* marker = AddSprite(reticle, "Hero2Reticle", 0.0f);
  marker->mIsFloor = true;
  marker->mColor = Color(1, 1, 1, 0.85f);
  SaveArchetype(reticle);

  // Hero 1's lunge leaves a short streak of afterimages along its path (the hero sets the line,
  // the texture of its facing and the count).
  Entity* trail = NewArchetype("Dash_Trail");
  AddTransform(trail, Vec2(0, 0));
  ParticleSystem* streak = trail->AddComponent<ParticleSystem>();
  streak->mMinRotRate = 0.0f;
  streak->mMaxRotRate = 0.0f;
  streak->mMinAngle = 0.0f;
  streak->mMaxAngle = 360.0f;
  streak->mMinSpeed = 0.0f;
  streak->mMaxSpeed = 15.0f;
  streak->mMinLifeTime = 0.25f;
  streak->mMaxLifeTime = 0.4f;
  streak->mContinuous = false;
  streak->mNumParticles = 1;
  streak->mMinScale = 30.0f;
  streak->mMaxScale = 38.0f;
  streak->mTexture = TextureNamed("Hero1TrailRight");
  streak->mStartingColor = Color(1.0f, 0.7f, 0.4f, 0.25f);
  streak->mEndingColor = Color(1.0f, 0.35f, 0.2f, 0.0f);
  streak->mEndingScale = 10.0f;
  streak->mSpawnRange = 4.0f;
  streak->mDrawToFrame = true;
  streak->mDrawToGlow = true;
  streak->mAdditiveBlending = true;
  streak->mLayer = LayerType(1);
  TimedDeath* streakLife = trail->AddComponent<TimedDeath>();
  streakLife->mTimer = 0.5f;
  streakLife->mPaused = false;
  SaveArchetype(trail);

  // Sparks where an enemy's touch hurts a hero (the hero gives them their second of life).
  Entity* sparks = NewArchetype("HitSparks");
  AddTransform(sparks, Vec2(0, 0));
  ParticleSystem* burst = sparks->AddComponent<ParticleSystem>();
  burst->mMinRotRate = -180.0f;
  burst->mMaxRotRate = 180.0f;
  burst->mMinAngle = 0.0f;
  burst->mMaxAngle = 360.0f;
  burst->mMinSpeed = 120.0f;
  burst->mMaxSpeed = 320.0f;
  burst->mMinLifeTime = 0.2f;
  burst->mMaxLifeTime = 0.45f;
  burst->mContinuous = false;
  burst->mNumParticles = 14;
  burst->mMinScale = 6.0f;
  burst->mMaxScale = 14.0f;
  burst->mTexture = TextureNamed("HitSpark");
  burst->mStartingColor = Color(1.0f, 0.95f, 0.7f, 1.0f);
  burst->mEndingColor = Color(1.0f, 0.4f, 0.1f, 0.0f);
  burst->mEndingScale = 2.0f;
  burst->mSpawnRange = 6.0f;
  burst->mInFront = true;
  burst->mDrawToFrame = true;
  burst->mDrawToGlow = true;
  burst->mAdditiveBlending = true;
  burst->mLayer = LayerType(1);
  TimedDeath* sparksLife = sparks->AddComponent<TimedDeath>();
  sparksLife->mTimer = 1.0f;
  sparksLife->mPaused = false;
  SaveArchetype(sparks);
}
