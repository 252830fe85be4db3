// The decision tree of the AI enemies: decisions test something about the heroes and pick one of
// two branches; actions are the leaves and move the enemy for one frame. An AIController
// (enemies/ai/AIController.h) builds its tree in code, owns the nodes and runs the tree once a frame:
//
//   DecisionTreeNode* action = root->MakeDecision();   // the action for this frame, or null
//   if (action != nullptr) static_cast<DecisionTreeAction*>(action)->Execute();
//
// A node's mOwner is the entity whose AIController owns the node, so it lives exactly as long as the
// node does. Seek and dash stand still while CinematicLock is set; wander does not. Every step moves
// through enemies/ai/Steering.h, so none passes its target.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/PropertyRecord.h"

class AIController;
class Entity;

class DecisionTreeNode {
 public:
  DecisionTreeNode(std::string typeName, int kind);
  virtual ~DecisionTreeNode() = default;
  DecisionTreeNode(const DecisionTreeNode&) = delete;
  DecisionTreeNode& operator=(const DecisionTreeNode&) = delete;

  // The action to run this frame, or null.
  virtual DecisionTreeNode* MakeDecision() = 0;

  template <typename T>
  void AddProperty(const char* key, T& member) {
    mProperties.push_back(PropertyRecord{PropertyTypeHash<T>(), key, &member});
  }
  // The controller on the owner, or null.
  AIController* Controller() const;

  Entity* mOwner = nullptr;
  int mKind;  // 3 wander, 4 dash, 0 the others; nothing reads it
  std::vector<PropertyRecord> mProperties;
  std::string mTypeName;
  std::string mInstanceName;
  bool mTrueBranchNull = false;   // kept as properties; nothing reads them
  bool mFalseBranchNull = false;
  DecisionTreeNode* mTrueBranch = nullptr;
  DecisionTreeNode* mFalseBranch = nullptr;
  float mValue = 0.0f;  // the range of the range decisions
};

// A node of one class, default-built.
using DecisionTreeNodeFactory = DecisionTreeNode* (*)();
// Type name -> factory of every concrete node class, filled by the constructors (the first entry of
// a name stays) and complete before main runs. Trees are built in code; nothing reads the map yet.
std::map<std::string, DecisionTreeNodeFactory>& DecisionTreeNodeFactories();

// ---- Decisions ---------------------------------------------------------------------------------

class Decision : public DecisionTreeNode {
 public:
  using DecisionTreeNode::DecisionTreeNode;
  // The locked action while the owner's controller is locked on one; otherwise the branch that
  // Test picks, asked in turn (null for a missing branch).
  DecisionTreeNode* MakeDecision() override;
  virtual bool Test() = 0;
};

class EnemyDecision : public Decision {
 public:
  using Decision::Decision;
};

// Whether the nearer hero is within mValue units (inclusive); never without a hero.
class PlayerInFollowRange : public EnemyDecision {
 public:
  PlayerInFollowRange();
  bool Test() override;
};

class PlayerInAttackRange : public EnemyDecision {
 public:
  PlayerInAttackRange();
  bool Test() override;
};

// ---- Actions -----------------------------------------------------------------------------------

class DecisionTreeAction : public DecisionTreeNode {
 public:
  using DecisionTreeNode::DecisionTreeNode;
  DecisionTreeNode* MakeDecision() override { return this; }
  // One frame of the action.
  virtual void Execute() {}
};

class EnemyAction : public DecisionTreeAction {
 public:
  using DecisionTreeAction::DecisionTreeAction;
};

// Walks toward the nearer hero, facing the way it walks; its contact does no damage.
class KinematicSeekAction : public EnemyAction {
 public:
  KinematicSeekAction();
  void Execute() override;

  Vec2 mPlayerPos;  // kept as a property; nothing reads it
  float mSeekSpeed = 0.0f;  // units per second
};

// One dash cycle, locking the controller on itself until it ends: wait out the cool-down, swell up
// while charging (aiming at the nearer hero and sounding the attack on the first charging frame),
// then dash mDashLength units along the aim in mDashSpeed seconds with contact damage on, leaving a
// "SquirtTrail" each frame; a reset frame then unlocks the controller.
class KinematicDashAction : public EnemyAction {
 public:
  KinematicDashAction();
  void Execute() override;

  float mDashTimeMax = 0.0f;
  float mDashSpeed = 0.0f;   // not a speed: the seconds in which the dash covers mDashLength
  float mDashLength = 0.0f;
  float mChargeTimerMax = 0.0f;
  float mCoolDownTimerMax = 0.0f;
  float mHitTimer = 0.0f;    // kept as properties; nothing reads them
  float mHitTimerMax = 0.0f;

  // Run-time state.
  float mDashTimer = 0.0f;
  float mChargeTimer = 0.0f;
  float mCoolDownTimer = 0.0f;
  bool mAimed = false;
  Vec2 mAimPoint{-1.0f, -1.0f};  // mDashLength beyond the hero; kept, read by nothing
  Vec2 mDashDirection;           // unit, (0, 0) when aimed at a hero standing on the enemy
  float mGrowRate = 0.0f;        // scale units per second while charging
  Vec2 mBaseScale;

 private:
  void Reset(AIController& controller);
  void SpawnTrail(const AIController& controller, Vec2 position) const;
};

// Walks toward a random point around mHome, picking a new one every 2 to 4 seconds.
class WanderAction : public EnemyAction {
 public:
  WanderAction();
  void Execute() override;

  Vec2 mHome;
  float mWanderRadius = 0.0f;
  float mWanderSpeed = 0.0f;  // units per second
  bool mDontWander = true;    // kept as a property; nothing reads it

  // Run-time state.
  Vec2 mTarget;               // the home point until the first pick
  float mRepickTimer = 0.0f;  // seconds until the next pick
  float mMinimumWait = 0.0f;  // the shortest time between picks
};

// Sets the range of the first "PlayerInFollowRange" met depth first (the node, its true branch,
// then its false branch); false when there is none. The lava boss widens its minions' chase so.
bool SetFollowRange(float range, DecisionTreeNode* node);
