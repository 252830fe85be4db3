// Rooms on the tile grid: the cells of a walled rectangle as rows for PaintTiles, and the
// invisible static walls (Wall_Archetype boxes) that close such a room or any block of its cells.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tools/content/Content.h"

namespace content {

// `columns` x `rows` cells: 'W' on the edge, '.' inside.
std::vector<std::string> WalledRoomRows(int columns, int rows);
// The centre of a cell of a floor whose top-left cell is centred on `topLeft`.
Vec2 CellCentre(Vec2 topLeft, int column, int row);
// One invisible static wall over the cells from (c0, r0) to (c1, r1), both included.
void WallCells(LevelBuilder& level, Vec2 topLeft, int c0, int r0, int c1, int r1);
// Walls over every edge cell of a `columns` x `rows` room: one box per side.
void WallRoom(LevelBuilder& level, Vec2 topLeft, int columns, int rows);

}  // namespace content
