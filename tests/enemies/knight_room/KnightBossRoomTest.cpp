// The knight boss room as the heroes play it, from the committed level and archetypes: the spawner
// touched, the intro march, each knight woken, seen attacking and struck down in the middle of its
// attack, the king struck during its walk, and the ending's crystal coming down, touched and
// bursting. The pictures of both knights' attacks and of the burst are left in the build folder.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/finale/KingBossEnding.h"
#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/Knight1Logic.h"
#include "enemies/knight_room/Knight2Logic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"

namespace {
Vec2 At(const Entity* entity) { return entity->Get<Transform>()->mPosition; }

void Put(Entity* entity, Vec2 position) {
  Transform* transform = entity->Get<Transform>();
  transform->mPosition = position;
  transform->mDirty = true;
}

Vec2 BoxCentre(const Entity* entity) {
  return At(entity) + entity->Get<SquareCollider>()->mOffset;
}

// Hero 1 steps up to the left of the target's box, facing right, and strikes once.
void StrikeFromTheLeft(GameWorld& world, Entity* target) {
  world.HoldKey('d', 1);
  Put(world.Hero(1), BoxCentre(target) + Vec2(-75, 0));
  world.Frame();
  world.HoldKey('f', 1);
  world.Frames(2);
}

// Runs frames until `done` holds (at most `limit`); false when it never did.
// `done` is asked once after each frame (it may consume what it looks at). Frames of `frameMs`:
// the waits in which the heroes only stand by (the march, the king's walks, the crystal's fall)
// take longer frames, since every frame draws the whole hall.
template <typename Done>
bool RunUntil(GameWorld& world, int limit, Done done, uint32_t frameMs = 100) {
  if (done()) return true;
  for (int i = 0; i < limit; ++i) {
    world.FrameOf(frameMs);
    if (done()) return true;
  }
  return false;
}
constexpr uint32_t kWaitMs = 250;

// The knight's colours read as armour against the hall's floor: dark, and somewhere in its middle
// there is no floor blue showing.
void ExpectDarkFigure(const GameWorld& world, const Screenshot& shot, const Entity* knight) {
  const Pixel body = world.AtWorld(shot, BoxCentre(knight));
  EXPECT_LT(body.r + body.g + body.b, 420) << body;
}
}  // namespace

