/*
 * Turns cell indices into world positions and wall boxes; each box is placed through CellCentre,
 * so calls given the same topLeft share one grid.
 */
#include "tools/content/Rooms.h"

#include "editor/TileEditor.h"

namespace content {

std::vector<std::string> WalledRoomRows(int columns, int rows) {
  std::vector<std::string> cells(static_cast<size_t>(rows), std::string(static_cast<size_t>(columns), '.'));
  // Needs at least one row and one column, since front() and back() of an empty container are
  // undefined.
  for (int c = 0; c < columns; ++c) cells.front()[static_cast<size_t>(c)] = cells.back()[static_cast<size_t>(c)] = 'W';
  for (std::string& row : cells) row.front() = row.back() = 'W';
  return cells;
}

Vec2 CellCentre(Vec2 topLeft, int column, int row) {
  return Vec2(topLeft.x + kTileSize * static_cast<float>(column), topLeft.y + kTileSize * static_cast<float>(row));
}

void WallCells(LevelBuilder& level, Vec2 topLeft, int c0, int r0, int c1, int r1) {
  const Vec2 first = CellCentre(topLeft, c0, r0), last = CellCentre(topLeft, c1, r1);
  // Both end cells count: columns 0 to 2 give a box 3 tiles wide, centred on column 1.
  const Vec2 size(kTileSize * static_cast<float>(c1 - c0 + 1), kTileSize * static_cast<float>(r1 - r0 + 1));
  level.Place("game", "Wall_Archetype", Vec2((first.x + last.x) / 2.0f, (first.y + last.y) / 2.0f), size);
}

void WallRoom(LevelBuilder& level, Vec2 topLeft, int columns, int rows) {
  WallCells(level, topLeft, 0, 0, columns - 1, 0);
  WallCells(level, topLeft, 0, rows - 1, columns - 1, rows - 1);
  // The sides leave the corners to the top and bottom boxes, so the room needs 3 rows or more.
  WallCells(level, topLeft, 0, 1, 0, rows - 2);
  WallCells(level, topLeft, columns - 1, 1, columns - 1, rows - 2);
}

}  // namespace content
