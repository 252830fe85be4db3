// The snail: its own three hit points (one a second), the chase after the nearer hero with its
// trail of fire, the spin an attack knocks it into, and its death.
#include "enemies/SnailEnemyLogic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "render/Sprite.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

namespace {
Animation Sheet(const char* name, int frames, float secondsPerFrame, bool loops) {
  Animation animation;
  animation.mXFrames = frames;
  animation.mYFrames = 1;
  animation.mEndFrame = static_cast<float>(frames);
  animation.mAnimSpeed = secondsPerFrame;
  animation.mName = name;
  animation.mContinuous = loops;
  return animation;
}

// Wanders at 40 a second, chases at 64 (four units a frame of 1/16 s) a hero nearer than 250.
Entity* MakeSnail(Vec2 home) {
  Entity* snail = NewEntityWithTransform("TestSnail", Vec2(100, 100));
  Sprite* sprite = snail->AddComponent<Sprite>();
  snail->AddComponent<SquareCollider>()->mGhost = true;
  DamageLogic* touch = snail->AddComponent<DamageLogic>();
  touch->mDamage = 5;
  touch->mActive = true;
  touch->mDamageOnCollide = true;
  snail->AddComponent<EnemyLogic>();
  SnailEnemyLogic* logic = snail->AddComponent<SnailEnemyLogic>();
  logic->mMaxSpeed = 40.0f;
  logic->mChaseSpeed = 64.0f;
  logic->mMaxRotation = 90.0f;
  logic->mHome = home;
  logic->mWanderRadius = 100.0f;
  logic->mPullRadius = 250.0f;
  logic->mWanderTimerMax = 2.0f;
  logic->mTrailTimerMax = 1.0f;
  logic->mFlinchTime = 0.2f;
  logic->mDeathSound = SoundName("event:/SFX/EnemyDeath");
  logic->mBiteAnim = Sheet("SnailBite", 2, 0.05f, true);
  logic->mBrokenBiteAnim = Sheet("SnailBiteBroken", 2, 0.05f, true);
  logic->mSpinAnim = Sheet("SnailSpin", 2, 0.05f, true);
  logic->mDeathAnim = Sheet("EnemyExplode", 4, 0.05f, false);
  sprite->SetAnimation(logic->mBiteAnim, true, false);
  return snail;
}

SnailEnemyLogic& Logic(Entity* snail) { return *snail->Get<SnailEnemyLogic>(); }

// A hero's strike laid on the snail (or on `at`); it is in the game from the next frame's pass.
Entity* Strike(EnemyArena& arena, Entity* parent, Vec2 at, const char* name = "pAttack") {
  return arena.Add(NewHeroAttack(name, parent), at);
}

int SoundsSince(const char* path, unsigned firstId) {
  int count = 0;
  for (const auto& entry : SoundRegistry::OneShotSounds)
    count += entry.first >= firstId && entry.second->mEventPath == path ? 1 : 0;
  return count;
}

float DistanceSqTo(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

int Count(const char* name) { return static_cast<int>(GetSpace("game")->mEntities.FindAllByName(name).Size()); }
}  // namespace

TEST(SnailEnemyLogic, ThreeAcceptedHitsKillItAndTwoWithinASecondCountOnce) {
  DataTree tree({"media"});
  AudioHarness audio;  // the game's sounds, mixed by hand
  EnemyArena arena;  // frames of 1/16 s
  arena.ArmHero(1);
  arena.PlaceHero(1, Vec2(-120, 0));  // near enough to keep it spinning after each hit
  arena.PlaceHero(2, Vec2(0, 900));
  Entity* snail = arena.Add(MakeSnail(Vec2(0, 0)), Vec2(0, 0));
  const int id = snail->mId;
  arena.Frames(13);  // 0.8125 s into the snail's first second
  struct Step {
    int framesBefore;  // then a strike lands
    int hitPoints;     // after it
  };
  // The second strike comes 0.25 s after the first, as the snail's own second turns over: it is
  // the same second of the hit, and does not count.
  const Step steps[] = {{0, 2}, {4, 2}, {14, 1}, {6, 1}, {12, 0}};
  for (const Step& step : steps) {
    arena.Frames(step.framesBefore);
    const int attackId = Strike(arena, arena.Hero(1), PositionOf(snail))->mId;
    arena.Frame();
    EXPECT_EQ(Logic(snail).mHitPoints, step.hitPoints);
    EXPECT_EQ(FindEntityById("game", attackId), nullptr) << "every strike is spent on the shell";
    EXPECT_EQ(Logic(snail).mState, SnailEnemyLogic::Spinning);
  }
  // Dead: the death sound once, harmless, its explosion played out, then gone.
  const unsigned firstSound = SoundRegistry::NextOneShotId;
  arena.Frames(2);
  EXPECT_FALSE(snail->Get<DamageLogic>()->mDamageOnCollide);
  for (int frame = 0; frame < 20 && FindEntityById("game", id) != nullptr; ++frame) {
    if (snail->Get<Sprite>()->GetAnimData().mAnimName == "EnemyExplode")
      EXPECT_EQ(std::fabs(snail->Get<Transform>()->mScale.x), 175.0f);
    arena.Frame();
  }
  EXPECT_EQ(FindEntityById("game", id), nullptr);
  EXPECT_EQ(SoundsSince("event:/SFX/EnemyDeath", firstSound), 1);
}

TEST(SnailEnemyLogic, ItChasesTowardTheNearerHeroTurningAtItsRateAndDropsATrailEachSecond) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(500, 700));  // 200 below the snail
  arena.PlaceHero(2, Vec2(-900, 0));
  Entity* snail = arena.Add(MakeSnail(Vec2(500, 500)), Vec2(500, 500));
  arena.Frame();
  EXPECT_EQ(Logic(snail).mState, SnailEnemyLogic::Chasing);
  EXPECT_NEAR(Logic(snail).mHeading.x, 0.0f, 1e-6f) << "toward the hero, not toward the world's origin";
  EXPECT_NEAR(Logic(snail).mHeading.y, 1.0f, 1e-6f);
  EXPECT_NEAR(PositionOf(snail).y, 504.0f, 1e-4f);
  EXPECT_EQ(Count("FireTrail"), 0);
  // The hero steps aside to the right: the heading turns by 90 degrees a second, 5.625 a frame.
  arena.PlaceHero(1, Vec2(700, 504));
  arena.Frame();
  const float turned = std::atan2(Logic(snail).mHeading.x, Logic(snail).mHeading.y) * 180.0f / 3.14159265f;
  EXPECT_NEAR(turned, 5.625f, 1e-3f);
  // A trail at each second of the chase.
  arena.Frames(31);  // past 2 s of chase
  EXPECT_EQ(Count("FireTrail"), 2);
}

