// The sword knight: the idle roll, the unsheathing and a defeat during it, the teleport swing
// toward the farther hero, and the dash beside the nearer one.
#include "enemies/knight_room/Knight1Logic.h"

#include <gtest/gtest.h>

#include <vector>

#include "enemies/common/EnemyLogic.h"
#include "enemies/knight_room/KingLogic.h"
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
// The room with the king held still, so that the sword knight can be driven by itself.
KnightRoom HeldRoom(EnemyArena& arena) {
  // This skips the intro, which neither RunIntro nor a frame has run here, so the sword knight
  // starts from where PlaceKnightRoom put it, at (1200, 560).
  KnightRoom room = PlaceKnightRoom(arena);
  room.king->Get<EnemyLogic>()->mPaused = true;
  // Both flags are set by hand because the paused king will not wake the knight. With them set the
  // tests can go straight to SetState.
  room.Sword().mAwake = true;
  room.Sword().mUnsheathStarted = true;
  return room;
}
}  // namespace

TEST(Knight1Logic, AnEmptyIdleRollCostsExactlyOneFrame) {
  struct Case {
    std::vector<int> rolls;  // Rand() values; % 3 gives 2 (empty), 0 (dash), 1 (swing)
    // This is the number of empty rolls before an attack comes up. For {5, 2, 8, 6} the remainders
    // by 3 are 2, 2, 2 and 0, so three frames stay in Idle and the fourth starts the dash.
    int framesInIdle;
    int attack;
  };
  const Case cases[] = {
      {{4}, 0, Knight1State::TeleportSwing},
      {{3}, 0, Knight1State::Dash},
      {{2, 1}, 1, Knight1State::TeleportSwing},
      {{5, 2, 8, 6}, 3, Knight1State::Dash},
  };
  for (const Case& c : cases) {
    // A new arena for each case keeps the state and position reached in one case out of the next.
    EnemyArena arena;
    KnightRoom room = HeldRoom(arena);
    room.Sword().SetState(Knight1State::Idle);
    room.Sword().mIdleTimer = 0.0625f;  // spent in the next frame
    ScriptRand(c.rolls);
    for (int frame = 0; frame < c.framesInIdle; ++frame) {
      arena.Frame();
      EXPECT_EQ(room.Sword().mState, Knight1State::Idle) << c.rolls.size() << " rolls, frame " << frame;
    }
    arena.Frame();
    EXPECT_EQ(room.Sword().mState, c.attack) << c.rolls.size() << " rolls";
  }
}

TEST(Knight1Logic, ADefeatDuringTheUnsheathingIsSeenOnlyOnceTheSwordIsOut) {
  EnemyArena arena;
  KnightRoom room = PlaceKnightRoom(arena);
  // Unlike the other tests this one needs a king that acts, since the handover is its work, so the
  // room is not held and the intro has to end first.
  ASSERT_TRUE(RunIntro(arena, room));
  room.King().SetState(KingState::Knight1);
  // The printed text is collected over all the frames, so that a second unsheathing would add a
  // second line and fail the comparison at the end.
  std::string printed = CaptureOutput([&] {
    arena.Frame();  // the unsheathing starts
    room.knight1->Get<HealthLogic>()->mCurrentHealth = 0;
    // The unsheathing sheet has 4 cells at one step a frame. The frame above and these three take
    // it through them, and both states must hold on each.
    for (int frame = 0; frame < 3; ++frame) {
      arena.Frame();
      EXPECT_EQ(room.Sword().mState, Knight1State::Statue) << frame;
      EXPECT_EQ(room.King().mState, KingState::Knight1) << "the defeat waits for the sword, frame " << frame;
    }
    // The loop stops on the frame in which the king leaves Knight1, so the checks below see the
    // handover itself and not what follows it.
    for (int frame = 0; frame < 4 && room.King().mState == KingState::Knight1; ++frame) arena.Frame();
  });
  EXPECT_EQ(room.Sword().mState, Knight1State::Idle);
  EXPECT_EQ(room.King().mState, KingState::Exposed);
  EXPECT_EQ(room.King().CurrentKnight(), room.knight2);
  EXPECT_FALSE(room.Sword().mAwake);
  EXPECT_EQ(printed, "unsheath knight 1 \n") << "once";
}

TEST(Knight1Logic, TheTeleportSwingLandsAboveTheFartherHeroOrTheOnlyOneAndStrikesOnce) {
  struct Case {
    bool secondHero;
    Vec2 target;
  };
  // The knight starts at x = 1200, so hero 2 at 1793 is farther than hero 1 at 1530 and is the
  // target. With hero 2 removed, hero 1 is the only choice left.
  for (const Case& c : {Case{true, Vec2(1793, 1313)}, Case{false, Vec2(1530, 1313)}}) {
    DataTree tree;
    SaveEffectArchetypes();
    EnemyArena arena;
    KnightRoom room = HeldRoom(arena);
    if (!c.secondHero) arena.RemoveHero(2);
    room.Sword().SetState(Knight1State::TeleportSwing);
    for (int frame = 0; frame < 40 && !room.Sword().mTeleported; ++frame) arena.Frame();
    ASSERT_TRUE(room.Sword().mTeleported) << c.secondHero;
    // Smaller y is higher up, and 80 is half the knight's height of 160, so its feet stand on the
    // hero's position.
    EXPECT_EQ(PositionOf(room.knight1), c.target + Vec2(0, -80)) << c.secondHero;
    EXPECT_LT(room.knight1->Get<Sprite>()->mColor.a, 1.0f) << "fading back in";
    for (int frame = 0; frame < 40 && room.Sword().mState == Knight1State::TeleportSwing; ++frame) arena.Frame();
    EXPECT_EQ(room.Sword().mState, Knight1State::Idle);
    EXPECT_EQ(room.knight1->Get<Sprite>()->mColor.a, 1.0f);
    // The count is asserted before the attack is looked up by name, because the next line needs an
    // entity to read a position from.
    ASSERT_EQ(CountInGame("Knight1SwingAttack"), 1) << c.secondHero;
    EXPECT_EQ(PositionOf(FindEntity("Knight1SwingAttack", "game")), c.target) << "at the knight's feet";
  }
}

