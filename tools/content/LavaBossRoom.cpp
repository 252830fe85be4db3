// "LavaBossRoom": a round rune arena over lava. The floor is a disc of 14.5 cells' radius around the
// boss's place at the origin (room for its pillars and 1200-unit beams), ringed with runes and
// grates; outside it the arena's wall, with static walls that follow the circle row by row. The
// heroes come in below the boss "lavaBoss", which rises out of its trapdoor in the middle (its bar
// "BossHealth" in space "ui"); the way on, the gate "Cutscene_4" into "walkback_1", rises out of
// the floor in front of the boss at its death.
#include <cmath>

#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/Rooms.h"
#include "tools/content/TileFloors.h"

using namespace content;

CONTENT_LEVELS(LavaBossRoom) {
  LevelBuilder level("LavaBossRoom");
  // Close enough for the camera to see the boss rise: it stays put while the intro shakes it.
  PlaceCommonSet(level, Vec2(-110, 260), Vec2(110, 260));
  const int size = 31, middle = 15;
  const Vec2 topLeft(-1500, -1500);
  // Squared distances in cells from the middle, compared with whole numbers: the disc's edge at
  // 14.5 cells, runes in a ring at 9, grates where the ring at 12 crosses the diagonals.
  std::vector<std::string> cells(size, std::string(size, 'W'));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) {
      const int dx = c - middle, dy = r - middle, d2 = dx * dx + dy * dy;
      char& cell = cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (4 * d2 > 29 * 29) continue;
      if (4 * d2 > 27 * 27) cell = 'b';
      else if (d2 >= 72 && d2 <= 90) cell = 'r';
      else if (d2 >= 132 && d2 <= 156 && (dx == dy || dx == -dy || dx == dy + 1 || dx == -dy + 1)) cell = 'g';
      else cell = '.';
    }
  PaintTiles(level, "LavaBossRoom", topLeft, cells,
             {{'W', {"ArenaWall"}},
              {'b', {"ArenaBorder"}},
              {'r', {"ArenaRune"}},
              {'g', {"ArenaGrate"}},
              {'.', {"ArenaFloorCorrupted", "ArenaFloorPure"}}});
  // Every row's wall cells left and right of the floor; the rows of wall only, whole.
  for (int r = 0; r < size; ++r) {
    const std::string& row = cells[static_cast<size_t>(r)];
    const size_t first = row.find_first_not_of('W');
    if (first == std::string::npos) {
      WallCells(level, topLeft, 0, r, size - 1, r);
      continue;
    }
    const size_t last = row.find_last_not_of('W');
    WallCells(level, topLeft, 0, r, static_cast<int>(first) - 1, r);
    WallCells(level, topLeft, static_cast<int>(last) + 1, r, size - 1, r);
  }
  level.Place("game", "lavaBoss", Vec2(0, 0));
  level.Place("ui", "BossHealth", Vec2(400, 56));
  level.Save();
}
