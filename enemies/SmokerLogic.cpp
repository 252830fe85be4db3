/*
 * Runs a stationary enemy whose attack is timed by the frame number of its throw animation.
 * Searching finds a target and waits for it to come into range. Attacking reads the current frame
 * each Update and shows, launches or reels in the chain, with flags remembering the stages that
 * outlast their frame. The chain is a separate entity held by id, and this code writes into its
 * GrappleLogic and ParticleSystem. Release undoes a throw from whatever stage it has reached.
 */
#include "enemies/SmokerLogic.h"

#include "enemies/GrappleLogic.h"
#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

static SmokerLogic SmokerLogicPrototype;

namespace {
// Update compares this with the playing animation's name to tell whether a throw is running, so it
// must match the name that animation carries.
const char* const kThrowName = "golem_throw3";

const Animation& WalkAnimation() { return LoadAnimation("golem_walk3", "../art/golem_walk3.anim", "../art/"); }
const Animation& ThrowAnimation() { return LoadAnimation(kThrowName, "../art/golem_throw3.anim", "../art/"); }

void SetFrozen(int player, bool frozen) {
  if (player == 1) SetPlayer1Frozen(frozen);
  if (player == 2) SetPlayer2Frozen(frozen);
}

// 0 stands for no player, on null or any other name; SetFrozen ignores it.
int PlayerNumberOf(const Entity* hero) {
  if (hero == nullptr) return 0;
  if (hero->mName == "player1") return 1;
  if (hero->mName == "player2") return 2;
  return 0;
}
}  // namespace

SmokerLogic::SmokerLogic() : Component(TypeId, "SmokerLogic") {
  RegisterComponentFactory<SmokerLogic>(GetName());
  AddProperty("mThrowRadius", mThrowRadius);
  AddProperty("mPullSpeed", mPullSpeed);
  AddProperty("mYankFactor", mYankFactor);
  AddProperty("mYankFactorStart", mYankFactorStart);
  AddProperty("mGolemAttackName", mGolemAttackName);
  AddProperty("mAttackSoundFrame", mAttackSoundFrame);
  AddProperty("mGrabAnim", mGrabAnim);
  AddProperty("mJankTimer", mJankTimer);
  AddProperty("mJankTimerMax", mJankTimerMax);
}

// Only what this smoker did is undone: a smoker that never held a hero (one built and dropped by a
// level preload, say) leaves the heroes as they are.
SmokerLogic::~SmokerLogic() {
  if (mFrozenPlayer != 0) SetFrozen(mFrozenPlayer, false);
  mFrozenPlayer = 0;
  if (mChainId >= 0)
    if (Entity* chain = FindEntityById("game", mChainId)) MarkForDestroy("game", chain);
}

// A plain copy would carry mChainId and mFrozenPlayer, and the copy's destructor would then remove
// the original's chain and free its hero. New properties must be added here too.
Component* SmokerLogic::Clone() {
  SmokerLogic* copy = new SmokerLogic();
  copy->mThrowRadius = mThrowRadius;
  copy->mPullSpeed = mPullSpeed;
  copy->mYankFactor = mYankFactor;
  copy->mYankFactorStart = mYankFactorStart;
  copy->mGolemAttackName = mGolemAttackName;
  copy->mAttackSoundFrame = mAttackSoundFrame;
  copy->mGrabAnim = mGrabAnim;
  copy->mJankTimer = mJankTimer;
  copy->mJankTimerMax = mJankTimerMax;
  return copy;
}

Entity* SmokerLogic::Target() const { return mTargetId >= 0 ? FindEntityById("game", mTargetId) : nullptr; }

GrappleLogic* SmokerLogic::Chain() const {
  Entity* chain = mChainId >= 0 ? FindEntityById("game", mChainId) : nullptr;
  return chain != nullptr ? chain->Get<GrappleLogic>() : nullptr;
}

