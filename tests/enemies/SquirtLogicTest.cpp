// The stand-alone squirt: watches the nearer hero within its follow range and, within its attack
// range, is put each frame where that hero stood on the frame before.
#include "enemies/SquirtLogic.h"

#include <gtest/gtest.h>

#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/Transform.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/support/EnemyArena.h"

namespace {
Entity* MakeSquirt() {
  Entity* squirt = NewEntityWithTransform("TestSquirtLogic", Vec2(60, 60));
  SquirtLogic* logic = squirt->AddComponent<SquirtLogic>();
  logic->mChargeTimerMax = 0.5f;
  logic->mAttackRange = 100.0f;
  logic->mFollowRange = 300.0f;
  squirt->AddComponent<EnemyLogic>();
  return squirt;
}
}  // namespace

TEST(SquirtLogic, InAttackRangeItTakesTheHerosPlaceOfTheFrameBeforeButNeverBeforeItHasAnAim) {
  EnemyArena arena;
  Entity* squirt = arena.Add(MakeSquirt(), Vec2(0, 0));
  SquirtLogic* logic = squirt->Get<SquirtLogic>();
  // The hero steps straight into the attack range: nothing seen before, so nowhere to jump.
  arena.PlaceHero(1, Vec2(60, 0));
  arena.Frame();
  EXPECT_EQ(PositionOf(squirt), Vec2(0, 0)) << "not to the world origin or anywhere else";
  EXPECT_EQ(logic->mChargeTimer, 0.5f);
  // The hero walks on, 20 units a frame: the squirt follows one frame behind.
  for (int step = 1; step <= 3; ++step) {
    const Vec2 before = PositionOf(arena.Hero(1));
    arena.PlaceHero(1, before + Vec2(20, 0));
    arena.Frame();
    EXPECT_EQ(PositionOf(squirt), before) << step;
  }
  // Out of the follow range it watches nothing; coming back into the attack range at once it
  // does not jump to where it last saw the hero.
  arena.PlaceHero(1, Vec2(1000, 0));
  arena.Frame();
  const Vec2 left = PositionOf(squirt);
  arena.PlaceHero(1, left + Vec2(0, 50));
  arena.Frame();
  EXPECT_EQ(PositionOf(squirt), left);
}

TEST(SquirtLogic, ItWatchesPlayerTwoOnATieStandsWhenPausedAndCarriesOnInACinematicLock) {
  EnemyArena arena;
  Entity* squirt = arena.Add(MakeSquirt(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(-50, 0));
  arena.PlaceHero(2, Vec2(50, 0));
  arena.Frame();
  arena.PlaceHero(1, Vec2(0, -50));
  arena.PlaceHero(2, Vec2(0, 50));
  arena.Frame();
  EXPECT_EQ(PositionOf(squirt), Vec2(50, 0)) << "where hero 2 stood";

  CinematicLock = true;
  arena.PlaceHero(1, Vec2(0, -1000));
  arena.PlaceHero(2, Vec2(50, 60));
  arena.Frame();
  EXPECT_EQ(PositionOf(squirt), Vec2(0, 50)) << "the lock does not hold it";
  CinematicLock = false;

  squirt->Get<EnemyLogic>()->mPaused = true;
  arena.PlaceHero(2, Vec2(40, 80));
  arena.Frames(2);
  EXPECT_EQ(PositionOf(squirt), Vec2(0, 50));
  // Without a hero there is nothing to watch.
  squirt->Get<EnemyLogic>()->mPaused = false;
  arena.RemoveHero(1);
  arena.RemoveHero(2);
  arena.Frames(2);
  EXPECT_EQ(PositionOf(squirt), Vec2(0, 50));
}
