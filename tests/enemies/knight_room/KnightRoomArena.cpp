/*
 * Builds the king and both knights in code, puts them and the heroes at fixed places in an arena,
 * and saves the small archetypes that their attacks need. MakeBoss lays down the parts the three
 * share, and each maker then adds its own logic and numbers. The tests' expected positions, frame
 * counts and damage follow from these numbers, so a change here has to be carried into them. The
 * archetype savers write to the current data tree, so a test creates its DataTree first.
 */
#include "tests/enemies/knight_room/KnightRoomArena.h"

#include "enemies/common/EnemyLogic.h"
#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/Knight1Logic.h"
#include "enemies/knight_room/FallingHammerLogic.h"
#include "enemies/knight_room/Knight2Logic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"

#include <gtest/gtest.h>

Animation TestSheet(const std::string& name, int frames) {
  Animation sheet;
  sheet.mName = name;
  sheet.mXFrames = frames;
  sheet.mYFrames = 1;
  // The end is the cell count, one past the last cell index, and is kept as a float.
  sheet.mEndFrame = static_cast<float>(frames);
  sheet.mAnimSpeed = 0.05f;  // below the arena's frame: one step a frame
  return sheet;
}

namespace {
Entity* MakeBoss(const char* name, Vec2 size, Vec2 box, int health) {
  Entity* boss = NewEntityWithTransform(name, size);
  boss->AddComponent<Sprite>();
  // The box is given apart from the drawn size, so the collider must not take its dimensions from
  // the Transform. Knight1, for example, is 120 x 160 with a box of 60 x 100.
  boss->AddComponent<SquareCollider>()->mUseTransformDimentions = false;
  boss->Get<SquareCollider>()->mWidth = box.x;
  boss->Get<SquareCollider>()->mHeight = box.y;
  boss->AddComponent<EventHandler>();
  boss->AddComponent<EnemyLogic>();
  boss->AddComponent<HealthLogic>()->mMaxHealth = health;
  return boss;
}
}  // namespace

Entity* MakeTestKnight1() {
  Entity* knight = MakeBoss("Knight1", Vec2(120, 160), Vec2(60, 100), 5);
  Knight1Logic* logic = knight->AddComponent<Knight1Logic>();
  logic->mIdleAnim = TestSheet("K1Idle", 4);
  logic->mIdleAnim.mContinuous = true;
  logic->mStatueAnim = TestSheet("K1Statue", 4);
  logic->mSwingAnim = TestSheet("K1Swing", 20);
  logic->mDashAnim = TestSheet("K1Dash", 12);
  logic->mSwingAttackFrameStart = 15;
  logic->mTeleportFreezeFrame = 9;
  logic->mSwingSoundFrameStart = 11;
  // The times here are whole numbers of arena frames: 0.25 s is four and 0.125 s is two.
  logic->mChargeSwingTime = 0.25f;
  logic->mReactTime = 0.125f;
  logic->mDashFreezeFrame = 6;
  logic->mDashAnticipateFrame = 3;
  logic->mDashAnticipateTime = 0.125f;
  // This is counted in half-widths of the knight, so 4 * 60 = 240 units to each side of the hero.
  logic->mRelativeTeleportDist = 4.0f;
  // This is in units per frame, unlike the king's speeds, which are per second.
  logic->mDashSpeed = 40.0f;
  logic->mTeleportInTime = 0.125f;
  logic->mTeleportOutTime = 0.125f;
  return knight;
}

Entity* MakeTestKnight2() {
  Entity* knight = MakeBoss("Knight2", Vec2(140, 180), Vec2(80, 120), 5);
  Knight2Logic* logic = knight->AddComponent<Knight2Logic>();
  logic->mIdleAnim = TestSheet("K2Idle", 4);
  logic->mIdleAnim.mContinuous = true;
  logic->mStatueAnim = TestSheet("K2Statue", 4);
  logic->mSmashAnim = TestSheet("K2Smash", 16);
  logic->mTossAnim = TestSheet("K2Toss", 30);
  logic->mSmashChargeTime = 0.125f;
  logic->mConeDistance = 600.0f;
  logic->mConeDamage = 7;
  logic->mConeKnockbackPower = 300;
  logic->mHammerHeightFromSC = 0.5f;
  logic->mHammerWidthFromSC = 0.0f;
  logic->mRotSpeed = 4.0f;
  logic->mTeleportInTime = 0.125f;
  logic->mTeleportOutTime = 0.125f;
  return knight;
}

