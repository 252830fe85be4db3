/*
 * Answers targeting questions from the current positions and keeps nothing between calls. The two
 * closest-hero queries return different halves of one walk over the heroes, while line of sight
 * relies on a raycast and wandering on random draws.
 */
#include "enemies/ai/Targets.h"

#include <cmath>

#include "enemies/ai/Steering.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"

namespace {
struct ClosestHero {
  Entity* hero = nullptr;
  float distanceSq = kNoTargetDistanceSq;
};

// Both questions share this walk, so the tie rule (hero 2 unless hero 1 is strictly nearer) is
// written once.
ClosestHero FindClosestHero(const Entity* entity) {
  ClosestHero closest;
  const Transform* own = entity != nullptr ? entity->Get<Transform>() : nullptr;
  // The default result already means "no target": a null hero at infinite distance.
  if (own == nullptr) return closest;
  for (const char* name : {"player1", "player2"}) {
    Entity* hero = FindEntity(name, "game");
    const Transform* at = hero != nullptr ? hero->Get<Transform>() : nullptr;
    if (at == nullptr) continue;
    const float d = DistanceSq(own->mPosition, at->mPosition);
    // The first hero found is taken at any distance. After that "<=" lets player2, visited second,
    // win a tie: at 100 and 100 the result is player2.
    if (closest.hero == nullptr || d <= closest.distanceSq) closest = ClosestHero{hero, d};
  }
  return closest;
}
}  // namespace

float DistanceSq(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  return d.x * d.x + d.y * d.y;
}

Entity* GetClosestPlayer(const Entity* entity) { return FindClosestHero(entity).hero; }

float GetClosestPlayerDistanceSq(const Entity* entity) { return FindClosestHero(entity).distanceSq; }

bool HasLineOfSight(Entity* entity, Entity* target) {
  const Transform* own = entity != nullptr ? entity->Get<Transform>() : nullptr;
  const Transform* at = target != nullptr ? target->Get<Transform>() : nullptr;
  if (own == nullptr || at == nullptr) return false;
  // When both positions coincide, atan2(0, 0) yields 0 and the ray points right.
  const float angle = std::atan2(at->mPosition.y - own->mPosition.y, at->mPosition.x - own->mPosition.x);
  RaycastHit* hit = Raycast(entity->Get<SquareCollider>(), nullptr, own->mPosition,
                            Vec2(std::cos(angle), std::sin(angle)));
  const bool seen = hit->mEntity == target;
  // The hit record belongs to this function once Raycast returns, so the comparison is stored
  // before it is freed.
  delete hit;
  return seen;
}

Vec2 PickWanderTarget(const Entity* entity, float radius, Vec2 home) {
  const Transform* own = entity != nullptr ? entity->Get<Transform>() : nullptr;
  if (own == nullptr) return home;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const Vec2 direction = UnitVectorOfDegrees(Rand() % 360);
    // A fraction 0..1 of the radius, in steps of 1/10000.
    const float length = radius * (static_cast<float>(Rand() % 10001) / 10000.0f);
    const Vec2 candidate = home + direction * length;
    // Only the distance to the entity needs a test, as the length never exceeds the radius. With
    // radius 100 and the entity 80 right of home, a draw 50 to the left is 130 away and is
    // rejected.
    if (DistanceSq(candidate, own->mPosition) <= radius * radius) return candidate;
  }
  return home;
}
