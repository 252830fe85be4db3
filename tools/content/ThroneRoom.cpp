// "throneroom_1": the throne room, royal purple stone and gold. A hall of x -50..1950 and
// y -50..1550 (20 x 16 cells, the outer ring walls) with a gold border, a carpet from the heroes'
// door up to the throne's dais and inlays on either side.
//
// The ending: the purity crystal comes in with the heroes, the last four shards lie in the hall,
// and the lava throne room's dais (a square of 6 x 6 cells left unpainted, so that no floor tile
// lies over it) holds the throne. The crystal settles in the throne, the pure world spreads, and
// "Cutscene_5" (started by the crystal, out of the heroes' reach) leads to the credits.
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/Rooms.h"
#include "tools/content/TileFloors.h"

using namespace content;

CONTENT_LEVELS(ThroneRoom) {
  LevelBuilder level("throneroom_1");
  PlaceCommonSet(level, Vec2(850, 1300), Vec2(1050, 1300));
  const int columns = 20, rows = 16;
  std::vector<std::string> cells = WalledRoomRows(columns, rows);
  for (int r = 1; r < rows - 1; ++r)
    for (int c = 1; c < columns - 1; ++c) {
      char& cell = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (r == 1 || r == rows - 2) cell = 'b';
      else if ((c == 9 || c == 10) && r > 2) cell = 'c';
      else if (r <= 3 && c >= 7 && c <= 12) cell = 'c';
      else if (r % 3 == 0 && (c == 5 || c == 14)) cell = 'i';
      if (r >= 2 && r <= 7 && c >= 7 && c <= 12) cell = ' ';  // under the dais
    }
  PaintTiles(level, "throneroom_1", Vec2(0, 0), cells,
             {{'W', {"ThroneWall"}},
              {'b', {"ThroneBorder"}},
              {'c', {"ThroneCarpet"}},
              {'i', {"ThroneInlay"}},
              {'.', {"ThroneFloorCorrupted", "ThroneFloorPure"}}});
  WallRoom(level, Vec2(0, 0), columns, rows);
  level.Place("game", "LavaThroneRoom", Vec2(950, 450));
  level.Place("game", "Throne", Vec2(950, 330));
  level.Place("game", "ThroneWithCrystal", Vec2(950, 331));
  level.Place("game", "Pure_Crystal", Vec2(950, 1300));
  for (const Vec2& at : {Vec2(450, 1100), Vec2(1450, 1100), Vec2(480, 700), Vec2(1420, 700)})
    level.Place("game", "Pure_Crystal_Shard", at);
  level.Place("game", "Cutscene_5", Vec2(950, 20));
  level.Save();
}
