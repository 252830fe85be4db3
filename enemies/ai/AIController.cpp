/*
 * Builds a small decision tree for its owner and runs at most one action of it per frame. Update
 * does nothing until Initialize has set mRoot; then it asks the root for an action and executes
 * it. The nodes reach back to this controller through the owner: the dash locks and unlocks it,
 * and a decision that finds it locked returns the locked action without testing ranges. Hits
 * arrive separately, through the collision handler.
 */
#include "enemies/ai/AIController.h"

#include "enemies/ai/DecisionTree.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "render/Sprite.h"

static AIController AIControllerPrototype;

AIController::AIController() : Component(TypeId, "AIController") {
  RegisterComponentFactory<AIController>(GetName());
  AddProperty("mFireAnimation", mFireAnimation);
  AddProperty("mSquirtAttackSound", mSquirtAttackSound);
  AddProperty("mClamAnimation", mClamAnimation);
  AddProperty("mAngryAnimation", mAngryAnimation);
  AddProperty("mDashAnim", mDashAnim);
}

AIController::~AIController() { DeleteTree(); }

// A plain member-wise copy would share the node pointers, and both destructors would delete the
// same nodes.
Component* AIController::Clone() {
  // The properties only: the copy builds a tree of its own when it is initialised.
  AIController* copy = new AIController();
  copy->mFireAnimation = mFireAnimation;
  copy->mSquirtAttackSound = mSquirtAttackSound;
  copy->mClamAnimation = mClamAnimation;
  copy->mAngryAnimation = mAngryAnimation;
  copy->mDashAnim = mDashAnim;
  return copy;
}

// The two lists own the nodes; branch pointers do not, so each node is deleted once whatever the
// shape of the tree. The lock goes too, since mLockedAction would point at a deleted node.
void AIController::DeleteTree() {
  for (DecisionTreeNode* node : mActions) delete node;
  for (DecisionTreeNode* node : mDecisions) delete node;
  mActions.clear();
  mDecisions.clear();
  mRoot = nullptr;
  mLocked = false;
  mLockedAction = nullptr;
}

void AIController::Initialize() {
  Subscribe(EventType::CollisionEvent, &AIController::OnCollision, mOwner);
  DeleteTree();  // initialised again: the new tree replaces the old one

  auto* follow = new PlayerInFollowRange();
  follow->mValue = 300.0f;
  follow->mInstanceName = "test";
  auto* attack = new PlayerInAttackRange();
  attack->mValue = 100.0f;
  mDecisions = {follow, attack};

  auto* seek = new KinematicSeekAction();
  seek->mSeekSpeed = 100.0f;

  auto* wander = new WanderAction();
  wander->mWanderRadius = 200.0f;
  if (const Transform* transform = mOwner->Get<Transform>()) wander->mHome = transform->mPosition;
  wander->mTarget = wander->mHome;  // it stays at home until the first pick
  wander->mWanderSpeed = 100.0f;
  // The first pick comes after about 2 seconds of wandering: the timer runs only on frames in
  // which the wander action executes.
  wander->mRepickTimer = 2.0f;
  wander->mMinimumWait = 2.0f;

  auto* dash = new KinematicDashAction();
  dash->mDashTimer = 0.1f;
  dash->mDashTimeMax = 0.1f;
  dash->mDashSpeed = 0.1f;
  dash->mChargeTimerMax = 0.3f;
  dash->mChargeTimer = 0.3f;
  // With these values a cycle lasts about 1.2 seconds: 0.8 of cool-down, 0.3 of charging, 0.1 of
  // dashing.
  dash->mCoolDownTimerMax = 0.8f;
  dash->mCoolDownTimer = 0.8f;
  dash->mDashLength = 100.0f;
  dash->mBaseScale = Vec2(100.0f, 100.0f);
  dash->mGrowRate = 50.0f;
  dash->mHitTimer = 0.3f;
  dash->mHitTimerMax = 0.3f;
  mActions = {seek, wander, dash};

  // Needed before the first decision: the range tests measure from mOwner, and Controller() finds
  // the lock through it.
  for (DecisionTreeNode* node : mDecisions) node->mOwner = mOwner;
  for (DecisionTreeNode* node : mActions) node->mOwner = mOwner;

  // Beyond 300 units wander; within 300 seek; within 100 dash.
  mRoot = follow;
  // A hero 150 units away passes the 300 test, fails the 100 test and so leads to the seek action.
  follow->mTrueBranch = attack;
  follow->mFalseBranch = wander;
  attack->mTrueBranch = dash;
  attack->mFalseBranch = seek;
}

void AIController::Update() {
  if (mRoot == nullptr) return;
  if (IsOutOfHealth(mOwner)) {
    // A dying enemy neither chases nor hurts while it shrinks away.
    if (DamageLogic* damage = mOwner->Get<DamageLogic>()) damage->mDamageOnCollide = false;
    return;
  }
  // The cast gives null for a null decision too, so a missing branch ends in the animation below.
  if (auto* action = dynamic_cast<DecisionTreeAction*>(mRoot->MakeDecision())) {
    action->Execute();
    return;
  }
  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite != nullptr && sprite->mAnimFinished) sprite->SetAnimation(mClamAnimation, true, false);
}

void AIController::Lock(DecisionTreeNode* action) {
  mLocked = true;
  mLockedAction = action;
}

// mLockedAction may keep its old value, as decisions read it only while mLocked is true.
void AIController::Unlock() { mLocked = false; }

void AIController::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  if (!IsHeroAttackName(collision->mB->mName)) return;
  if (HealthLogic* health = listener->Get<HealthLogic>()) health->TakeDamage(1, true, 0.0f, nullptr, 0.0f);
}
