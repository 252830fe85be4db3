// The lava boss's intro, pillar sequence, shield and death, played through in the boss arena.
#include "enemies/lava_boss/LavaBossLogic.h"

#include <gtest/gtest.h>

#include "enemies/common/EnemyLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/enemies/lava_boss/LavaBossArena.h"

namespace {
Vec2 At(const Entity* entity) { return entity->Get<Transform>()->mPosition; }
}  // namespace

TEST(LavaBossLogic, TheIntroFreezesTheHeroesLeavesTheBossInPlaceAndCannotBeCutShortByAHit) {
  LavaBossArena fight;
  EXPECT_EQ(At(fight.Boss()), Vec2(0, 0)) << "its animation climbs; where the level put it stays saved";
  // Both flags are globals, so they are cleared first; finding them set after one frame then
  // proves that this frame froze the heroes.
  SetPlayer1Frozen(false);
  SetPlayer2Frozen(false);
  fight.Frame();
  EXPECT_TRUE(Player1Frozen);
  EXPECT_TRUE(Player2Frozen);
  EXPECT_EQ(fight.Logic().mAction, kBossIntro);
  EXPECT_EQ(fight.Count("TrapdoorParticles"), 1);

  // A hit while it rises does nothing: the heroes cannot move and the boss is not yet fighting.
  const int health = fight.BossHealth();
  fight.Hit(fight.Boss());
  // By now three frames have run, fewer than the four cells of the intro, so the attack met the
  // boss while it was still rising.
  fight.Frames(2);
  EXPECT_EQ(fight.BossHealth(), health);
  EXPECT_TRUE(fight.BossInvincible());

  fight.FramesUntil([&] { return fight.Logic().mAction == kBossIdle; }, 20);
  EXPECT_EQ(At(fight.Boss()), Vec2(0, 0));
  // The trapdoor particles may outlast the switch to idle by a frame, so one more is run before
  // they are counted.
  fight.Frame();
  EXPECT_EQ(fight.Count("TrapdoorParticles"), 0);
}

TEST(LavaBossLogic, ThePillarsStandRightBelowLeftAndAboveAndShowThemselvesInTurn) {
  LavaBossArena fight;
  fight.FramesUntil([&] { return fight.PillarAt(0) != nullptr; }, 20);
  // These are the boss's position (0, 0) plus or minus mPillarDist, (400, 300), along one axis at
  // a time. Y grows downward, so (0, 300) is below the boss.
  const Vec2 expected[4] = {{400, 0}, {0, 300}, {-400, 0}, {0, -300}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(At(fight.PillarAt(i)), expected[i]) << i;
    EXPECT_EQ(fight.PillarAt(i)->mParent, fight.Boss());
    EXPECT_FALSE(fight.PillarAt(i)->mSaveToLevel);
  }
  // One intro at a time, in order; the heroes stand still until the last one is over.
  for (int i = 0; i < 4; ++i) {
    // Stops at the first frame in which pillar i plays its intro. The checks after it cover the
    // pillars still to come: for i = 1 those are 2 and 3.
    fight.FramesUntil([&] { return fight.PillarLogicAt(i).mIntroActive; }, 20);
    for (int other = i + 1; other < 4; ++other) EXPECT_FALSE(fight.PillarLogicAt(other).mIntroActive) << i;
    EXPECT_TRUE(Player1Frozen) << i;
    EXPECT_TRUE(Player2Frozen) << i;
    EXPECT_TRUE(fight.BossInvincible()) << "not hurt while the heroes are held";
  }
  fight.FramesUntil([&] { return fight.Logic().mPillarSequenceDone; }, 20);
  EXPECT_FALSE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);
  EXPECT_EQ(fight.Count("Fire_Cross"), 1) << "the first cycle's cross";

  // Released once: whoever freezes the heroes afterwards is not overruled by the pillars.
  SetPlayer1Frozen(true);
  // If the release were repeated every frame, five frames would be enough to unfreeze hero 1. Hero
  // 2 stays free, which shows that the two flags are independent.
  fight.Frames(5);
  EXPECT_TRUE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);
}

