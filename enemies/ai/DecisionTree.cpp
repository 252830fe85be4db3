// The node classes: decisions, then the seek, dash and wander actions, then SetFollowRange.
#include "enemies/ai/DecisionTree.h"

#include "enemies/ai/AIController.h"
#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"

// The map is a function-local static, built on first use, so a node constructed during static
// initialisation finds it ready whatever the order of the source files.
std::map<std::string, DecisionTreeNodeFactory>& DecisionTreeNodeFactories() {
  static std::map<std::string, DecisionTreeNodeFactory> factories;
  return factories;
}

namespace {
template <typename T>
DecisionTreeNode* MakeNode() { return new T(); }

// Runs in every node constructor, not just the prototypes'; emplace leaves an existing entry
// alone, so the repeats change nothing.
template <typename T>
void RegisterNodeFactory(const std::string& typeName) {
  DecisionTreeNodeFactories().emplace(typeName, &MakeNode<T>);
}

// The owner's sprite, when it shows a finished animation: the moment to set the next one.
Sprite* FinishedSprite(const Entity* owner) {
  Sprite* sprite = owner->Get<Sprite>();
  return sprite != nullptr && sprite->mAnimFinished ? sprite : nullptr;
}

void SetDamageOnCollide(const Entity* owner, bool on) {
  if (DamageLogic* damage = owner->Get<DamageLogic>()) damage->mDamageOnCollide = on;
}
}  // namespace

DecisionTreeNode::DecisionTreeNode(std::string typeName, int kind) : mKind(kind), mTypeName(std::move(typeName)) {
  AddProperty("mTrueBranchNull", mTrueBranchNull);
  AddProperty("mFalseBranchNull", mFalseBranchNull);
}

AIController* DecisionTreeNode::Controller() const { return mOwner != nullptr ? mOwner->Get<AIController>() : nullptr; }

// ---- Decisions ---------------------------------------------------------------------------------

DecisionTreeNode* Decision::MakeDecision() {
  // The lock is checked before Test, so a dash in progress goes on even when the hero has left
  // both ranges.
  if (AIController* controller = Controller())
    if (controller->mLocked) return controller->mLockedAction;
  DecisionTreeNode* branch = Test() ? mTrueBranch : mFalseBranch;
  // A decision asks its own branches in turn, while an action returns itself and ends the descent.
  return branch != nullptr ? branch->MakeDecision() : nullptr;
}

PlayerInFollowRange::PlayerInFollowRange() : EnemyDecision("PlayerInFollowRange", 0) {
  RegisterNodeFactory<PlayerInFollowRange>(mTypeName);
  AddProperty("mFollowRange", mValue);
}

// Compares squares to avoid a square root: a range of 300 accepts a squared distance up to 90000.
bool PlayerInFollowRange::Test() { return GetClosestPlayerDistanceSq(mOwner) <= mValue * mValue; }

PlayerInAttackRange::PlayerInAttackRange() : EnemyDecision("PlayerInAttackRange", 0) {
  RegisterNodeFactory<PlayerInAttackRange>(mTypeName);
  AddProperty("mAttackRange", mValue);
}

bool PlayerInAttackRange::Test() { return GetClosestPlayerDistanceSq(mOwner) <= mValue * mValue; }

// ---- Seek --------------------------------------------------------------------------------------

KinematicSeekAction::KinematicSeekAction() : EnemyAction("Seek", 0) {
  RegisterNodeFactory<KinematicSeekAction>(mTypeName);
  AddProperty("mPlayerPos", mPlayerPos);
  AddProperty("mSeekSpeed", mSeekSpeed);
}

void KinematicSeekAction::Execute() {
  if (CinematicLock || mOwner == nullptr) return;
  // Switched off on every seeking frame, so the walk is harmless whatever the flag was before.
  SetDamageOnCollide(mOwner, false);
  const Entity* hero = GetClosestPlayer(mOwner);
  if (Sprite* sprite = FinishedSprite(mOwner))
    if (AIController* controller = Controller()) sprite->SetAnimation(controller->mClamAnimation, true, false);
  Transform* transform = mOwner->Get<Transform>();
  if (hero == nullptr || transform == nullptr) return;
  const Vec2 target = hero->Get<Transform>()->mPosition;
  // Drawn facing right at a positive x scale.
  transform->mScale = Vec2(target.x < transform->mPosition.x ? -100.0f : 100.0f, 100.0f);
  // The step is scaled by the frame time: at 100 units per second, a frame of 0.02 seconds moves 2
  // units.
  MoveToward(*transform, target, mSeekSpeed * DeltaTime);
}

