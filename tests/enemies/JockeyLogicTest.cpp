// The jockey: its approach and latch, the ride, the hits it takes only while riding, and what it
// leaves behind (the grabbed flags, the collision pairs) when it dies or goes.
#include "enemies/JockeyLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "tests/support/EnemyArena.h"

namespace {
// Runs at 160 units a second (ten a frame of 1/16 s) at a hero within 300, latches within 40,
// pushes its hero at 32 a second and sits 30 units above it.
Entity* MakeJockey(Vec2 home) {
  Entity* jockey = NewEntityWithTransform("TestJockey", Vec2(60, 60));
  jockey->AddComponent<Sprite>();
  jockey->AddComponent<SquareCollider>();
  jockey->AddComponent<EventHandler>();
  jockey->AddComponent<EnemyLogic>();
  DamageLogic* touch = jockey->AddComponent<DamageLogic>();
  touch->mDamage = 2;
  touch->mActive = true;
  jockey->AddComponent<HealthLogic>()->mMaxHealth = 5;
  JockeyLogic* logic = jockey->AddComponent<JockeyLogic>();
  logic->mAttackRange = 40.0f;
  logic->mFollowRange = 300.0f;
  logic->mSeekSpeed = 160.0f;
  logic->mVarianceMax = 1.0f;
  logic->mJockeySpeed = 32.0f;
  logic->mYoffset = -30.0f;
  logic->mWanderRadius = 80.0f;
  logic->mWanderTimerMax = 2.0f;
  logic->mHome = home;
  return jockey;
}

JockeyLogic& Logic(Entity* jockey) { return *jockey->Get<JockeyLogic>(); }
int Health(Entity* jockey) { return jockey->Get<HealthLogic>()->mCurrentHealth; }

size_t PairsOf(const Entity* entity) {
  return static_cast<size_t>(std::count_if(IgnoredCollisionPairs.begin(), IgnoredCollisionPairs.end(),
                                           [entity](const auto& pair) { return pair.first == entity; }));
}

// A strike of hero 1 laid on the jockey; the frame after it has landed (or been spent).
void StrikeAndWait(EnemyArena& arena, Entity* jockey) {
  arena.Add(NewHeroAttack("pAttack", arena.Hero(1)), PositionOf(jockey));
  arena.Frame();
  arena.Frames(4);  // the hit-stop and the flinch are over
}

class JockeyTest : public testing::Test {
 protected:
  void TearDown() override {
    Player1Grabbed = false;
    Player2Grabbed = false;
    IgnoredCollisionPairs.clear();
  }
};
}  // namespace

TEST_F(JockeyTest, ItIsMovedHomeApproachesLatchesAndRidesPushingItsHero) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(500, 0));
  arena.PlaceHero(2, Vec2(-900, 0));
  Entity* jockey = arena.Add(MakeJockey(Vec2(100, 0)), Vec2(-300, 400));  // placed elsewhere
  EXPECT_EQ(PositionOf(jockey), Vec2(100, 0)) << "it starts at home";
  EXPECT_EQ(PairsOf(jockey), 2u) << "never pushed apart from either hero";
  arena.Frame();
  EXPECT_EQ(Logic(jockey).mState, JockeyLogic::Wandering);
  arena.PlaceHero(1, Vec2(350, 0));
  arena.Frames(2);
  EXPECT_EQ(Logic(jockey).mState, JockeyLogic::Approaching);
  for (int i = 0; i < 40 && Logic(jockey).mState != JockeyLogic::Riding; ++i) arena.Frame();
  ASSERT_EQ(Logic(jockey).mState, JockeyLogic::Riding);
  EXPECT_FALSE(Player1Grabbed) << "raised from its first riding frame";
  const Vec2 before = PositionOf(arena.Hero(1));
  arena.Frame();
  EXPECT_TRUE(Player1Grabbed);
  EXPECT_FALSE(Player2Grabbed);
  // With "mVariance" 0 the first direction is drawn on the first riding frame: two units a frame.
  const Vec2 step = PositionOf(arena.Hero(1)) - before;
  EXPECT_NEAR(std::hypot(step.x, step.y), 2.0f, 1e-4f);
  EXPECT_EQ(PositionOf(jockey), PositionOf(arena.Hero(1)) + Vec2(0, -30)) << "it sits on the hero";
  EXPECT_EQ(jockey->Get<Sprite>()->mColor.a, 0.68f);
}

