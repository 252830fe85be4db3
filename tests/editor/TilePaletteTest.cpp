// Tile palettes and their .TLE files: saved and read back equal and byte for byte, refused names,
// saves that leave the old file whole, and files of any shape read without a throw.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/TilePalette.h"
#include "engine/DataFiles.h"
#include "tests/support/TestSupport.h"

namespace {
// Saves palettes inside a DataTree, reads the written bytes, and loads the files again to compare
// entries. Cave() supplies a palette with known contents, and ExpectSameEntries does the
// comparison for the round trips. Tests construct their DataTree before the first save or load,
// since tree.Read and tree.Write work on the same TilePalettes folder that Save and
// LoadTilePalette use. Loading also touches TileTextureLookup, a table shared by all palettes,
// which supplies the ids of the loaded entries.
TileEntry Entry(const std::string& texture, float uv0x, float uv0y, float uv1x, float uv1y) {
  TileEntry entry;
  entry.TextureName = texture;
  entry.UV0x = uv0x;
  entry.UV0y = uv0y;
  entry.UV1x = uv1x;
  entry.UV1y = uv1y;
  return entry;
}

// The palette of the committed fixture tests/editor/fixtures/cave.TLE.
TilePalette Cave() {
  TilePalette palette;
  palette.Name = "cave";
  // The last entry's UVs have no exact binary form, unlike 0.25, 0.5 and 0.75, so a save that
  // dropped digits would fail the exact comparison after loading.
  palette.entries = {Entry("CaveFloor", 0, 0, 1, 1), Entry("CaveWall", 0.25f, 0, 0.5f, 0.75f),
                     Entry("DefaultTileTexture", 0.1f, 0.2f, 0.3f, 1.0f / 3.0f)};
  return palette;
}

// Floats are compared exactly, and TextureId is left out because it comes from the lookup. A size
// mismatch ends only this helper, before the loop can index past the shorter list; the calling
// test runs on.
void ExpectSameEntries(const std::vector<TileEntry>& actual, const std::vector<TileEntry>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].TextureName, expected[i].TextureName) << i;
    EXPECT_EQ(actual[i].UV0x, expected[i].UV0x) << i;
    EXPECT_EQ(actual[i].UV0y, expected[i].UV0y) << i;
    EXPECT_EQ(actual[i].UV1x, expected[i].UV1x) << i;
    EXPECT_EQ(actual[i].UV1y, expected[i].UV1y) << i;
  }
}

}  // namespace

TEST(TilePalette, SavesTheCommittedFixtureByteForByteAndReadsItBackEqual) {
  DataTree tree;
  std::string fixture;
  ASSERT_TRUE(ReadWholeFile(RepositoryPath("tests/editor/fixtures/cave.TLE"), fixture));
  ASSERT_TRUE(Cave().Save());
  EXPECT_EQ(tree.Read("TilePalettes/cave.TLE"), fixture);
  // A successful save must leave no temporary file beside the palette.
  EXPECT_FALSE(tree.Exists("TilePalettes/cave.TLE.tmp"));

  const TilePalette loaded = LoadTilePalette("cave");
  EXPECT_EQ(loaded.GetName(), "cave");
  ExpectSameEntries(loaded.entries, Cave().entries);
  EXPECT_EQ(TileTextureLookup.count("CaveWall"), 1u) << "a name the lookup lacked is added";
  // Index 1 is CaveWall; a name that loading had to add gets id 0.
  EXPECT_EQ(loaded.entries[1].TextureId, 0);

  // Read from the fixture itself and written under another name: the same bytes but the name.
  tree.Write("TilePalettes/copy.TLE", fixture);
  TilePalette copy = LoadTilePalette("copy");
  // Name decides both the file that Save writes and the "Name" value inside it, so this save
  // replaces cave.TLE and must give the fixture's bytes again.
  copy.Name = "cave";
  ASSERT_TRUE(copy.Save());
  EXPECT_EQ(tree.Read("TilePalettes/cave.TLE"), fixture);
}