void SmokerLogic::Initialize() {
  const Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  // Initialising again replaces the chain, so an earlier one is not left behind in the space.
  if (Entity* old = mChainId >= 0 ? FindEntityById("game", mChainId) : nullptr) MarkForDestroy("game", old);
  Entity* chain = CreateFromArchetype("SmokerChainParticle");
  chain->mSaveToLevel = false;
  const Vec2 at = transform->mPosition;
  if (Transform* chainAt = chain->Get<Transform>()) {
    chainAt->mPosition = at;
    chainAt->mDirty = true;
  }
  // The chain rests folded onto the smoker, hidden; the grapple remembers that as its rest.
  if (ParticleSystem* particles = chain->Get<ParticleSystem>()) {
    particles->mLinePoint1 = at;
    particles->mLinePoint2 = at;
    particles->mGravityWellLocation = at;
    particles->mVisible = false;
  }
  // Comes after the line is folded, because GrappleLogic::Initialize saves mLinePoint1 as the
  // point Reset returns to. The sweep is set afterwards, because that same call puts mSweep at
  // mRangeBegin.
  chain->InitializeComponents();
  if (GrappleLogic* grapple = chain->Get<GrappleLogic>()) {
    if (transform->mScale.x < 0.0f) grapple->mFacingLeft = true;
    // A sweep facing right runs from the end of the range back to its beginning.
    grapple->mSweep = grapple->mFacingLeft ? grapple->mRangeBegin : grapple->mRangeEnd;
    grapple->mAnchor = Vec2(at.x - 500.0f, at.y);
    grapple->mSmokerPoint = at;
    grapple->mActive = false;
  }
  mChainId = chain->mId;
  AddToSpace("game", chain);
}

// mTargetId is kept, so the same hero is attacked again on coming back into range, with no new
// sight check.
void SmokerLogic::Release() {
  if (mFrozenPlayer != 0) SetFrozen(mFrozenPlayer, false);
  mFrozenPlayer = 0;
  // Marking the animation finished makes the Searching branch replace the throw with the walk. It
  // has to come before mState changes below, or the test for Attacking would fail.
  if (Sprite* sprite = mOwner->Get<Sprite>(); sprite != nullptr && mState == Attacking) sprite->mAnimFinished = true;
  if (GrappleLogic* chain = Chain()) chain->Reset();
  mThrowStarted = false;
  mHasGrabbed = false;
  mChainLaunched = false;
  mPulling = false;
  mHoldingPose = false;
  mLineOnHero = false;
  mState = Searching;
}

