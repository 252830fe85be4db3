// The hero controller driven as a player drives it: keys and virtual controllers in the temple's
// first room (tests/support/GameWorld.h).
#include "game/heroes/PlayerLogic.h"

#include <gtest/gtest.h>

#include <set>

#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/ChainLogic.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"

namespace {
constexpr int kLeftShoulder = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;

void Place(Entity* entity, Vec2 position) {
  Transform* transform = entity->Get<Transform>();
  transform->mPosition = position;
  transform->mDirty = true;
}

// A static box in "game" (a wall the dash's ray could not have seen).
Entity* AddBlock(Vec2 position, Vec2 size) {
  Entity* block = new Entity();
  block->SetName("TestBlock");
  Transform* transform = block->AddComponent<Transform>();
  transform->mPosition = position;
  transform->mScale = size;
  block->AddComponent<SquareCollider>()->mStatic = true;
  AddToSpace("game", block);
  return block;
}

// An enemy as the heroes see one: something with an EnemyLogic, hurting by contact, with hit points
// of its own.
Entity* AddEnemy(Vec2 position, int damage, float power) {
  Entity* enemy = new Entity();
  enemy->SetName("TestEnemy");
  Transform* transform = enemy->AddComponent<Transform>();
  transform->mPosition = position;
  transform->mScale = Vec2(40, 40);
  enemy->AddComponent<SquareCollider>();
  enemy->AddComponent<EnemyLogic>();
  DamageLogic* touch = enemy->AddComponent<DamageLogic>();
  touch->mDamage = damage;
  touch->mActive = true;
  touch->mDamageOnCollide = true;
  touch->mKnockbackPower = power;
  enemy->AddComponent<HealthLogic>()->mMaxHealth = 5;
  enemy->InitializeComponents();
  AddToSpace("game", enemy);
  return enemy;
}

}  // namespace

TEST(PlayerLogic, TheStickWalksAndTurnsTheHeroAndExactDiagonalsFaceUp) {
  GameWorld world;
  world.WaitForRelease();
  VirtualPad& pad = world.Pad(1);
  struct Case {
    Sint16 x, y;
    int facing;
    int scaleSign;  // 0: as it was
  };
  const Case cases[] = {
      {32767, 0, PlayerState::Right, 1},   {0, 32767, PlayerState::Down, 0},   {-32767, 0, PlayerState::Left, -1},
      {0, -32767, PlayerState::Up, 0},     {20000, 20000, PlayerState::Up, 0}, {-20000, 20000, PlayerState::Up, 0},
      {20000, -20000, PlayerState::Up, 0}, {-20000, -20000, PlayerState::Up, 0}, {30000, 12000, PlayerState::Right, 1},
      {12000, 30000, PlayerState::Down, 0}, {-30000, -29000, PlayerState::Left, -1},
  };
  for (const Case& c : cases) {
    const Vec2 before = world.Position(1);
    const float scaleBefore = world.Hero(1)->Get<Transform>()->mScale.x;
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
    world.Frame();
    const PlayerLogic& hero = world.Logic(1);
    EXPECT_EQ(hero.mState.facing, c.facing) << c.x << ", " << c.y;
    EXPECT_EQ(hero.mState.state, PlayerState::Walk) << c.x << ", " << c.y;
    const float scale = world.Hero(1)->Get<Transform>()->mScale.x;
    if (c.scaleSign == 0) EXPECT_EQ(scale, scaleBefore) << c.x << ", " << c.y;
    else EXPECT_GT(scale * c.scaleSign, 0.0f) << c.x << ", " << c.y;
    // One frame of 0.05 s at 220 units a second along the stick.
    const Vec2 moved = world.Position(1) - before;
    EXPECT_NEAR(moved.x * moved.x + moved.y * moved.y, 11.0f * 11.0f, 0.1f) << c.x << ", " << c.y;
  }
  // A centred stick stands hero 1 still; while frozen, a pushed stick is ignored.
  pad.Reset();
  world.Frame();
  EXPECT_EQ(world.Logic(1).mState.state, PlayerState::Idle);
  SetPlayer1Frozen(true);
  const Vec2 frozenAt = world.Position(1);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  world.Frame();
  EXPECT_EQ(world.Position(1), frozenAt);
}