TEST(LavaBossLogic, StandingPillarsShieldTheBossAndEachFallThinsTheShieldUntilItDrops) {
  LavaBossArena fight;
  fight.SkipToFight();
  fight.Frame();
  Entity* shield = fight.Logic().Shield();
  ASSERT_NE(shield, nullptr);
  // This reference is used until the end of the test, which relies on the shield being hidden and
  // made a ghost when the last pillar falls, not destroyed.
  ParticleSystem& particles = *shield->Get<ParticleSystem>();
  EXPECT_TRUE(particles.mVisible);
  EXPECT_FALSE(shield->Get<SquareCollider>()->mGhost);
  EXPECT_EQ(particles.mNumParticles, LavaBossArena::kShieldParticles);

  const int health = fight.BossHealth();
  fight.Hit(fight.Boss());
  fight.Frames(2);
  EXPECT_EQ(fight.BossHealth(), health) << "the shield holds";

  // The count is the full 40 times the share of pillars left standing: three of four give 30, two
  // give 20 and one gives 10.
  const int expected[3] = {30, 20, 10};
  for (int i = 0; i < 3; ++i) {
    // The frame after the fall lets the boss notice it and thin the shield; it runs inside the
    // capture so that a late or repeated announcement would be caught as well.
    std::string printed = CaptureOutput([&] {
      fight.FellPillar(i);
      fight.Frame();
    });
    EXPECT_NE(printed.find("pillar down\n"), std::string::npos) << i;
    // The first and the last occurrence being at the same place means the line was printed exactly
    // once.
    EXPECT_EQ(printed.find("pillar down\n"), printed.rfind("pillar down\n")) << "once: " << printed;
    EXPECT_EQ(particles.mNumParticles, expected[i]) << i;
    EXPECT_TRUE(fight.BossInvincible());
  }
  fight.FellPillar(3);
  fight.Frame();
  EXPECT_FALSE(particles.mVisible);
  EXPECT_TRUE(shield->Get<SquareCollider>()->mGhost);
  EXPECT_EQ(fight.Logic().mPhase, kBossStunned);
  EXPECT_EQ(fight.Count("Fire_Cross"), 0);
  // The hit and its two frames still fall within the stun, which lasts 1 s or 16 frames, so the
  // lost point is taken while the boss is open.
  fight.Frames(3);
  fight.Hit(fight.Boss());
  fight.Frames(2);
  EXPECT_EQ(fight.BossHealth(), health - 1) << "stunned and open to hits";
}

TEST(LavaBossLogic, AfterTheExplosionThePillarsStandAgainAndTheShieldIsWholeAgain) {
  LavaBossArena fight;
  fight.SkipToFight();
  fight.FellAllPillars();
  fight.FramesUntil([&] { return fight.Logic().mPhase == kBossCharge; });
  // The cycle has already advanced when the charge that follows the stun begins, not when the
  // fight resumes.
  EXPECT_EQ(fight.Logic().mCycle, 2);
  fight.FramesUntil([&] { return fight.Logic().mPhase == kBossFight; });
  // The fight phase has only just been entered; a further frame lets the pillars, shield and
  // crosses settle into the new cycle before they are read.
  fight.Frame();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(fight.PillarLogicAt(i).mStanding) << i;
  EXPECT_EQ(fight.Logic().Shield()->Get<ParticleSystem>()->mNumParticles, LavaBossArena::kShieldParticles)
      << "four pillars, the full shield (not the quarter it had at the last one)";
  EXPECT_EQ(fight.Count("Fire_Cross"), 2) << "cycle 2: two crosses";
  // Knocked down again, a pillar announces it again.
  const std::string again = CaptureOutput([&] { fight.FellPillar(2); fight.Frame(); });
  EXPECT_NE(again.find("pillar down\n"), std::string::npos);
  EXPECT_EQ(again.find("pillar down\n"), again.rfind("pillar down\n")) << again;
}

