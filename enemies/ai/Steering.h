// Moving an enemy toward a point, or away from one, for every enemy and boss: no step divides by a
// zero distance, and none carries past its target in a long frame.
//
//   MoveToward(*transform, heroPosition, mSpeed * DeltaTime);   // true once it stands there
//   Vec2 away = DirectionTo(heroPosition, position);            // (0, 0) when they coincide
#pragma once
#include "engine/Math.h"

class Transform;

// The point `maxStep` units from `from` toward `to`; `to` itself when it is nearer than that (so
// also when the two coincide). A negative step stays put.
Vec2 StepToward(Vec2 from, Vec2 to, float maxStep);
// Moves the transform so (marking it changed); true when it now stands on the target.
bool MoveToward(Transform& transform, Vec2 target, float maxStep);
// The unit vector from `from` to `to`; (0, 0) when they coincide, for the caller to decide on.
Vec2 DirectionTo(Vec2 from, Vec2 to);
// The unit vector of a whole number of degrees (0 right, 90 down, as y grows downwards): the form in
// which the game draws a random direction, UnitVectorOfDegrees(Rand() % 360).
Vec2 UnitVectorOfDegrees(int degrees);
// Whether `point` lies within `halfSide` units of `centre` on both axes (the edge included): how the
// wanderers tell that they have arrived.
bool WithinSquare(Vec2 point, Vec2 centre, float halfSide);
