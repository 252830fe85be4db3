// The purity crystal in the arena: the shards gathered before come back around it, a touched shard
// is gathered once, the pure circle follows the share of shards, the crystal waits for a broken
// tether and flies back once it is mended, and the ending starts one shard short of the number
// needed. The throne room is played through in ThroneRoomTest.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/finale/OrbitMe.h"
#include "enemies/finale/PurityCrystalLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/ChainLogic.h"
#include "game/world/CrystalLogic.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

namespace {
constexpr float kFrame = 0.0625f;

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The crystal: a ghost box that listens for the shards it touches.
Entity* NewCrystal() {
  Entity* crystal = NewEntityWithTransform("Pure_Crystal", Vec2(40, 60));
  crystal->AddComponent<EventHandler>();
  crystal->AddComponent<SquareCollider>()->mGhost = true;
  crystal->AddComponent<PurityCrystalLogic>();
  return crystal;
}

Entity* NewShard() {
  Entity* shard = NewEntityWithTransform("Pure_Crystal_Shard", Vec2(20, 30));
  shard->AddComponent<SquareCollider>()->mStatic = true;
  return shard;
}

ChainLogic& AddTether(EnemyArena& arena) {
  Entity* chain = NewEntityWithTransform("Chain", Vec2(0, 0));
  ChainLogic* tether = chain->AddComponent<ChainLogic>();
  arena.Add(chain, Vec2(0, 0));
  return *tether;
}

std::vector<Entity*> Shards() {
  std::vector<Entity*> shards;
  for (Entity* shard : GetSpace("game")->mEntities.FindAllByName("Pure_Crystal_Shard")) shards.push_back(shard);
  return shards;
}

// ShardCount is the run's: each test starts and ends with it at 0.
struct ShardCountReset {
  ShardCountReset() { ShardCount = 0; }
  ~ShardCountReset() { ShardCount = 0; }
};
}  // namespace

TEST(PurityCrystal, BringsBackTheShardsGatheredBeforeEvenlySpreadAroundIt) {
  struct Case {
    int gathered;
    std::vector<int> degrees;  // 360 x i / gathered, in whole degrees
  };
  for (const Case& c : {Case{3, {0, 120, 240}}, Case{7, {0, 51, 102, 154, 205, 257, 308}}}) {
    SCOPED_TRACE(testing::Message() << c.gathered << " shards gathered");
    ShardCountReset reset;
    ShardCount = c.gathered;
    EnemyArena arena(kFrame);
    Entity* crystal = arena.Add(NewCrystal(), Vec2(100, 50));
    arena.Frame();  // they come back on the crystal's first frame, and turn in it
    const std::vector<Entity*> shards = Shards();
    ASSERT_EQ(shards.size(), c.degrees.size());
    for (size_t i = 0; i < shards.size(); ++i) {
      const OrbitMe* orbit = shards[i]->Get<OrbitMe>();
      ASSERT_NE(orbit, nullptr);
      EXPECT_FLOAT_EQ(orbit->mAngle, static_cast<float>(c.degrees[i]) * kDegToRad + 8.0f * kFrame) << "shard " << i;
      EXPECT_EQ(orbit->mRadius, 20.0f);
      EXPECT_EQ(orbit->mRotSpeed, 8.0f);
      EXPECT_EQ(orbit->mCenterId, crystal->mId);
      EXPECT_FALSE(shards[i]->mSaveToLevel) << "the crystal's, not the level's";
    }
    arena.Frame();
    EXPECT_FLOAT_EQ(shards[1]->Get<OrbitMe>()->mAngle, static_cast<float>(c.degrees[1]) * kDegToRad + 16.0f * kFrame)
        << "turning at 8 radians a second";
    EXPECT_EQ(ShardCount, c.gathered) << "coming back is not gathering";
  }
}

TEST(PurityCrystal, GathersATouchedShardOnceAndTheShardCirclesItFromThenOn) {
  ShardCountReset reset;
  EnemyArena arena(kFrame);
  Entity* crystal = arena.Add(NewCrystal(), Vec2(0, 0));
  Entity* shard = arena.Add(NewShard(), Vec2(8, 4));
  const std::string out = CaptureOutput([&] { arena.Frame(); });
  EXPECT_EQ(ShardCount, 1);
  EXPECT_NE(out.find("playing param: 0.333333"), std::string::npos) << "1 / 12 x 4: " << out;
  ASSERT_NE(shard->Get<OrbitMe>(), nullptr);
  EXPECT_EQ(shard->Get<OrbitMe>()->mCenterId, crystal->mId);
  EXPECT_TRUE(shard->Get<SquareCollider>()->mGhost);
  EXPECT_EQ(GetSpace("game")->mEntities.FindAllByName("PickupParticles").Size(), 1u);

  // It keeps touching the crystal as it circles it, and counts once.
  arena.Frames(4);
  EXPECT_EQ(ShardCount, 1);
  EXPECT_FLOAT_EQ(Distance(PositionOf(shard), PositionOf(crystal)), 20.0f);

  // With no shards needed there is no share to divide: the chime's parameter is 0.
  crystal->Get<PurityCrystalLogic>()->mMaxCrystals = 0;
  EXPECT_EQ(crystal->Get<PurityCrystalLogic>()->GatheredShare(), 0.0f);
  arena.Add(NewShard(), PositionOf(crystal));
  const std::string second = CaptureOutput([&] { arena.Frame(); });
  EXPECT_NE(second.find("playing param: 0\n"), std::string::npos) << second;
  EXPECT_EQ(ShardCount, 2);
}

