/*
 * Keeps the hit points of one entity and plays out the consequences of a hit or a heal. TakeDamage
 * changes the number, then arms two timers, a hit-stop and a flinch; Update runs them down one
 * after the other and slides the entity along the stored knockback direction. While either timer
 * runs, TakeDamage refuses new calls. Once health is at or below 0 and mRemoveOnDeath is set,
 * Update skips the timers and hands each frame to ShrinkAndDespawn, which ends by destroying the
 * owner. DamageLogic adds no behaviour, only registered values that other code reads.
 */
#include "game/heroes/HealthLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"

// Constructing these two at program start runs their constructors, which register the factories.
// Clone uses the implicit copy constructor, so copies do not register again.
static HealthLogic HealthLogicPrototype;
static DamageLogic DamageLogicPrototype;

HealthLogic::HealthLogic() : Component(TypeId, "HealthLogic") {
  RegisterComponentFactory<HealthLogic>(GetName());
  AddProperty("mHealthBarName", mHealthBarName);
  AddProperty("mMaxHealth", mMaxHealth);
  AddProperty("mRemoveOnDeath", mRemoveOnDeath);
  AddProperty("mFlinchTime", mFlinchTime);
  AddProperty("mKnockbackMagnitude", mKnockbackMagnitude);
  AddProperty("mHurtSoundName", mHurtSoundName);
  AddProperty("mDeathSoundName", mDeathSoundName);
  AddProperty("mHealSoundName", mHealSoundName);
  AddProperty("mOnDeathParticles", mOnDeathParticles);
  AddProperty("mParticleOffset", mParticleOffset);
  AddProperty("mShrinkFadeTimer", mShrinkFadeTimer);
}

namespace {
// The health bar an entity named in space "ui", when it has a HealthBarLogic.
HealthBarLogic* BarNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  Entity* bar = FindEntity(name, "ui");
  return bar != nullptr ? bar->Get<HealthBarLogic>() : nullptr;
}
}  // namespace

void HealthLogic::Initialize() {
  mCurrentHealth = mMaxHealth;
  mDeathSoundId = -1;
  mShrinkTimeLeft = mShrinkFadeTimer;
}

void HealthLogic::TakeDamage(int damage, bool knockback, float magnitude, Entity* source, float hitStop) {
  // A hit makes the entity immune for its hit-stop and its flinch, heals included.
  if (mHitStopTimer > 0.0f || mFlinchTimer > 0.0f || damage == 0 || mInvincible || mOwner == nullptr) return;
  // A heal is negative damage, so the subtraction adds: 3 points and damage -4 give 7, which the
  // else branch below cuts back to mMaxHealth.
  mCurrentHealth -= damage;
  if (HealthBarLogic* bar = BarNamed(mHealthBarName)) bar->ChangeHealth(damage);
  // An attack entity stands for the hero that spawned it.
  if (source != nullptr && source->mParent != nullptr) source = source->mParent;

  if (damage > 0) {
    if (const PlayerLogic* hero = mOwner->Get<PlayerLogic>()) {
      Input::Rumble(hero->mPlayerNum, 0.8f, 150.0f);
    } else if (Entity* game = FindEntity("gameEntity", "game")) {
      // (rand() % 50) / 100 x 0.1 as a fraction: 0 to 0.049 in steps of 0.001.
      const float factor = static_cast<float>(Rand() % 50) / 100.0f * 0.1f;
      if (Camera* camera = game->Get<Camera>()) camera->Shake(500.0f, 0.1f, factor);
    }
  }
  // The tint stays until Update sees the flinch timer run out and sets the sprite back to white.
  if (Sprite* sprite = mOwner->Get<Sprite>())
    sprite->mColor = damage > 0 ? Color(1, 0, 0, 1) : Color(0.545f, 1, 1, 1);

  if (damage > 0 && knockback) {
    const Transform* own = mOwner->Get<Transform>();
    const Transform* from = source != nullptr ? source->Get<Transform>() : nullptr;
    if (own != nullptr && from != nullptr) {
      const Vec2 d = own->mPosition - from->mPosition;
      // Two entities on the same spot give no direction, and normalising would divide by zero, so
      // the victim stays put.
      if (std::fabs(d.x) < 0.000001f && std::fabs(d.y) < 0.000001f) {
        mKnockbackDirection = Vec2(0, 0);
      } else {
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        mKnockbackDirection = d * (1.0f / length);
      }
    }  // without a source the direction stays (those callers pass magnitude 0)
  } else {
    mCurrentHealth = std::min(mCurrentHealth, mMaxHealth);
    mKnockbackDirection = Vec2(0, 0);
  }

  // This overwrites the registered property, so the value loaded with the entity lasts only until
  // the first accepted hit or heal.
  mKnockbackMagnitude = magnitude;
  mFlinching = true;
  mFlinchTimer = mFlinchTime;
  mHitStopTimer = hitStop;
  // Set even for a hitStop of 0; the flag then holds until the next Update that reaches the timers
  // clears it.
  mHitStopActive = true;

  SoundRegistry::PlayOneShot(damage < 0 ? mHealSoundName : mHurtSoundName);
  // The death sound plays once per instance: not again while it still exists.
  if (mCurrentHealth <= 0 && !mDeathSoundName.mPath.empty() &&
      (mDeathSoundId < 0 || SoundRegistry::GetSound(static_cast<unsigned>(mDeathSoundId)) == nullptr)) {
    unsigned id = 0;
    if (Sound* sound = SoundRegistry::CreateSound(mDeathSoundName.mPath, &id)) {
      mDeathSoundId = static_cast<int>(id);
      sound->Play();
    }
  }
}

