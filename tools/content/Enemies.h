// The ordinary enemies' archetypes (Enemies.cpp) and the one call that puts a fight into a room of
// the temple.
#pragma once
#include "engine/Math.h"
#include "tools/content/Content.h"

namespace content {

// A fight for one room of the temple around `centre` (it needs about 640 x 400 units of floor, free
// of walls): two "Squirt" that wander until a hero comes within 300 units and then chase and dash,
// two "BabyTurtle" that run from a hero who comes near, and a "Bug" standing guard in the middle.
// Keep it out of the heroes' starting room: the heroes' tests walk and fight there alone.
void PlaceTempleEnemies(LevelBuilder& level, Vec2 centre);

}  // namespace content
