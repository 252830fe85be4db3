#include "game/behaviours/Convulse.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "enemies/common/EnemyLogic.h"

static Convulse ConvulsePrototype;

Convulse::Convulse() : Component(TypeId, "Convulse") {
  RegisterComponentFactory<Convulse>(GetName());
  AddProperty("mOriginalRot", mOriginalRot);
  AddProperty("mMaxOffsetAngle", mMaxOffsetAngle);
  AddProperty("mChangeTime", mChangeTime);
}

void Convulse::Initialize() { mTimer = mChangeTime; }

void Convulse::Update() {
  if (mOwner == nullptr || IsEnemyPaused(mOwner)) return;
  mTimer -= DeltaTime;
  if (mTimer > 0.0f) return;
  if (Transform* transform = mOwner->Get<Transform>()) {
    // A uniform pick in mOriginalRot +- mMaxOffsetAngle, as a fraction of the random range (so an
    // offset of 0 holds the original angle instead of dividing by it).
    const float share = static_cast<float>(Rand()) / static_cast<float>(kRandMax);
    transform->mRotation = mOriginalRot + share * 2.0f * mMaxOffsetAngle - mMaxOffsetAngle;
    transform->mDirty = true;
  }
  mTimer = mChangeTime;
}
