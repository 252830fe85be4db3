// The heroes' attacks: hero 1's melee combo with its lunge and trail, hero 2's orbs, shots, reload,
// charge and aim assist. They are PlayerLogic's own operations (declared in PlayerLogic.h and
// defined in HeroAttacks.cpp); this header holds the target search both kinds share.
#pragma once
#include "engine/Math.h"

class Entity;
class SquareCollider;

// Rays cast in every target search.
constexpr int kAttackSearchRays = 500;

struct FanHit {
  Entity* entity = nullptr;  // null when no enemy was found
  float distance = 0.0f;
  Vec2 point;
};

// Casts kAttackSearchRays rays from `origin`, fanned evenly over `arcRadians` starting half of it
// before `centreRadians`, skipping the caster's own collider; the nearest hit on an entity with an
// EnemyLogic closer than `range`.
FanHit NearestEnemyInFan(SquareCollider* own, Vec2 origin, float centreRadians, float arcRadians, float range);