TEST_F(JockeyTest, HeroAttacksHurtItOnlyWhileItRides) {
  EnemyArena arena;
  arena.ArmHero(1);
  arena.PlaceHero(1, Vec2(600, 0));
  arena.PlaceHero(2, Vec2(-900, 0));
  Entity* jockey = arena.Add(MakeJockey(Vec2(0, 0)), Vec2(0, 0));
  StrikeAndWait(arena, jockey);
  EXPECT_EQ(Health(jockey), 5) << "wandering";
  arena.PlaceHero(1, Vec2(280, 0));
  arena.Frames(2);
  ASSERT_EQ(Logic(jockey).mState, JockeyLogic::Approaching);
  StrikeAndWait(arena, jockey);
  EXPECT_EQ(Health(jockey), 5) << "approaching";
  for (int i = 0; i < 40 && Logic(jockey).mState != JockeyLogic::Riding; ++i) arena.Frame();
  ASSERT_EQ(Logic(jockey).mState, JockeyLogic::Riding);
  StrikeAndWait(arena, jockey);
  EXPECT_EQ(Health(jockey), 4) << "riding";
}

TEST_F(JockeyTest, AJockeyHeldFromItsFirstFrameIsStillInvincible) {
  EnemyArena arena;
  arena.ArmHero(1);
  CinematicLock = true;  // a door's scene holds the enemies as the level starts
  Entity* jockey = arena.Add(MakeJockey(Vec2(0, 0)), Vec2(0, 0));
  StrikeAndWait(arena, jockey);
  EXPECT_EQ(Health(jockey), 5);
}

TEST_F(JockeyTest, ItsDeathLetsTheHeroGoAndItsRemovalTakesItsPairsAlong) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(30, 0));
  arena.PlaceHero(2, Vec2(-900, 0));
  Entity* jockey = arena.Add(MakeJockey(Vec2(0, 0)), Vec2(0, 0));
  arena.Frames(4);
  ASSERT_TRUE(Player1Grabbed);
  jockey->Get<HealthLogic>()->mCurrentHealth = 0;  // it shrinks away from here
  arena.Frame();
  EXPECT_FALSE(Player1Grabbed);
  const Vec2 at = PositionOf(arena.Hero(1));
  arena.Frames(3);
  EXPECT_EQ(PositionOf(arena.Hero(1)), at) << "no more push";
  const Entity* gone = jockey;
  MarkForDestroy("game", jockey);
  arena.Frame();
  EXPECT_EQ(PairsOf(gone), 0u);
  EXPECT_FALSE(Player1Grabbed);
}

TEST_F(JockeyTest, AJockeyLowersOnlyTheFlagItRaisedAndRemovesOnlyItsOwnPairs) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(-900, 0));
  arena.PlaceHero(2, Vec2(30, 0));
  Entity* rider = arena.Add(MakeJockey(Vec2(0, 0)), Vec2(0, 0));
  Entity* wanderer = arena.Add(MakeJockey(Vec2(0, 2000)), Vec2(0, 0));
  arena.Frames(4);
  ASSERT_TRUE(Player2Grabbed);
  ASSERT_EQ(Logic(wanderer).mState, JockeyLogic::Wandering);
  // A jockey built and dropped unplayed (a level preload) and one riding nobody leave it raised.
  delete MakeJockey(Vec2(0, 0));
  MarkForDestroy("game", wanderer);
  arena.Frame();
  EXPECT_TRUE(Player2Grabbed);
  EXPECT_EQ(PairsOf(rider), 2u);
  MarkForDestroy("game", rider);
  arena.Frame();
  EXPECT_FALSE(Player2Grabbed);
  EXPECT_TRUE(IgnoredCollisionPairs.empty());
}

TEST_F(JockeyTest, UnloadingALevelEmptiesTheIgnoredPairs) {
  EnemyArena arena;
  Entity* a = NewEntityWithTransform("TestA", Vec2(1, 1));
  Entity* b = NewEntityWithTransform("TestB", Vec2(1, 1));
  IgnoredCollisionPairs.push_back({a, b});
  arena.Add(MakeJockey(Vec2(0, 0)), Vec2(0, 0));
  CurrentLevel->Unload();
  EXPECT_TRUE(IgnoredCollisionPairs.empty());
  delete a;
  delete b;
}
