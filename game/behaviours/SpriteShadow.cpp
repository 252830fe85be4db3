#include "game/behaviours/SpriteShadow.h"

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"

static SpriteShadow SpriteShadowPrototype;

SpriteShadow::SpriteShadow() : Component(TypeId, "SpriteShadow") {
  RegisterComponentFactory<SpriteShadow>(GetName());
  AddProperty("mYoffset", mYoffset);
}

SpriteShadow::~SpriteShadow() {
  // Only a shadow made by Initialize is looked for: components built and discarded by the level
  // preload worker never reach the spaces.
  if (mShadowId >= 0) DestroyInOwnSpace(FindShadow());
}

Component* SpriteShadow::Clone() {
  SpriteShadow* copy = new SpriteShadow(*this);
  copy->mShadowId = -1;
  return copy;
}

Entity* SpriteShadow::FindShadow() const {
  // Looked up without creating the space (the destructor may run while the spaces are emptied).
  const Space* game = GetSpaceRegistry().Find("game");
  return game != nullptr ? game->mEntities.FindById(mShadowId) : nullptr;
}

void SpriteShadow::Initialize() {
  Entity* shadow = mShadowId >= 0 ? FindShadow() : nullptr;
  if (shadow == nullptr) {
    shadow = CreateFromArchetype(mShadowArchetype);
    shadow->mSaveToLevel = false;
    AddToSpace("game", shadow);
    mShadowId = shadow->mId;
  }
  const Transform* owner = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  Transform* transform = shadow->Get<Transform>();
  if (owner != nullptr && transform != nullptr) {
    transform->mScale.x = owner->mScale.x;
    transform->mDirty = true;
  }
}

void SpriteShadow::Update() {
  Entity* shadow = mShadowId >= 0 ? FindShadow() : nullptr;
  const Transform* owner = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  Transform* transform = shadow != nullptr ? shadow->Get<Transform>() : nullptr;
  if (owner == nullptr || transform == nullptr) return;
  transform->mPosition = Vec2(owner->mPosition.x, owner->mPosition.y + owner->mScale.y * 0.5f + mYoffset);
  transform->mDirty = true;
}
