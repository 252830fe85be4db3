#include "game/world/KingSpawner.h"

#include <iostream>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"

static KingSpawner KingSpawnerPrototype;

namespace {
// Keys reach the spawner too, and change nothing.
void OnKeyPressed(Event*, Entity*) {}

void OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  if (collision->mB->Get<PlayerLogic>() == nullptr) return;
  KingSpawner* spawner = listener->Get<KingSpawner>();
  if (spawner == nullptr || spawner->mSpawned) return;
  spawner->mSpawned = true;

  Entity* king = CreateFromArchetype("King");
  if (king->Get<Transform>() == nullptr) {
    // A missing or broken archetype: there is nowhere to put the king, so none comes. It is
    // dropped before its components are initialised, so nothing of it stays subscribed.
    std::cout << "KingSpawner: the archetype \"King\" has no Transform; no king is spawned" << std::endl;
    delete king;
  } else {
    king->InitializeComponents();
    Transform* kingTransform = king->Get<Transform>();
    if (const Transform* here = listener->Get<Transform>()) kingTransform->mPosition = here->mPosition;
    kingTransform->mDirty = true;
    AddToSpace("game", king);
  }
  MarkForDestroy("game", listener);
  if (SoundRegistry::FindNamedSound(spawner->mTouchSound.mPath) == nullptr) SoundRegistry::PlayOneShot(spawner->mTouchSound);
}
}  // namespace

KingSpawner::KingSpawner() : Component(TypeId, "KingSpawner") {
  RegisterComponentFactory<KingSpawner>(GetName());
  AddProperty("mTouchSound", mTouchSound);
}

void KingSpawner::Initialize() {
  if (mOwner == nullptr) return;
  Subscribe(EventType::KeyPressedEvent, &OnKeyPressed, mOwner);
  Subscribe(EventType::CollisionEvent, &OnCollision, mOwner);
}
