/*
 * Alternates between picking a random point near home and walking toward it, driven by a countdown
 * that Update advances.
 */
#include "enemies/common/Wander.h"

#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Transform.h"

static Wander WanderPrototype;

Wander::Wander() : Component(TypeId, "Wander") {
  RegisterComponentFactory<Wander>(GetName());
  AddProperty("mSeekSpeed", mSeekSpeed);
  AddProperty("mWanderTimer", mWanderTimer);
  AddProperty("mWanderTimerMax", mWanderTimerMax);
  AddProperty("mWanderRadius", mWanderRadius);
  AddProperty("mActive", mActive);
  AddProperty("mSetPos", mSetPos);
}

void Wander::Initialize() {
  if (const Transform* transform = mOwner->Get<Transform>()) mHome = transform->mPosition;
  mTarget = mHome;
}

void Wander::Update() {
  // Returning here also freezes the countdown, so a released entity resumes its old target with
  // the time it had left.
  if (!mActive || mSetPos || IsEnemyPaused(mOwner)) return;
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  if (mWanderTimer <= 0.0f) {
    mTarget = PickWanderTarget(mOwner, mWanderRadius, mHome);
    mWanderTimer = mWanderTimerMax;
  }
  // Within 3 units on both axes the entity rests, but the countdown below still runs until the
  // next pick.
  if (!WithinSquare(transform->mPosition, mTarget, 3.0f)) MoveToward(*transform, mTarget, mSeekSpeed * DeltaTime);
  mWanderTimer -= DeltaTime;
}
