// A door opening in the temple as the heroes see it: a hero's blow on the entry hall's switch holds
// everything for three seconds (the camera drawn to the gate, the heroes frozen and unhurt, the
// enemies still), then lets go; the gate's portcullis has risen and the heroes walk through. The
// gates and switches pair up by their order in the level, counted from 0 at every load.
#include <gtest/gtest.h>

#include <string>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/Door.h"
#include "game/world/Switch.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/GameWorld.h"

namespace {
// Puts the game camera on that point at once (it follows the heroes only once they move).
void LookAt(Vec2 point) {
  Entity* game = FindEntity("gameEntity", "game");
  Transform* view = game->Get<Transform>();
  view->mPosition = point;
  view->mDirty = true;
  game->Get<Camera>()->mFollowTarget = point;
}

Entity* FirstDoor() {
  for (Entity* entity : GetSpace("game")->mEntities)
    if (entity->Get<Door>() != nullptr) return entity;
  return nullptr;
}

// The numbers of the level's switches and of its doors, in level order.
std::string Numbering() {
  std::string switches = "switches", doors = " doors";
  for (Entity* entity : GetSpace("game")->mEntities) {
    if (const Switch* lever = entity->Get<Switch>()) switches += " " + std::to_string(lever->mSwitchID);
    if (const Door* door = entity->Get<Door>()) doors += " " + std::to_string(door->mDoorID);
  }
  return switches + doors;
}
}  // namespace

TEST(DoorHold, TheEntryHallsSwitchOpensItsGateWithAThreeSecondHoldThenTheHeroesWalkThrough) {
  GameWorld world("temple_1", 100);
  world.Frame();
  EXPECT_EQ(Numbering(), "switches 0 1 doors 0 1") << "the k-th gate pairs with the k-th switch";
  // A restart of the room numbers them from 0 again.
  RequestedGameState = GameState::ChangeLevel;
  world.Frames(2);
  EXPECT_EQ(Numbering(), "switches 0 1 doors 0 1");
  world.WaitForRelease();
  Entity* lever = FindEntity("Switch", "game");
  Entity* door = FirstDoor();
  ASSERT_NE(lever, nullptr);
  ASSERT_NE(door, nullptr);
  world.Frame();
  EXPECT_EQ(lever->Get<Switch>()->mSwitchID, 0) << "the level's first switch";
  EXPECT_EQ(door->Get<Door>()->mDoorID, 0) << "and its first gate";
  const Vec2 gate = PositionOf(door);

  // Closed, the gate shows its portcullis: a bronze bar across its middle.
  LookAt(gate);
  world.Frame();
  const Pixel closed = world.AtWorld(world.Picture(), gate);
  EXPECT_GT(closed.r, closed.b + 40) << closed;
  EXPECT_EQ(door->Get<Sprite>()->GetAnimData().mCurrentFrame, 0);

  // Hero 1's sword strikes the switch.
  Entity* blow = NewHeroAttack("pAttack", world.Hero(1));
  Transform* at = blow->Get<Transform>();
  at->mPosition = PositionOf(lever);
  at->mDirty = true;
  blow->InitializeComponents();
  AddToSpace("game", blow);
  world.Frame();
  Door* opening = door->Get<Door>();
  ASSERT_TRUE(opening->mOpened);
  EXPECT_TRUE(opening->mOpening);
  GameLogic* flow = FindEntity("gameEntity", "game")->Get<GameLogic>();
  EXPECT_EQ(flow->mCamFocusEntity, door->mId);
  EXPECT_EQ(flow->mCamFocusWeight, 30.0f);
  HealthLogic* health1 = world.Hero(1)->Get<HealthLogic>();
  HealthLogic* health2 = world.Hero(2)->Get<HealthLogic>();
  const int before = health1->mCurrentHealth;
  // Two seconds on, everything still holds: the heroes neither move nor take harm.
  for (int i = 0; i < 2; ++i) {
    world.FrameOf(1000);
    EXPECT_TRUE(Player1Frozen && Player2Frozen);
    EXPECT_TRUE(CinematicLock) << "enemies stand still";
    EXPECT_TRUE(health1->mInvincible && health2->mInvincible);
    health1->TakeDamage(10, false, 0.0f, nullptr, 0.0f);
    EXPECT_EQ(health1->mCurrentHealth, before);
  }
  const Vec2 frozenAt = world.Position(1);
  world.HoldKey('w', 2);
  EXPECT_EQ(world.Position(1), frozenAt);
  // At three seconds everything lets go together; the camera's pull ends at weight 0, not 1.
  world.FrameOf(1000);
  EXPECT_FALSE(opening->mOpening);
  EXPECT_FALSE(Player1Frozen || Player2Frozen || CinematicLock);
  EXPECT_FALSE(health1->mInvincible || health2->mInvincible);
  EXPECT_EQ(flow->mCamFocusEntity, GameLogic::kNoEntity);
  EXPECT_EQ(flow->mCamFocusWeight, 0.0f);

  // Once its opening has played (a step a frame), the portcullis has risen: the sandstone floor
  // shows where its bar was.
  world.Frames(8);
  EXPECT_NEAR(door->Get<Sprite>()->mUVCoords.x, 5.0f / 6.0f, 1e-4f) << "held on its last frame";
  LookAt(gate);
  world.Frame();
  const Screenshot shot = world.Picture();
  ASSERT_FALSE(SaveScreenshot(shot, "temple_gate_open.png").empty());
  const Pixel open = world.AtWorld(shot, gate);
  EXPECT_GT(open.r + open.g + open.b, closed.r + closed.g + closed.b + 30) << open << " after " << closed;
  EXPECT_TRUE(door->Get<SquareCollider>()->mGhost);

  // Hero 1 walks up through the gate into the hall beyond.
  Transform* hero = world.Hero(1)->Get<Transform>();
  hero->mPosition = gate + Vec2(0, 90);
  hero->mDirty = true;
  world.HoldKey('w', 10);
  EXPECT_LT(world.Position(1).y, gate.y - 64.0f) << "past the gate";
}