TEST(Knight1Logic, ADashWhoseRayMeetsNothingRunsAtFullSpeedToItsEndBesideTheHero) {
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  room.Sword().SetState(Knight1State::Dash);
  for (int frame = 0; frame < 40 && !room.Sword().mDashFrozen; ++frame) arena.Frame();
  ASSERT_TRUE(room.Sword().mDashFrozen);
  // The nearer hero is player1, left of the hammer knight: the dash runs toward smaller x, from four
  // half-widths right of the hero to four half-widths left of it, facing left (positive x-scale).
  EXPECT_FALSE(room.Sword().mDashGoesRight);
  EXPECT_GT(room.knight1->Get<Transform>()->mScale.x, 0.0f);
  // Four half-widths are 4 * 60 = 240, which gives 1530 + 240 = 1770 here and 1530 - 240 = 1290
  // for the end. The height is 1313 - 80 = 1233.
  EXPECT_EQ(room.Sword().mDashStart, Vec2(1770, 1233));
  EXPECT_EQ(room.Sword().mDashEnd, Vec2(1290, 1233));

  // The first entry is the position after the frame that set mDashFrozen. That frame counts as a
  // moving one in the attack count below, which is compared with the whole size of the list.
  std::vector<float> xs{PositionOf(room.knight1).x};
  for (int frame = 0; frame < 30 && !room.Sword().mDashMoveDone; ++frame) {
    arena.Frame();
    xs.push_back(PositionOf(room.knight1).x);
  }
  ASSERT_TRUE(room.Sword().mDashMoveDone);
  ASSERT_GE(xs.size(), 10u) << "it moves rather than stopping where it appeared";
  // The last step is left out, since the end of the dash may cut it short. The path is 480 units,
  // or 12 steps of 40.
  for (size_t i = 1; i + 1 < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i - 1] - xs[i], 40.0f) << i;
  EXPECT_EQ(PositionOf(room.knight1), Vec2(1290, 1233));
  EXPECT_EQ(CountInGame("Knight1DashAttack"), static_cast<int>(xs.size())) << "one per moving frame";

  for (int frame = 0; frame < 30 && room.Sword().mState == Knight1State::Dash; ++frame) arena.Frame();
  EXPECT_EQ(room.Sword().mState, Knight1State::Idle);
}

TEST(Knight1Logic, ADashStopsAtAWallAcrossItsPath) {
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  Entity* wall = NewEntityWithTransform("Wall_Archetype", Vec2(40, 400));
  wall->AddComponent<SquareCollider>()->mStatic = true;
  // The wall is 40 wide around x = 1400 and lies at the dash's height, between its start at 1770
  // and its end at 1290. The knight comes from the right, so the face it meets is at 1420.
  arena.Add(wall, Vec2(1400, 1233));
  room.Sword().SetState(Knight1State::Dash);
  for (int frame = 0; frame < 80 && !room.Sword().mDashMoveDone; ++frame) arena.Frame();
  ASSERT_TRUE(room.Sword().mDashMoveDone);
  EXPECT_GE(PositionOf(room.knight1).x, 1420.0f - 0.01f) << "never through the wall";
  EXPECT_LT(PositionOf(room.knight1).x, 1520.0f) << "within 100 units of it";
}

TEST(Knight1Logic, AKnightWithoutItsKingStandsDefeatedWithoutHandingOver) {
  EnemyArena arena;
  Entity* knight = arena.Add(MakeTestKnight1(), Vec2(0, 0));
  Knight1Logic* logic = knight->Get<Knight1Logic>();
  logic->mAwake = true;
  logic->mUnsheathStarted = true;
  logic->SetState(Knight1State::Idle);
  // Three frames take only 3/16 s of this, so no attack roll can move the knight out of Idle and
  // blur what the defeat does.
  logic->mIdleTimer = 10.0f;
  knight->Get<HealthLogic>()->mCurrentHealth = 0;
  arena.Frames(3);
  EXPECT_TRUE(logic->mAwake);
  EXPECT_EQ(logic->mState, Knight1State::Idle);
}

TEST(Knight1Logic, ADashWithoutAHeroToAimAtStaysWhereTheKnightStands) {
  EnemyArena arena;
  KnightRoom room = HeldRoom(arena);
  arena.RemoveHero(1);
  arena.RemoveHero(2);
  room.Sword().SetState(Knight1State::Dash);
  for (int frame = 0; frame < 60 && room.Sword().mState == Knight1State::Dash; ++frame) arena.Frame();
  // The dash still plays to its end and returns to Idle, so a missing target does not leave the
  // knight stuck in the attack.
  EXPECT_EQ(room.Sword().mState, Knight1State::Idle);
  EXPECT_EQ(PositionOf(room.knight1), Vec2(1200, 560));
  EXPECT_EQ(CountInGame("Knight1DashAttack"), 0);
}
