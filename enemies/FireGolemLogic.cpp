/*
 * Drives a golem that wanders until a hero comes close, then makes for the point midway between
 * both heroes and charges at the nearer one, over and over; nothing here leads back to wandering.
 * Move events supply the two hero ids, and each update resolves them to transforms, doing nothing
 * unless both are found. The states are tested one after another, so a change made in one block
 * can be acted on by the next in the same frame.
 */
#include "enemies/FireGolemLogic.h"

#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"

static FireGolemLogic FireGolemLogicPrototype;

FireGolemLogic::FireGolemLogic() : Component(TypeId, "FireGolemLogic") {
  RegisterComponentFactory<FireGolemLogic>(GetName());
  AddProperty("mMaxSpeed", mMaxSpeed);
  AddProperty("mMaxForce", mMaxForce);
  AddProperty("mChaseSpeed", mChaseSpeed);
  AddProperty("mHome", mHome);
  AddProperty("mWanderRadius", mWanderRadius);
  AddProperty("mPullRadius", mPullRadius);
  AddProperty("mWanderTimerMax", mWanderTimerMax);
  AddProperty("mMaxRotation", mMaxRotation);
  AddProperty("mChargeSpeed", mChargeSpeed);
  AddProperty("mWalkName", mWalkName);
  AddProperty("mAttackName", mAttackName);
}

void FireGolemLogic::Initialize() {
  // A level stores only where an entity stands: a home left at exactly (0, 0) is where it is placed.
  if (mHome == Vec2(0.0f, 0.0f))
    if (const Transform* transform = mOwner->Get<Transform>()) mHome = transform->mPosition;
  Subscribe(EventType::Player1MoveEvent, &FireGolemLogic::OnPlayer1Move, mOwner);
  Subscribe(EventType::Player2MoveEvent, &FireGolemLogic::OnPlayer2Move, mOwner);
}

void FireGolemLogic::OnPlayer1Move(Event* event, Entity* listener) {
  const auto* move = static_cast<Player1MoveEvent*>(event);
  if (FireGolemLogic* golem = listener->Get<FireGolemLogic>())
    if (move->mEntity != nullptr) golem->mHero1Id = move->mEntity->mId;
}

void FireGolemLogic::OnPlayer2Move(Event* event, Entity* listener) {
  const auto* move = static_cast<Player2MoveEvent*>(event);
  if (FireGolemLogic* golem = listener->Get<FireGolemLogic>())
    if (move->mEntity != nullptr) golem->mHero2Id = move->mEntity->mId;
}

namespace {
// A negative id counts as no hero. Looking the id up on each update avoids holding a pointer to an
// entity that may since have been removed.
const Transform* HeroTransform(int id) {
  const Entity* hero = id >= 0 ? FindEntityById("game", id) : nullptr;
  return hero != nullptr ? hero->Get<Transform>() : nullptr;
}

// Moves the golem up to `step` units toward `target` and notes the step taken.
void StepTo(Transform& transform, Vec2 target, float step, Vec2& velocity) {
  // Copied before the move overwrites it; the velocity is therefore the distance covered by this
  // step, not units per second.
  const Vec2 from = transform.mPosition;
  MoveToward(transform, target, step);
  velocity = transform.mPosition - from;
}
}  // namespace

void FireGolemLogic::Update() {
  if (IsEnemyPaused(mOwner)) return;
  Transform* transform = mOwner->Get<Transform>();
  const Transform* hero1 = HeroTransform(mHero1Id);
  const Transform* hero2 = HeroTransform(mHero2Id);
  if (transform == nullptr || hero1 == nullptr || hero2 == nullptr) return;
  const Vec2 position = transform->mPosition;

  // Drawn facing left: mirrored while it walks right.
  const float width = transform->mScale.x < 0.0f ? -transform->mScale.x : transform->mScale.x;
  // Uses the last step taken, so facing follows movement one update later. Standing at a wander
  // target leaves the velocity alone and keeps the facing.
  const float facing = mVelocity.x > 0.0f ? -width : width;
  if (facing != transform->mScale.x) {
    transform->mScale.x = facing;
    transform->mDirty = true;
  }

  const float d1 = DistanceSq(position, hero1->mPosition);
  const float d2 = DistanceSq(position, hero2->mPosition);
  const float pull = mPullRadius * mPullRadius;

  if (mState == Wandering) {
    if (mWanderTimer <= 0.0f) {
      mWanderTarget = PickWanderTarget(mOwner, mWanderRadius, mHome);
      mWanderTimer = mWanderTimerMax;
    }
    if (!WithinSquare(transform->mPosition, mWanderTarget, 3.0f))
      StepTo(*transform, mWanderTarget, mMaxSpeed * DeltaTime, mVelocity);
    mWanderTimer -= DeltaTime;
    // Either hero is enough, but one exactly on the radius is not; both distances predate this
    // frame's step.
    if (d1 < pull || d2 < pull) mState = Approaching;
  }

  if (mState == Approaching) {
    const Vec2 middle = (hero1->mPosition + hero2->mPosition) * 0.5f;
    StepTo(*transform, middle, mChargeSpeed * DeltaTime, mVelocity);
    const Vec2 off = transform->mPosition - middle;
    if (off.x > -3.0f && off.x < 3.0f && off.y > -3.0f && off.y < 3.0f) {
      // The charge runs on past the nearer hero, to 1.4 times the way there.
      const Vec2 target = d2 > d1 ? hero1->mPosition : hero2->mPosition;
      // From (50, 0) with the hero at (100, 0), the aim is (120, 0). It stays fixed during the
      // charge, so a hero can step aside.
      mChargeAim = transform->mPosition + (target - transform->mPosition) * 1.4f;
      mState = Charging;
    }
  }

  if (mState == Charging) {
    StepTo(*transform, mChargeAim, mChargeSpeed * DeltaTime, mVelocity);
    if (transform->mPosition == mChargeAim) mState = Approaching;  // and from the middle again
  }
}
