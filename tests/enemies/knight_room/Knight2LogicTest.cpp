// The hammer knight: the cone smash's fans at the captured spots, the choice between smash and toss,
// the teleport spots, the toss with its hammer, and the hammer's landing.
#include "enemies/knight_room/Knight2Logic.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/common/EnemyLogic.h"
#include "enemies/knight_room/FallingHammerLogic.h"
#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/TeleportSpot.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "render/Sprite.h"
#include "tests/enemies/knight_room/KnightRoomArena.h"
#include "tests/support/TestSupport.h"

namespace {
// The room with the king held still and the hammer knight awake over the heroes' spots.
KnightRoom HeldRoom(EnemyArena& arena) {
  KnightRoom room = PlaceKnightRoom(arena);
  room.king->Get<EnemyLogic>()->mPaused = true;
  Transform* transform = room.knight2->Get<Transform>();
  // From here each hero is about 433 units away (130 or 133 across, 413 down), within the cone
  // distance of 600 that MakeTestKnight2 sets. From its place in the room, (2400, 452), the knight
  // would be too far off.
  transform->mPosition = Vec2(1660, 900);
  transform->mDirty = true;
  room.Hammer().mAwake = true;
  room.Hammer().mUnsheathStarted = true;
  for (int player = 1; player <= 2; ++player) {
    arena.ArmHero(player);
    // Half a second is eight arena frames.
    arena.Hero(player)->Get<HealthLogic>()->mFlinchTime = 0.5f;  // one hit, then the flinch guards
  }
  return room;
}

int HealthOf(EnemyArena& arena, int player) { return arena.Hero(player)->Get<HealthLogic>()->mCurrentHealth; }

// The spot has no place until arena.Add gives it one, and it must be added after the hammer knight
// to be taken into its list.
Entity* NewSpot() {
  Entity* spot = NewEntityWithTransform("TeleportSpot", Vec2(20, 20));
  spot->AddComponent<TeleportSpot>();
  return spot;
}
}  // namespace

TEST(Knight2Logic, TheFansAimAtWhereTheHeroesStoodWhenTheSmashFrozeAndHurtOnlyTheirOwnHero) {
  DataTree tree;
  SaveEffectArchetypes();
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  room.Hammer().SetState(Knight2State::ConeSmash);
  // The capture comes on cell 10 of a 16-cell sheet, so 20 frames are enough. Stopping right there
  // leaves time to move a hero before the fans on cell 14.
  for (int frame = 0; frame < 20 && !room.Hammer().mTargetsCaptured; ++frame) arena.Frame();
  ASSERT_TRUE(room.Hammer().mTargetsCaptured);
  EXPECT_EQ(room.Hammer().mCapturedHero1, Vec2(1530, 1313));
  EXPECT_EQ(room.Hammer().mCapturedHero2, Vec2(1793, 1313));
  // Hero 1 steps out of its fan into the middle of hero 2's; hero 2 stays.
  arena.PlaceHero(1, Vec2(1700, 1150));
  std::string printed = CaptureOutput([&] {
    for (int frame = 0; frame < 20 && !room.Hammer().mSmashDone; ++frame) arena.Frame();
  });
  ASSERT_TRUE(room.Hammer().mSmashDone);
  EXPECT_EQ(printed, "cone smash\n");
  EXPECT_EQ(HealthOf(arena, 1), 100) << "neither its own fan, aimed where it was, nor the other hero's";
  // One hit of mConeDamage takes 100 to 93. A second ray getting through the flinch would leave
  // 86.
  EXPECT_EQ(HealthOf(arena, 2), 93) << "one hit of the fan's many rays";
  // A line on every tenth ray of the first fan and on every fifth of the second.
  EXPECT_EQ(CountInGame("Knight2ConeParticle"), 3 + 6);
  for (int frame = 0; frame < 20 && room.Hammer().mState == Knight2State::ConeSmash; ++frame) arena.Frame();
  EXPECT_EQ(room.Hammer().mState, Knight2State::Idle);
}

