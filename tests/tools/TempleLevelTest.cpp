// The first room of the temple as a player meets it: both heroes in their room, and each walking
// with the keys README.md gives them.
#include <gtest/gtest.h>

#include "enemies/common/Wander.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/support/GameWorld.h"

TEST(TempleLevel, BothHeroesStandInTheSandstoneRoomAndThePictureIsSaved) {
  GameWorld world;
  world.WaitForRelease();
  world.Frames(2);
  ASSERT_NE(world.Hero(1), nullptr);
  ASSERT_NE(world.Hero(2), nullptr);
  ASSERT_NE(FindEntity("Chain", "game"), nullptr);
  ASSERT_NE(FindEntity("PlayerHealth", "ui"), nullptr);
  const Screenshot shot = world.Picture();
  ASSERT_FALSE(SaveScreenshot(shot, "temple_1.png").empty());

  // Hero 1 reads warm (its crimson armour), hero 2 cool (its blue robe), the floor sandstone.
  const Pixel warm = world.AtWorld(shot, world.Position(1) + Vec2(0, 6));
  EXPECT_GT(warm.r, warm.b + 60) << warm;
  const Pixel cool = world.AtWorld(shot, world.Position(2) + Vec2(0, 10));
  EXPECT_GT(cool.b, cool.r + 60) << cool;
  const Pixel floor = world.AtWorld(shot, Vec2(0, 150));
  EXPECT_GT(floor.r, floor.b + 30) << floor;
  EXPECT_GT(floor.g, floor.b) << floor;
}

TEST(TempleLevel, EachHeroWalksWithItsOwnKeysAndTheOtherKeepsToItsOwn) {
  struct Case {
    int key1, key2;  // hero 1's and hero 2's key, held together
    Vec2 direction;
  };
  // The bindings README.md documents.
  const Case cases[] = {{'d', 'l', {1, 0}}, {'a', 'j', {-1, 0}}, {'w', 'i', {0, -1}}, {'s', 'k', {0, 1}}};
  GameWorld world;
  // Until the level's fade-in ends the heroes are frozen: keys move nothing.
  const Vec2 frozenAt = world.Position(1);
  world.HoldKey('d', 1);
  EXPECT_EQ(world.Position(1), frozenAt);
  world.WaitForRelease();
  for (const Case& c : cases) {
    const Vec2 before[2] = {world.Position(1), world.Position(2)};
    world.Press(c.key1);
    world.Press(c.key2);
    world.FrameOf(100);
    world.FrameOf(100);
    world.Release(c.key1);
    world.Release(c.key2);
    world.Frame();
    for (int player = 1; player <= 2; ++player) {
      const Vec2 moved = world.Position(player) - before[player - 1];
      // Two frames of 0.1 s at 220 units a second.
      EXPECT_NEAR(moved.x * c.direction.x + moved.y * c.direction.y, 44.0f, 0.5f)
          << "hero " << player << " keys " << char(c.key1) << char(c.key2);
      EXPECT_NEAR(moved.x * c.direction.y - moved.y * c.direction.x, 0.0f, 0.01f) << char(c.key1) << char(c.key2);
    }
  }
  // Once the keys are up the heroes stand.
  EXPECT_EQ(world.Logic(1).mState.state, PlayerState::Idle);
  EXPECT_EQ(world.Logic(2).mState.state, PlayerState::Idle);

  // The key 'z' flips a hero's wandering, when it has a Wander: the hero then walks by itself
  // around where it stood, and stops when it is flipped back.
  Wander* wander = world.Hero(1)->AddComponent<Wander>();
  ASSERT_NE(wander, nullptr);
  wander->mSeekSpeed = 100.0f;
  wander->mWanderTimerMax = 1.0f;
  wander->mWanderRadius = 100.0f;
  wander->Initialize();
  world.Press('z');
  world.Frames(3);
  world.Release('z');
  EXPECT_TRUE(wander->mActive) << "once per press, not per frame held";
  EXPECT_NE(world.Position(1), wander->mHome) << "it wanders";
  world.HoldKey('z', 1);
  EXPECT_FALSE(wander->mActive);
  const Vec2 stopped = world.Position(1);
  world.Frames(2);
  EXPECT_EQ(world.Position(1), stopped);
}