TEST(TilePalette, AnEmptyPaletteHasAnEmptyTileData) {
  DataTree tree;
  TilePalette empty;
  empty.Name = "bare";
  ASSERT_TRUE(empty.Save());
  const Json::Value root = ParseTestJson(tree.Read("TilePalettes/bare.TLE"));
  EXPECT_EQ(root["Name"].asString(), "bare");
  // A null or missing value also has size 0, so only isArray shows that an empty list was really
  // written.
  EXPECT_TRUE(root["Tile Data"].isArray());
  EXPECT_EQ(root["Tile Data"].size(), 0u);
  EXPECT_TRUE(LoadTilePalette("bare").entries.empty());
}

TEST(TilePalette, ANameThatWouldLeaveTheFolderOrIsEmptyIsRefusedWithOneLine) {
  DataTree tree;
  // The count covers the whole root, not just TilePalettes: "../escape" would land one folder up,
  // still under the root, and raise the count.
  const int files = CountFilesUnder(tree.Root());
  for (const char* name : {"../escape", "a/b", "a\\b", ""}) {
    TilePalette palette = Cave();
    palette.Name = name;
    // Starting from true means that a false below can only come from Save itself.
    bool saved = true;
    const std::string printed = CaptureOutput([&] { saved = palette.Save(); });
    EXPECT_FALSE(saved) << name;
    EXPECT_EQ(CountLines(printed), 1) << printed;
    TilePalette loaded;
    EXPECT_EQ(CountLines(CaptureOutput([&] { loaded = LoadTilePalette(name); })), 1) << name;
    EXPECT_TRUE(loaded.entries.empty());
  }
  EXPECT_EQ(CountFilesUnder(tree.Root()), files) << "nothing was written anywhere";
}

TEST(TilePalette, ASaveThatCannotBeWrittenKeepsTheOldFileWhole) {
  DataTree tree;
  ASSERT_TRUE(Cave().Save());
  const std::string old = tree.Read("TilePalettes/cave.TLE");
  // The temporary file cannot be made: a folder stands where it would go.
  std::filesystem::create_directories(tree.Root() + "/TilePalettes/cave.TLE.tmp/blocked");
  // Two entries instead of three, so a save that reached cave.TLE would change its bytes.
  TilePalette changed = Cave();
  changed.entries.pop_back();
  bool saved = true;
  const std::string printed = CaptureOutput([&] { saved = changed.Save(); });
  EXPECT_FALSE(saved);
  // The message names the palette's final path, not the temporary one that was blocked.
  EXPECT_EQ(printed, "Could not save tile palette file: ../TilePalettes/cave.TLE\n");
  EXPECT_EQ(tree.Read("TilePalettes/cave.TLE"), old);
}

TEST(TilePalette, AMissingFileSaysSoAndGivesNoEntries) {
  DataTree tree;
  TilePalette loaded;
  const std::string printed = CaptureOutput([&] { loaded = LoadTilePalette("none"); });
  EXPECT_EQ(printed, "Could not open tile palette file: ../TilePalettes/none.TLE\n");
  // The requested name is kept even though no file was opened.
  EXPECT_EQ(loaded.GetName(), "none");
  EXPECT_TRUE(loaded.entries.empty());
}

