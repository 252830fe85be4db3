#include "tests/support/EnemyArena.h"

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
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
  MarkForDestroy("game", Hero(player));
  RemoveDestroyedEntities();
}

Entity* EnemyArena::Add(Entity* entity, Vec2 position) {
  Transform* transform = entity->Get<Transform>();
  if (transform != nullptr) {
    transform->mPosition = position;
    transform->mDirty = true;
  }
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
  DeltaTime = seconds;
  Frame();
  DeltaTime = mDeltaTime;
}
