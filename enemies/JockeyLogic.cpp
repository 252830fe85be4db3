/*
 * Runs a three-state enemy that wanders, approaches and then rides a hero. Each Update first
 * settles the ride: a dead jockey or a vanished hero lowers the grabbed flag before the pause
 * check can return. The state branches then move the jockey, or the hero with the jockey on top.
 * mRiddenId is looked up anew each frame, so no pointer to a departed hero is kept. Changes to the
 * process-wide flags go through SetGrabbed, from the destructor too.
 */
#include "enemies/JockeyLogic.h"

#include <algorithm>
#include <iostream>

#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"

bool Player1Grabbed = false;
bool Player2Grabbed = false;

static JockeyLogic JockeyLogicPrototype;

JockeyLogic::JockeyLogic() : Component(TypeId, "JockeyLogic") {
  RegisterComponentFactory<JockeyLogic>(GetName());
  AddProperty("mAttackRange", mAttackRange);
  AddProperty("mFollowRange", mFollowRange);
  AddProperty("mSeekSpeed", mSeekSpeed);
  AddProperty("mVariance", mVariance);
  AddProperty("mVarianceMax", mVarianceMax);
  AddProperty("mJockeySpeed", mJockeySpeed);
  AddProperty("mYoffset", mYoffset);
  AddProperty("mWanderRadius", mWanderRadius);
  AddProperty("mWanderTimer", mWanderTimer);
  AddProperty("mWanderTimerMax", mWanderTimerMax);
  AddProperty("mHome", mHome);
  AddProperty("mStopWandering", mStopWandering);
  AddProperty("mIdleAnim", mIdleAnim);
  AddProperty("mAttackingAnim", mAttackingAnim);
  AddProperty("mGrabbedAnim", mGrabbedAnim);
  AddProperty("mLatchSound", mLatchSound);
  AddProperty("mDontWander", mDontWander);
}

// Undoes what this jockey did, and nothing else.
JockeyLogic::~JockeyLogic() {
  SetGrabbed(0);
  // One never initialised (a level preload builds and deletes entities on its worker) added none,
  // and must not touch the main thread's list.
  if (mOwner == nullptr || !mPairsAdded) return;
  const Entity* self = mOwner;
  IgnoredCollisionPairs.erase(std::remove_if(IgnoredCollisionPairs.begin(), IgnoredCollisionPairs.end(),
                                             [self](const std::pair<Entity*, Entity*>& pair) {
                                               // The pairs hold raw pointers, so one left behind
                                               // would point at a deleted entity; both sides are
                                               // compared.
                                               return pair.first == self || pair.second == self;
                                             }),
                              IgnoredCollisionPairs.end());
}

// Built from a fresh object instead of a plain copy, because a copied mGrabbedPlayer would make
// the copy's destructor lower a flag that the original raised. A new property has to be added here
// as well as in the constructor, or clones keep its default.
Component* JockeyLogic::Clone() {
  JockeyLogic* copy = new JockeyLogic();
  copy->mAttackRange = mAttackRange;
  copy->mFollowRange = mFollowRange;
  copy->mSeekSpeed = mSeekSpeed;
  copy->mVariance = mVariance;
  copy->mVarianceMax = mVarianceMax;
  copy->mJockeySpeed = mJockeySpeed;
  copy->mYoffset = mYoffset;
  copy->mWanderRadius = mWanderRadius;
  copy->mWanderTimer = mWanderTimer;
  copy->mWanderTimerMax = mWanderTimerMax;
  copy->mHome = mHome;
  copy->mStopWandering = mStopWandering;
  copy->mIdleAnim = mIdleAnim;
  copy->mAttackingAnim = mAttackingAnim;
  copy->mGrabbedAnim = mGrabbedAnim;
  copy->mLatchSound = mLatchSound;
  copy->mDontWander = mDontWander;
  return copy;
}

void JockeyLogic::IgnoreTheHeroes() {
  for (const char* name : {"player1", "player2"}) {
    Entity* hero = FindEntity(name, "game");
    if (hero == nullptr) continue;
    const std::pair<Entity*, Entity*> pair(mOwner, hero);
    // Update calls this again and again, so the search keeps duplicates out of the list; it
    // matches only the order (jockey, hero).
    if (std::find(IgnoredCollisionPairs.begin(), IgnoredCollisionPairs.end(), pair) == IgnoredCollisionPairs.end()) {
      IgnoredCollisionPairs.push_back(pair);
      mPairsAdded = true;
    }
  }
}

// Lowers the old flag before raising the new one, so passing the same player again leaves it
// raised and passing 0 just lets go. Going from 1 to 2 clears Player1Grabbed and sets
// Player2Grabbed.
void JockeyLogic::SetGrabbed(int player) {
  if (mGrabbedPlayer == 1) Player1Grabbed = false;
  if (mGrabbedPlayer == 2) Player2Grabbed = false;
  mGrabbedPlayer = player;
  if (player == 1) Player1Grabbed = true;
  if (player == 2) Player2Grabbed = true;
}

void JockeyLogic::SetInvincible(bool invincible) {
  if (HealthLogic* health = mOwner->Get<HealthLogic>()) health->mInvincible = invincible;
}

