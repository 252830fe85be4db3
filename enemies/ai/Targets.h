// The questions every enemy and boss asks about the heroes, and where to wander next. One place for
// them, so that every kind picks its target by the same rules:
//
//   Entity* hero = GetClosestPlayer(self);                   // null: no target this frame
//   if (GetClosestPlayerDistanceSq(self) <= range * range)    // never true without a hero
//   if (HasLineOfSight(self, hero)) ...
//   Vec2 next = PickWanderTarget(self, radius, home);
//
// The heroes are "player1" and "player2" in space "game", looked up on every call: keep a hero's
// entity id across frames, never its pointer. A hero that is missing (or has no Transform) does not
// count: with one hero gone the other is the target; with none there is no target, and the squared
// distance is kNoTargetDistanceSq, which fails every range test written as "d <= range * range" and
// passes every "d > range * range". An enemy without a Transform has no target either. Distances are
// between Transform positions. Moving toward the target is enemies/ai/Steering.h.
#pragma once
#include <limits>

#include "engine/Math.h"

class Entity;

// The squared distance reported when there is no hero to measure to.
constexpr float kNoTargetDistanceSq = std::numeric_limits<float>::infinity();

// The nearer hero; on equal distances "player2". Null when there is no hero (or `entity` has no
// Transform).
Entity* GetClosestPlayer(const Entity* entity);
// The squared distance to the nearer hero, or kNoTargetDistanceSq.
float GetClosestPlayerDistanceSq(const Entity* entity);
// Whether a ray from the entity toward the target (its own box ignored) meets the target before
// anything else. A target beyond the ray's reach (1000 units), behind a ghost-free box, or missing
// is not in sight.
bool HasLineOfSight(Entity* entity, Entity* target);
// A random point within `radius` of `home` that also lies within `radius` of the entity's current
// position (up to 20 draws); `home` itself when none of the draws does, or the entity has no
// Transform.
Vec2 PickWanderTarget(const Entity* entity, float radius, Vec2 home);

float DistanceSq(Vec2 a, Vec2 b);
