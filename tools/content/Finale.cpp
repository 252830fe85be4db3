// The ending's pieces: the purity crystal that follows the heroes back to the throne room, its
// shards, the sparkle of a gathered shard, and the throne room's centre (the lava throne room's
// dais, the throne, the throne with the crystal set in it, and the light that spreads from it).
#include "enemies/finale/PurityCrystalLogic.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
// Sparkles of the shards' cyan and white, added to the picture and to the glow.
ParticleSystem* AddSparkles(Entity* entity, int count, float spawnRange, bool continuous) {
  ParticleSystem* sparkles = entity->AddComponent<ParticleSystem>();
  sparkles->mTexture = TextureNamed("ShardSparkle");
  sparkles->mContinuous = continuous;
  sparkles->mNumParticles = count;
  sparkles->mMinLifeTime = 0.4f;
  sparkles->mMaxLifeTime = 0.9f;
  sparkles->mMinSpeed = 40.0f;
  sparkles->mMaxSpeed = 160.0f;
  sparkles->mMinAngle = 0.0f;
  sparkles->mMaxAngle = 360.0f;
  sparkles->mMinScale = 8.0f;
  sparkles->mMaxScale = 18.0f;
  sparkles->mEndingScale = 0.0f;
  sparkles->mSpawnRange = spawnRange;
  sparkles->mMinRotRate = -180.0f;
  sparkles->mMaxRotRate = 180.0f;
  sparkles->mStartingColor = Color(0.85f, 1.0f, 1.0f, 1.0f);
  sparkles->mEndingColor = Color(0.3f, 0.85f, 1.0f, 0.0f);
  sparkles->mAdditiveBlending = true;
  sparkles->mDrawToFrame = true;
  sparkles->mDrawToGlow = true;
  sparkles->mInFront = true;
  sparkles->mLayer = LayerType(1);
  return sparkles;
}
}  // namespace

CONTENT_ARCHETYPES(Finale) {
  // The crystal: a ghost box (it passes over everything) that gathers the shards it touches. It
  // bobs around the heroes; the ending glides it onto the throne.
  Entity* crystal = NewArchetype("Pure_Crystal");
  AddTransform(crystal, Vec2(48, 72));
  AddSprite(crystal, "PureCrystal", 0.0f)->mIsGlowing = true;
  crystal->AddComponent<EventHandler>();
  AddBoxCollider(crystal, true, false, 40.0f, 56.0f);
  PurityCrystalLogic* logic = crystal->AddComponent<PurityCrystalLogic>();
  logic->mBobMagnitude = 40.0f;
  logic->mBobSpeed = 1.5f;
  logic->mMaxCrystals = 12;
  logic->mExpectedBubbleSize = 0.2f;
  logic->mCutSceneMoveSpeed = 200.0f;
  logic->mCircleTime = 3.0f;
  logic->mCrystalPickupSound = SoundName("event:/SFX/ShardPickup");
  logic->mFadeEndingSoundsTime = 2.0f;
  logic->mFinalSequenceSound = SoundName("event:/Music/FinalTheme");
  SaveArchetype(crystal);

  // A shard: a small static box the heroes step around; the crystal's touch gathers it.
  Entity* shard = NewArchetype("Pure_Crystal_Shard");
  AddTransform(shard, Vec2(24, 36));
  AddSprite(shard, "PureCrystalShard", 0.0f)->mIsGlowing = true;
  AddBoxCollider(shard, false, true, 16.0f, 20.0f);
  SaveArchetype(shard);

  // A burst of sparkles where a shard was gathered, gone after a second.
  Entity* pickup = NewArchetype("PickupParticles");
  AddTransform(pickup, Vec2(0, 0));
  AddSparkles(pickup, 24, 6.0f, false);
  TimedDeath* pickupLife = pickup->AddComponent<TimedDeath>();
  pickupLife->mTimer = 1.0f;
  pickupLife->mPaused = false;
  SaveArchetype(pickup);

  // The light that spreads from the throne once the crystal sits in it.
  Entity* ending = NewArchetype("EndGameParticles");
  AddTransform(ending, Vec2(0, 0));
  ParticleSystem* light = AddSparkles(ending, 160, 90.0f, true);
  light->mMinLifeTime = 1.0f;
  light->mMaxLifeTime = 2.5f;
  light->mMinSpeed = 30.0f;
  light->mMaxSpeed = 120.0f;
  SaveArchetype(ending);

  // The dais of the lava throne room: the ending circles it and the throne stands on it.
  Entity* dais = NewArchetype("LavaThroneRoom");
  AddTransform(dais, Vec2(600, 600));
  AddSprite(dais, "LavaThroneRoom", 0.0f)->mIsFloor = true;
  SaveArchetype(dais);

  Entity* throne = NewArchetype("Throne");
  AddTransform(throne, Vec2(160, 200));
  AddSprite(throne, "Throne", 0.0f);
  AddBoxCollider(throne, false, true, 140.0f, 40.0f)->mOffset = Vec2(0, 78);
  SaveArchetype(throne);

  // Shown when the crystal settles (placed a unit lower than the throne, so it is drawn in front).
  Entity* lit = NewArchetype("ThroneWithCrystal");
  AddTransform(lit, Vec2(160, 200));
  AddSprite(lit, "ThroneWithCrystal", 0.0f)->mColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  SaveArchetype(lit);
}
