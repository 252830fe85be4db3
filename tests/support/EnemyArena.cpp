/*
 * Steps enemy logic by hand in a "game" space that holds two bare heroes. The constructor sets
 * engine globals (DeltaTime, the random seed, CinematicLock) and the destructor empties the
 * spaces, the collider list and the event registry, so two arenas alive at once would clear each
 * other's state. Entities enter through Add; Frame then runs updates, collisions, removals and
 * contact clearing, in that order.
 */
#include "tests/support/EnemyArena.h"

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"

namespace {
const char* HeroName(int player) { return player == 1 ? "player1" : "player2"; }
}  // namespace

Entity* NewEntityWithTransform(const char* name, Vec2 size) {
  Entity* entity = new Entity();
  entity->SetName(name);
  entity->AddComponent<Transform>()->mScale = size;
  return entity;
}

Entity* NewHeroAttack(const char* name, Entity* parent) {
  Entity* attack = NewEntityWithTransform(name, Vec2(30, 30));
  attack->AddComponent<SquareCollider>()->mGhost = true;
  DamageLogic* hit = attack->AddComponent<DamageLogic>();
  hit->mDamage = 1;
  hit->mActive = true;
  hit->mCanKnockback = true;
  hit->mKnockbackPower = 500.0f;
  attack->mParent = parent;
  return attack;
}

Vec2 PositionOf(const Entity* entity) { return entity->Get<Transform>()->mPosition; }

EnemyArena::EnemyArena(float deltaTime) : mDeltaTime(deltaTime) {
  DeltaTime = deltaTime;
  SeedRand(1);
  CinematicLock = false;
  GetSpace("game")->mDrawing = false;
  for (int player = 1; player <= 2; ++player) {
    Entity* hero = NewEntityWithTransform(HeroName(player), Vec2(40, 40));
    hero->AddComponent<SquareCollider>();
    Add(hero, Vec2(player == 1 ? -1000.0f : 1000.0f, 0.0f));
  }
}

EnemyArena::~EnemyArena() {
  DestroyAllSpaces();
  ClearColliderList();
  ClearEventRegistry();
  CinematicLock = false;
}

Entity* EnemyArena::Hero(int player) const { return FindEntity(HeroName(player), "game"); }

void EnemyArena::PlaceHero(int player, Vec2 position) {
  Transform* transform = Hero(player)->Get<Transform>();
  transform->mPosition = position;
  transform->mDirty = true;
}

void EnemyArena::RemoveHero(int player) {
  // The mark alone leaves the hero in the space. The sweep that follows takes it out now instead
  // of at the end of the next Frame, so Hero(player) is null on return.
  MarkForDestroy("game", Hero(player));
  RemoveDestroyedEntities();
}

PlayerLogic& EnemyArena::ArmHero(int player, int comboStep) {
  Entity* hero = Hero(player);
  // Components are added only when absent, so a second call can change the combo step while the
  // hero keeps its current health.
  if (hero->Get<HealthLogic>() == nullptr) {
    HealthLogic* health = hero->AddComponent<HealthLogic>();
    health->mMaxHealth = 100;
    health->Initialize();
  }
  PlayerLogic* logic = hero->Get<PlayerLogic>();
  if (logic == nullptr) logic = hero->AddComponent<PlayerLogic>();
  logic->mPlayerNum = player;
  logic->mPauseTime_1 = 0.05f;
  logic->mPauseTime_2 = 0.07f;
  logic->mPauseTime_3 = 0.12f;
  logic->mComboStep = comboStep;
  logic->mLandedHitSoundName = SoundName("event:/SFX/LandedHit");
  return *logic;
}

Entity* EnemyArena::Add(Entity* entity, Vec2 position) {
  Transform* transform = entity->Get<Transform>();
  if (transform != nullptr) {
    transform->mPosition = position;
    transform->mDirty = true;
  }
  // The position is written first, because a component may record where it stands while it
  // initialises.
  entity->InitializeComponents();
  AddToSpace("game", entity);
  return entity;
}

void EnemyArena::Frame() {
  for (size_t i = 0; i < GetSpaceRegistry().Spaces().size(); ++i) GetSpaceRegistry().Spaces()[i]->Update();
  UpdatePhysics();
  RemoveDestroyedEntities();
  ClearContactLists("game");
}

void EnemyArena::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void EnemyArena::FrameOf(float seconds) {
  // UpdatePhysics and the space updates read the global, so it changes for this one frame only.
  DeltaTime = seconds;
  Frame();
  DeltaTime = mDeltaTime;
}
