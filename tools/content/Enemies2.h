// The enemies of the temple's deeper rooms and of the lava level (Enemies2.cpp), and the calls
// that place them.
#pragma once
#include "engine/Math.h"
#include "tools/content/Content.h"

namespace content {

// A smoker standing guard at `smoker` (it chains a hero that comes within 320 units in its sight)
// and a jockey lurking at `jockey` (it jumps a hero within 280 and rides it until killed). Keep
// them out of the heroes' starting room.
void PlaceTempleGrabbers(LevelBuilder& level, Vec2 smoker, Vec2 jockey);
// A "Snail" (it chases a hero within 260, leaving fire) and a "FireGolem" (it charges a hero within
// 330), each wandering around where it is placed.
void PlaceSnail(LevelBuilder& level, Vec2 at);
void PlaceFireGolem(LevelBuilder& level, Vec2 at);

}  // namespace content
