// "tutorial_1": the first room, mossy green ruins. The floor is laid once per world (blighted
// flagstones in the corrupted world, overgrown ones in the pure world); walls close the room and
// two broken columns stand in it, in both worlds.
#include "engine/Transform.h"
#include "render/Sprite.h"
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
constexpr float kTile = 200.0f;
// The floor spans x -800..800 and y -400..400; the walls stand just outside it.
constexpr int kTilesAcross = 8, kTilesDown = 4;

void MakeFloor(const char* name, int layer) {
  Entity* tile = NewArchetype(name);
  AddTransform(tile, Vec2(kTile, kTile));
  Sprite* sprite = AddSprite(tile, name, 0.0f, layer);
  sprite->mIsFloor = true;
  SaveArchetype(tile);
}

void MakeSolid(const char* name, const char* texture, Vec2 scale) {
  Entity* block = NewArchetype(name);
  AddTransform(block, scale);
  AddSprite(block, texture, 0.0f);
  AddBoxCollider(block, false, true);
  SaveArchetype(block);
}
}  // namespace

CONTENT_ARCHETYPES(Tutorial) {
  MakeFloor("TutorialFloorCorrupted", 2);
  MakeFloor("TutorialFloorPure", 4);
  MakeSolid("TutorialWall", "TutorialWall", Vec2(440, 80));
  MakeSolid("TutorialWallSide", "TutorialWallSide", Vec2(80, 400));
  MakeSolid("TutorialColumn", "TutorialColumn", Vec2(64, 160));
}

CONTENT_LEVELS(Tutorial) {
  LevelBuilder level("tutorial_1");
  PlaceCommonSet(level, Vec2(-100, 0), Vec2(100, 0));
  for (int row = 0; row < kTilesDown; ++row)
    for (int column = 0; column < kTilesAcross; ++column) {
      const Vec2 at(-700.0f + kTile * static_cast<float>(column), -300.0f + kTile * static_cast<float>(row));
      level.Place("game", "TutorialFloorCorrupted", at);
      level.Place("game", "TutorialFloorPure", at);
    }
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
  level.Save();
}
