// The lava boss in its room as a player meets it: the rise out of the trapdoor, the pillars shown
// one by one, the shielded fight and the nova of beams, looked at on screen.
#include <gtest/gtest.h>

#include "enemies/lava_boss/LavaBossLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/AssetLoader.h"
#include "engine/Entity.h"
#include "engine/Level.h"
#include "engine/Collision.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"

namespace {
// Pixels of the picture that burn: bright red with a strong green, little blue (magma, flame).
int HotPixels(const Screenshot& shot) {
  int hot = 0;
  for (int y = 0; y < shot.height; y += 4)
    for (int x = 0; x < shot.width; x += 4) {
      const Pixel p = shot.At(x, y);
      hot += p.r > 220 && p.g > 120 && p.b < 150;
    }
  return hot;
}

// Long frames until `done` holds (each steps an animation by one frame); fails after `limit`.
template <typename F>
void FramesUntil(GameWorld& world, F done, int limit, uint32_t ms = 390) {
  for (int n = 0; n < limit && !done(); ++n) world.FrameOf(ms);
  EXPECT_TRUE(done()) << "not reached in " << limit << " frames";
}
}  // namespace

TEST(LavaBossRoom, TheBossRisesShowsItsPillarsRaisesItsShieldAndFiresItsNova) {
  GameWorld world("LavaBossRoom");
  Entity* bossEntity = FindEntity("lavaBoss", "game");
  ASSERT_NE(bossEntity, nullptr);
  LavaBossLogic& boss = *bossEntity->Get<LavaBossLogic>();
  HealthLogic& health = *bossEntity->Get<HealthLogic>();
  EXPECT_GT(health.mCurrentHealth, 0);

  // The rise, the heroes held all along; the camera turns to the boss.
  for (int i = 0; i < 14; ++i) world.FrameOf(120);
  EXPECT_EQ(boss.mAction, kBossIntro);
  EXPECT_TRUE(world.Logic(1).IsFrozen());
  EXPECT_TRUE(world.Logic(2).IsFrozen());
  EXPECT_TRUE(health.mInvincible);
  const Screenshot intro = world.Picture();
  SaveScreenshot(intro, "LavaBossIntro.png");
  EXPECT_GT(HotPixels(intro), 20) << "the molten trapdoor and the boss's seams glow";

  // The pillars show themselves in turn; the heroes are let go once the last has.
  FramesUntil(world, [&] { return boss.mPillarSequenceDone; }, 40);
  EXPECT_FALSE(world.Logic(1).IsFrozen());
  EXPECT_FALSE(world.Logic(2).IsFrozen());
  world.Frames(6);
  Entity* shield = boss.Shield();
  ASSERT_NE(shield, nullptr);
  EXPECT_TRUE(shield->Get<ParticleSystem>()->mVisible);
  EXPECT_TRUE(health.mInvincible);
  const Screenshot shielded = world.Picture();
  SaveScreenshot(shielded, "LavaBossShield.png");
  EXPECT_GT(HotPixels(shielded), HotPixels(intro) / 2) << "pillars, beams to the shield and the fire cross burn";

  // Every pillar knocked down: the shield drops and the boss lies stunned, open to hits.
  for (int i = 0; i < LavaBossLogic::kPillarCount; ++i) boss.Pillar(i)->Get<PillarLogic>()->mHealth = 0;
  world.Frames(3);
  EXPECT_EQ(boss.mPhase, kBossStunned);
  EXPECT_FALSE(health.mInvincible);
  EXPECT_FALSE(shield->Get<ParticleSystem>()->mVisible);
  const int stunnedHeat = HotPixels(world.Picture());
  // Cut the stun short; the nova charges and then bursts.
  boss.mStunTimer = 0.05f;
  FramesUntil(world, [&] { return boss.mPhase == kBossExplode; }, 40, 300);
  world.Frames(4);
  const Screenshot nova = world.Picture();
  SaveScreenshot(nova, "LavaBossBeams.png");
  EXPECT_GT(HotPixels(nova), stunnedHeat * 3 / 2) << "the beams fill the arena with fire";
  FramesUntil(world, [&] { return boss.mPhase == kBossFight; }, 40, 300);
  world.Frames(2);
  EXPECT_TRUE(boss.Pillar(0)->Get<PillarLogic>()->mStanding) << "the pillars stand again";
  EXPECT_TRUE(health.mInvincible);
}

TEST(LavaBossRoom, ItsDeathKillsTheSquirtsAndRaisesTheGateWhoseTouchLeadsToTheWalkBack) {
  GameWorld world("LavaBossRoom");
  Entity* bossEntity = FindEntity("lavaBoss", "game");
  ASSERT_NE(bossEntity, nullptr);
  LavaBossLogic& boss = *bossEntity->Get<LavaBossLogic>();
  EXPECT_EQ(FindEntity("Cutscene_4", "game"), nullptr) << "no way on while the boss lives";
  FramesUntil(world, [&] { return boss.mPillarSequenceDone && !world.Logic(1).IsFrozen(); }, 60);
  for (int i = 0; i < LavaBossLogic::kPillarCount; ++i) boss.Pillar(i)->Get<PillarLogic>()->mHealth = 0;
  world.Frames(3);
  ASSERT_EQ(boss.mPhase, kBossStunned);
  // A smash's squirt is about; the heroes' last blows land.
  boss.SpawnSquirt();
  Entity* squirt = FindEntity("Squirt", "game");
  ASSERT_NE(squirt, nullptr);
  HealthLogic& health = *bossEntity->Get<HealthLogic>();
  health.TakeDamage(health.mCurrentHealth, false, 0.0f, nullptr, 0.0f);
  world.Frame();
  EXPECT_EQ(boss.mPhase, kBossDead);
  EXPECT_LE(squirt->Get<HealthLogic>()->mCurrentHealth, 0) << "the squirts die with the boss";
  Entity* gate = FindEntity("Cutscene_4", "game");
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->Get<SquareCollider>()->mGhost) << "it cannot be entered while it rises";
  FramesUntil(world, [&] { return !gate->Get<SquareCollider>()->mGhost; }, 30);
  EXPECT_NEAR(gate->Get<Transform>()->mPosition.y, 80.0f - 200.0f, 25.0f);
  SaveScreenshot(world.Picture(), "LavaBossGate.png");

  // Hero 1 walks through the remains into the gate: they burn nobody any more, the cutscene plays
  // and the walk back begins.
  Transform* hero = world.Hero(1)->Get<Transform>();
  hero->mPosition = gate->Get<Transform>()->mPosition + Vec2(0, 100);
  hero->mDirty = true;
  const int before = world.Hero(1)->Get<HealthLogic>()->mCurrentHealth;
  world.HoldKey('w', 10);
  EXPECT_EQ(world.Hero(1)->Get<HealthLogic>()->mCurrentHealth, before) << "the fallen boss's touch hurts";
  // The slides last ten seconds while the walk back loads on the preload worker; each frame waits
  // for the worker first, so a slow machine changes nothing but the wall time.
  for (int n = 0; n < 80 && CurrentLevel->mName != "walkback_1"; ++n) {
    FinishRunningPreloads();
    world.FrameOf(390);
  }
  EXPECT_EQ(CurrentLevel->mName, "walkback_1");
}
