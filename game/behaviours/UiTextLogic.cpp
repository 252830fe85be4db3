/*
 * Steps through its phases using the two timers, the fade flag and the sprite's own alpha as
 * state. The timers are used up and not restored, so setting mActive again does not replay the
 * sequence.
 */
#include "game/behaviours/UiTextLogic.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "render/Sprite.h"

static UiTextLogic UiTextLogicPrototype;

UiTextLogic::UiTextLogic() : Component(TypeId, "UiTextLogic") {
  RegisterComponentFactory<UiTextLogic>(GetName());
  AddProperty("mActive", mActive);
  AddProperty("mInitialTime", mInitialTime);
  AddProperty("mWaitTime", mWaitTime);
}

void UiTextLogic::Initialize() {
  if (!mActive || mOwner == nullptr) return;
  // Applies only when already active; one activated later fades in from whatever alpha its sprite
  // has.
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor.a = 0.0f;
}

// One step a frame: the wait, the fade-in, the hold, the fade-out.
void UiTextLogic::Update() {
  if (!mActive || mOwner == nullptr) return;
  if (mInitialTime > 0.0f) {
    mInitialTime -= DeltaTime;
    return;
  }
  mFadeInStarted = true;
  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr) return;
  float& alpha = sprite->mColor.a;
  if (!mFadeInDone) {
    // The step may overshoot 1 slightly; the next frame then marks the fade-in done.
    if (alpha < 1.0f)
      alpha += DeltaTime;
    else
      mFadeInDone = true;
  } else if (mWaitTime > 0.0f) {
    mWaitTime -= DeltaTime;
  } else if (alpha > 0.0f) {
    alpha -= DeltaTime;
  } else {
    mActive = false;
  }
}
