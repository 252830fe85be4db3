// The committed game data as the engine reads it: every archetype builds and saves back to the
// same bytes (so none lacks a key of its components), and every level loads and saves back to the
// same bytes with the committed archetypes.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Level.h"
#include "engine/Space.h"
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