TEST(PlayerLogic, ADashNeedsADirectionAndStopsAtAWallWithTheHerosEdge) {
  GameWorld world;
  world.WaitForRelease();
  VirtualPad& pad = world.Pad(1);
  // Standing still, the shoulder button is refused.
  pad.SetButton(kLeftShoulder, true);
  world.Frame();
  pad.SetButton(kLeftShoulder, false);
  EXPECT_NE(world.Logic(1).mState.state, PlayerState::Dash);

  // 180 units to the right would end inside the east wall, whose face is at x 360.
  Place(world.Hero(1), Vec2(250, 60));
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  world.Frame();
  pad.SetButton(kLeftShoulder, true);
  world.Frame();
  ASSERT_EQ(world.Logic(1).mState.state, PlayerState::Dash);
  const float halfWidth = world.Hero(1)->Get<SquareCollider>()->mWidth * 0.5f;
  EXPECT_NEAR(world.Logic(1).mDashTarget.x, 360.0f - halfWidth, 0.5f);
  int frames = 0;
  while (world.Logic(1).mState.state == PlayerState::Dash && frames < 10) {
    world.Frame();
    ++frames;
  }
  EXPECT_LT(frames, 10) << "the dash ended";
  EXPECT_NEAR(world.Position(1).x, 360.0f - halfWidth, 1.0f) << "the hero's edge at the wall";
}

TEST(PlayerLogic, ADashEndsOnItsTargetThroughALongFrameAndEndsWhenHeldBack) {
  GameWorld world;
  world.WaitForRelease();
  VirtualPad& pad = world.Pad(1);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Place(world.Hero(1), Vec2(-200, 60));
  Place(world.Hero(2), Vec2(0, -100));  // out of the way: a dash stops at the partner too
  world.Frame();
  pad.SetButton(kLeftShoulder, true);
  world.Frame();  // the stick walks the hero one step, then the button starts the dash
  pad.SetButton(kLeftShoulder, false);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  ASSERT_EQ(world.Logic(1).mState.state, PlayerState::Dash);
  const Vec2 target = world.Logic(1).mDashTarget;
  EXPECT_NEAR(target.x - world.Position(1).x, 180.0f - 45.0f, 0.5f) << "one frame of the dash so far";
  // One frame long enough to travel twice the dash: the hero stops on the target, and the dash ends.
  world.FrameOf(400);
  world.Frame();
  EXPECT_NE(world.Logic(1).mState.state, PlayerState::Dash);
  EXPECT_NEAR(world.Position(1).x, target.x, 0.5f);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  world.Frame();

  // A dash held back by a box that appeared after it started ends after its expected time.
  const float second = world.Position(1).x;
  pad.SetButton(kLeftShoulder, true);
  world.Frame();
  ASSERT_EQ(world.Logic(1).mState.state, PlayerState::Dash);
  AddBlock(Vec2(second + 150.0f, 60), Vec2(100, 300));  // its face 100 units on, short of the target
  int frames = 0;
  while (world.Logic(1).mState.state == PlayerState::Dash && frames < 20) {
    world.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 8) << "about 180 / 900 s and a little more";
  EXPECT_LT(world.Position(1).x, second + 100.0f) << "the box held the hero back";
}

TEST(PlayerLogic, AnAttackDuringADashWaitsForItsEnd) {
  GameWorld world;
  world.WaitForRelease();
  VirtualPad& pad = world.Pad(1);
  Place(world.Hero(1), Vec2(-250, 60));
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  world.Frame();
  pad.SetButton(kLeftShoulder, true);
  world.Frame();
  ASSERT_EQ(world.Logic(1).mState.state, PlayerState::Dash);
  world.Press('f');
  world.Frame();
  world.Release('f');
  EXPECT_TRUE(world.NewlySpawned("pAttack").empty()) << "no strike while dashing";
  EXPECT_EQ(world.Logic(1).mPrevState.state, PlayerState::Attack) << "queued";
  int frames = 0;
  while (world.Logic(1).mState.state == PlayerState::Dash && frames < 10) {
    world.Frame();
    ++frames;
  }
  const std::vector<Entity*> strikes = world.NewlySpawned("pAttack");
  ASSERT_EQ(strikes.size(), 1u) << "the queued strike, once the dash ended";
  EXPECT_EQ(strikes[0]->mParent, world.Hero(1));
  EXPECT_EQ(world.Logic(1).mComboStep, 1);
}

TEST(PlayerLogic, HeldAttackKeyStrikesThreeTimesThenWaitsOutTheComboWindow) {
  GameWorld world;
  world.WaitForRelease();
  struct StrikeSeen {
    int frame;
    float knockback;
    Vec2 offset;  // from the hero
  };
  std::vector<StrikeSeen> strikes;
  world.Press('f');
  // Frames of 0.125 s: the 0.25 s cooldown is two of them exactly.
  for (int frame = 0; frame < 16 && strikes.size() < 4; ++frame) {
    world.FrameOf(125);
    for (Entity* strike : world.NewlySpawned("pAttack")) {
      EXPECT_TRUE(strike->Get<SquareCollider>()->mGhost);
      EXPECT_EQ(strike->mParent, world.Hero(1));
      strikes.push_back({frame, strike->Get<DamageLogic>()->mKnockbackPower,
                         strike->Get<Transform>()->mPosition - world.Position(1)});
    }
  }
  world.Release('f');
  ASSERT_EQ(strikes.size(), 4u);
  const float knockbacks[4] = {500, 800, 1100, 500};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(strikes[i].knockback, knockbacks[i]) << "strike " << i;
    // Facing right, the box sits in front of the feet: W/2 + w/4 = 15 + 14.
    EXPECT_NEAR(strikes[i].offset.x, 29.0f, 0.5f) << "strike " << i;
  }
  EXPECT_EQ(strikes[1].frame - strikes[0].frame, 2) << "the cooldown";
  EXPECT_EQ(strikes[2].frame - strikes[1].frame, 2);
  // After the third strike the combo waits out its 0.6 s window (five frames) before it starts over.
  EXPECT_EQ(strikes[3].frame - strikes[2].frame, 5);
}