void JockeyLogic::Initialize() {
  IgnoreTheHeroes();
  if (Transform* transform = mOwner->Get<Transform>()) {
    // Without mDontWander the jockey is moved to the saved mHome, wherever it was placed.
    if (mDontWander) mHome = transform->mPosition;
    transform->mPosition = mHome;
    transform->mDirty = true;
  }
  mWanderTarget = mHome;
  SetInvincible(true);  // from the start, not from its first update
  if (const Sprite* sprite = mOwner->Get<Sprite>()) mSavedColor = sprite->mColor;
}

void JockeyLogic::Update() {
  // A dying jockey rides no more: the hero is let go at once.
  if (IsOutOfHealth(mOwner)) {
    SetGrabbed(0);
    mRiddenId = -1;
    return;
  }
  Entity* ridden = mRiddenId >= 0 ? FindEntityById("game", mRiddenId) : nullptr;
  if (ridden == nullptr) {
    mRiddenId = -1;
    SetGrabbed(0);
    if (mState == Riding) mState = Approaching;  // its hero left the game: it goes for the other
  }
  // Done before the pause check so that the health matches the state even in a paused frame, and
  // again at the end to take in a state change made below.
  SetInvincible(mState != Riding);
  if (IsEnemyPaused(mOwner) || CinematicLock) return;
  Transform* transform = mOwner->Get<Transform>();
  Sprite* sprite = mOwner->Get<Sprite>();
  if (transform == nullptr) return;
  IgnoreTheHeroes();  // a hero that joined after it was built

  if (mState == Wandering) {
    if (sprite != nullptr) {
      if (sprite->mAnimFinished) sprite->SetAnimation(mIdleAnim, true, false);
      sprite->mColor = mSavedColor;
    }
    if (GetClosestPlayerDistanceSq(mOwner) <= mFollowRange * mFollowRange) mState = Approaching;  // next frame
    if (mWanderTimer <= 0.0f) {
      mWanderTarget = PickWanderTarget(mOwner, mWanderRadius, mHome);
      mWanderTimer = mWanderTimerMax;
    }
    if (!mStopWandering && !WithinSquare(transform->mPosition, mWanderTarget, 3.0f))
      MoveToward(*transform, mWanderTarget, mSeekSpeed * DeltaTime);
    mWanderTimer -= DeltaTime;
  } else if (mState == Approaching) {
    if (!mApproachAnimSet && sprite != nullptr) {
      sprite->SetAnimation(mAttackingAnim, true, false);
      mApproachAnimSet = true;
    }
    Entity* hero = GetClosestPlayer(mOwner);
    if (hero != nullptr) {
      MoveToward(*transform, hero->Get<Transform>()->mPosition, mSeekSpeed * DeltaTime);
      // Measured after the step, so it can latch in the frame it gets close enough. The ride
      // itself starts next frame, since ridden was looked up before mRiddenId was set.
      if (GetClosestPlayerDistanceSq(mOwner) <= mAttackRange * mAttackRange) {
        mRiddenId = GetClosestPlayer(mOwner)->mId;
        mState = Riding;
      }
    }
  } else if (ridden != nullptr) {
    if (!mLatchedOnce) {
      mLatchedOnce = true;
      if (sprite != nullptr) sprite->SetAnimation(mGrabbedAnim, true, false);
      if (!mLatchSound.mPath.empty())
        if (Sound* sound = SoundRegistry::CreateSound(mLatchSound.mPath)) {
          sound->Play();
          std::cout << "latch " << std::endl;
        }
    }
    if (mTintPending && sprite != nullptr) {
      sprite->mColor = Color(mSavedColor.r, mSavedColor.g, mSavedColor.b, 0.68f);
      mTintPending = false;
    }
    // Repeated each riding frame, so the flag comes up again if another jockey on the same hero
    // has lowered it. A ridden entity with any other name raises none.
    SetGrabbed(ridden->mName == "player1" ? 1 : ridden->mName == "player2" ? 2 : 0);
    Transform* hero = ridden->Get<Transform>();
    if (hero != nullptr) {
      // At zero or below a new whole-degree direction is drawn. With mVarianceMax 2 a direction
      // lasts about 120 frames at 60 frames a second. A positive starting mVariance keeps the
      // initial (1, 1) until it has run out.
      if (mVariance <= 0.0f) {
        mRideDirection = UnitVectorOfDegrees(Rand() % 360);
        mVariance = mVarianceMax;
      }
      mVariance -= DeltaTime;
      // Cut to length 1, as the initial (1, 1) would otherwise push about 1.41 times too fast.
      const Vec2 push = DirectionTo(Vec2(0.0f, 0.0f), mRideDirection);
      hero->mPosition = hero->mPosition + push * (mJockeySpeed * DeltaTime);
      hero->mDirty = true;
      // Placed from the hero's new position, so the rider does not trail a frame behind the push.
      transform->mPosition = hero->mPosition + Vec2(0.0f, mYoffset);
      transform->mDirty = true;
    }
  }
  SetInvincible(mState != Riding);
}
