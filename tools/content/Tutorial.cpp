// "tutorial_1": the first room, mossy green ruins. The floor is painted from the level's tile
// palette once per world (blighted flagstones in the corrupted world, overgrown ones in the pure
// world), on the tile editor's grid; walls close the room and two broken columns stand in it, in
// both worlds.
#include "engine/Transform.h"
#include "render/Sprite.h"
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/TileFloors.h"

using namespace content;

namespace {
void MakeSolid(const char* name, const char* texture, Vec2 scale) {
  Entity* block = NewArchetype(name);
  AddTransform(block, scale);
  AddSprite(block, texture, 0.0f);
  AddBoxCollider(block, false, true);
  SaveArchetype(block);
}
}  // namespace

CONTENT_ARCHETYPES(Tutorial) {
  MakeSolid("TutorialWall", "TutorialWall", Vec2(440, 80));
  MakeSolid("TutorialWallSide", "TutorialWallSide", Vec2(80, 400));
  MakeSolid("TutorialColumn", "TutorialColumn", Vec2(64, 160));
}

CONTENT_LEVELS(Tutorial) {
  LevelBuilder level("tutorial_1");
  PlaceCommonSet(level, Vec2(-100, 0), Vec2(100, 0));
  // The room spans x -800..800 and y -400..400: 17 x 9 cells of the grid, whose outer half-cells
  // lie under the walls.
  PaintTiles(level, "tutorial_1", Vec2(-800, -400), std::vector<std::string>(9, std::string(17, '.')),
             {{'.', {"TutorialFloorCorrupted", "TutorialFloorPure"}}});
  for (float x : {-660.0f, -220.0f, 220.0f, 660.0f}) {
    level.Place("game", "TutorialWall", Vec2(x, -440));
    level.Place("game", "TutorialWall", Vec2(x, 440));
  }
  for (float y : {-200.0f, 200.0f}) {
    level.Place("game", "TutorialWallSide", Vec2(-840, y));
    level.Place("game", "TutorialWallSide", Vec2(840, y));
  }
  level.Place("game", "TutorialColumn", Vec2(-420, -160));
  level.Place("game", "TutorialColumn", Vec2(460, 140));
  level.Place("game", "Exit_temple_1", Vec2(700, -310));
  level.Save();
}