// ---- Dash --------------------------------------------------------------------------------------

KinematicDashAction::KinematicDashAction() : EnemyAction("Dash", 4) {
  RegisterNodeFactory<KinematicDashAction>(mTypeName);
  AddProperty("mDashTimeMax", mDashTimeMax);
  AddProperty("mDashSpeed", mDashSpeed);
  AddProperty("mDashLength", mDashLength);
  AddProperty("mChargeTimerMax", mChargeTimerMax);
  AddProperty("mCoolDownTimerMax", mCoolDownTimerMax);
  AddProperty("mHitTimer", mHitTimer);
  AddProperty("mHitTimerMax", mHitTimerMax);
}

// Puts the cycle back to the start of its cool-down. All three timers must be refilled together,
// because Execute tells the phase from which of them have run out.
void KinematicDashAction::Reset(AIController& controller) {
  controller.Unlock();
  mChargeTimer = mChargeTimerMax;
  mAimed = false;
  mAimPoint = Vec2(-1.0f, -1.0f);
  mDashTimer = mDashTimeMax;
  mCoolDownTimer = mCoolDownTimerMax;
}

// The trail is fully set up before it joins the "game" space. It is marked as not saved because it
// belongs to the dash, not to the level.
void KinematicDashAction::SpawnTrail(const AIController& controller, Vec2 position) const {
  Entity* trail = CreateFromArchetype("SquirtTrail");
  trail->mSaveToLevel = false;
  if (Transform* at = trail->Get<Transform>()) {
    at->mPosition = position;
    at->mScale = Vec2(100.0f, 100.0f);
    at->mDirty = true;
  }
  if (Sprite* sprite = trail->Get<Sprite>()) sprite->SetAnimation(controller.mDashAnim, true, false);
  AddToSpace("game", trail);
}

// The phases stand in reverse order: the dash is tested first, then the charge, and a frame that
// matches neither only counts down the cool-down. One phase runs per frame.
void KinematicDashAction::Execute() {
  if (CinematicLock || mOwner == nullptr) return;
  AIController* controller = Controller();
  Transform* transform = mOwner->Get<Transform>();
  if (controller == nullptr || transform == nullptr) return;
  // Off by default on each frame; the dash phase below turns it on again, so waiting, charging and
  // reset frames do no contact damage.
  SetDamageOnCollide(mOwner, false);
  if (Sprite* sprite = FinishedSprite(mOwner)) sprite->SetAnimation(controller->mAngryAnimation, true, false);
  // Tested at the top, so the reset takes the frame after the last dash step.
  if (mDashTimer <= 0.0f) {
    Reset(*controller);
    return;
  }
  const Entity* hero = GetClosestPlayer(mOwner);
  // Once aimed, the cycle no longer needs a hero, since the direction is stored. This check also
  // guarantees that hero is not null where the aim is taken.
  if (hero == nullptr && !mAimed) {
    // Nothing left to aim at: the cycle ends, and the tree decides again next frame.
    Reset(*controller);
    return;
  }
  // Repeated each frame without harm. Locking starts with the cool-down, so a hero who steps away
  // during the wait does not cancel the dash.
  controller->Lock(this);

  if (mChargeTimer <= 0.0f) {
    // The dash: mDashLength in mDashSpeed seconds, each frame's step cut to the dash time left, so
    // that a long frame neither lengthens nor shortens it.
    const float rate = mDashSpeed > 0.0f ? mDashLength / mDashSpeed : 0.0f;
    // With a length of 100 in 0.1 seconds the rate is 1000 units per second; frames of 0.04
    // seconds move 40, 40 and then 20 units. A zero mDashSpeed gives a rate of 0: the enemy stays
    // in place, yet the phase still runs its time.
    const float seconds = DeltaTime < mDashTimer ? DeltaTime : mDashTimer;
    transform->mPosition = transform->mPosition + mDashDirection * (rate * seconds);
    transform->mDirty = true;
    SetDamageOnCollide(mOwner, true);
    SpawnTrail(*controller, transform->mPosition);
    // Takes the whole frame time although the step was cut, which brings the timer to zero or
    // below and ends the dash.
    mDashTimer -= DeltaTime;
    transform->mScale = mBaseScale;
  } else if (mCoolDownTimer <= 0.0f) {
    // Aims once per cycle, on the first charging frame; the direction then stays fixed, so a hero
    // can step aside while the enemy swells.
    if (!mAimed) {
      const Vec2 target = hero->Get<Transform>()->mPosition;
      mDashDirection = DirectionTo(transform->mPosition, target);
      // From (0, 0) toward a hero at (50, 0) this gives (150, 0), while the dash itself covers 100
      // units from its start and ends at (100, 0).
      mAimPoint = target + mDashDirection * mDashLength;
      mAimed = true;
      SoundRegistry::PlayOneShot(controller->mSquirtAttackSound);
      // Face the dash: a negative x scale for a leftward one, a positive for a rightward one.
      if ((mDashDirection.x < 0.0f && transform->mScale.x > 0.0f) ||
          (mDashDirection.x > 0.0f && transform->mScale.x < 0.0f))
        transform->mScale.x = -transform->mScale.x;
    }
    // Swelling: the same amount on both components (a sprite facing left narrows as it grows taller).
    transform->mScale = transform->mScale + Vec2(1.0f, 1.0f) * (mGrowRate * DeltaTime);
    transform->mDirty = true;
    // A charge of 0.3 seconds at 50 per second adds about 15: a scale of 100 grows to about 115,
    // and an x of -100 becomes about -85.
    mChargeTimer -= DeltaTime;
  }
  // Also runs while charging and dashing, so the timer stays at or below zero and the cool-down
  // cannot return before Reset.
  mCoolDownTimer -= DeltaTime;
}