TEST(PurityCrystal, ThePureCircleEasesTowardItsShareOfTheShards) {
  ShardCountReset reset;
  EnemyArena arena(kFrame);
  PurityCrystalLogic& crystal = *arena.Add(NewCrystal(), Vec2(0, 0))->Get<PurityCrystalLogic>();
  arena.Frames(3);
  EXPECT_NEAR(crystal.mExpectedBubbleSize, 2 * 1.4 / 12, 1e-6);
  EXPECT_EQ(crystal.mBubbleSize, 0.2f) << "already within 0.05 of 0.2333";

  ShardCount = 4;
  arena.Frame();  // the target of 4 shards is used from the next frame on
  EXPECT_NEAR(crystal.mExpectedBubbleSize, 0.7f, 1e-6);
  EXPECT_EQ(crystal.mBubbleSize, 0.2f);
  arena.Frame();
  EXPECT_FLOAT_EQ(crystal.mBubbleSize, 0.2f + kFrame) << "a unit a second";
  arena.Frames(12);
  EXPECT_FLOAT_EQ(crystal.mBubbleSize, 0.7f) << "eased in and resting, never past its target";
}

TEST(PurityCrystal, WaitsWhileTheTetherIsBrokenAndFliesBackOnceItIsMended) {
  ShardCountReset reset;
  EnemyArena arena(kFrame);
  ChainLogic& tether = AddTether(arena);
  Entity* crystal = arena.Add(NewCrystal(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(-100, 0));
  arena.PlaceHero(2, Vec2(100, 0));
  arena.Frame();
  // A figure eight around the heroes' midpoint.
  const float phase = kFrame;
  EXPECT_FLOAT_EQ(PositionOf(crystal).x, 10.0f * std::sin(phase / 2.0f));
  EXPECT_FLOAT_EQ(PositionOf(crystal).y, 10.0f * std::sin(phase));

  tether.mIsBroken = true;
  const Vec2 waitingAt = PositionOf(crystal);
  arena.PlaceHero(1, Vec2(400, 0));
  arena.PlaceHero(2, Vec2(600, 0));
  arena.Frames(5);
  EXPECT_EQ(PositionOf(crystal), waitingAt) << "it waits where it was";
  EXPECT_FALSE(crystal->Get<PurityCrystalLogic>()->mHovering);

  tether.mIsBroken = false;
  arena.Frame();
  EXPECT_NEAR(Distance(PositionOf(crystal), waitingAt), 500.0f * kFrame, 1e-3) << "500 units a second";
  int frames = 1;
  while (!crystal->Get<PurityCrystalLogic>()->mHovering && frames < 40) {
    arena.Frame();
    ++frames;
  }
  EXPECT_TRUE(crystal->Get<PurityCrystalLogic>()->mHovering);
  EXPECT_EQ(frames, 16) << "500 units in 31.25-unit steps, arrived within 10";
  arena.Frame();
  EXPECT_LT(Distance(PositionOf(crystal), Vec2(500, 0)), 15.0f) << "bobbing around the heroes again";

  // A long frame carries it onto the midpoint itself, which counts as arrived (and no step
  // divides by the distance left).
  tether.mIsBroken = true;
  arena.Frame();
  tether.mIsBroken = false;
  arena.PlaceHero(1, Vec2(-900, 300));
  arena.PlaceHero(2, Vec2(-700, 300));
  arena.FrameOf(10.0f);
  EXPECT_EQ(PositionOf(crystal), Vec2(-800, 300));
  EXPECT_TRUE(crystal->Get<PurityCrystalLogic>()->mHovering);
  arena.Frame();
  EXPECT_TRUE(std::isfinite(PositionOf(crystal).x) && std::isfinite(PositionOf(crystal).y));
}

TEST(PurityCrystal, TheEndingStartsAtElevenOfTwelveShardsAndSettlesTheCrystalInTheThrone) {
  ShardCountReset reset;
  EnemyArena arena(kFrame);
  AddTether(arena);
  arena.Add(NewEntityWithTransform("gameEntity", Vec2(0, 0)), Vec2(0, 0));
  arena.Add(NewEntityWithTransform("LavaThroneRoom", Vec2(0, 0)), Vec2(0, -600));
  arena.Add(NewEntityWithTransform("Throne", Vec2(0, 0)), Vec2(0, -640));
  arena.PlaceHero(1, Vec2(-60, 0));
  arena.PlaceHero(2, Vec2(60, 0));
  Entity* crystal = arena.Add(NewCrystal(), Vec2(0, 0));
  PurityCrystalLogic& logic = *crystal->Get<PurityCrystalLogic>();
  logic.mCutSceneMoveSpeed = 200.0f;
  Entity* left = arena.Add(NewShard(), Vec2(300, 300));  // never gathered
  const int leftId = left->mId;

  ShardCount = 10;
  arena.Frames(4);
  EXPECT_FALSE(Player1Frozen || Player2Frozen) << "10 of 12: still gathering";
  EXPECT_LT(Distance(PositionOf(crystal), Vec2(0, 0)), 15.0f);

  const Vec2 start = PositionOf(crystal);
  const Vec2 room(0, -600);
  ShardCount = 11;
  arena.Frame();
  EXPECT_TRUE(Player1Frozen && Player2Frozen) << "11 of 12: the ending";
  EXPECT_EQ(FindEntityById("game", leftId), nullptr) << "the shard never gathered is gone";
  // The glide: two seconds straight onto the lava throne room.
  arena.Frames(15);
  EXPECT_LT(Distance(PositionOf(crystal), start + (room - start) * 0.5f), 1e-3f) << "half way after one second";
  arena.Frames(15);
  EXPECT_LT(Distance(PositionOf(crystal), start + (room - start) * (31.0f / 32.0f)), 1e-3f)
      << "a frame short of the room";
  int frames = 0;
  while (logic.mFinalStage < 3 && frames < 600) {
    arena.Frame();
    ++frames;
  }
  ASSERT_EQ(logic.mFinalStage, 3) << "circled the room, then steered into the throne";
  EXPECT_EQ(PositionOf(crystal), Vec2(0, -640));
  arena.Frames(3);
  EXPECT_EQ(PositionOf(crystal), Vec2(0, -640)) << "settled";
  EXPECT_TRUE(Player1Frozen && Player2Frozen);
}

// Heroes who passed shards by on the way back come to the throne room with too few to reach eleven:
// gathering every shard lying there starts the ending all the same. Without the throne (the way
// back) a road swept clean of shards is no ending.
TEST(PurityCrystal, TheEndingAlsoStartsOnceNoShardIsLeftLyingInTheThroneRoom) {
  for (const bool throne : {true, false}) {
    SCOPED_TRACE(throne ? "the throne room" : "the way back");
    ShardCountReset reset;
    SetPlayer1Frozen(false);
    SetPlayer2Frozen(false);
    EnemyArena arena(kFrame);
    AddTether(arena);
    arena.Add(NewEntityWithTransform("gameEntity", Vec2(0, 0)), Vec2(0, 0));
    if (throne) {
      arena.Add(NewEntityWithTransform("LavaThroneRoom", Vec2(0, 0)), Vec2(0, -600));
      arena.Add(NewEntityWithTransform("Throne", Vec2(0, 0)), Vec2(0, -640));
    }
    arena.PlaceHero(1, Vec2(-60, 0));
    arena.PlaceHero(2, Vec2(60, 0));
    arena.Add(NewCrystal(), Vec2(0, 0));
    arena.Add(NewShard(), Vec2(300, 300));
    arena.Add(NewShard(), Vec2(-300, 300));

    ShardCount = 3;  // five of the road's eight passed by
    arena.Frames(4);
    EXPECT_FALSE(Player1Frozen || Player2Frozen) << "shards still lie in the room";
    for (const Vec2 at : {Vec2(300, 300), Vec2(-300, 300)}) {
      arena.PlaceHero(1, at - Vec2(60, 0));
      arena.PlaceHero(2, at + Vec2(60, 0));
      for (int frame = 0; frame < 4 && !(Player1Frozen && Player2Frozen); ++frame) arena.Frame();
      if (at.x > 0.0f) EXPECT_FALSE(Player1Frozen || Player2Frozen) << "one shard still lies in the room";
    }
    EXPECT_EQ(ShardCount, 5) << "both gathered";
    arena.Frame();
    EXPECT_EQ(Player1Frozen && Player2Frozen, throne) << "the ending takes over in the throne room only";
  }
  SetPlayer1Frozen(false);
  SetPlayer2Frozen(false);
}
