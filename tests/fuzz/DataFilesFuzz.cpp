// Feeds arbitrary bytes to the level, archetype and tile palette readers. Each input is written as a
// level file, an archetype file and a tile palette named "Fuzz" (so a level element naming "Fuzz"
// builds from the same bytes), then loaded, saved, loaded again, preloaded, built as an entity and
// saved back, and read as a palette, saved and read again. Nothing may crash, leak, or trip a
// sanitizer, a palette's UVs are finite numbers, and every input leaves the process as it found it.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/TilePalette.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Level.h"
#include "engine/Space.h"

namespace fs = std::filesystem;

namespace {
std::string Root;

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void RemoveTree() {
  std::error_code ignored;
  fs::remove_all(Root, ignored);
}

// Fixed archetypes the fuzzed levels can name beside "Fuzz".
const char* const kHero = R"({"Name": "hero", "Components": [
  {"Transform": {"Name": "Transform", "Position": [1, 2], "Scale": [3, 4], "Rotation": [5]}},
  {"RigidBody": {"Name": "RigidBody"}}]})";
const char* const kMarker = R"({"Name": "marker", "Components": [{"EventHandler": {"Name": "EventHandler"}}]})";

// A palette's UVs are finite and within the limit, whatever the file held.
void CheckUVs(const TilePalette& palette) {
  for (const TileEntry& entry : palette.entries)
    for (float uv : {entry.UV0x, entry.UV0y, entry.UV1x, entry.UV1y})
      if (!std::isfinite(uv) || std::fabs(uv) > kTileUVLimit) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A data tree of its own under TMPDIR, with bin/ as the working directory, like the game's.
  std::string pattern = (fs::temp_directory_path() / "tessaryn-fuzz-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return 1;
  Root = buffer.data();
  for (const char* folder : {"bin", "levels", "archetypes", "art", "TilePalettes"}) fs::create_directories(Root + "/" + folder);
  fs::current_path(Root + "/bin");
  std::atexit(&RemoveTree);
  WriteFile("../archetypes/hero.arc", kHero);
  WriteFile("../archetypes/marker.arc", kMarker);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  WriteFile("../levels/Fuzz.lvl", text);
  WriteFile("../archetypes/Fuzz.arc", text);
  WriteFile("../TilePalettes/Fuzz.TLE", text);

  CreateReaper();
  LoadLevel("Fuzz");
  SaveLevel("FuzzOut");
  ClearEventRegistry();
  DestroyAllSpaces();
  LoadLevel("FuzzOut");
  ClearEventRegistry();
  DestroyAllSpaces();

  PreloadLevel("Fuzz");

  Entity* built = CreateFromArchetype("Fuzz");
  built->InitializeComponents();
  built->SaveArchetype();
  delete built;
  delete CreateFromArchetype("Fuzz");

  TilePalette palette = LoadTilePalette("Fuzz");
  CheckUVs(palette);
  palette.Name = "FuzzOut";
  palette.Save();
  const TilePalette again = LoadTilePalette("FuzzOut");
  CheckUVs(again);
  if (again.entries.size() != palette.entries.size()) std::abort();
  TileTextureLookup.clear();  // the next input starts from the same lookup

  DeleteReaper();
  ClearEventRegistry();
  DestroyAllSpaces();
  return 0;
}