// ---- Wander ------------------------------------------------------------------------------------

WanderAction::WanderAction() : EnemyAction("Wander", 3) {
  RegisterNodeFactory<WanderAction>(mTypeName);
  AddProperty("mHome", mHome);
  AddProperty("mWanderRadius", mWanderRadius);
  AddProperty("mWanderSpeed", mWanderSpeed);
  AddProperty("mDontWander", mDontWander);
}

void WanderAction::Execute() {
  if (mOwner == nullptr) return;
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  // The random part is computed in float: integer division by kRandMax would nearly always give 0.
  // A middle value adds 1 second to the minimum wait.
  if (mRepickTimer < 0.0f) {
    mTarget = PickWanderTarget(mOwner, mWanderRadius, mHome);
    // 0 to 2 seconds more than the minimum wait.
    mRepickTimer = mMinimumWait + static_cast<float>(Rand()) * 2.0f / static_cast<float>(kRandMax);
  }
  // Close to the target it counts as arrived and stands still until the next pick.
  if (!WithinSquare(transform->mPosition, mTarget, 3.0f)) MoveToward(*transform, mTarget, mWanderSpeed * DeltaTime);
  // Counts while walking as well as standing, so a distant target can be replaced before it is
  // reached.
  mRepickTimer -= DeltaTime;
}

// ---- Tree queries ------------------------------------------------------------------------------

bool SetFollowRange(float range, DecisionTreeNode* node) {
  // Ends the recursion below a leaf, whose branches are null.
  if (node == nullptr) return false;
  if (node->mTypeName == "PlayerInFollowRange") {
    node->mValue = range;
    return true;
  }
  // The || stops at the first match, so later nodes of the same type keep their range.
  return SetFollowRange(range, node->mTrueBranch) || SetFollowRange(range, node->mFalseBranch);
}

// The prototypes that fill DecisionTreeNodeFactories before main.
static PlayerInFollowRange PlayerInFollowRangePrototype;
// A node class without such an object would enter the map only when its first node is built at run
// time.
static PlayerInAttackRange PlayerInAttackRangePrototype;
static KinematicSeekAction KinematicSeekActionPrototype;
static KinematicDashAction KinematicDashActionPrototype;
static WanderAction WanderActionPrototype;
