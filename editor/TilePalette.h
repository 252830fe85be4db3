// Tile palettes: the kinds of tile a level designer paints with (a texture and a UV rectangle
// each), and their ".TLE" files, "../TilePalettes/" + name + ".TLE":
//
//   { "Name": the palette name (written; ignored when reading),
//     "Tile Data": [ { "": { "Texture Name": [text], "UV0x": [x], "UV0y": [y],
//                            "UV1x": [x], "UV1y": [y] } }, ... ] }
//
// JSON in the styled writer's form (members in key order). The GL texture id is not stored: it is
// looked up by name when the file is read.
#pragma once
#include <map>
#include <string>
#include <vector>

// One kind of tile. The second UV value is the lower-right corner of the palette's button and the
// UV size (`mUVDimensions`) of the painted sprite: the two agree for rectangles that start at (0, 0).
struct TileEntry {
  std::string TextureName = "DefaultTileTexture";
  int TextureId = 0;  // the GL texture the entry's button shows
  float UV0x = 0.0f;
  float UV0y = 0.0f;
  float UV1x = 1.0f;
  float UV1y = 1.0f;
};

// The entry every working palette ends with: texture "DefaultTileTexture", UVs (0, 0) to (1, 1).
TileEntry DefaultTileEntry();

struct TilePalette {
  std::vector<TileEntry> entries;
  std::string Name;

  // Writes "../TilePalettes/" + Name + ".TLE" atomically. A name that would leave the folder or is
  // empty is refused with one line; a file that cannot be written is reported with one line and
  // leaves the old one whole. True when written.
  bool Save() const;
  std::string GetName() const { return Name; }
};

// Texture names and their GL ids: the names the tile editor offers for an entry, and the ids of the
// entries read from palette files. Never emptied within a run.
extern std::map<std::string, int> TileTextureLookup;

// The palette of that name, in file order. A file that cannot be opened prints "Could not open tile
// palette file: " and its path; one that does not parse, or lacks "Tile Data", gives no entries.
// Whatever the file holds, nothing throws and every UV value is a finite number. A texture name not
// in TileTextureLookup is added to it with id 0.
TilePalette LoadTilePalette(const std::string& name);

// The path of a palette's file.
std::string TilePalettePath(const std::string& name);

// A UV value as the tile editor keeps it: a number that is not finite reads as 0, and one beyond
// plus or minus kTileUVLimit (a texture repeated that often across one tile) is held at the limit.
constexpr double kTileUVLimit = 1024.0;
float BoundedTileUV(double value);