TEST(PlayerLogic, EnemyContactHurtsTheHeroWithHitStopAndTouchingThePartnerMendsTheTether) {
  GameWorld world;
  world.WaitForRelease();
  // One strike, so the hero's pause time is its first step's.
  world.HoldKey('f', 1);
  ASSERT_EQ(world.Logic(1).mComboStep, 1);
  const float pause = world.Logic(1).mPauseTime_1;
  ASSERT_GT(pause, 0.0f);
  const Vec2 at = world.Position(1);
  Entity* enemy = AddEnemy(at + Vec2(24, 14), 10, 400.0f);
  world.Frame();
  HealthLogic* health = world.Hero(1)->Get<HealthLogic>();
  EXPECT_EQ(health->mCurrentHealth, 90);
  EXPECT_TRUE(health->mHitStopActive);
  EXPECT_TRUE(health->mFlinching);
  EXPECT_EQ(world.Hero(1)->Get<Sprite>()->mColor, Color(1, 0, 0, 1)) << "tinted red";
  HealthLogic* enemyHealth = enemy->Get<HealthLogic>();
  EXPECT_TRUE(enemyHealth->mHitStopActive);
  EXPECT_FLOAT_EQ(enemyHealth->mHitStopTimer, pause);
  EXPECT_EQ(world.NewlySpawned("HitSparks").size(), 1u);
  // A second touch in the same hit-stop and flinch is refused; the slide pushes the hero away.
  MarkForDestroy("game", enemy);
  world.Frames(4);
  EXPECT_EQ(health->mCurrentHealth, 90);
  EXPECT_LT(world.Position(1).x, at.x - 5.0f) << "knocked back, away from the enemy";

  // Touching the partner mends a broken tether.
  ChainLogic* tether = FindEntity("Chain", "game")->Get<ChainLogic>();
  tether->mIsBroken = true;
  Place(world.Hero(2), world.Position(1) + Vec2(5, 0));  // close enough while hero 1 still slides
  world.Frame();
  EXPECT_FALSE(tether->mIsBroken);
}

TEST(PlayerLogic, BothHeroesDieTogetherFromTheSharedBarAndLoseIsRequestedOnce) {
  GameWorld world;
  world.WaitForRelease();
  Entity* bar = FindEntity("PlayerHealth", "ui");
  ASSERT_NE(bar, nullptr);
  bar->Get<Transform>()->mScale.x = 10.0f;
  world.Frame();
  for (int player = 1; player <= 2; ++player) {
    EXPECT_TRUE(world.Logic(player).mIsDying) << player;
    EXPECT_TRUE(world.Hero(player)->Get<HealthLogic>()->mInvincible) << player;
  }
  EXPECT_TRUE(Player1Frozen && Player2Frozen && CinematicLock);
  EXPECT_EQ(world.Logic(2).mLoadedCount, 0) << "hero 2 emptied its orbs";
  world.Frame();
  EXPECT_EQ(FindEntity("Chain", "game")->Get<ChainLogic>()->mBaseBreakingDist, 0.0f) << "the tether snaps";

  // The sprites fade out over a second; then "lose" is asked for, once: the fade to black runs on.
  float lastFade = 0.0f;
  bool fadingOut = false;
  for (int frame = 0; frame < 16 && CurrentLevel->mName == "temple_1"; ++frame) {
    world.FrameOf(200);
    if (CurrentLevel->mName != "temple_1") break;
    const float* fade = SpriteAlpha(FindEntity("Fade", "ui"));
    if (FadeOutActive) {
      if (fadingOut) EXPECT_GT(*fade, lastFade) << "a second request would start the fade again";
      fadingOut = true;
      lastFade = *fade;
      EXPECT_EQ(PendingLevelName, "lose");
    }
  }
  EXPECT_TRUE(fadingOut);
  EXPECT_EQ(CurrentLevel->mName, "lose");
  EXPECT_EQ(LastLevelName, "temple_1");
}
