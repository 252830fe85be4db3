/*
 * Builds a complete lava boss fight that tests can step frame by frame. The constructor first
 * saves archetypes of what the fight spawns by name, then arms and places two heroes, adds the
 * game entity and, if asked, the boss. AddBoss stores the boss's id, and the accessors look the
 * boss up through it on every call, so they need a boss that is still in "game". Attacks made by
 * Hit take effect in the frames run afterwards, which is why FellPillar alternates hits with
 * frames.
 */
#include "tests/enemies/lava_boss/LavaBossArena.h"

#include <gtest/gtest.h>

#include "enemies/common/EnemyLogic.h"
#include "enemies/lava_boss/BossSpikeLogic.h"
#include "enemies/lava_boss/LavaBossLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

namespace {
// Consumes the entity: it is written out as an archetype and then deleted, even if saving failed,
// so the caller's pointer must not be used afterwards.
void Save(Entity* entity) {
  EXPECT_TRUE(entity->SaveArchetype()) << entity->mName;
  delete entity;
}

// Hands back the entity it was given so that creating, decorating and saving can be nested in one
// expression.
Entity* WithParticles(Entity* entity, int count) {
  ParticleSystem* particles = entity->AddComponent<ParticleSystem>();
  particles->mNumParticles = count;
  return entity;
}

void WriteArchetypes() {
  Entity* pillar = NewEntityWithTransform("Lava_Pillar", Vec2(60, 160));
  pillar->AddComponent<Sprite>();
  pillar->AddComponent<EventHandler>();
  SquareCollider* pillarBox = pillar->AddComponent<SquareCollider>();
  pillarBox->mStatic = true;
  WithParticles(pillar, 10);
  PillarLogic* logic = pillar->AddComponent<PillarLogic>();
  logic->mMaxHealth = LavaBossArena::kPillarHealth;
  logic->mParticlesPerHP = 10;
  logic->mMaxIntroTime = LavaBossArena::kPillarIntro;
  Save(pillar);

  Save(WithParticles(NewEntityWithTransform("PillarParticles", Vec2(10, 10)), 20));
  // The 40 particles divide evenly among the four pillars, 10 for each, which gives the tests
  // whole numbers (30, 20, 10) as pillars fall.
  Entity* shield = WithParticles(NewEntityWithTransform("Boss_Shield", Vec2(200, 200)), LavaBossArena::kShieldParticles);
  shield->AddComponent<SquareCollider>()->mStatic = true;
  Save(shield);
  Save(WithParticles(NewEntityWithTransform("Boss_Explosion", Vec2(10, 10)), 2));
  Save(WithParticles(NewEntityWithTransform("TrapdoorParticles", Vec2(10, 10)), 5));
  Save(WithParticles(NewEntityWithTransform("Boss_Death_Particles", Vec2(10, 10)), 5));
  Save(WithParticles(NewEntityWithTransform("bossSmashParticles", Vec2(10, 10)), 5));
  Entity* cross = NewEntityWithTransform("Fire_Cross", Vec2(400, 40));
  cross->AddComponent<Sprite>();
  Save(cross);

  Entity* squirt = NewEntityWithTransform("Squirt", Vec2(50, 50));
  squirt->AddComponent<HealthLogic>()->mMaxHealth = 3;
  Save(squirt);

  Entity* spike = NewEntityWithTransform("bossSpike", Vec2(20, 60));
  spike->AddComponent<Sprite>();
  spike->AddComponent<SquareCollider>()->mGhost = true;
  spike->AddComponent<BossSpikeLogic>();
  Save(spike);
  Entity* shadow = NewEntityWithTransform("spikeShadow", Vec2(30, 10));
  shadow->AddComponent<SquareCollider>()->mGhost = true;
  Save(shadow);

  Entity* exit = NewEntityWithTransform("Cutscene_4", Vec2(80, 80));
  exit->AddComponent<SquareCollider>()->mStatic = true;
  Save(exit);
}
}  // namespace

Animation TestAnimation(const std::string& name, int frames, float speed, bool continuous) {
  Animation animation;
  animation.mXFrames = frames;
  animation.mYFrames = 1;
  animation.mStartFrame = 0.0f;
  animation.mEndFrame = static_cast<float>(frames);
  // The path follows from the name, so differently named animations have different paths; the
  // phase tests tell by the path which one the boss is playing.
  animation.mPath = "../art/" + name + ".anim";
  animation.mName = name;
  animation.mAnimSpeed = speed;
  animation.mContinuous = continuous;
  return animation;
}

LavaBossArena::LavaBossArena(bool build) {
  // Each animation frame lasts one arena frame (a step comes once its timer passes the speed).
  const float speed = 0.05f;
  mIdle = TestAnimation("BossIdle", 4, speed, true);
  mIntro = TestAnimation("BossIntro", kIntroFrames, speed, false);
  mSmash = TestAnimation("BossSmash", 6, speed, false);
  mSpike = TestAnimation("BossSpike", 5, speed, false);
  // At 0.6 s a step takes ten arena frames, since nine reach only 0.5625 s and ten reach 0.625 s;
  // eight cells therefore last 80 frames, or 5 s.
  mDeath = TestAnimation("BossDeath", 8, 0.6f, false);  // 80 frames: longer than the exit's rise
  // Must come before any frame runs, because the fight creates its pillars, shield and minions
  // from these archetypes.
  WriteArchetypes();
  mArena.ArmHero(1);
  mArena.ArmHero(2);
  // Both heroes start to the left of the boss at (0, 0), so it faces left and the smash position
  // is used unmirrored.
  mArena.PlaceHero(1, Vec2(-300, 250));
  mArena.PlaceHero(2, Vec2(-250, 250));

  Entity* game = new Entity();
  game->SetName("gameEntity");
  game->AddComponent<Transform>();
  game->AddComponent<Camera>();
  game->AddComponent<GameLogic>();
  mArena.Add(game, Vec2(0, 0));
  if (build) AddBoss();
}

