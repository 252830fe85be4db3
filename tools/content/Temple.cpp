// The temple level "temple_1": sandstone and teal. Rooms with a floor of slabs in both worlds and
// walls on every side (the top ones show their face with a teal frieze), pillars, and the common
// set with both heroes.
#include <vector>

#include "engine/Collision.h"
#include "engine/Transform.h"
#include "render/Sprite.h"
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/Enemies2.h"

using namespace content;

namespace {
// A floor slab of one world (2 corrupted, 4 pure).
void MakeFloor(const char* name, const char* texture, int layer) {
  Entity* floor = NewArchetype(name);
  AddTransform(floor, Vec2(160, 160));
  AddSprite(floor, texture, 0.0f, layer)->mIsFloor = true;
  SaveArchetype(floor);
}

// A wall piece: a sprite with a static box of its own size.
void MakeWall(const char* name, const char* texture, Vec2 size) {
  Entity* wall = NewArchetype(name);
  AddTransform(wall, size);
  AddSprite(wall, texture, 0.0f);
  AddBoxCollider(wall, false, true);
  SaveArchetype(wall);
}
}  // namespace

CONTENT_ARCHETYPES(Temple) {
  MakeFloor("TempleFloorPure", "TempleFloorPure", 4);
  MakeFloor("TempleFloorCorrupted", "TempleFloorCorrupted", 2);
  MakeWall("TempleWall", "TempleWall", Vec2(80, 96));
  MakeWall("TempleWallSide", "TempleWallSide", Vec2(40, 80));
  MakeWall("TempleWallBottom", "TempleWallBottom", Vec2(80, 24));
  MakeWall("TemplePillar", "TemplePillar", Vec2(48, 112));
}

namespace {
// A room of the temple between two wall rows, x -400..400: slabs of both worlds centred on the
// rows given, the wall face along its top (with a gate's gap in the middle when `gated`) and the
// side walls from under that face down to `bottom`.
void PlaceRoom(LevelBuilder& level, const std::vector<float>& slabRows, float topWall, float bottom, bool gated) {
  for (float y : slabRows)
    for (float x : {-320.0f, -160.0f, 0.0f, 160.0f, 320.0f}) {
      level.Place("game", "TempleFloorCorrupted", Vec2(x, y));
      level.Place("game", "TempleFloorPure", Vec2(x, y));
    }
  for (float x = -360.0f; x <= 360.0f; x += 80.0f)
    if (!gated || (x != -40.0f && x != 40.0f)) level.Place("game", "TempleWall", Vec2(x, topWall));
  for (float y = topWall + 88.0f; y - 40.0f < bottom; y += 80.0f) {
    level.Place("game", "TempleWallSide", Vec2(-380, y));
    level.Place("game", "TempleWallSide", Vec2(380, y));
  }
}
}  // namespace

// Three rooms one above the other, joined by gates: the entry hall (x -400..400, y -250..256, where
// the heroes start; its switch opens the first gate), the crystal hall above it (two healing
// crystals; its switch opens the second gate) and the sanctum with the exit. Each gate stands in
// the gap of its room's top wall; the k-th gate in the file opens with the k-th switch.
CONTENT_LEVELS(Temple) {
  LevelBuilder level("temple_1");
  PlaceCommonSet(level, Vec2(-90, 60), Vec2(90, 60));
  // The entry hall: three rows of slabs, its bottom wall, two pillars.
  PlaceRoom(level, {-160.0f, 0.0f, 160.0f}, -202.0f, 246.0f, true);
  for (float x = -360.0f; x <= 360.0f; x += 80.0f) level.Place("game", "TempleWallBottom", Vec2(x, 244));
  level.Place("game", "TemplePillar", Vec2(-230, -110));
  level.Place("game", "TemplePillar", Vec2(230, -110));
  level.Place("game", "TempleDoor", Vec2(0, -202));
  level.Place("game", "Switch", Vec2(320, -30));
  // The crystal hall, y -1060..-250.
  PlaceRoom(level, {-330.0f, -490.0f, -650.0f, -810.0f, -970.0f}, -1012.0f, -250.0f, true);
  level.Place("game", "Crystal", Vec2(-220, -640));
  level.Place("game", "Crystal", Vec2(220, -640));
  level.Place("game", "TemplePillar", Vec2(-230, -900));
  level.Place("game", "TemplePillar", Vec2(230, -400));
  level.Place("game", "TempleDoor", Vec2(0, -1012));
  level.Place("game", "Switch", Vec2(300, -890));
  // The sanctum, y -1700..-1060, with a crystal and the way on.
  PlaceRoom(level, {-1140.0f, -1300.0f, -1460.0f, -1620.0f}, -1662.0f, -1060.0f, false);
  level.Place("game", "TemplePillar", Vec2(-230, -1500));
  level.Place("game", "TemplePillar", Vec2(230, -1500));
  level.Place("game", "Crystal", Vec2(-260, -1220));
  level.Place("game", "Exit_KnightBossRoom", Vec2(0, -1560));
  // The guards beyond the entry hall: a jockey lurking in the crystal hall by its switch, a smoker
  // in the sanctum chaining whoever walks in toward the exit.
  PlaceTempleGrabbers(level, Vec2(-220, -1360), Vec2(250, -780));
  level.Save();
}
