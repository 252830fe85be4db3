// Wander: from one random point to the next around the position it started from.
#include "enemies/common/Wander.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/Transform.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/support/EnemyArena.h"

namespace {
// The walker gets no EnemyLogic here, so the first test also shows that Wander runs without one;
// the second test adds it before the walker joins the arena.
Entity* MakeWanderer(float timerMax, bool active) {
  Entity* walker = NewEntityWithTransform("TestWanderer", Vec2(40, 40));
  Wander* wander = walker->AddComponent<Wander>();
  wander->mSeekSpeed = 80.0f;
  // Time to the first pick, while `timerMax` spaces the later ones.
  wander->mWanderTimer = 1.0f;
  wander->mWanderTimerMax = timerMax;
  wander->mWanderRadius = 150.0f;
  wander->mActive = active;
  return walker;
}

float DistanceFrom(const Entity* entity, Vec2 point) {
  const Vec2 d = PositionOf(entity) - point;
  return std::sqrt(d.x * d.x + d.y * d.y);
}
}  // namespace

TEST(Wander, ItStaysHomeUntilItsFirstPickThenWalksToPointsAroundWhereItStarted) {
  EnemyArena arena;
  const Vec2 home(1500, 900);
  Entity* walker = arena.Add(MakeWanderer(2.0f, true), home);
  Wander* wander = walker->Get<Wander>();
  // Checked before any frame has run: home is already the place the walker was added at.
  EXPECT_EQ(wander->mHome, home);
  arena.Frames(16);  // "mWanderTimer" 1 s
  EXPECT_EQ(PositionOf(walker), home) << "no walk toward the world origin before the first pick";
  std::vector<Vec2> targets;
  for (int frame = 0; frame < 320; ++frame) {  // 20 s: ten picks
    arena.Frame();
    // Start and target both lie within the 150-unit radius, so the straight walk between them does
    // too; the extra 0.01 allows for float rounding.
    ASSERT_LE(DistanceFrom(walker, home), 150.01f) << frame;
    // Only a changed target is stored, so the list's size counts picks rather than frames.
    if (targets.empty() || targets.back() != wander->mTarget) targets.push_back(wander->mTarget);
  }
  EXPECT_GE(targets.size(), 9u);
  for (Vec2 target : targets) EXPECT_NE(target, home) << "a random point, not the home point itself";
  // It walks at its speed, and a point it reaches is where it stops.
  wander->mTarget = PositionOf(walker) + Vec2(40, 0);
  // Outlasts the 21 frames below (about 1.3 s), so no random pick replaces the target set by hand.
  wander->mWanderTimer = 10.0f;
  const Vec2 before = PositionOf(walker);
  arena.Frame();
  EXPECT_NEAR(PositionOf(walker).x - before.x, 5.0f, 1e-3f) << "80 units a second";
  // After the first 5 units, 35 remain, which take 7 frames; the other 13 would show any
  // overshoot.
  arena.Frames(20);
  EXPECT_EQ(PositionOf(walker), before + Vec2(40, 0));
}

TEST(Wander, ItStandsWhileInactiveHeldAtItsPostOrPausedButNotForTheCinematicLock) {
  EnemyArena arena;
  struct Case {
    const char* what;
    bool active, setPos, paused, cinematic;
    bool moves;
  };
  const Case cases[] = {
      {"active", true, false, false, false, true},
      {"inactive", false, false, false, false, false},
      {"held at its post", true, true, false, false, false},
      {"its EnemyLogic paused", true, false, true, false, false},
      {"during a cinematic lock", true, false, false, true, true},
  };
  for (const Case& c : cases) {
    Entity* walker = MakeWanderer(0.0f, c.active);  // a new pick every frame
    // With the helper's 1 s the four frames (0.25 s) would end before the first pick, and even the
    // active walker would stand.
    walker->Get<Wander>()->mWanderTimer = 0.0f;
    walker->Get<Wander>()->mSetPos = c.setPos;
    walker->AddComponent<EnemyLogic>()->mPaused = c.paused;
    arena.Add(walker, Vec2(0, 0));
    CinematicLock = c.cinematic;
    arena.Frames(4);
    EXPECT_EQ(PositionOf(walker) != Vec2(0, 0), c.moves) << c.what;
    EXPECT_EQ(walker->Get<Wander>()->mHome, Vec2(0, 0)) << c.what;
    // The lock is a global, so it is cleared before the next case or test.
    CinematicLock = false;
  }
}
