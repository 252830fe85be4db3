// "throneroom_1": the throne room, royal purple stone and gold. A hall of x -50..1950 and
// y -50..1550 (20 x 16 cells, the outer ring walls) with a gold border, a carpet from the heroes'
// door up to the throne's dais and inlays on either side. Until the game's ending lands here, the
// exit at the top of the carpet leads back to the main menu.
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
    }
  PaintTiles(level, "throneroom_1", Vec2(0, 0), cells,
             {{'W', {"ThroneWall"}},
              {'b', {"ThroneBorder"}},
              {'c', {"ThroneCarpet"}},
              {'i', {"ThroneInlay"}},
              {'.', {"ThroneFloorCorrupted", "ThroneFloorPure"}}});
  WallRoom(level, Vec2(0, 0), columns, rows);
  level.Place("game", "Exit_MainMenu", Vec2(950, 240));
  level.Save();
}