TEST(Knight2Logic, AHeroStandingOnTheFanOriginGivesAnAimStraightDownNotANan) {
  DataTree tree;
  SaveEffectArchetypes();
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  // The origin is read after HeldRoom has moved the knight, otherwise the hero would stand at the
  // wrong place. On the origin the direction has no length, and dividing by that length would give
  // NaN.
  arena.PlaceHero(1, room.Hammer().FanOrigin());
  room.Hammer().SetState(Knight2State::ConeSmash);
  for (int frame = 0; frame < 30 && room.Hammer().mState == Knight2State::ConeSmash; ++frame) arena.Frame();
  // If the smash had not gone off, the loop below would find no lines to look at and would pass
  // without testing anything.
  ASSERT_TRUE(room.Hammer().mSmashDone);
  for (Entity* entity : GetSpace("game")->mEntities) {
    if (entity->mName != "Knight2ConeParticle") continue;
    const Vec2 p = PositionOf(entity);
    // NaN is not equal to itself, so comparing a coordinate with itself fails just for NaN.
    EXPECT_TRUE(p.x == p.x && p.y == p.y) << "a line with a place";
  }
}

TEST(Knight2Logic, AtMostTwoSmashesComeInARowAndATossResetsTheCount) {
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  struct Step {
    int roll;
    int attack;
  };
  // An even roll asks for a smash and an odd one for a toss. Rolls 0 and 2 give two smashes, so
  // the even 4 is turned into a toss, and that resets the count. Roll 6 smashes again, 1 tosses,
  // and 8 is free to smash.
  const Step steps[] = {{0, Knight2State::ConeSmash}, {2, Knight2State::ConeSmash}, {4, Knight2State::Toss},
                        {6, Knight2State::ConeSmash}, {1, Knight2State::Toss},      {8, Knight2State::ConeSmash}};
  int index = 0;
  for (const Step& step : steps) {
    // Putting the knight back to Idle by hand saves playing each attack to its end. The count of
    // smashes has to carry over from step to step, so the room is shared by all of them.
    room.Hammer().mState = Knight2State::Idle;
    room.Hammer().mIdleTimer = 0.0625f;
    ScriptRand({step.roll});
    arena.Frame();
    EXPECT_EQ(room.Hammer().mState, step.attack) << "step " << index;
    ++index;
    SeedRand(1);  // a roll the choice did not need is not left for the next step
  }
}

TEST(Knight2Logic, SpotsPlacedBeforeTheHammerKnightAreIgnored) {
  EnemyArena arena;
  arena.Add(NewSpot(), Vec2(100, 100));
  Entity* knight = arena.Add(MakeTestKnight2(), Vec2(0, 0));
  arena.Add(NewSpot(), Vec2(300, 200));
  arena.Add(NewSpot(), Vec2(-300, 250));
  // Comparing the vectors checks the order too. The list keeps the order in which the spots were
  // added, which decides the first spot in the toss test below.
  EXPECT_EQ(knight->Get<Knight2Logic>()->mTeleportSpots, (std::vector<Vec2>{Vec2(300, 200), Vec2(-300, 250)}));
}

TEST(Knight2Logic, TheTossHitsBothHeroesOnceTeleportsOntoTheFirstSpotAndCatchesTheHammer) {
  DataTree tree;
  SaveHammerArchetypes();
  SaveEffectArchetypes();
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  arena.Add(NewSpot(), Vec2(2000, 1000));
  arena.Add(NewSpot(), Vec2(1200, 1000));
  room.Hammer().SetState(Knight2State::Toss);
  for (int frame = 0; frame < 40 && !room.Hammer().mHammerThrown; ++frame) arena.Frame();
  ASSERT_TRUE(room.Hammer().mHammerThrown);
  Entity* hammer = room.Hammer().Hammer();
  ASSERT_NE(hammer, nullptr);
  FallingHammerLogic* fall = hammer->Get<FallingHammerLogic>();
  // The midpoint is (1530 + 1793) / 2 = 1661.5, at the heroes' common height.
  EXPECT_EQ(fall->mTarget, Vec2(1661.5f, 1313)) << "the heroes' midpoint";
  EXPECT_EQ(CountInGame("HammerShadow"), 1);

  bool sawTeleport = false;
  for (int frame = 0; frame < 200 && room.Hammer().mState == Knight2State::Toss; ++frame) {
    arena.Frame();
    // The flag makes the position check run just once, on the first frame that shows the teleport.
    // The check after the loop then proves that it ran at all.
    if (room.Hammer().mTeleported && !sawTeleport) {
      sawTeleport = true;
      // The box's bottom centre on the first spot: the box is 120 high around the position.
      EXPECT_EQ(PositionOf(room.knight2), Vec2(2000, 940));
    }
  }
  EXPECT_TRUE(sawTeleport);
  EXPECT_EQ(room.Hammer().mState, Knight2State::Idle);
  EXPECT_TRUE(room.Hammer().mHammerCaught);
  EXPECT_EQ(room.Hammer().Hammer(), nullptr);
  EXPECT_EQ(room.Hammer().mHammerId, Knight2Logic::kNoEntity) << "a caught hammer is forgotten";
  EXPECT_EQ(CountInGame("Knight2HammerTossAttack"), 0);
  EXPECT_EQ(CountInGame("HammerShadow"), 0);
  EXPECT_EQ(CountInGame("Knight2AOEParticle"), 20);
  // Each hero is 131.5 units from the landing point, inside the hammer's 150, and takes its 9
  // damage once: 100 - 9 = 91.
  EXPECT_EQ(HealthOf(arena, 1), 91);
  EXPECT_EQ(HealthOf(arena, 2), 91);
  EXPECT_EQ(room.knight2->Get<Sprite>()->mColor.a, 1.0f);
}

