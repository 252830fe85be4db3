/*
 * Drops the thrown hammer from mStart to mTarget, strikes the area around it once and then offers
 * it back to the knight. mLanded splits Update in two: until it is set the hammer only falls,
 * afterwards it strikes and counts down mReturnDelayTimer. Contact with the shadow goes through
 * OnCollision into the same Land as the height test. mTarget has to be set before CreateShadow,
 * which spawns the shadow there, and mStart before the first Update, which takes the fall's
 * direction from it.
 */
#include "enemies/knight_room/FallingHammerLogic.h"

#include <cmath>

#include "enemies/knight_room/Knight2Logic.h"
#include "enemies/knight_room/KnightRoomHelpers.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"

static FallingHammerLogic FallingHammerLogicPrototype;

FallingHammerLogic::FallingHammerLogic() : Component(TypeId, "FallingHammerLogic") {
  RegisterComponentFactory<FallingHammerLogic>(GetName());
  AddProperty("mFallSpeed", mFallSpeed);
  AddProperty("mRelativeStartHeight", mRelativeStartHeight);
  AddProperty("mHammerDamage", mHammerDamage);
  AddProperty("mHammerKnockback", mHammerKnockback);
  AddProperty("mAOESize", mAOESize);
  AddProperty("mTravelSpeed", mTravelSpeed);
  AddProperty("mHammerLandSound", mHammerLandSound);
}

void FallingHammerLogic::Initialize() {
  Subscribe(EventType::CollisionEvent, &FallingHammerLogic::OnCollision, mOwner);
  mReturnDelayTimer = mReturnDelay;
}

void FallingHammerLogic::CreateShadow() {
  mShadowId = SpawnEffect("HammerShadow", mTarget)->mId;
}

void FallingHammerLogic::Land() {
  // Update and OnCollision can both report the same landing; the flag keeps the sound to one.
  if (mLanded) return;
  mLanded = true;
  SoundRegistry::PlayOneShot(mHammerLandSound);
}

void FallingHammerLogic::Update() {
  Transform* transform = mOwner->Get<Transform>();
  if (!mLanded) {
    if (transform == nullptr) return;
    transform->mPosition.y += mFallSpeed * DeltaTime;
    transform->mDirty = true;
    // Reaching the shadow's height lands it there, however far the frame carried it.
    const bool fallsDown = mStart.y <= mTarget.y;
    // With a start at y 100 and a target at 500, a step from 480 to 540 is pulled back to 500. The
    // sign of mFallSpeed has to agree with that direction, or the hammer moves away from its
    // target.
    if (fallsDown ? transform->mPosition.y >= mTarget.y : transform->mPosition.y <= mTarget.y) {
      transform->mPosition.y = mTarget.y;
      Land();
    }
    return;
  }
  mReturnDelayTimer -= DeltaTime;
  // Without a box there is nothing to measure from, so the strike waits, and the ready signal
  // below waits with it.
  if (!mAOEDone && mOwner->Get<SquareCollider>() != nullptr) {
    HitAround();
    mAOEDone = true;
  }
  if (mReturnDelayTimer <= 0.0f && mAOEDone) {
    Entity* knight = FindEntity("Knight2", "game");
    if (Knight2Logic* logic = knight != nullptr ? knight->Get<Knight2Logic>() : nullptr) logic->mHammerReady = true;
    if (mShadowId != kNoEntity) {
      if (Entity* shadow = FindEntityById("game", mShadowId)) MarkForDestroy("game", shadow);
      // With the id cleared, later passes through this branch leave the shadow alone.
      mShadowId = kNoEntity;
    }
  }
}

void FallingHammerLogic::HitAround() {
  SquareCollider* box = mOwner->Get<SquareCollider>();
  const Vec2 centre = ColliderCentre(mOwner);
  const Vec2 origin(centre.x, centre.y + box->mHeight * 0.5f);  // the hammer's head on the floor
  for (int i = 0; i < mAOERayCount; ++i) {
    const float a = static_cast<float>(i) * kDegToRad;
    const Vec2 ray(std::cos(a), std::sin(a));
    RaycastHit* hit = Raycast(box, nullptr, origin, ray);
    Entity* hero = hit->mEntity;
    if (hero != nullptr && (hero->mName == "player1" || hero->mName == "player2") && hit->mDistance <= mAOESize)
      if (HealthLogic* health = hero->Get<HealthLogic>())
        health->TakeDamage(mHammerDamage, true, static_cast<float>(mHammerKnockback), mOwner, 0.0f);
    // The hit belongs to this loop and is deleted for each ray, whether or not it met a hero.
    delete hit;
    // One ray in eighteen is drawn, which gives 360 / 18 = 20 lines.
    if (i % 18 == 0) SpawnParticleLine("Knight2AOEParticle", origin, origin + ray * mAOESize);
  }
}

void FallingHammerLogic::OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  FallingHammerLogic* hammer = listener->Get<FallingHammerLogic>();
  if (hammer == nullptr) return;
  Entity* other = collision->mB;
  if (!hammer->mLanded && hammer->mShadowId != kNoEntity && other->mId == hammer->mShadowId) {
    hammer->Land();
    return;
  }
  if (other->mName != "Knight2" || other != FindEntity("Knight2", "game")) return;
  Knight2Logic* knight = other->Get<Knight2Logic>();
  if (knight == nullptr || !knight->mTeleported || !knight->mHammerReady || knight->mHammerCaught) return;
  knight->mHammerCaught = true;
  // The knight drops the id before the hammer is marked, so it does not hold on to an entity that
  // is on its way out.
  knight->mHammerId = Knight2Logic::kNoEntity;
  MarkForDestroy("game", listener);
}