TEST(LavaBossLogic, ItsDeathKillsEverySquirtAndRaisesTheExitThatTurnsSolid) {
  LavaBossArena fight;
  fight.SkipToFight();
  fight.FellAllPillars();
  fight.Frames(2);
  // This minion was not spawned by a smash, so its death shows that the boss goes by name and not
  // by a list of its own.
  Entity* stray = fight.Arena().Add(CreateFromArchetype("Squirt"), Vec2(300, 300));
  (void)stray;
  ASSERT_GE(fight.Count("Squirt"), 1);
  // Setting the health directly skips attacks, shield and flinch, so the death is seen in the very
  // next frame.
  fight.Boss()->Get<HealthLogic>()->mCurrentHealth = 0;
  fight.Frame();
  EXPECT_EQ(fight.Logic().mPhase, kBossDead);
  for (Entity* entity : GetSpace("game")->mEntities)
    if (entity->mName == "Squirt") EXPECT_LE(entity->Get<HealthLogic>()->mCurrentHealth, 0);
  ASSERT_EQ(fight.Count("Cutscene_4"), 1);
  EXPECT_EQ(fight.Count("Boss_Death_Particles"), 1);
  // Looked up once and kept, so that the later checks follow this same exit through its rise.
  Entity* exit = FindEntity("Cutscene_4", "game");
  EXPECT_TRUE(fight.Boss()->Get<EnemyLogic>()->mIgnoreCollisions);
  EXPECT_TRUE(fight.Boss()->Get<SquareCollider>()->mGhost) << "its remains do not block the way";
  // Dying again every frame spawns no second exit.
  fight.Frames(3);
  EXPECT_EQ(fight.Count("Cutscene_4"), 1);
  EXPECT_TRUE(exit->Get<SquareCollider>()->mGhost) << "a ghost while it rises";
  // With the frames above this makes 74, or 4.625 s: past the 4 s rise but short of the 80 frames
  // of the death animation, so the boss still exists when the exit is measured.
  fight.Frames(70);  // past the four seconds of the rise
  EXPECT_FALSE(exit->Get<SquareCollider>()->mGhost);
  // The rise ends at 80 - 200 = -120. Over 64 frames it averages 3.125 units a frame, so the
  // tolerance of 4 allows for about one frame's step.
  EXPECT_NEAR(At(exit).y, 80.0f - 200.0f, 4.0f) << "risen 200 units from 80 below the boss";
  Entity* game = FindEntity("gameEntity", "game");
  EXPECT_EQ(game->Get<GameLogic>()->mCamFocusName, "Cutscene_4") << "the camera turns to the exit";
}

TEST(LavaBossLogic, AMissingHeroOrShieldSkipsWhatNeedsThemAndAFightStartsWithTheLatchesReset) {
  // The three latches are globals and would carry over from one fight to the next. Each is set to
  // the opposite of its starting value, and building the arena alone must put it back, before this
  // test runs a frame.
  SmashLatch = true;
  SmashTurn = true;
  SmashSoundArmed = false;
  LavaBossArena fight;
  EXPECT_FALSE(SmashLatch);
  EXPECT_FALSE(SmashTurn);
  EXPECT_TRUE(SmashSoundArmed);
  fight.SkipToFight();
  fight.Arena().RemoveHero(2);
  fight.Frames(3);  // facing needs both heroes: skipped
  // The shield goes while its pillars still stand, so the boss's updates and its death must cope
  // with finding none. The test passes if these frames run through and the death phase is reached.
  MarkForDestroy("game", fight.Logic().Shield());
  fight.Frames(2);
  fight.Boss()->Get<HealthLogic>()->mCurrentHealth = 0;
  fight.Frames(3);
  EXPECT_EQ(fight.Logic().mPhase, kBossDead);
}
