// "KnightBossRoom": the knights' hall, cold steel-blue stone with an inlaid carpet running up its
// middle to the exit. The room spans x -50..2750 and y -50..1650 (28 x 17 cells of the grid, the
// outer ring walls): room for the heroes' places at the fight's end, (1530, 1313) and (1793, 1313),
// and the king's walks from (980, 560) and (2190, 452). The heroes come in at the bottom and cross
// the king's spawner on their way up.
// The heroes come in at the bottom and cross the king's spawner on their way up; the king
// (tools/content/KnightRoom.cpp) then wakes the two knights standing as statues, "Knight1" right of
// the sword knight's first waypoint and "Knight2" right of the hammer knight's. The teleport spots
// come after "Knight2" in the file (a spot registers with the knight when it is built). The ending
// starts "Cutscene_2", which stands outside the walls where no hero touches it.
// Also the archetype of the fight's start: the spawner, a wide ghost box across the hall.
#include "engine/Collision.h"
#include "engine/Transform.h"
#include "game/world/KingSpawner.h"
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/Rooms.h"
#include "tools/content/TileFloors.h"

using namespace content;

CONTENT_ARCHETYPES(KnightBossRoom) {
  Entity* spawner = NewArchetype("KingSpawner");
  AddTransform(spawner, Vec2(400, 100));
  AddBoxCollider(spawner, true, true);
  spawner->AddComponent<KingSpawner>()->mTouchSound = SoundName("event:/SFX/KingSpawn");
  SaveArchetype(spawner);
}

CONTENT_LEVELS(KnightBossRoom) {
  LevelBuilder level("KnightBossRoom");
  PlaceCommonSet(level, Vec2(1530, 1400), Vec2(1793, 1400));
  const int columns = 28, rows = 17;
  std::vector<std::string> cells = WalledRoomRows(columns, rows);
  // A border of trim inside the walls, the carpet up the middle two columns and inlaid stars on
  // either side of it.
  for (int r = 1; r < rows - 1; ++r)
    for (int c = 1; c < columns - 1; ++c) {
      char& cell = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (r == 1 || r == rows - 2) cell = 'b';
      else if (c == 16 || c == 17) cell = 'c';
      else if (r % 4 == 0 && (c == 12 || c == 21)) cell = 'i';
    }
  PaintTiles(level, "KnightBossRoom", Vec2(0, 0), cells,
             {{'W', {"KnightWall"}},
              {'b', {"KnightBorder"}},
              {'c', {"KnightCarpet"}},
              {'i', {"KnightInlay"}},
              {'.', {"KnightFloorCorrupted", "KnightFloorPure"}}});
  WallRoom(level, Vec2(0, 0), columns, rows);
  level.Place("game", "KingSpawner", Vec2(1660, 1000));
  level.Place("game", "Knight1", Vec2(1180, 560));
  level.Place("game", "Knight2", Vec2(2400, 452));
  for (Vec2 spot : {Vec2(2050, 1150), Vec2(1250, 1150), Vec2(1660, 640), Vec2(2250, 760), Vec2(1060, 760)})
    level.Place("game", "TeleportSpot", spot);
  level.Place("game", "Cutscene_2", Vec2(-400, -400));
  level.Place("ui", "BossHealthContainer", Vec2(400, 34));
  level.Place("ui", "KingHealth", Vec2(400, 26));
  level.Place("ui", "KnightHealth", Vec2(400, 42));
  level.Save();
}
