// The baby turtle runs from the nearer hero while that hero is close.
#include "enemies/BabyTurtleLogic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "tests/support/EnemyArena.h"

namespace {
// Places a turtle and heroes in an EnemyArena, runs single frames and compares the turtle's
// position with the expected step. MakeTurtle sets the radius and speed that the expected numbers
// rest on, so changing either means reworking them.
Entity* MakeTurtle() {
  Entity* turtle = NewEntityWithTransform("TestTurtle", Vec2(50, 50));
  BabyTurtleLogic* logic = turtle->AddComponent<BabyTurtleLogic>();
  logic->mTriggerRadius = 150.0f;
  logic->mRunAwayLength = 160.0f;  // 10 units a frame of 1/16 s
  return turtle;
}
}  // namespace

TEST(BabyTurtleLogic, ItRunsStraightAwayFromTheNearerHeroWithinItsRadiusInclusive) {
  EnemyArena arena;
  struct Case {
    const char* what;
    Vec2 hero1, hero2;
    Vec2 step;  // of one frame
  };
  // In the tie both heroes are 100 away. Fleeing hero 2 at (60, 80) gives the direction (-0.6,
  // -0.8), and ten units of it are (-6, -8).
  const Case cases[] = {
      {"hero 1 at the radius", Vec2(150, 0), Vec2(0, 900), Vec2(-10, 0)},
      {"hero 1 just beyond it", Vec2(150.5f, 0), Vec2(0, 900), Vec2(0, 0)},
      {"hero 2 nearer", Vec2(0, 140), Vec2(0, -90), Vec2(0, 10)},
      {"a tie goes to hero 2", Vec2(-60, 80), Vec2(60, 80), Vec2(-6, -8)},
  };
  for (const Case& c : cases) {
    Entity* turtle = arena.Add(MakeTurtle(), Vec2(0, 0));
    arena.PlaceHero(1, c.hero1);
    arena.PlaceHero(2, c.hero2);
    arena.Frame();
    EXPECT_NEAR(PositionOf(turtle).x, c.step.x, 1e-3f) << c.what;
    EXPECT_NEAR(PositionOf(turtle).y, c.step.y, 1e-3f) << c.what;
    MarkForDestroy("game", turtle);
    arena.Frame();
  }
}

TEST(BabyTurtleLogic, OnTopOfAHeroItFleesSomeWayAndWithoutHeroesItStands) {
  EnemyArena arena;
  Entity* turtle = arena.Add(MakeTurtle(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(0, 0));
  arena.Frame();
  // At distance zero there is no direction to normalize, and dividing by that length would give
  // NaN. Only the step's length is checked, so the direction is free.
  const Vec2 fled = PositionOf(turtle);
  EXPECT_FALSE(std::isnan(fled.x) || std::isnan(fled.y));
  EXPECT_NEAR(std::sqrt(fled.x * fled.x + fled.y * fled.y), 10.0f, 1e-3f);
  // Hero 1 gone, hero 2 far: it stands; hero 2 close: it runs from hero 2.
  arena.RemoveHero(1);
  arena.Frame();
  EXPECT_EQ(PositionOf(turtle), fled);
  // 100 to the right is within the radius of 150, so the turtle steps left.
  arena.PlaceHero(2, fled + Vec2(100, 0));
  arena.Frame();
  EXPECT_NEAR(PositionOf(turtle).x, fled.x - 10.0f, 1e-3f);
  arena.RemoveHero(2);
  arena.Frames(2);
  EXPECT_NEAR(PositionOf(turtle).x, fled.x - 10.0f, 1e-3f);
}
