// The knight boss room as the heroes play it, from the committed level and archetypes, in three
// runs that open alike (the spawner touched, the intro march), each short enough for a loaded
// machine: the sword knight woken, seen attacking and struck down mid-attack; the hammer knight the
// same, then the king on its walk back; and the king caught on its first walk, after which the
// ending's crystal comes down, is touched and bursts, and the cutscene takes the heroes into the lava
// fields. The pictures of both knights' attacks and of the burst are left in the build folder.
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
#include "engine/Level.h"
#include "game/flow/Cutscene.h"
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
constexpr uint32_t kWaitMs = 350;

// The knight's colours read as armour against the hall's floor: dark, and somewhere in its middle
// there is no floor blue showing.
void ExpectDarkFigure(const GameWorld& world, const Screenshot& shot, const Entity* knight) {
  const Pixel body = world.AtWorld(shot, BoxCentre(knight));
  EXPECT_LT(body.r + body.g + body.b, 420) << body;
}
// The room's cast once the intro is over.
struct Cast {
  Entity* king = nullptr;
  Entity* knight1 = nullptr;
  Entity* knight2 = nullptr;
  KingLogic* royal = nullptr;
};

// God mode on (the heroes cannot fall, and a strike costs ten points), hero 1 walks up onto the
// spawner: the king comes out, the heroes are held while the knights march, then they are let go.
void OpenTheFight(GameWorld& world, Cast& cast) {
  world.WaitForRelease();
  world.HoldKey('c', 1);
  ASSERT_TRUE(GodModeFlag);
  world.Press('w');
  ASSERT_TRUE(RunUntil(world, 15, [] { return FindEntity("King", "game") != nullptr; }, kWaitMs));
  world.Release('w');
  cast.king = FindEntity("King", "game");
  cast.knight1 = FindEntity("Knight1", "game");
  cast.knight2 = FindEntity("Knight2", "game");
  ASSERT_TRUE(cast.king && cast.knight1 && cast.knight2);
  cast.royal = cast.king->Get<KingLogic>();
  world.Frame();
  EXPECT_EQ(FindEntity("KingSpawner", "game"), nullptr);
  EXPECT_TRUE(Player1Frozen && Player2Frozen);
  KingLogic* royal = cast.royal;
  ASSERT_TRUE(RunUntil(world, 40, [&] { return royal->mState != KingState::Intro; }, kWaitMs));
  EXPECT_EQ(royal->mState, KingState::Exposed);
  EXPECT_EQ(At(cast.knight1), Vec2(1385, 1030));
  EXPECT_EQ(At(cast.knight2), Vec2(1800, 925));
  EXPECT_FALSE(Player1Frozen || Player2Frozen);
}
}  // namespace

TEST(KnightBossRoom, TheKingWakesTheSwordKnightWhichAttacksIsStruckDownAndHandsTheFightBack) {
  GameWorld world("KnightBossRoom", 100);
  Cast cast;
  OpenTheFight(world, cast);
  if (HasFatalFailure()) return;
  Entity* knight1 = cast.knight1;
  KingLogic* royal = cast.royal;

  // The king walks to the sword knight and wakes it; the knight attacks before it is struck down.
  ASSERT_TRUE(RunUntil(world, 40, [&] { return royal->mState == KingState::Knight1; }, kWaitMs));
  world.NewlySpawned("Knight1SwingAttack");
  world.NewlySpawned("Knight1DashAttack");
  ASSERT_TRUE(RunUntil(world, 100, [&] {
    return !world.NewlySpawned("Knight1SwingAttack").empty() || !world.NewlySpawned("Knight1DashAttack").empty();
  }, kWaitMs));
  const Screenshot swordAttack = world.Picture();
  ASSERT_FALSE(SaveScreenshot(swordAttack, "knight_room_sword_knight.png").empty());
  ExpectDarkFigure(world, swordAttack, knight1);
  ASSERT_TRUE(RunUntil(world, 20, [&] {
    StrikeFromTheLeft(world, knight1);
    return royal->mState == KingState::Exposed;
  }));
  EXPECT_FALSE(knight1->Get<Knight1Logic>()->mAwake);

  EXPECT_EQ(royal->CurrentKnight(), cast.knight2) << "the king heads for the hammer knight";
}

