// "walkback_1": the way back, ash giving way to grass along a path. A long road, x -50..3550 and
// y -50..950 (36 x 10 cells, the outer ring walls): the corrupted world is ash, the pure world
// grass, a path runs along the middle, and toward the throne room's end grass breaks through the
// ash in both worlds. The heroes start on the left; the exit is on the right.
//
// The purity crystal joins the heroes at the start and carries the pure world with it; eight of
// its twelve shards lie along the road (the other four wait in the throne room).
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/Rooms.h"
#include "tools/content/TileFloors.h"

using namespace content;

CONTENT_LEVELS(Walkback) {
  LevelBuilder level("walkback_1");
  PlaceCommonSet(level, Vec2(250, 380), Vec2(250, 560));
  const int columns = 36, rows = 10;
  std::vector<std::string> cells = WalledRoomRows(columns, rows);
  for (int r = 1; r < rows - 1; ++r)
    for (int c = 1; c < columns - 1; ++c) {
      char& cell = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (r == 4 || r == 5) cell = 'p';
      else if (c > 24 || (c > 16 && (c * 7 + r * 3) % 5 < c / 8)) cell = 'g';
    }
  PaintTiles(level, "walkback_1", Vec2(0, 0), cells,
             {{'W', {"WalkbackWall"}},
              {'p', {"WalkbackPath"}},
              {'g', {"WalkbackAshGrass"}},
              {'.', {"WalkbackAsh", "WalkbackGrass"}}});
  WallRoom(level, Vec2(0, 0), columns, rows);
  level.Place("game", "Exit_throneroom_1", Vec2(3360, 450));
  level.Place("game", "Pure_Crystal", Vec2(250, 470));
  const Vec2 shards[] = {{650, 300}, {1000, 640}, {1400, 250}, {1750, 700},
                         {2150, 320}, {2550, 620}, {2900, 280}, {3150, 660}};
  for (const Vec2& at : shards) level.Place("game", "Pure_Crystal_Shard", at);
  level.Save();
}