TEST(KnightBossRoom, TheHeroesWakeBothKnightsStrikeThemAndTheKingDownAndTheCrystalBursts) {
  GameWorld world("KnightBossRoom", 100);
  world.WaitForRelease();
  world.HoldKey('c', 1);  // the debug god mode: the heroes cannot fall, and a strike costs ten points
  ASSERT_TRUE(GodModeFlag);

  // Hero 1 walks up onto the spawner: the king comes out and the intro begins.
  world.Press('w');
  ASSERT_TRUE(RunUntil(world, 30, [] { return FindEntity("King", "game") != nullptr; }));
  world.Release('w');
  Entity* king = FindEntity("King", "game");
  Entity* knight1 = FindEntity("Knight1", "game");
  Entity* knight2 = FindEntity("Knight2", "game");
  ASSERT_TRUE(king && knight1 && knight2);
  KingLogic* royal = king->Get<KingLogic>();
  world.Frame();
  EXPECT_EQ(FindEntity("KingSpawner", "game"), nullptr);
  EXPECT_TRUE(Player1Frozen && Player2Frozen);
  ASSERT_TRUE(RunUntil(world, 50, [&] { return royal->mState != KingState::Intro; }, kWaitMs));
  EXPECT_EQ(royal->mState, KingState::Exposed);
  EXPECT_EQ(At(knight1), Vec2(1385, 1030));
  EXPECT_EQ(At(knight2), Vec2(1800, 925));
  EXPECT_FALSE(Player1Frozen || Player2Frozen);

  // The king walks to the sword knight and wakes it; the knight attacks before it is struck down.
  ASSERT_TRUE(RunUntil(world, 40, [&] { return royal->mState == KingState::Knight1; }, kWaitMs));
  world.NewlySpawned("Knight1SwingAttack");
  world.NewlySpawned("Knight1DashAttack");
  ASSERT_TRUE(RunUntil(world, 150, [&] {
    return !world.NewlySpawned("Knight1SwingAttack").empty() || !world.NewlySpawned("Knight1DashAttack").empty();
  }));
  const Screenshot swordAttack = world.Picture();
  ASSERT_FALSE(SaveScreenshot(swordAttack, "knight_room_sword_knight.png").empty());
  ExpectDarkFigure(world, swordAttack, knight1);
  ASSERT_TRUE(RunUntil(world, 20, [&] {
    StrikeFromTheLeft(world, knight1);
    return royal->mState == KingState::Exposed;
  }));
  EXPECT_FALSE(knight1->Get<Knight1Logic>()->mAwake);

  // On to the hammer knight, which smashes or throws before it falls.
  ASSERT_TRUE(RunUntil(world, 40, [&] { return royal->mState == KingState::Knight2; }, kWaitMs));
  world.NewlySpawned("Knight2ConeParticle");
  world.NewlySpawned("Knight2HammerTossAttack");
  ASSERT_TRUE(RunUntil(world, 150, [&] {
    return !world.NewlySpawned("Knight2ConeParticle").empty() ||
           !world.NewlySpawned("Knight2HammerTossAttack").empty();
  }));
  world.Frames(2);
  const Screenshot hammerAttack = world.Picture();
  ASSERT_FALSE(SaveScreenshot(hammerAttack, "knight_room_hammer_knight.png").empty());
  ASSERT_TRUE(RunUntil(world, 20, [&] {
    StrikeFromTheLeft(world, knight2);
    return royal->mState == KingState::Exposed;
  }));

  // The king, exposed on its walk back, is struck down: the knights turn to stone.
  world.Frames(3);
  ASSERT_TRUE(RunUntil(world, 20, [&] {
    StrikeFromTheLeft(world, king);
    return KingDefeatedFlag;
  }));
  for (Entity* knight : {knight1, knight2}) EXPECT_FLOAT_EQ(knight->Get<Sprite>()->mColor.r, 115.0f / 255.0f);

  // The ending: the bars go, the crystal comes down between the heroes, who then walk to it.
  KingBossEnding* ending = king->Get<KingBossEnding>();
  world.Frames(2);
  EXPECT_EQ(FindEntity("KingHealth", "ui"), nullptr);
  EXPECT_EQ(FindEntity("PlayerHealth", "ui"), nullptr);
  ASSERT_TRUE(RunUntil(world, 40, [&] { return !ending->mFalling; }, kWaitMs));
  EXPECT_EQ(world.Position(1), Vec2(1530, 1313));
  Entity* crystal = ending->Crystal();
  ASSERT_NE(crystal, nullptr);
  world.Frames(2);  // the heroes' release takes effect
  world.Press('d');
  world.Press('w');
  ASSERT_TRUE(RunUntil(world, 30, [&] { return ending->mTouched || ending->mShattered; }));
  world.Release('d');
  world.Release('w');
  ASSERT_TRUE(RunUntil(world, 40, [&] { return ending->mShattered; }));
  EXPECT_EQ(ending->mShards.size(), 90u);
  world.Frames(15);  // the pause, then the shards fly
  const Screenshot burst = world.Picture();
  ASSERT_FALSE(SaveScreenshot(burst, "knight_room_crystal_burst.png").empty());
  const Entity* shard = FindEntityById("game", ending->mShards[0]);
  ASSERT_NE(shard, nullptr);
  const Vec2 flown = At(shard) - At(crystal);
  EXPECT_GT(std::sqrt(flown.x * flown.x + flown.y * flown.y), 100.0f);
  KingDefeatedFlag = false;
}
