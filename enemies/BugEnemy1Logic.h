// BugEnemy1Logic: a stationary enemy with a reaction to hero attacks of its own: an attack entity
// ("pAttack" or "pAttackProjectile") that a hero spawned costs it one point with a knockback of 1
// and the hero's combo pause as hit-stop on both sides; any such attack entity with a parent is
// removed on touching it, even one whose parent is no hero. Its walk keys are stored and saved, but
// the bug never moves.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
struct Event;

class BugEnemy1Logic : public Component {
 public:
  static constexpr int TypeId = ComponentId::BugEnemy1Logic;

  BugEnemy1Logic();

  void Update() override {}
  // Listens for hits; a home centre left at (0, 0) becomes the entity's position.
  void Initialize() override;
  Component* Clone() override { return new BugEnemy1Logic(*this); }

  static void OnCollision(Event* event, Entity* listener);

  Vec2 mHomeCenter;
  bool mIsWalkingLeft = true;
  float mWalkDistance = 100.0f;
  float mWalkSpeed = 70.0f;
};