Entity* MakeTestKing() {
  Entity* king = MakeBoss("King", Vec2(80, 120), Vec2(60, 100), 3);
  KingLogic* logic = king->AddComponent<KingLogic>();
  logic->mTravelSpeed = 800.0f;
  logic->mKnightIntroSpeed = 400.0f;
  logic->mCamWeight = 2.0f;
  logic->mCamZoom = 0.8f;
  logic->mCamIntroZoom = 0.6f;
  return king;
}

// The three accessors dereference what they find, so they may be used only once PlaceKnightRoom
// has filled the room.
KingLogic& KnightRoom::King() const { return *king->Get<KingLogic>(); }
Knight1Logic& KnightRoom::Sword() const { return *knight1->Get<Knight1Logic>(); }
Knight2Logic& KnightRoom::Hammer() const { return *knight2->Get<Knight2Logic>(); }

KnightRoom PlaceKnightRoom(EnemyArena& arena) {
  KnightRoom room;
  room.knight1 = arena.Add(MakeTestKnight1(), Vec2(1200, 560));
  room.knight2 = arena.Add(MakeTestKnight2(), Vec2(2400, 452));
  // The king goes in after both knights, so they are already in the arena when it is added.
  room.king = arena.Add(MakeTestKing(), Vec2(1650, 700));
  arena.PlaceHero(1, Vec2(1530, 1313));
  arena.PlaceHero(2, Vec2(1793, 1313));
  return room;
}

bool RunIntro(EnemyArena& arena, const KnightRoom& room, int limit) {
  // The state is looked at before each frame, so a room whose intro is over runs none. The return
  // line looks again, so an intro that ends on the last allowed frame still counts as ended.
  for (int i = 0; i < limit && room.King().mState == KingState::Intro; ++i) arena.Frame();
  return room.King().mState != KingState::Intro;
}

Entity* AddCameraEntity() {
  Entity* game = new Entity();
  game->SetName("gameEntity");
  game->AddComponent<Camera>();
  game->AddComponent<GameLogic>();
  AddToSpace("game", game);
  return game;
}

int CountInGame(const std::string& name) {
  int count = 0;
  for (Entity* entity : GetSpace("game")->mEntities)
    if (entity->mName == name && !entity->mDestroy) ++count;
  return count;
}

void SaveTestArchetype(Entity* entity) {
  EXPECT_TRUE(entity->SaveArchetype()) << entity->mName;
  // The entity is gone after this, so callers must not keep their pointer. What remains is the
  // saved archetype.
  delete entity;
}

void SaveHammerArchetypes() {
  Entity* hammer = NewEntityWithTransform("Knight2HammerTossAttack", Vec2(60, 60));
  hammer->AddComponent<SquareCollider>()->mGhost = true;
  FallingHammerLogic* fall = hammer->AddComponent<FallingHammerLogic>();
  fall->mFallSpeed = 800.0f;
  fall->mRelativeStartHeight = 2.0f;
  fall->mHammerDamage = 9;
  fall->mHammerKnockback = 200;
  // The heroes stand 131.5 units from their midpoint, so this radius reaches both of them.
  fall->mAOESize = 150.0f;
  fall->mTravelSpeed = 60.0f;
  SaveTestArchetype(hammer);
  Entity* shadow = NewEntityWithTransform("HammerShadow", Vec2(80, 30));
  shadow->AddComponent<SquareCollider>()->mGhost = true;
  SaveTestArchetype(shadow);
}

void SaveEffectArchetypes() {
  for (const char* name : {"Knight1_Trail", "Knight2_Trail", "Knight1SwingAttack", "Knight1DashAttack",
                           "Knight2ConeParticle", "Knight2AOEParticle"})
    SaveTestArchetype(NewEntityWithTransform(name, Vec2(20, 20)));
}
