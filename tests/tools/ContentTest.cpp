// The committed game data as the engine reads it: every archetype builds and saves back to the
// same bytes (so none lacks a key of its components), every level loads and saves back to the
// same bytes with the committed archetypes, and every tile palette does the same and paints tiles
// whose art and archetypes are there.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "editor/TileEditor.h"
#include "editor/TilePalette.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string> CommittedNames(const std::string& folder, const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(RepositoryPath(folder)))
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The textures the data names are loaded as the game loads them, into a GL context.
class CommittedData : public testing::Test {
 protected:
  ~CommittedData() override {
    ClearEventRegistry();
    DestroyAllSpaces();
  }
  GLWindow window;
};
}  // namespace

TEST_F(CommittedData, EveryArchetypeBuildsAndSavesBackToTheSameBytes) {
  const std::vector<std::string> names = CommittedNames("archetypes", ".arc");
  ASSERT_FALSE(names.empty());
  DataTree saved;  // an animated sprite rewrites its .anim file here, never in the repository
  DataTree tree({"archetypes", "art"});
  for (const std::string& name : names) {
    Entity* entity = CreateFromArchetype(name);
    {
      // The save goes to the other tree's archetypes/ and art/.
      const std::string here = fs::current_path().string();
      fs::current_path(saved.Root() + "/bin");
      EXPECT_TRUE(entity->SaveArchetype()) << name;
      fs::current_path(here);
    }
    delete entity;
    EXPECT_EQ(saved.Read("archetypes/" + name + ".arc"), tree.Read("archetypes/" + name + ".arc"))
        << "archetypes/" << name << ".arc does not save back to the same bytes";
  }
}

TEST_F(CommittedData, EveryLevelLoadsAndSavesBackToTheSameBytes) {
  const std::vector<std::string> names = CommittedNames("levels", ".lvl");
  ASSERT_FALSE(names.empty());
  // The tree's levels/ is its own: the saves never touch the repository.
  DataTree tree({"archetypes", "art", "shaders", "fonts", "media"});
  for (const std::string& name : names) {
    std::string committed;
    ASSERT_TRUE(ReadWholeFile(RepositoryPath("levels/" + name + ".lvl"), committed));
    tree.Write("levels/" + name + ".lvl", committed);
    LoadLevel(name);
    EXPECT_FALSE(GetSpaceRegistry().Spaces().empty()) << name << " loaded nothing";
    EXPECT_TRUE(SaveLevel(name)) << name;
    EXPECT_EQ(tree.Read("levels/" + name + ".lvl"), committed) << "levels/" << name << ".lvl does not save back";
    ClearEventRegistry();
    DestroyAllSpaces();
  }
}

TEST_F(CommittedData, EveryTilePaletteSavesBackToTheSameBytesAndPaintsTilesThatExist) {
  const std::vector<std::string> names = CommittedNames("TilePalettes", ".TLE");
  ASSERT_FALSE(names.empty());
  DataTree tree({"archetypes", "art"});  // its TilePalettes/ is its own
  for (const std::string& name : names) {
    std::string committed;
    ASSERT_TRUE(ReadWholeFile(RepositoryPath("TilePalettes/" + name + ".TLE"), committed));
    tree.Write("TilePalettes/" + name + ".TLE", committed);
    const TilePalette palette = LoadTilePalette(name);
    EXPECT_FALSE(palette.entries.empty()) << name;
    ASSERT_TRUE(palette.Save()) << name;
    EXPECT_EQ(tree.Read("TilePalettes/" + name + ".TLE"), committed) << "TilePalettes/" << name << ".TLE does not save back";
    for (const TileEntry& entry : palette.entries) {
      EXPECT_TRUE(fs::exists(RepositoryPath("art/" + entry.TextureName + ".png"))) << name << ": " << entry.TextureName;
      // The tile a designer paints with the entry is the committed archetype: a floor tile of it.
      Entity* tile = CreateFromArchetype(TileArchetypeName(name, entry.TextureName));
      EXPECT_NE(tile->Get<Tile>(), nullptr) << tile->mName;
      const Sprite* sprite = tile->Get<Sprite>();
      ASSERT_NE(sprite, nullptr) << tile->mName;
      EXPECT_EQ(sprite->mTexture.mName, entry.TextureName);
      EXPECT_NE(sprite->mTexture.mId, 0u) << tile->mName << " has no picture";
      EXPECT_TRUE(sprite->mIsFloor);
      delete tile;
    }
  }
}
