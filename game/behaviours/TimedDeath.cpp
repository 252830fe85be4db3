/*
 * Counts down, then runs the optional fade and shrink side by side over later frames, and marks
 * the entity for destruction once neither has work left.
 */
#include "game/behaviours/TimedDeath.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Sprite.h"

static TimedDeath TimedDeathPrototype;

TimedDeath::TimedDeath() : Component(TypeId, "TimedDeath") {
  RegisterComponentFactory<TimedDeath>(GetName());
  AddProperty("mTimer", mTimer);
  AddProperty("mPaused", mPaused);
  AddProperty("mFadeOnDeath", mFadeOnDeath);
  AddProperty("mFadeSpeed", mFadeSpeed);
  AddProperty("mShrinkOnDeath", mShrinkOnDeath);
  AddProperty("mShrinkSpeed", mShrinkSpeed);
}

void DestroyInOwnSpace(Entity* entity) {
  if (entity != nullptr && entity->mSpace != nullptr) MarkForDestroy(entity->mSpace->mName, entity);
}

void TimedDeath::Update() {
  if (!mPaused) mTimer -= DeltaTime;
  if (mTimer > 0.0f || mOwner == nullptr) return;

  bool finished = true;
  Sprite* sprite = mOwner->Get<Sprite>();
  // An enabled fade needs a positive mFadeSpeed to end; from alpha 1 at speed 0.5 it takes two
  // seconds.
  if (mFadeOnDeath && sprite != nullptr && sprite->mColor.a > 0.0f) {
    sprite->mColor.a -= mFadeSpeed * DeltaTime;
    // Holds removal back for this frame, even when this step brought alpha to zero.
    finished = false;
  }
  Transform* transform = mOwner->Get<Transform>();
  if (mShrinkOnDeath && transform != nullptr && transform->mScale.x > 0.0f) {
    // Only the width shrinks; the height stays.
    transform->mScale.x -= mShrinkSpeed * DeltaTime;
    transform->mDirty = true;
    return;
  }
  if (finished) DestroyInOwnSpace(mOwner);
}