TEST(Knight2Logic, ASleepingKnightTakesItsOutstandingHammerAway) {
  DataTree tree;
  SaveHammerArchetypes();
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  room.Hammer().SetState(Knight2State::Toss);
  for (int frame = 0; frame < 40 && !room.Hammer().mHammerThrown; ++frame) arena.Frame();
  ASSERT_EQ(CountInGame("Knight2HammerTossAttack"), 1);
  // The knight is put to sleep with the hammer still out, so no catch can clear it. One frame must
  // both remove the hammer and forget its id.
  room.Hammer().mAwake = false;
  arena.Frame();
  EXPECT_EQ(CountInGame("Knight2HammerTossAttack"), 0);
  EXPECT_EQ(room.Hammer().mHammerId, Knight2Logic::kNoEntity);
}

TEST(FallingHammerLogic, AHammerThatFallsPastItsShadowInOneFrameLandsOnIt) {
  DataTree tree;
  SaveHammerArchetypes();
  EnemyArena arena;
  Entity* hammer = NewEntityWithTransform("Knight2HammerTossAttack", Vec2(60, 60));
  hammer->AddComponent<SquareCollider>()->mGhost = true;
  FallingHammerLogic* fall = hammer->AddComponent<FallingHammerLogic>();
  fall->mFallSpeed = 800.0f;
  fall->mStart = Vec2(0, -300);
  fall->mTarget = Vec2(0, 0);
  arena.Add(hammer, fall->mStart);
  // No knight throws this hammer, so the test makes the shadow itself, after the target is set and
  // the hammer has been added.
  fall->CreateShadow();
  // Unchecked, the fall would end at y = -300 + 800 = 500, although the target is at 0.
  arena.FrameOf(1.0f);  // 800 units in one frame: far past the shadow
  EXPECT_TRUE(fall->mLanded);
  EXPECT_EQ(PositionOf(hammer), Vec2(0, 0));
  // A hammer still falling would move 800 / 16 = 50 units on each of these frames.
  arena.Frames(3);
  EXPECT_EQ(PositionOf(hammer), Vec2(0, 0)) << "it stays where it landed";
}

TEST(Knight2Logic, ATossThatStartsAsTheIdleLoopWrapsStillThrowsItsHammer) {
  DataTree tree;
  SaveHammerArchetypes();
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  room.Hammer().SetState(Knight2State::Idle);
  // At 1/16 s a frame, 0.25 s is four frames, as long as the 4-cell idle sheet. If that wrap were
  // taken for the end of the toss, the knight would leave the attack before the throw.
  room.Hammer().mIdleTimer = 0.25f;  // spent on the fourth frame, the one on which the idle loop wraps
  ScriptRand({1});                   // odd: the toss
  for (int frame = 0; frame < 60 && !room.Hammer().mHammerThrown; ++frame) arena.Frame();
  EXPECT_TRUE(room.Hammer().mHammerThrown);
  EXPECT_EQ(CountInGame("Knight2HammerTossAttack"), 1);
}
