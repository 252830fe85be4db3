// AIController: the decision-tree enemy. Every entity that carries one behaves alike: it wanders
// around the point where it was initialised, follows the nearer hero once that hero is within 300
// units, and within 100 units swells up and dashes at it, leaving "SquirtTrail" entities behind.
// Once a dash has begun the controller stays locked on it until the cycle ends, whatever the
// distances; once its hit points are gone the enemy stands still and harmless while it dies. Each
// hero attack entity ("pAttack", "pAttackProjectile") touching it costs one point (through
// HealthLogic::TakeDamage, whose own guards decide how often that lands).
//
// The entity also carries a Transform, a Sprite and a DamageLogic (whose "mDamageOnCollide" is on
// only while it dashes); a HealthLogic is optional. The tree is built in Initialize; a copy made by
// Clone takes the five properties and builds its own tree when initialised. Other code may change
// the built tree's follow range: SetFollowRange(700, controller->mRoot) (enemies/ai/DecisionTree.h).
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"

class DecisionTreeNode;
class Entity;
struct Event;

class AIController : public Component {
 public:
  static constexpr int TypeId = ComponentId::AIController;

  AIController();
  ~AIController() override;

  void Update() override;
  void Initialize() override;
  Component* Clone() override;

  // Locks the controller on `action` (the dash) until Unlock.
  void Lock(DecisionTreeNode* action);
  void Unlock();

  static void OnCollision(Event* event, Entity* listener);

  // Keys, in order.
  Animation mFireAnimation;       // kept for the files that carry it; nothing plays it
  SoundName mSquirtAttackSound;   // when a dash is aimed
  Animation mClamAnimation;       // while seeking, and when the tree yields no action
  Animation mAngryAnimation;      // while the dash runs
  Animation mDashAnim;            // on every "SquirtTrail"

  // The tree (owned through the two lists).
  DecisionTreeNode* mRoot = nullptr;
  bool mLocked = false;
  DecisionTreeNode* mLockedAction = nullptr;
  std::vector<DecisionTreeNode*> mActions;
  std::vector<DecisionTreeNode*> mDecisions;

 private:
  void DeleteTree();
};
