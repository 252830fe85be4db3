// The temple level "temple_1": sandstone and teal. Its first room: a floor of slabs in both worlds,
// walls on every side (the top one shows its face with a teal frieze), two pillars, and the common
// set with both heroes; east of it, through a doorway, the guard room with a smoker and a jockey.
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

// The guard room east of the first, through the doorway at the bottom of its east wall (x 400..1200,
// the same height): a smoker by the far wall and a jockey lurking near the door.
void PlaceTempleGuardRoom(LevelBuilder& level) {
  for (float y : {-160.0f, 0.0f, 160.0f})
    for (float x : {480.0f, 640.0f, 800.0f, 960.0f, 1120.0f}) {
      level.Place("game", "TempleFloorCorrupted", Vec2(x, y));
      level.Place("game", "TempleFloorPure", Vec2(x, y));
    }
  for (float x = 440.0f; x <= 1160.0f; x += 80.0f) {
    level.Place("game", "TempleWall", Vec2(x, -202));
    level.Place("game", "TempleWallBottom", Vec2(x, 244));
  }
  for (float y = -114.0f; y <= 206.0f; y += 80.0f) level.Place("game", "TempleWallSide", Vec2(1220, y));
  level.Place("game", "TemplePillar", Vec2(640, -110));
  PlaceTempleGrabbers(level, Vec2(1040, -40), Vec2(760, 120));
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

CONTENT_LEVELS(Temple) {
  LevelBuilder level("temple_1");
  PlaceCommonSet(level, Vec2(-90, 60), Vec2(90, 60));
  // The first room spans x -400..400 and y -250..256: the floor, five slabs by three, in each world.
  for (float y : {-160.0f, 0.0f, 160.0f})
    for (float x : {-320.0f, -160.0f, 0.0f, 160.0f, 320.0f}) {
      level.Place("game", "TempleFloorCorrupted", Vec2(x, y));
      level.Place("game", "TempleFloorPure", Vec2(x, y));
    }
  for (float x = -360.0f; x <= 360.0f; x += 80.0f) {
    level.Place("game", "TempleWall", Vec2(x, -202));
    level.Place("game", "TempleWallBottom", Vec2(x, 244));
  }
  for (float y = -114.0f; y <= 206.0f; y += 80.0f) {
    level.Place("game", "TempleWallSide", Vec2(-380, y));
    if (y < 200.0f) level.Place("game", "TempleWallSide", Vec2(380, y));  // the lowest is the doorway east
  }
  level.Place("game", "TemplePillar", Vec2(-230, -110));
  level.Place("game", "TemplePillar", Vec2(230, -110));
  level.Place("game", "Exit_KnightBossRoom", Vec2(-330, -150));
  PlaceTempleGuardRoom(level);
  level.Save();
}