TEST(KnightBossRoom, TheHammerKnightAttacksIsStruckDownAndTheKingFallsOnItsWalkBack) {
  GameWorld world("KnightBossRoom", 100);
  Cast cast;
  OpenTheFight(world, cast);
  if (HasFatalFailure()) return;
  Entity* king = cast.king;
  Entity* knight1 = cast.knight1;
  Entity* knight2 = cast.knight2;
  KingLogic* royal = cast.royal;
  // The sword knight is struck down as soon as it wakes.
  ASSERT_TRUE(RunUntil(world, 40, [&] { return royal->mState == KingState::Knight1; }, kWaitMs));
  ASSERT_TRUE(RunUntil(world, 20, [&] {
    StrikeFromTheLeft(world, knight1);
    return royal->mState == KingState::Exposed;
  }));

  // On to the hammer knight, which smashes or throws before it falls.
  ASSERT_TRUE(RunUntil(world, 40, [&] { return royal->mState == KingState::Knight2; }, kWaitMs));
  world.NewlySpawned("Knight2ConeParticle");
  world.NewlySpawned("Knight2HammerTossAttack");
  ASSERT_TRUE(RunUntil(world, 100, [&] {
    return !world.NewlySpawned("Knight2ConeParticle").empty() ||
           !world.NewlySpawned("Knight2HammerTossAttack").empty();
  }, kWaitMs));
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

  KingDefeatedFlag = false;
}

TEST(KnightBossRoom, TheKingStruckOnItsFirstWalkLeavesTheCrystalWhoseBurstLeadsIntoTheLavaFields) {
  GameWorld world("KnightBossRoom", 100);
  Cast cast;
  OpenTheFight(world, cast);
  if (HasFatalFailure()) return;
  Entity* king = cast.king;
  KingLogic* royal = cast.royal;
  // The heroes catch the king on its way to the sword knight.
  ASSERT_TRUE(RunUntil(world, 20, [&] {
    StrikeFromTheLeft(world, king);
    return KingDefeatedFlag;
  }));
  EXPECT_EQ(royal->mState, KingState::Exposed);
  EXPECT_FALSE(cast.knight1->Get<Knight1Logic>()->mAwake);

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
  ASSERT_TRUE(RunUntil(world, 30, [&] { return ending->mShattered; }, kWaitMs));
  EXPECT_EQ(ending->mShards.size(), 90u);
  RunUntil(world, 6, [] { return false; }, kWaitMs);  // the pause, then the shards fly
  const Screenshot burst = world.Picture();
  ASSERT_FALSE(SaveScreenshot(burst, "knight_room_crystal_burst.png").empty());
  const Entity* shard = FindEntityById("game", ending->mShards[0]);
  ASSERT_NE(shard, nullptr);
  const Vec2 flown = At(shard) - At(crystal);
  EXPECT_GT(std::sqrt(flown.x * flown.x + flown.y * flown.y), 100.0f);

  // Then "Cutscene_2" fades to black, plays and takes the heroes on to the lava fields.
  Entity* cutsceneEntity = FindEntity("Cutscene_2", "game");
  ASSERT_NE(cutsceneEntity, nullptr);
  const Cutscene* cutscene = cutsceneEntity->Get<Cutscene>();
  ASSERT_NE(cutscene, nullptr);
  ASSERT_TRUE(RunUntil(world, 20, [&] { return cutscene->mFadingIn; }, kWaitMs));
  EXPECT_EQ(GetSpace("ui")->mEntities.FindAllByName("Fade").Size(), 2u) << "the level's own and the cutscene's";
  ASSERT_TRUE(RunUntil(world, 120, [] { return CurrentLevel != nullptr && CurrentLevel->mName == "lava_1_fixed"; },
                       kWaitMs));
  KingDefeatedFlag = false;
}
