// The shared questions about the heroes, and the wander target, as every enemy and boss asks them.
#include "enemies/ai/Targets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/ai/Steering.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "tests/support/EnemyArena.h"

namespace {
Entity* AddWatcher(EnemyArena& arena, Vec2 position) {
  Entity* watcher = NewEntityWithTransform("Watcher", Vec2(40, 40));
  watcher->AddComponent<SquareCollider>();
  return arena.Add(watcher, position);
}
}  // namespace

TEST(Targets, TheNearerHeroIsTheTargetATieGoesToPlayerTwoAndAMissingHeroNeverCounts) {
  EnemyArena arena;
  Entity* watcher = AddWatcher(arena, Vec2(0, 0));
  struct Case {
    const char* what;
    Vec2 hero1, hero2;
    const char* expected;
    float distanceSq;
  };
  const Case cases[] = {
      {"hero 1 nearer", Vec2(30, 40), Vec2(0, 60), "player1", 2500.0f},
      {"hero 2 nearer", Vec2(0, 60), Vec2(-30, -40), "player2", 2500.0f},
      {"a tie", Vec2(50, 0), Vec2(0, -50), "player2", 2500.0f},
  };
  for (const Case& c : cases) {
    arena.PlaceHero(1, c.hero1);
    arena.PlaceHero(2, c.hero2);
    EXPECT_EQ(GetClosestPlayer(watcher)->mName, c.expected) << c.what;
    EXPECT_EQ(GetClosestPlayerDistanceSq(watcher), c.distanceSq) << c.what;
  }
  // One hero gone: the other is the target, however far.
  arena.PlaceHero(1, Vec2(10, 0));
  arena.PlaceHero(2, Vec2(900, 0));
  arena.RemoveHero(1);
  EXPECT_EQ(GetClosestPlayer(watcher), arena.Hero(2));
  EXPECT_EQ(GetClosestPlayerDistanceSq(watcher), 810000.0f);
  // None left: no target, and no range test passes.
  arena.RemoveHero(2);
  EXPECT_EQ(GetClosestPlayer(watcher), nullptr);
  EXPECT_EQ(GetClosestPlayerDistanceSq(watcher), kNoTargetDistanceSq);
  EXPECT_FALSE(GetClosestPlayerDistanceSq(watcher) <= 1e30f);
  // A watcher without a Transform has no target either.
  Entity bare;
  EXPECT_EQ(GetClosestPlayer(&bare), nullptr);
}

TEST(Targets, LineOfSightIsBlockedByABoxAndEndsAtTheRaysReach) {
  EnemyArena arena;
  Entity* watcher = AddWatcher(arena, Vec2(0, 0));
  arena.PlaceHero(1, Vec2(300, 0));
  arena.PlaceHero(2, Vec2(0, 1100));  // beyond the 1000 units a ray reaches
  Entity* wall = NewEntityWithTransform("Wall", Vec2(20, 200));
  wall->AddComponent<SquareCollider>()->mStatic = true;
  arena.Add(wall, Vec2(-150, 0));
  arena.Frame();  // the boxes join the collider list
  EXPECT_TRUE(HasLineOfSight(watcher, arena.Hero(1)));
  EXPECT_FALSE(HasLineOfSight(watcher, arena.Hero(2)));
  EXPECT_FALSE(HasLineOfSight(watcher, nullptr));
  // The wall moves between the watcher and hero 1.
  Transform* at = wall->Get<Transform>();
  at->mPosition = Vec2(150, 0);
  at->mDirty = true;
  arena.Frame();
  EXPECT_FALSE(HasLineOfSight(watcher, arena.Hero(1)));
}

TEST(Targets, AWanderTargetIsAFractionOfTheRadiusFromHomeAndHomeAfterTwentyMisses) {
  EnemyArena arena;
  Entity* walker = AddWatcher(arena, Vec2(0, 0));
  struct Case {
    const char* what;
    Vec2 position;
    std::vector<int> draws;  // degrees, then the length's fraction in ten-thousandths
    Vec2 expected;
  };
  const Case cases[] = {
      {"half the radius, straight down", Vec2(0, 0), {90, 5000}, Vec2(0, 100)},
      {"the whole radius to the left", Vec2(0, 0), {180, 10000}, Vec2(-200, 0)},
      // 10001 wraps to 0: the home point itself.
      {"no length", Vec2(0, 0), {45, 10001}, Vec2(0, 0)},
      // Standing 150 to the right: a point 200 to the left is 350 away and is drawn again.
      {"too far from where it stands", Vec2(150, 0), {180, 10000, 0, 2500}, Vec2(50, 0)},
  };
  for (const Case& c : cases) {
    Transform* transform = walker->Get<Transform>();
    transform->mPosition = c.position;
    ScriptRand(c.draws);
    const Vec2 target = PickWanderTarget(walker, 200.0f, Vec2(0, 0));
    EXPECT_NEAR(target.x, c.expected.x, 0.01f) << c.what;
    EXPECT_NEAR(target.y, c.expected.y, 0.01f) << c.what;
  }
  // Standing more than twice the radius from home, no draw can be near enough: home, after 20.
  walker->Get<Transform>()->mPosition = Vec2(1000, 0);
  SeedRand(1);
  EXPECT_EQ(PickWanderTarget(walker, 200.0f, Vec2(0, 0)), Vec2(0, 0));
  const int afterMisses = Rand();
  SeedRand(1);
  for (int i = 0; i < 40; ++i) Rand();
  EXPECT_EQ(Rand(), afterMisses) << "two draws per try, twenty tries";
}

TEST(Steering, AStepStopsOnItsTargetAndNeverDividesByAZeroDistance) {
  struct Case {
    const char* what;
    Vec2 from, to;
    float step;
    Vec2 expected;
  };
  const Case cases[] = {
      {"a step short of the target", Vec2(0, 0), Vec2(30, 40), 10.0f, Vec2(6, 8)},
      {"a step past the target lands on it", Vec2(0, 0), Vec2(30, 40), 80.0f, Vec2(30, 40)},
      {"exactly the distance", Vec2(0, 0), Vec2(30, 40), 50.0f, Vec2(30, 40)},
      {"already there", Vec2(5, 5), Vec2(5, 5), 10.0f, Vec2(5, 5)},
      {"no step", Vec2(0, 0), Vec2(30, 40), 0.0f, Vec2(0, 0)},
  };
  for (const Case& c : cases) {
    const Vec2 to = StepToward(c.from, c.to, c.step);
    EXPECT_NEAR(to.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(to.y, c.expected.y, 1e-4f) << c.what;
    EXPECT_FALSE(std::isnan(to.x) || std::isnan(to.y)) << c.what;
  }
  EXPECT_EQ(DirectionTo(Vec2(3, 3), Vec2(3, 3)), Vec2(0, 0));
  const Vec2 down = UnitVectorOfDegrees(90);
  EXPECT_NEAR(down.x, 0.0f, 1e-6f);
  EXPECT_NEAR(down.y, 1.0f, 1e-6f);
}
