// The fire golem: it wanders until a hero comes near, walks to the point between the heroes and
// charges on past the nearer one, and waits for both heroes before doing anything.
#include "enemies/FireGolemLogic.h"

#include <gtest/gtest.h>

#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "tests/support/EnemyArena.h"

namespace {
// Wanders at 80 units a second within 100 of its home; approaches and charges at 160 (ten units a
// frame of 1/16 s); a hero nearer than 300 draws it.
Entity* MakeGolem(Vec2 home) {
  Entity* golem = NewEntityWithTransform("TestGolem", Vec2(120, 120));
  golem->AddComponent<EnemyLogic>();
  FireGolemLogic* logic = golem->AddComponent<FireGolemLogic>();
  logic->mMaxSpeed = 80.0f;
  logic->mHome = home;
  logic->mWanderRadius = 100.0f;
  logic->mWanderTimerMax = 1.0f;
  logic->mPullRadius = 300.0f;
  logic->mChargeSpeed = 160.0f;
  return golem;
}

FireGolemLogic& Logic(Entity* golem) { return *golem->Get<FireGolemLogic>(); }
}  // namespace

TEST(FireGolemLogic, AHeroStrictlyWithinThePullRadiusStartsTheApproachFromWandering) {
  struct Case {
    const char* what;
    Vec2 hero1, hero2;
    int state;
  };
  const Case cases[] = {
      {"both heroes exactly at the radius", Vec2(-300, 0), Vec2(0, 300), FireGolemLogic::Wandering},
      {"hero 1 just inside", Vec2(-299.5f, 0), Vec2(0, 900), FireGolemLogic::Approaching},
      {"hero 2 just inside", Vec2(-900, 0), Vec2(0, 299.5f), FireGolemLogic::Approaching},
  };
  for (const Case& c : cases) {
    EnemyArena arena;
    arena.PlaceHero(1, c.hero1);
    arena.PlaceHero(2, c.hero2);
    Entity* golem = arena.Add(MakeGolem(Vec2(0, 0)), Vec2(0, 0));
    arena.Frame();
    EXPECT_EQ(Logic(golem).mState, c.state) << c.what;
  }
}

TEST(FireGolemLogic, ItWalksToTheHeroesMiddleThenChargesOnPastTheNearerHero) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(200, -60));
  arena.PlaceHero(2, Vec2(200, 100));  // the middle is (200, 20); hero 2 is the nearer from there
  Entity* golem = arena.Add(MakeGolem(Vec2(0, 20)), Vec2(0, 20));
  Logic(golem).mMaxSpeed = 0.0f;  // no wandering step before it sets off
  arena.Frame();
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Approaching);
  EXPECT_EQ(PositionOf(golem), Vec2(10, 20)) << "ten units a frame toward the middle";
  arena.Frame();
  EXPECT_LT(golem->Get<Transform>()->mScale.x, 0.0f) << "walking right it is mirrored";
  // It reaches the middle on the 20th frame and charges in the same frame: from the middle both
  // heroes are as near, and that makes hero 2 the target.
  arena.Frames(18);
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Charging);
  EXPECT_EQ(PositionOf(golem), Vec2(200, 30));
  // 80 units to hero 2, so the charge ends 112 units below the middle, 32 past the hero; hero 1
  // close by does not call it back.
  EXPECT_EQ(Logic(golem).mChargeAim, Vec2(200, 132));
  arena.Frames(9);
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Charging);
  EXPECT_GT(PositionOf(golem).y, 100.0f) << "past the hero";
  arena.Frames(2);
  EXPECT_EQ(PositionOf(golem), Vec2(200, 132));
  // At its end it goes back to the middle, and charges again from there.
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Approaching);
  arena.Frames(12);
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Charging);
}

TEST(FireGolemLogic, ItWaitsUntilBothHeroesAreKnownAndStandsWhileOneIsGone) {
  EnemyArena arena;
  arena.RemoveHero(2);
  arena.PlaceHero(1, Vec2(100, 0));
  Entity* golem = arena.Add(MakeGolem(Vec2(0, 0)), Vec2(0, 0));
  arena.Frames(20);
  EXPECT_EQ(PositionOf(golem), Vec2(0, 0));
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Wandering);
  // Hero 2 joins: its move events name it, and the golem sets off for the middle.
  Entity* hero2 = NewEntityWithTransform("player2", Vec2(40, 40));
  hero2->AddComponent<SquareCollider>();
  arena.Add(hero2, Vec2(100, 200));
  arena.Frames(2);  // its first move event comes after the golem's turn
  EXPECT_EQ(Logic(golem).mState, FireGolemLogic::Approaching);
  EXPECT_NE(PositionOf(golem), Vec2(0, 0));
  const Vec2 at = PositionOf(golem);
  arena.RemoveHero(1);
  arena.Frames(5);
  EXPECT_EQ(PositionOf(golem), at);
}

TEST(FireGolemLogic, APausedGolemStandsStill) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(100, 0));
  Entity* golem = arena.Add(MakeGolem(Vec2(0, 0)), Vec2(0, 0));
  golem->Get<EnemyLogic>()->mPaused = true;
  arena.Frames(10);
  EXPECT_EQ(PositionOf(golem), Vec2(0, 0));
  golem->Get<EnemyLogic>()->mPaused = false;
  arena.Frame();
  EXPECT_NE(PositionOf(golem), Vec2(0, 0));
}

TEST(FireGolemLogic, AHomeLeftAtTheOriginIsWhereTheGolemIsPlaced) {
  EnemyArena arena;
  Entity* placed = arena.Add(MakeGolem(Vec2(0, 0)), Vec2(700, -300));  // as a level places it
  Entity* homed = arena.Add(MakeGolem(Vec2(50, 60)), Vec2(700, -300));
  EXPECT_EQ(Logic(placed).mHome, Vec2(700, -300));
  EXPECT_EQ(Logic(homed).mHome, Vec2(50, 60));
}