TEST(TilePalette, FilesOfAnyShapeReadWithoutAThrowAndWithFiniteUVs) {
  DataTree tree;
  const struct {
    const char* text;
    // The list also fixes the entry count, because an entry without a usable name stays as "". A
    // bare 7 gives "" since names are read from an array, while [7, 8] gives "7", its first
    // element as text.
    std::vector<std::string> textures;  // the entries' texture names, in order
  } cases[] = {
      {"", {}},
      {"{ \"Tile Data\": [ ", {}},
      {"[1, 2]", {}},
      {R"({"Name": 5, "Tile Data": 5})", {}},
      {R"({"Tile Data": "text"})", {}},
      {R"({"Name": "x"})", {}},
      // An object is walked member by member, in key order.
      {R"({"Tile Data": {"b": {"": {"Texture Name": ["B"]}}, "a": {"": {"Texture Name": ["A"]}}}})", {"A", "B"}},
      // Every element becomes an entry, whatever it holds.
      {R"({"Tile Data": [1, "x", null, {"": 3}, {"": {"Texture Name": 7}}, {"other": {}}]})", {"", "", "", "", "", ""}},
      {R"({"Tile Data": [{"": {"Texture Name": [7, 8], "UV0x": ["0.5"], "UV0y": [true], "UV1x": [1e300],
          "UV1y": [-1e300]}}]})", {"7"}},
      {R"({"Tile Data": [{"": {"Texture Name": [{"a": 1}], "UV0x": [], "UV0y": {}, "UV1x": [[2]],
          "UV1y": [18446744073709551615]}}]})", {""}},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file, so a load sees only its own text.
    tree.Write("TilePalettes/odd.TLE", c.text);
    TilePalette loaded;
    EXPECT_NO_THROW(loaded = LoadTilePalette("odd")) << c.text;
    // This must stop the test on a mismatch, because the loop below indexes c.textures by the
    // loaded entries' positions.
    ASSERT_EQ(loaded.entries.size(), c.textures.size()) << c.text;
    for (size_t i = 0; i < loaded.entries.size(); ++i) {
      const TileEntry& entry = loaded.entries[i];
      EXPECT_EQ(entry.TextureName, c.textures[i]) << c.text;
      for (float uv : {entry.UV0x, entry.UV0y, entry.UV1x, entry.UV1y}) {
        EXPECT_TRUE(std::isfinite(uv)) << c.text;
        EXPECT_LE(std::fabs(uv), kTileUVLimit) << c.text;
      }
    }
    // What was read saves and reads back the same.
    loaded.Name = "odd_out";
    ASSERT_TRUE(loaded.Save());
    // UVs pulled back to the limit must survive the round trip exactly too, not only ordinary
    // ones.
    ExpectSameEntries(LoadTilePalette("odd_out").entries, loaded.entries);
  }
  tree.Write("TilePalettes/big.TLE", R"({"Tile Data": [{"": {"UV0x": [0.5], "UV0y": [true], "UV1x": [1e300],
      "UV1y": [-1e300]}}]})");
  // With at(0), a load that gave no entries throws and fails the test instead of reading past the
  // end.
  const TileEntry big = LoadTilePalette("big").entries.at(0);
  EXPECT_EQ(big.UV0x, 0.5f);
  EXPECT_EQ(big.UV0y, 1.0f) << "true reads as 1, as every value the engine reads";
  // 1e300 is far above the largest float, about 3.4e38, so it must be brought to the limit rather
  // than become infinite; -1e300 ends at the negative limit in the same way.
  EXPECT_EQ(big.UV1x, static_cast<float>(kTileUVLimit));
  EXPECT_EQ(big.UV1y, static_cast<float>(-kTileUVLimit));
}

TEST(TilePalette, ALoadedNameKeepsTheIdTheLookupHasForIt) {
  DataTree tree;
  // The id is put in before loading, so the file holds one name the lookup knows and one it lacks.
  TileTextureLookup["Known"] = 42;
  tree.Write("TilePalettes/ids.TLE", R"({"Tile Data": [{"": {"Texture Name": ["Known"]}}, {"": {"Texture Name": ["New"]}}]})");
  const TilePalette loaded = LoadTilePalette("ids");
  ASSERT_EQ(loaded.entries.size(), 2u);
  EXPECT_EQ(loaded.entries[0].TextureId, 42);
  EXPECT_EQ(loaded.entries[1].TextureId, 0);
  // Loading must neither reset the id of a known name nor skip adding the new one.
  EXPECT_EQ(TileTextureLookup.at("Known"), 42);
  EXPECT_EQ(TileTextureLookup.at("New"), 0);
}