TEST(SnailEnemyLogic, ItDropsNoTrailWhileWanderingAndWaitsForBothHeroes) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(-900, 0));
  arena.PlaceHero(2, Vec2(900, 0));
  Entity* snail = arena.Add(MakeSnail(Vec2(0, 0)), Vec2(0, 0));
  arena.Frames(60);
  EXPECT_EQ(Count("FireTrail"), 0);
  EXPECT_NE(PositionOf(snail), Vec2(0, 0)) << "it wanders";
  const Vec2 at = PositionOf(snail);
  arena.RemoveHero(2);
  arena.PlaceHero(1, at + Vec2(50, 0));
  arena.Frames(10);
  EXPECT_EQ(PositionOf(snail), at) << "one hero gone: it waits";
  EXPECT_EQ(Logic(snail).mState, SnailEnemyLogic::Wandering);
}

TEST(SnailEnemyLogic, AStrikeSpinsItAwayFromTheHitterToAWallAheadOrTwoHundredUnitsOn) {
  struct Case {
    const char* what;
    bool wall;         // a wall to the right, its face at x = 150
    bool parentless;   // the strike has no hero behind it: it lies below the snail
    Vec2 direction;
    Vec2 endLow, endHigh;  // where the spin may end (the box around its end point)
  };
  const Case cases[] = {
      {"a wall within reach", true, false, Vec2(1, 0), Vec2(110, 0), Vec2(150, 0)},
      {"nothing ahead", false, false, Vec2(1, 0), Vec2(160, 0), Vec2(240, 0)},
      {"a strike without a hero", false, true, Vec2(0, -1), Vec2(0, -240), Vec2(0, -160)},
  };
  for (const Case& c : cases) {
    EnemyArena arena;
    arena.ArmHero(1);
    arena.PlaceHero(1, Vec2(-100, 0));  // to the left, within the pull radius
    arena.PlaceHero(2, Vec2(-100, 900));
    if (c.wall) {
      Entity* wall = NewEntityWithTransform("TestWall", Vec2(20, 400));
      wall->AddComponent<SquareCollider>()->mStatic = true;
      arena.Add(wall, Vec2(160, 0));
    }
    Entity* snail = arena.Add(MakeSnail(Vec2(0, 0)), Vec2(0, 0));
    Logic(snail).mChaseSpeed = 0.0f;     // it waits for the strike where it stands
    Logic(snail).mPullRadius = 400.0f;   // and the hero stays near all through the spin
    arena.Frame();
    Strike(arena, c.parentless ? nullptr : arena.Hero(1), c.parentless ? Vec2(0, 25) : Vec2(0, 0));
    arena.Frame();
    ASSERT_EQ(Logic(snail).mState, SnailEnemyLogic::Spinning) << c.what;
    EXPECT_EQ(Logic(snail).mSpinDirection, c.direction) << c.what;
    EXPECT_EQ(Logic(snail).mHitPoints, 2) << c.what;
    Vec2 end = PositionOf(snail);
    for (int frame = 0; frame < 80 && Logic(snail).mState == SnailEnemyLogic::Spinning; ++frame) {
      arena.Frame();
      end = PositionOf(snail);
    }
    EXPECT_NE(Logic(snail).mState, SnailEnemyLogic::Spinning) << c.what;
    EXPECT_GE(end.x, c.endLow.x) << c.what;
    EXPECT_LE(end.x, c.endHigh.x) << c.what;
    EXPECT_GE(end.y, c.endLow.y) << c.what;
    EXPECT_LE(end.y, c.endHigh.y) << c.what;
  }
}

TEST(SnailEnemyLogic, AStrikeWhileTheHeroesAreFarSpinsItForOneFrameOnly) {
  EnemyArena arena;
  arena.ArmHero(1);
  Entity* snail = arena.Add(MakeSnail(Vec2(0, 0)), Vec2(0, 0));  // heroes 1000 away
  arena.Frame();
  Strike(arena, arena.Hero(1), Vec2(0, 0));
  arena.Frame();
  EXPECT_EQ(Logic(snail).mState, SnailEnemyLogic::Spinning);
  arena.Frame();
  EXPECT_EQ(Logic(snail).mState, SnailEnemyLogic::Wandering);
}

TEST(SnailEnemyLogic, AHomeLeftAtTheOriginIsWhereTheSnailIsPlaced) {
  EnemyArena arena;
  Entity* placed = arena.Add(MakeSnail(Vec2(0, 0)), Vec2(-400, 250));  // as a level places it
  EXPECT_EQ(Logic(placed).mHome, Vec2(-400, 250));
  arena.Frames(200);  // it wanders around there, not around the world's origin
  EXPECT_LE(DistanceSqTo(PositionOf(placed), Vec2(-400, 250)), 120.0f * 120.0f);
}
