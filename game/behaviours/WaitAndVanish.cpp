/*
 * Counts down without a pause, then hides the sprite and makes the optional level request. The
 * entity itself is not removed.
 */
#include "game/behaviours/WaitAndVanish.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "render/Sprite.h"

static WaitAndVanish WaitAndVanishPrototype;

WaitAndVanish::WaitAndVanish() : Component(TypeId, "WaitAndVanish") {
  RegisterComponentFactory<WaitAndVanish>(GetName());
  AddProperty("mTimeToVanish", mTimeToVanish);
  AddProperty("mWaitAndChangeLevel", mWaitAndChangeLevel);
  AddProperty("mNextLevelName", mNextLevelName);
}

void WaitAndVanish::Update() {
  mTimeToVanish -= DeltaTime;
  if (mTimeToVanish > 0.0f || mOwner == nullptr) return;
  // Stands before the mVanished check, so alpha is forced back to 0 every frame after the time is
  // up.
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor.a = 0.0f;
  if (mVanished) return;
  mVanished = true;
  // A second request would start the fade over again.
  if (mWaitAndChangeLevel) GoToLevel(mNextLevelName);
}