void HealthLogic::Update() {
  if (mOwner == nullptr) return;
  Transform* transform = mOwner->Get<Transform>();
  // The scale is taken before the death check, because ShrinkAndDespawn multiplies it and an
  // entity may already be dead on its first update.
  if (mFirstUpdate) {
    mFirstUpdate = false;
    if (transform != nullptr) mOriginalScale = transform->mScale;
  }
  if (mCurrentHealth <= 0 && mRemoveOnDeath) {
    ShrinkAndDespawn();
    return;
  }
  if (DeltaTime > 0.4f) return;  // no timer advances over such a long frame

  if (mHitStopTimer <= 0.0f) {
    mHitStopActive = false;
  } else if (mHitStopActive) {
    mHitStopTimer -= DeltaTime;
    return;  // the flinch waits for the hit-stop to end
  }

  if (mFlinchTimer <= 0.0f && mFlinching) {
    if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor = Color(1, 1, 1, 1);
    mFlinching = false;
  } else if (mFlinchTimer > 0.0f && mFlinching) {
    mFlinchTimer -= DeltaTime;
    // Without a Transform the timers still run out, so the entity does not stay immune for ever.
    if (transform != nullptr) {
      // The direction has length 1 or 0, so magnitude is a speed: 500 over a flinch of 0.2 seconds
      // slides the entity about 100 units.
      transform->mPosition = transform->mPosition + mKnockbackDirection * (mKnockbackMagnitude * DeltaTime);
      transform->mDirty = true;
    }
  }
}

void HealthLogic::ShrinkAndDespawn() {
  mShrinkTimeLeft -= DeltaTime;
  Transform* transform = mOwner->Get<Transform>();
  Sprite* sprite = mOwner->Get<Sprite>();
  if (transform == nullptr || sprite == nullptr) return;  // such an entity stays in the level
  if (mShrinkFadeTimer != 0.0f) {
    // The remaining share of the time drives both size and alpha: 0.3 of 0.5 seconds left gives
    // 0.6 of each.
    const float r = mShrinkTimeLeft / mShrinkFadeTimer;
    transform->mScale = mOriginalScale * r;
    transform->mDirty = true;
    sprite->mColor.a = r;
  }
  // A fade time of 0 falls through here, so the entity is removed on the first call.
  if (mShrinkTimeLeft > 0.0f && mShrinkFadeTimer != 0.0f) return;
  if (!mOnDeathParticles.empty()) {
    Entity* particles = CreateFromArchetype(mOnDeathParticles);
    particles->InitializeComponents();
    if (Transform* at = particles->Get<Transform>()) {
      at->mPosition = transform->mPosition + mParticleOffset;
      at->mDirty = true;
    }
    AddToSpace("game", particles);
  }
  // Destruction comes last, since the particles above take their position from the owner's
  // transform.
  DestroyInOwnSpace(mOwner);
}

void HealthLogic::ResetHealth() {
  mCurrentHealth = mMaxHealth;
  // The bar takes signed damage, as in TakeDamage, so minus the maximum is a full heal.
  if (HealthBarLogic* bar = BarNamed(mHealthBarName)) bar->ChangeHealth(-mMaxHealth);
}

DamageLogic::DamageLogic() : Component(TypeId, "DamageLogic") {
  RegisterComponentFactory<DamageLogic>(GetName());
  AddProperty("mDamage", mDamage);
  AddProperty("mActive", mActive);
  AddProperty("mDamageOnCollide", mDamageOnCollide);
  AddProperty("mKnockbackPower", mKnockbackPower);
  AddProperty("mCanKnockback", mCanKnockback);
}