void SmokerLogic::Update() {
  if (IsEnemyPaused(mOwner) || CinematicLock) return;
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  const Vec2 position = transform->mPosition;

  GrappleLogic* chain = Chain();
  if (chain != nullptr) {
    chain->mAnchor = Vec2(position.x - 500.0f, position.y);
    chain->mSmokerPoint = position;
    if (transform->mScale.x < 0.0f) chain->mFacingLeft = true;
  }

  // A dying smoker lets go at once.
  if (IsOutOfHealth(mOwner)) {
    // The test lets Release run once; the frames after it find nothing held.
    if (mState == Attacking || mFrozenPlayer != 0) Release();
    return;
  }

  Entity* target = Target();
  if (target == nullptr) mTargetId = -1;  // a hero that left the game is no target
  const Transform* targetAt = target != nullptr ? target->Get<Transform>() : nullptr;
  const float radiusSq = mThrowRadius * mThrowRadius;

  // From the start of a throw until the launch at frame 21 the range is not checked. Otherwise,
  // with mThrowRadius 300, a target at 310 is let go (96100 > 90000), while one at exactly 300 is
  // kept.
  if (!(mThrowStarted && !mChainLaunched) && targetAt != nullptr &&
      DistanceSq(position, targetAt->mPosition) > radiusSq && (mState == Attacking || mHasGrabbed))
    Release();

  Sprite* sprite = mOwner->Get<Sprite>();
  if (mState == Searching) {
    if (chain != nullptr && chain->mDone) chain->Reset();
    mJankTimer = mJankTimerMax;
    if (sprite != nullptr && sprite->mAnimFinished) sprite->SetAnimation(WalkAnimation(), true, false);
    if (mTargetId < 0) {
      Entity* hero1 = FindEntity("player1", "game");
      Entity* hero2 = FindEntity("player2", "game");
      if (hero1 != nullptr && HasLineOfSight(mOwner, hero1)) mTargetId = hero1->mId;
      if (hero2 != nullptr && HasLineOfSight(mOwner, hero2)) mTargetId = hero2->mId;
      target = Target();
      // Looked up again so that a hero just seen can start the attack in this same frame; its
      // first step runs in the next.
      targetAt = target != nullptr ? target->Get<Transform>() : nullptr;
    }
    if (targetAt != nullptr && DistanceSq(position, targetAt->mPosition) <= radiusSq) mState = Attacking;
    return;
  }

  // Attacking.
  if (sprite == nullptr || targetAt == nullptr) return;
  mHasGrabbed = true;
  // Starts a throw when none is playing. mPulling blocks a restart in the middle of a drag.
  if (sprite->GetAnimData().mAnimName != kThrowName && !mPulling) {
    sprite->SetAnimation(ThrowAnimation(), true, false);
    mThrowStarted = true;
    mThrowSounded = false;
  }
  const bool throwing = sprite->GetAnimData().mAnimName == kThrowName;
  const int frame = throwing ? sprite->GetAnimData().mCurrentFrame : -1;

  // One sound a throw, however many game frames its frame lasts.
  if (throwing && frame == mAttackSoundFrame && !mThrowSounded) {
    mThrowSounded = true;
    if (Sound* sound = SoundRegistry::CreateSound(mGolemAttackName.mPath, &mAttackSoundId)) sound->Play();
  }

  // One animation frame can last several updates, so whatever these branches do must bear
  // repeating.
  if (frame == 15) {
    if (chain != nullptr) {
      if (ParticleSystem* particles = chain->mOwner->Get<ParticleSystem>()) particles->mVisible = true;
      chain->mActive = true;
    }
  } else if (frame == 21) {
    if (chain != nullptr)
      if (ParticleSystem* particles = chain->mOwner->Get<ParticleSystem>()) {
        particles->mLinePoint1 = targetAt->mPosition;
        particles->mStartingVelocity = Vec2(0.0f, 0.0f);
        particles->mNumParticles = 1001;
        particles->Initialize();  // the pool resized and every particle spawned anew
      }
    mLineOnHero = true;
    mChainLaunched = true;
  } else if (frame == 25 || mPulling) {
    // Set back on each pass and replaced by 1 only in the held pose: with mPullSpeed 200 and
    // mYankFactorStart 0.25 the hero moves at 50 units a second, then at 200.
    mYankFactor = mYankFactorStart;
    if (frame == 32) mHoldingPose = true;
    if (mHoldingPose) {
      // A changed copy is written back on each update, which pins the animation at frame 32 while
      // the drag goes on.
      AnimationData held = sprite->GetAnimData();
      held.mCurrentFrame = 32;
      sprite->SetAnimData(held);
      mYankFactor = 1.0f;
      if (chain != nullptr) {
        chain->mActive = false;
        if (ParticleSystem* particles = chain->mOwner->Get<ParticleSystem>()) particles->mGravityWeight = 100.0f;
      }
    }
    Pull();
    mPulling = true;
  }

  // The chain's free end stays on the hero it holds.
  if (mLineOnHero && chain != nullptr)
    if (ParticleSystem* particles = chain->mOwner->Get<ParticleSystem>()) {
      // Repeated each update, because an active grapple writes both fields in its own Update.
      particles->mLinePoint1 = targetAt->mPosition;
      particles->mStartingVelocity = Vec2(0.0f, 0.0f);
    }
}

// Freezing is repeated each frame, and mFrozenPlayer records whom to free. A target that is
// neither player is still moved, but not frozen.
void SmokerLogic::Pull() {
  Entity* target = Target();
  const Transform* transform = mOwner->Get<Transform>();
  Transform* targetAt = target != nullptr ? target->Get<Transform>() : nullptr;
  if (targetAt == nullptr || transform == nullptr) return;
  const int player = PlayerNumberOf(target);
  if (player != 0) {
    SetFrozen(player, true);
    mFrozenPlayer = player;
  }
  // Straight toward the smoker (whatever lies between), never past it.
  MoveToward(*targetAt, transform->mPosition, mYankFactor * mPullSpeed * DeltaTime);
}
