/*
 * Stateless vector arithmetic: MoveToward writes StepToward's result into a transform, and the
 * rest only compute and return values.
 */
#include "enemies/ai/Steering.h"

#include <cmath>

#include "engine/Transform.h"

Vec2 StepToward(Vec2 from, Vec2 to, float maxStep) {
  const Vec2 d = to - from;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // Tested before the division, so coinciding points never reach it. From (0, 0) to (3, 4) is 5
  // units: a step of 5 returns the target, a step of 2 gives (1.2, 1.6).
  if (distance <= maxStep) return to;
  if (maxStep <= 0.0f) return from;
  return from + d * (maxStep / distance);
}

bool MoveToward(Transform& transform, Vec2 target, float maxStep) {
  transform.mPosition = StepToward(transform.mPosition, target, maxStep);
  transform.mDirty = true;
  // Exact float equality works because StepToward returns the target itself on arrival.
  return transform.mPosition == target;
}

Vec2 DirectionTo(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  if (distance == 0.0f) return Vec2(0.0f, 0.0f);
  return d * (1.0f / distance);
}

Vec2 UnitVectorOfDegrees(int degrees) {
  const float radians = static_cast<float>(degrees) * kDegToRad;
  return Vec2(std::cos(radians), std::sin(radians));
}

bool WithinSquare(Vec2 point, Vec2 centre, float halfSide) {
  const Vec2 d = point - centre;
  return d.x >= -halfSide && d.x <= halfSide && d.y >= -halfSide && d.y <= halfSide;
}
