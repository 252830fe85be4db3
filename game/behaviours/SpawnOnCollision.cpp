/*
 * Initialize subscribes the owner to collisions; the handler filters them, builds the new entity,
 * places it, initialises it and hands it to the space. The mSpawned flag on the component carries
 * the once-only rule between events.
 */
#include "game/behaviours/SpawnOnCollision.h"

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"

static SpawnOnCollision SpawnOnCollisionPrototype;

namespace {
void OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  // Only events naming this entity as mA count; one that has it as mB is ignored.
  if (collision->mA != listener || collision->mB == nullptr) return;
  if (collision->mB->mName != "player1" && collision->mB->mName != "player2") return;
  SpawnOnCollision* spawner = listener->Get<SpawnOnCollision>();
  if (spawner == nullptr || spawner->mSpawned) return;
  spawner->mSpawned = true;
  Entity* spawned = CreateFromArchetype(spawner->mArchetypeName);
  if (Transform* transform = spawned->Get<Transform>()) {
    transform->mPosition = spawner->mPosition;
    transform->mDirty = true;
  }
  // The position is set first, so components that read the transform while initialising find the
  // final place.
  spawned->InitializeComponents();
  AddToSpace("game", spawned);
}
}  // namespace

SpawnOnCollision::SpawnOnCollision() : Component(TypeId, "SpawnOnCollision") {
  RegisterComponentFactory<SpawnOnCollision>(GetName());
  AddProperty("mArchetypeName", mArchetypeName);
  AddProperty("mPosition", mPosition);
}

void SpawnOnCollision::Initialize() {
  if (mOwner != nullptr) Subscribe(EventType::CollisionEvent, &OnCollision, mOwner);
}
