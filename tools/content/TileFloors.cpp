/*
 * Turns one table of tile palettes into files, and lays floors from the same table. The archetype
 * step at the end walks the table and saves a palette file per level and an archetype per tile;
 * PaintTiles checks a floor's characters and textures against the table, then places those
 * archetypes by name. Both sides build the name with TileArchetypeName, so a tile added to the
 * table can be both written and painted.
 */
#include "tools/content/TileFloors.h"

#include <algorithm>

#include "editor/TileEditor.h"
#include "editor/TilePalette.h"
#include "engine/PropertyTypes.h"
#include "render/Sprite.h"

namespace content {

const std::vector<LevelPalette>& LevelPalettes() {
  // Built on the first call and kept for the whole run, so references into it stay valid. A third
  // value cuts the texture: on one 256 wide and 48 high, 48/256 = 0.1875 of the width at full
  // height is a 48 by 48 square.
  static const std::vector<LevelPalette> palettes = {
      // The ruins' own floor and walls (a square of each long wall texture) and a mossy kerb.
      {"tutorial_1",
       {{"TutorialFloorCorrupted", 2}, {"TutorialFloorPure", 4}, {"TutorialWall", 1, Vec2(48.0f / 256.0f, 1.0f)},
        {"TutorialWallSide", 1, Vec2(1.0f, 48.0f / 256.0f)}, {"TutorialBorder", 1}}},
      // The temple's slabs, the top of its wall face, its wall caps and a frieze.
      {"temple_1",
       {{"TempleFloorCorrupted", 2}, {"TempleFloorPure", 4}, {"TempleWall", 1, Vec2(1.0f, 160.0f / 192.0f)},
        {"TempleWallSide", 1, Vec2(1.0f, 0.5f)}, {"TempleWallBottom", 1, Vec2(48.0f / 160.0f, 1.0f)},
        {"TempleBorder", 1}}},
      {"KnightBossRoom",
       {{"KnightFloorCorrupted", 2}, {"KnightFloorPure", 4}, {"KnightInlay", 1}, {"KnightCarpet", 1},
        {"KnightWall", 1}, {"KnightBorder", 1}}},
      {"lava_1_fixed",
       {{"LavaFloorCorrupted", 2}, {"LavaFloorPure", 4}, {"LavaFissures", 1}, {"LavaColumns", 1},
        {"LavaRubble", 1}, {"LavaBorder", 1}}},
      {"LavaBossRoom",
       {{"ArenaFloorCorrupted", 2}, {"ArenaFloorPure", 4}, {"ArenaRune", 1}, {"ArenaGrate", 1}, {"ArenaWall", 1},
        {"ArenaBorder", 1}}},
      {"walkback_1",
       {{"WalkbackAsh", 2}, {"WalkbackGrass", 4}, {"WalkbackAshGrass", 1}, {"WalkbackPath", 1},
        {"WalkbackWall", 1}, {"WalkbackBorder", 1}}},
      {"throneroom_1",
       {{"ThroneFloorCorrupted", 2}, {"ThroneFloorPure", 4}, {"ThroneInlay", 1}, {"ThroneCarpet", 1},
        {"ThroneWall", 1}, {"ThroneBorder", 1}}},
  };
  return palettes;
}

namespace {
const LevelPalette& PaletteNamed(const std::string& name) {
  for (const LevelPalette& palette : LevelPalettes())
    if (palette.name == name) return palette;
  // The function has no return after this, so it relies on Fail not coming back.
  Fail("no tile palette named " + name);
}

bool HoldsTexture(const LevelPalette& palette, const std::string& texture) {
  // The std::string on the left makes this compare characters, not pointers.
  return std::any_of(palette.tiles.begin(), palette.tiles.end(),
                     [&](const PaletteTile& tile) { return texture == tile.texture; });
}
}  // namespace

void PaintTiles(LevelBuilder& level, const std::string& palette, Vec2 topLeft, const std::vector<std::string>& rows,
                const TileKey& key) {
  // Looked up before the loops, so an unknown palette fails even when there are no rows.
  const LevelPalette& known = PaletteNamed(palette);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < rows[row].size(); ++column) {
      const char c = rows[row][column];
      if (c == ' ') continue;
      const auto textures = key.find(c);
      if (textures == key.end()) Fail(palette + ": the floor's character '" + std::string(1, c) + "' is not in its key");
      // With topLeft (-800, -400) and 100-unit tiles, row 1, column 2 lands at (-600, -300).
      const Vec2 at(topLeft.x + kTileSize * static_cast<float>(column), topLeft.y + kTileSize * static_cast<float>(row));
      for (const std::string& texture : textures->second) {
        if (!HoldsTexture(known, texture)) Fail("the palette " + palette + " has no tile " + texture);
        level.Place("game", TileArchetypeName(palette, texture), at);
      }
    }
}

}  // namespace content

// Every palette file and the archetype of every one of its tiles, at the origin with the entry's UV
// rectangle, as the painter writes them.
CONTENT_ARCHETYPES(TileFloors) {
  using namespace content;
  for (const LevelPalette& level : LevelPalettes()) {
    TilePalette palette;
    palette.Name = level.name;
    for (const PaletteTile& tile : level.tiles) {
      TileEntry entry;
      entry.TextureName = tile.texture;
      entry.UV1x = tile.uv1.x;
      entry.UV1y = tile.uv1.y;
      palette.entries.push_back(entry);

      Entity* archetype = NewArchetype(TileArchetypeName(level.name, tile.texture));
      AddTileComponents(archetype, TextureNamed(tile.texture), Vec2(0.0f, 0.0f), tile.uv1);
      // AddTileComponents must run first: it supplies the Sprite fetched here, and it isn't given
      // the layer.
      archetype->Get<Sprite>()->mCorruptedLayer = LayerType(tile.layer);
      SaveArchetype(archetype);
    }
    // Saved after the inner loop, when the palette holds all its entries in table order; only a
    // successful save is recorded below.
    if (!palette.Save()) Fail(std::string("could not write the tile palette ") + level.name);
    WrittenFiles().push_back("TilePalettes/" + palette.Name + ".TLE");
  }
}
