#include "game/world/HealthBarLogic.h"

#include <cmath>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

static HealthBarLogic HealthBarLogicPrototype;

namespace {
// Closer than this the easing snaps to its target.
constexpr float kSnapDistance = 0.3f;
// Seconds an edge emitter lives.
constexpr float kEmitterLife = 1.0f;
}  // namespace

HealthBarLogic::HealthBarLogic() : Component(TypeId, "HealthBarLogic") {
  RegisterComponentFactory<HealthBarLogic>(GetName());
  AddProperty("mMaxHealth", mMaxHealth);
  AddProperty("mScaleSpeed", mScaleSpeed);
  AddProperty("mDefaultColor", mDefaultColor);
  AddProperty("mHitColor", mHitColor);
}

void HealthBarLogic::Initialize() {
  if (Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr) {
    mFullWidth = transform->mScale.x;
    mBarHeight = transform->mScale.y;
    mTargetWidth = transform->mScale.x;
  }
  mBarHealth = mMaxHealth;
}

void HealthBarLogic::ChangeHealth(int delta) {
  mBarHealth -= delta;
  if (mBarHealth > mMaxHealth) mBarHealth = mMaxHealth;  // no lower clamp: heals count up from below 0
  if (mOwner == nullptr || mOwner->Get<Transform>() == nullptr) return;
  // A bar without a maximum has no share to show: it is empty (its count can never rise above 0).
  if (mBarHealth <= 0 || mMaxHealth <= 0)
    mTargetWidth = 0.0f;
  else
    mTargetWidth = mFullWidth / static_cast<float>(mMaxHealth) * static_cast<float>(mBarHealth);
}

void HealthBarLogic::Update() {
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr) return;
  const float width = transform->mScale.x;
  if (width == mTargetWidth) {
    if (Sprite* sprite = mOwner->Get<Sprite>()) {
      sprite->mIsGlowing = false;
      sprite->mLavaDistortion = false;
      sprite->mColor = mDefaultColor;
    }
    mLeftParticlesId = -1;
    mRightParticlesId = -1;
    return;
  }
  SpawnEdgeParticles();
  // Per frame, not per second: the same share of the gap every frame.
  float eased = (mTargetWidth - width) * mScaleSpeed + width;
  if (std::fabs(mTargetWidth - eased) <= kSnapDistance) eased = mTargetWidth;
  transform->mScale = Vec2(eased, mBarHeight);
  transform->mDirty = true;
}

void HealthBarLogic::SpawnEdgeParticles() {
  if (Sprite* sprite = mOwner->Get<Sprite>()) {
    sprite->mIsGlowing = true;
    sprite->mLavaDistortion = true;
    sprite->mColor = mHitColor;
  }
  if (mLeftParticlesId < 0) mLeftParticlesId = SpawnEmitter("HealthLeftParticles", -1.0f);
  if (mRightParticlesId < 0) mRightParticlesId = SpawnEmitter("HealthRightParticles", 1.0f);
}

int HealthBarLogic::SpawnEmitter(const char* archetype, float side) {
  const Transform* bar = mOwner->Get<Transform>();
  Entity* emitter = CreateFromArchetype(archetype);
  if (Transform* transform = emitter->Get<Transform>()) {
    transform->mPosition = Vec2(bar->mPosition.x + side * bar->mScale.x * 0.5f, bar->mPosition.y);
    transform->mDirty = true;
  }
  if (ParticleSystem* particles = emitter->Get<ParticleSystem>()) {
    particles->mStartingColor = mDefaultColor;
    particles->mEndingColor = mHitColor;
    particles->mEndingColor.a = 0.0f;
  }
  TimedDeath* death = emitter->Get<TimedDeath>();
  if (death == nullptr) death = emitter->AddComponent<TimedDeath>();
  death->mTimer = kEmitterLife;
  death->mPaused = false;
  emitter->InitializeComponents();
  // Beside the bar (in "ui" for a bar in no space yet), where its TimedDeath removes it again.
  AddToSpace(mOwner->mSpace != nullptr ? mOwner->mSpace->mName : "ui", emitter);
  return emitter->mId;
}