Entity* LavaBossArena::AddBoss() {
  Entity* boss = NewEntityWithTransform("lavaBoss", Vec2(240, 240));
  boss->AddComponent<Sprite>();
  boss->AddComponent<SquareCollider>()->mStatic = true;
  boss->AddComponent<EventHandler>();
  HealthLogic* health = boss->AddComponent<HealthLogic>();
  health->mMaxHealth = 30;
  boss->AddComponent<EnemyLogic>()->mIgnoreKnockback = true;
  LavaBossLogic* logic = boss->AddComponent<LavaBossLogic>();
  logic->mIdleAnim = mIdle;
  logic->mIntroAnim = mIntro;
  logic->mSmashAnim = mSmash;
  logic->mSpikeAnim = mSpike;
  logic->mDeathAnim = mDeath;
  logic->mSmashFrame = 3;
  logic->mRumbleFrame = 4;
  logic->mFrontSmashFrame = 2;
  // 1000 s is 16,000 arena frames, far beyond the default limit of 400 in FramesUntil. A test that
  // wants attacks sets both this and mAttackTimer.
  logic->mAttackTime = 1000.0f;  // the attack actions stay out of the way unless a test wants them
  logic->mSmashLeftPosition = Vec2(-100, 60);
  logic->mSmashParticleCount = 3;
  logic->mSmashAngleLeftStart = 150;
  logic->mSmashAngleOffset = 30;
  logic->mSmashAngleVariance = 20;
  logic->mSmashDmg = 7;
  logic->mSpikeDmg = 5;
  logic->mSpikeCount = 4;
  logic->mPillarDist = Vec2(400, 300);
  // In arena frames the stun lasts 16, the charge below 32 and the explosion 16, so a whole round
  // from stun to fight fits well within the 400 frames that FramesUntil allows.
  logic->mStunnedTime = 1.0f;
  logic->mMaxChargeTime = 2.0f;
  logic->mMaxExplodeTime = 1.0f;
  mArena.Add(boss, Vec2(0, 0));
  // Only one id is remembered: after a second call the accessors refer to the newer boss.
  mBossId = boss->mId;
  return boss;
}

void LavaBossArena::SkipToFight() {
  FramesUntil([this] { return Logic().mPillarSequenceDone; }, 200);
}

// A lookup by id gives null once the boss is gone, where a stored pointer would dangle. The
// accessors below dereference the result and so require a living boss.
Entity* LavaBossArena::Boss() const { return FindEntityById("game", mBossId); }
LavaBossLogic& LavaBossArena::Logic() const { return *Boss()->Get<LavaBossLogic>(); }
// Null until the boss has placed its pillars, so PillarLogicAt may be called only after that.
Entity* LavaBossArena::PillarAt(int i) const { return Logic().Pillar(i); }
PillarLogic& LavaBossArena::PillarLogicAt(int i) const { return *PillarAt(i)->Get<PillarLogic>(); }
int LavaBossArena::BossHealth() const { return Boss()->Get<HealthLogic>()->mCurrentHealth; }
bool LavaBossArena::BossInvincible() const { return Boss()->Get<HealthLogic>()->mInvincible; }

int LavaBossArena::Count(const std::string& name) const {
  int count = 0;
  // The bool adds 0 or 1. Entities marked for removal are still in the list until they are swept,
  // so they are left out here.
  for (Entity* entity : GetSpace("game")->mEntities) count += entity->mName == name && !entity->mDestroy;
  return count;
}

// Only places the attack at the target's current position; damage shows after the caller has run a
// frame.
Entity* LavaBossArena::Hit(Entity* target, const char* name) {
  Entity* attack = NewHeroAttack(name, mArena.Hero(1));
  return mArena.Add(attack, target->Get<Transform>()->mPosition);
}

void LavaBossArena::FellPillar(int i) {
  // A pillar of 3 hit points takes three rounds of two frames, 0.125 s each, which outlasts the
  // flash. Once its health is 0 the hits stop and the loop just waits for mStanding to clear; 40
  // rounds bound the wait if it does not.
  for (int n = 0; n < 40 && PillarLogicAt(i).mStanding; ++n) {
    if (PillarLogicAt(i).mHealth > 0) Hit(PillarAt(i));
    Frames(2);  // the hit flash lasts 0.1 s
  }
  EXPECT_FALSE(PillarLogicAt(i).mStanding) << "pillar " << i;
}

void LavaBossArena::FellAllPillars() {
  for (int i = 0; i < LavaBossLogic::kPillarCount; ++i) FellPillar(i);
}
