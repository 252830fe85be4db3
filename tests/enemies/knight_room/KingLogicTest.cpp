// The king of the knight boss room: the intro march, waking only the current knight, hovering over
// the fighting one, the camera, the defeat, and waiting while a knight is missing.
#include "enemies/knight_room/KingLogic.h"

#include <gtest/gtest.h>

#include "enemies/knight_room/Knight1Logic.h"
#include "enemies/knight_room/Knight2Logic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tests/enemies/knight_room/KnightRoomArena.h"

namespace {
float Alpha(const Entity* entity) { return entity->Get<Sprite>()->mColor.a; }
bool Ghost(const Entity* entity) { return entity->Get<SquareCollider>()->mGhost; }
bool Invincible(const Entity* entity) { return entity->Get<HealthLogic>()->mInvincible; }
}  // namespace

TEST(KingLogic, TheIntroFreezesTheHeroesMarchesBothKnightsOntoTheirOwnWaypointsAndReleasesThem) {
  EnemyArena arena;
  KnightRoom room = PlaceKnightRoom(arena);
  Player1Frozen = Player2Frozen = false;
  EXPECT_EQ(room.knight1->mParent, room.king);
  EXPECT_EQ(room.knight2->mParent, room.king);

  // The pause before the march: frozen heroes, statues standing.
  arena.Frames(23);  // 1.4375 s
  EXPECT_TRUE(Player1Frozen && Player2Frozen);
  EXPECT_EQ(PositionOf(room.knight1), Vec2(1200, 560));
  EXPECT_EQ(PositionOf(room.knight2), Vec2(2400, 452));
  EXPECT_EQ(CountInGame("Knight1_Trail"), 0);

  // Along the march the heroes are frozen on every frame, even when something lets them go.
  int frames = 0;
  while (room.King().mState == KingState::Intro && frames < 400) {
    Player1Frozen = Player2Frozen = false;
    arena.Frame();
    ++frames;
    if (room.King().mState == KingState::Intro) ASSERT_TRUE(Player1Frozen && Player2Frozen) << frames;
  }
  ASSERT_EQ(room.King().mState, KingState::Exposed);
  // Each knight ends on its own last waypoint exactly: the hammer knight neither stops short when the
  // sword knight's leg ends nor steps back and forth across its own point.
  EXPECT_EQ(PositionOf(room.knight1), Vec2(1385, 1030));
  EXPECT_EQ(PositionOf(room.knight2), Vec2(1800, 925));
  EXPECT_GT(CountInGame("Knight1_Trail"), 0);
  EXPECT_GT(CountInGame("Knight2_Trail"), 0);
  // The release is a direct write; the king stands exposed and both knights sleep.
  EXPECT_FALSE(Player1Frozen || Player2Frozen);
  EXPECT_EQ(Alpha(room.king), 1.0f);
  EXPECT_FALSE(Invincible(room.king));
  EXPECT_FALSE(room.Sword().mAwake || room.Hammer().mAwake);
  EXPECT_TRUE(Invincible(room.knight1) && Invincible(room.knight2));
}

TEST(KingLogic, TheHammerKnightHoldsStillOnItsWaypointWhileTheSwordKnightFinishesTheLeg) {
  EnemyArena arena;
  KnightRoom room = PlaceKnightRoom(arena);
  // The hammer knight starts on its first waypoint: it has nothing to walk in the first leg.
  Transform* start = room.knight2->Get<Transform>();
  start->mPosition = Vec2(2190, 452);
  arena.Frames(25);
  int trailsBefore = CountInGame("Knight2_Trail");
  for (int i = 0; i < 5; ++i) {
    arena.Frame();
    EXPECT_EQ(PositionOf(room.knight2), Vec2(2190, 452)) << i;
  }
  EXPECT_EQ(CountInGame("Knight2_Trail"), trailsBefore) << "no trail while it stands";
  EXPECT_GT(CountInGame("Knight1_Trail"), 0);
}

TEST(KingLogic, OnlyTheCurrentKnightWakesAndTheHiddenKingHoversOverIt) {
  EnemyArena arena;
  KnightRoom room = PlaceKnightRoom(arena);
  ASSERT_TRUE(RunIntro(arena, room));

  // Touching the hammer knight while the sword knight is the current one does nothing.
  Transform* king = room.king->Get<Transform>();
  king->mPosition = PositionOf(room.knight2);
  king->mDirty = true;
  room.King().mTravelSpeed = 0.0f;
  arena.Frames(2);
  EXPECT_EQ(room.King().mState, KingState::Exposed);
  EXPECT_FALSE(room.Hammer().mAwake);
  EXPECT_TRUE(Ghost(room.knight1) && Ghost(room.knight2)) << "the statues let the king through";

  // Walking on, it reaches the sword knight's ghost box and wakes it.
  room.King().mTravelSpeed = 800.0f;
  for (int i = 0; i < 60 && room.King().mState == KingState::Exposed; ++i) arena.Frame();
  ASSERT_EQ(room.King().mState, KingState::Knight1);
  EXPECT_TRUE(room.Sword().mAwake);
  EXPECT_FALSE(room.Hammer().mAwake);
  EXPECT_FALSE(Invincible(room.knight1));
  EXPECT_TRUE(room.knight1->Get<Sprite>()->mIsGlowing);
  EXPECT_EQ(room.knight1->Get<HealthLogic>()->mCurrentHealth, 5);
  arena.Frame();
  EXPECT_EQ(Alpha(room.king), 0.0f);
  EXPECT_TRUE(Invincible(room.king) && Ghost(room.king));
  EXPECT_FALSE(Ghost(room.knight1)) << "the fighting knight can be hit";
  EXPECT_EQ(PositionOf(room.king), PositionOf(room.knight1) + Vec2(0, -KingLogic::kHoverHeight));
}

