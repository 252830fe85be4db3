// EnemyLogic: what the ordinary enemies and the bosses share. Its flags are data set in archetypes
// and levels: "mPaused" holds the enemy still (every enemy and boss component that asks
// IsEnemyPaused skips its own per-frame work, and hits are ignored), "mIgnoreCollisions" ignores
// hits, "mIgnoreKnockback" never lets a hit push the enemy. Heroes know an enemy by this component:
// their attacks aim at it and its DamageLogic hurts them on contact (game/heroes/PlayerLogic).
//
// Its standard reaction to a hero attack (needs an EventHandler on the enemy, which is what makes
// the enemy listen): the hero's landed-hit sound, one point of damage (ten in god mode, unless the
// attack's damage is 0) with the attack's knockback, the same hit-stop on the enemy and the hero
// (the hero's current combo pause), and the attack entity removed.
//
// The helpers below are for enemies with reactions of their own (the bug, the snail, the bosses):
//   PlayerLogic* hero = AttackingHero(other);             // null: not a hero's attack
//   HoldInHitStop(other->mParent, hero->GetPauseTime());
#pragma once
#include <string>

#include "engine/Component.h"

class Entity;
struct Event;
class PlayerLogic;

class EnemyLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::EnemyLogic;

  EnemyLogic();

  void Update() override {}
  void Initialize() override;
  Component* Clone() override { return new EnemyLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);

  bool mPaused = false;
  bool mIgnoreCollisions = false;
  bool mIgnoreKnockback = false;
};

// Whether the entity's EnemyLogic holds it paused ("mPaused"); false for an entity without one.
// Behaviours that stand still with a paused enemy ask here.
bool IsEnemyPaused(const Entity* entity);

// Whether the entity has a HealthLogic whose hit points are gone (it is dying or dead).
bool IsOutOfHealth(const Entity* entity);

// The hero behind an attack entity: the PlayerLogic of its parent, or null when it has no parent or
// the parent is no hero.
PlayerLogic* AttackingHero(const Entity* attack);
// Whether the name is one of the heroes' attack entities, "pAttack" or "pAttackProjectile".
bool IsHeroAttackName(const std::string& name);
// Holds an entity in hit-stop for `seconds` (its HealthLogic's timer and flag), when it has a
// HealthLogic.
void HoldInHitStop(Entity* entity, float seconds);
