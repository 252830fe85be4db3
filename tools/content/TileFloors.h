// Painted floors. Every level's tile palette ("../TilePalettes/" + level + ".TLE", written with the
// tile editor's own TilePalette::Save) and the archetypes its entries paint (level + "_" + texture +
// "_0", built with the tile editor's own AddTileComponents, so that a designer painting with the
// palette in the editor gets the same tiles); and a helper that lays a floor of those tiles into a
// level, cell by cell, as the tile editor would paint it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "tools/content/Content.h"

namespace content {

// One entry of a level's palette: its texture (art/ + texture + ".png"), the worlds its tiles are
// drawn in (1 both, 2 the corrupted world, 4 the pure world) and the part of the texture a tile
// shows, from (0, 0) to `uv1` (a square part of a long wall texture, say).
struct PaletteTile {
  const char* texture;
  int layer;
  Vec2 uv1{1.0f, 1.0f};
};
struct LevelPalette {
  const char* name;  // the level's name, which is also the palette's
  std::vector<PaletteTile> tiles;
};
// The palettes in the order they are written.
const std::vector<LevelPalette>& LevelPalettes();

// What the characters of a painted floor stand for: the textures of the cell (two for a floor of
// both worlds, the corrupted and the pure tile on the same cell; one for a tile of both).
using TileKey = std::map<char, std::vector<std::string>>;

// Paints tiles of a palette into space "game": `rows` holds one string per row of cells, top row
// first, each character a cell; the top-left cell is centred on `topLeft` and cells lie the tile
// editor's tile size (100 units) apart, so the floor lines up with its grid when `topLeft` is a
// multiple of 100. A space paints nothing; a character missing from the key, or a texture missing
// from the palette, ends the run.
void PaintTiles(LevelBuilder& level, const std::string& palette, Vec2 topLeft, const std::vector<std::string>& rows,
                const TileKey& key);

}  // namespace content