TEST(KingLogic, ADefeatedKnightExposesTheKingWhichHeadsForTheOtherAndTheZoomFollows) {
  EnemyArena arena;
  Entity* game = AddCameraEntity();
  KnightRoom room = PlaceKnightRoom(arena);
  Camera* camera = game->Get<Camera>();
  GameLogic* flow = game->Get<GameLogic>();
  arena.Frame();
  EXPECT_FLOAT_EQ(camera->mTargetZoom, 0.6f) << "the intro's zoom";
  EXPECT_EQ(flow->mCamFocusName, "King");
  ASSERT_TRUE(RunIntro(arena, room));
  room.King().SetState(KingState::Knight1);
  arena.Frame();
  EXPECT_FLOAT_EQ(camera->mTargetZoom, 0.8f);
  EXPECT_EQ(flow->mCamFocusName, "Knight1");
  EXPECT_FLOAT_EQ(flow->mCamFocusWeight, 2.0f);

  // The sword knight falls (its sword already out): the king is exposed and goes for the hammer
  // knight.
  room.Sword().mState = Knight1State::Idle;
  room.Sword().mIdleTimer = 10.0f;
  room.knight1->Get<HealthLogic>()->mCurrentHealth = 0;
  arena.Frame();
  EXPECT_EQ(room.King().mState, KingState::Exposed);
  EXPECT_EQ(room.King().CurrentKnight(), room.knight2);
  EXPECT_FALSE(room.Sword().mAwake);
  for (int i = 0; i < 60 && room.King().mState == KingState::Exposed; ++i) arena.Frame();
  ASSERT_EQ(room.King().mState, KingState::Knight2);
  EXPECT_TRUE(room.Hammer().mAwake);
  arena.Frame();
  EXPECT_FLOAT_EQ(camera->mTargetZoom, 0.7f) << "a little farther out while the hammer knight fights";
  EXPECT_EQ(flow->mCamFocusName, "Knight2");
}

TEST(KingLogic, TheFallenKingPutsBothKnightsToSleepAsStoneEveryFrame) {
  EnemyArena arena;
  KnightRoom room = PlaceKnightRoom(arena);
  ASSERT_TRUE(RunIntro(arena, room));
  room.King().SetState(KingState::Knight2);
  KingDefeatedFlag = false;
  room.king->Get<HealthLogic>()->mCurrentHealth = 0;
  for (int frame = 0; frame < 3; ++frame) {
    room.Hammer().mAwake = true;  // whatever wakes it, the fallen king keeps it asleep
    arena.Frame();
    EXPECT_TRUE(KingDefeatedFlag);
    EXPECT_FALSE(room.Hammer().mAwake);
    for (Entity* knight : {room.knight1, room.knight2}) {
      const Color tint = knight->Get<Sprite>()->mColor;
      EXPECT_FLOAT_EQ(tint.r, 115.0f / 255.0f);
      EXPECT_FLOAT_EQ(tint.g, 84.0f / 255.0f);
      EXPECT_FLOAT_EQ(tint.b, 111.0f / 255.0f);
    }
    EXPECT_EQ(Alpha(room.king), 0.0f);
    EXPECT_EQ(room.King().mTravelSpeed, 0.0f);
  }
  KingDefeatedFlag = false;
}

TEST(KingLogic, AMissingKnightLeavesTheKingWaitingUntilAKnightOfThatNameComesBack) {
  EnemyArena arena;
  KnightRoom room = PlaceKnightRoom(arena);
  MarkForDestroy("game", room.knight2);
  arena.Frames(40);  // past the intro's pause
  EXPECT_EQ(room.King().mState, KingState::Intro);
  EXPECT_EQ(room.King().mIntroDelay, 1.5f) << "nothing at all runs";
  EXPECT_EQ(PositionOf(room.knight1), Vec2(1200, 560));

  // A new hammer knight: the king takes it as its own and the intro runs.
  room.knight2 = arena.Add(MakeTestKnight2(), Vec2(2400, 452));
  ASSERT_TRUE(RunIntro(arena, room));
  EXPECT_EQ(room.knight2->mParent, room.king);
  EXPECT_EQ(room.Hammer().mKingId, room.king->mId);
  EXPECT_EQ(PositionOf(room.knight2), Vec2(1800, 925));
}
