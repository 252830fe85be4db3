/*
 * Writes level and archetype files into a DataTree, then loads, saves, preloads and unloads
 * levels, and compares the spaces, the files' bytes and the printed lines with what is expected.
 * The focus tests drive Level::Update instead and watch the automatic pause. Spaces, event
 * listeners, the deferred flag and the focus timer are global, so each test or its fixture has to
 * clean up after itself. Listeners are cleared before the spaces are destroyed, because destroying
 * an entity can itself send an event.
 */
#include <filesystem>
#include <type_traits>

#include <gtest/gtest.h>

#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/JsonRead.h"
#include "engine/Level.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "tests/support/TestSupport.h"

namespace {
// Notes when it is read and initialised, and what it saw then.
std::vector<std::string> Log;
// Archetypes name this component by the key "Watcher", so it must be registered with the factory
// before any of them is loaded.
struct Watcher : Component {
  static constexpr int TypeId = 51;
  Watcher() : Component(TypeId, "Watcher") {}
  void Update() override {}
  Component* Clone() override { return new Watcher(*this); }
  void Deserialize(SerialNode& node) override {
    // Noted before the base class reads the node, so the entry appears even for the empty node
    // that both archetypes hold.
    Log.push_back(std::string("read") + (DeferredLoadFlag ? " deferred" : ""));
    Component::Deserialize(node);
  }
  // mSpace is still null while the entity belongs to no space, which is how the order of
  // initialising and joining becomes visible. It needs mOwner to be set by then.
  void Initialize() override { Log.push_back(std::string("init ") + (mOwner->mSpace ? "in a space" : "in no space")); }
};

// The position (1, 1) differs from the one the level files give, so "hero(1,1)" in a result means
// that the archetype's own Transform was kept.
const char* const kHero = R"({"Name": "hero", "Components": [
    {"Transform": {"Name": "Transform", "Position": [1, 1], "Scale": [10, 10], "Rotation": [0]}},
    {"Watcher": {}}]})";
// Having no Transform makes the marker the case that is saved as null. Its EventHandler sends a
// DeathEvent when the entity is destroyed, which the preload and unload tests count.
const char* const kMarker = R"({"Name": "marker", "Components": [{"Watcher": {}}, {"EventHandler": {}}]})";

// A tree holding the archetypes "hero" (a Transform) and "marker" (no Transform).
class LevelFiles : public testing::Test {
 protected:
  // Log is global and may still hold lines from an earlier test, so it is emptied before each one.
  void SetUp() override {
    RegisterComponentFactory<Watcher>("Watcher");
    tree.Write("archetypes/hero.arc", kHero);
    tree.Write("archetypes/marker.arc", kMarker);
    Log.clear();
  }
  void TearDown() override {
    ClearEventRegistry();
    DestroyAllSpaces();
  }
  // Gives one line per space in the registry's order, with entities in the order they were added.
  // Coordinates are cut to whole numbers, and an entity without a Transform shows only its name.
  std::vector<std::string> Contents() const {
    std::vector<std::string> lines;
    for (Space* space : GetSpaceRegistry().Spaces()) {
      std::string line = space->mName + ":";
      for (Entity* e : space->mEntities) {
        line += " " + e->mName;
        if (const Transform* t = e->Get<Transform>())
          line += "(" + std::to_string(static_cast<int>(t->mPosition.x)) + "," +
                  std::to_string(static_cast<int>(t->mPosition.y)) + ")";
      }
      lines.push_back(line);
    }
    return lines;
  }
  DataTree tree;
};

// Derives scale and rotation from the position so that each field differs and a mix-up shows:
// (100, 200) gives scale (101, 202) and rotation -100. An archetype without a Transform is just
// added to the space.
Entity* Placed(const std::string& archetype, const std::string& space, float x, float y) {
  Entity* e = CreateFromArchetype(archetype);
  if (Transform* t = e->Get<Transform>()) {
    t->mPosition = {x, y};
    t->mScale = {x + 1, y + 2};
    t->mRotation = x - y;
  }
  AddToSpace(space, e);
  return e;
}
}  // namespace

TEST_F(LevelFiles, ASavedLevelLoadsBackAndSavesToTheSameBytes) {
  Placed("hero", "game", 100, 200);
  Placed("hero", "game", -5, 7);
  Placed("marker", "game", 0, 0);  // no Transform: written as null
  Entity* spawned = Placed("hero", "game", 50, 50);
  // An entity with this flag off is left out of the file entirely, not written as null, so "game"
  // ends up with three elements and not four.
  spawned->mSaveToLevel = false;
  Placed("hero", "ui", 3, 4);
  // Asking for a space creates it. An empty one must still be written, as an empty array, and come
  // back on loading.
  GetSpace("pause");
  ASSERT_TRUE(SaveLevel("temple"));
  const std::string first = tree.Read("levels/temple.lvl");
  Json::Value root;
  std::string errors;
  ASSERT_TRUE(ParseJson(first, root, errors));
  EXPECT_EQ(root["Name"], Json::Value("temple"));
  EXPECT_TRUE(root["Spaces"]["game"][2].isNull());
  EXPECT_EQ(root["Spaces"]["game"].size(), 3u);
  EXPECT_EQ(root["Spaces"]["pause"], Json::Value(Json::arrayValue));

  // Empties the registries so that everything Contents reports afterwards was built by LoadLevel.
  ClearEventRegistry();
  DestroyAllSpaces();
  Log.clear();
  LoadLevel("temple");
  // Spaces come in key order, entities in file order; the marker's null is skipped.
  EXPECT_EQ(Contents(), (std::vector<std::string>{"game: hero(100,200) hero(-5,7)", "pause:", "ui: hero(3,4)"}));
  Entity* hero = FindEntity("hero", "game");
  EXPECT_NE(hero->GetSlot(Watcher::TypeId), nullptr) << "the archetype's other components come along";
  const Transform* t = hero->Get<Transform>();
  // Placed gave the first hero the position (100, 200), so this scale is 100 + 1 and 200 + 2, and
  // the rotation 100 - 200.
  EXPECT_EQ(t->mScale, Vec2(101, 202));
  EXPECT_EQ(t->mRotation, -100.0f);
  EXPECT_TRUE(t->mDirty);

  // Saved again, the file differs from the first only by the null that was not reloaded.
  ASSERT_TRUE(SaveLevel("temple"));
  // Takes the parsed first file and replaces just the "game" array with its first two elements, so
  // every other byte still has to match.
  Json::Value expected = root;
  Json::Value game(Json::arrayValue);
  game.append(root["Spaces"]["game"][0]);
  game.append(root["Spaces"]["game"][1]);
  expected["Spaces"]["game"] = game;
  EXPECT_EQ(tree.Read("levels/temple.lvl"), WriteStyledJson(expected));
}

TEST_F(LevelFiles, AnUnchangedLevelIsWrittenBackByteForByte) {
  // The text is already in the writer's layout, with sorted keys and three spaces per level.
  // 0.10000000149011612 is the float nearest to 0.1 written as a double; a plain 0.1 would come
  // back as this longer number and break the comparison.
  const std::string text =
      "{\n"
      "   \"Name\" : \"crypt\",\n"
      "   \"Spaces\" : {\n"
      "      \"game\" : [\n"
      "         {\n"
      "            \"hero\" : {\n"
      "               \"Transform\" : {\n"
      "                  \"Name\" : \"Transform\",\n"
      "                  \"Position\" : [ 12.5, -300.0 ],\n"
      "                  \"Rotation\" : [ 90.0 ],\n"
      "                  \"Scale\" : [ 0.10000000149011612, 64.0 ]\n"
      "               }\n"
      "            }\n"
      "         }\n"
      "      ],\n"
      "      \"ui\" : []\n"
      "   }\n"
      "}\n";
  tree.Write("levels/crypt.lvl", text);
  LoadLevel("crypt");
  ASSERT_TRUE(SaveLevel("crypt"));
  EXPECT_EQ(tree.Read("levels/crypt.lvl"), text);
  // A save goes through this temporary name, and a successful one leaves no such file behind.
  EXPECT_FALSE(tree.Exists("levels/crypt.lvl.tmp"));
}

TEST_F(LevelFiles, EveryEntityIsInitialisedBeforeItJoinsItsSpace) {
  // The file lists "ui" before "game", yet the result has them in key order. The marker's
  // Transform data is ignored, because its archetype has no such component, and the unknown key
  // "zzz" does not stop the hero from loading.
  tree.Write("levels/l.lvl", R"({"Spaces": {"ui": [], "game": [
      {"marker": {"Transform": {"Position": [5, 5], "Scale": [1, 1], "Rotation": [0]}}},
      {"hero": {"Transform": {"Position": [2, 3], "Scale": [1, 1], "Rotation": [0]}, "zzz": 1}}]}})");
  LoadLevel("l");
  EXPECT_EQ(Contents(), (std::vector<std::string>{"game: marker hero(2,3)", "ui:"}));
  // Reading and initialising alternate, so each entity is finished before the next one is built.
  EXPECT_EQ(Log, (std::vector<std::string>{"read", "init in no space", "read", "init in no space"}));
  EXPECT_TRUE(FindEntity("marker", "game")->mSaveToLevel);
}

// Files of the wrong shape: what is loaded, and how many lines are printed.
TEST_F(LevelFiles, BadInputIsSkippedWithOneLineEach) {
  const std::string hero = R"({"hero": {"Transform": {"Position": [2, 3], "Scale": [1, 1], "Rotation": [0]}}})";
  struct Case {
    std::string text;
    std::vector<std::string> contents;
    int lines;
  };
  // A hero placed after the bad elements shows that loading goes on past them. In the row with
  // seven odd elements null and 0 are silent placeholders, and the other five, "s", {}, 5, [1] and
  // true, print one line each. When the root or "Spaces" has the wrong shape, nothing is loaded
  // and one line is printed.
  const Case cases[] = {
      {"not json at all", {}, 1},
      {"[1, 2]", {}, 1},
      {R"({"Name": "x"})", {}, 1},
      {R"({"Spaces": 5})", {}, 1},
      {R"({"Spaces": [[]]})", {}, 1},
      {R"({"Spaces": {"game": 5, "ui": [)" + hero + "]}}", {"ui: hero(2,3)"}, 1},
      {R"({"Spaces": {"game": [null, 0, "s", {}, 5, [1], true, )" + hero + "]}}", {"game: hero(2,3)"}, 5},
      {R"({"Spaces": {"game": [{"../levels/l": {}}, {"a/b": {}}, {"": {}}, )" + hero + "]}}", {"game: hero(2,3)"}, 3},
      // Integers past the signed 64-bit range, or below zero, are no placeholders.
      {R"({"Spaces": {"game": [18446744073709551615, -9223372036854775808, 0, )" + hero + "]}}", {"game: hero(2,3)"}, 2},
      // A missing archetype still gives an entity of that name.
      {R"({"Spaces": {"game": [{"ghost": {"Transform": {}}}]}})", {"game: ghost"}, 1},
      // A Transform without usable values keeps the archetype's.
      {R"({"Spaces": {"game": [{"hero": 7}, {"hero": {"Transform": {"Position": "x"}}}]}})",
       {"game: hero(1,1) hero(1,1)"}, 2},
  };
  for (const Case& c : cases) {
    // Without this the entities of the previous case would show up in the contents of the next.
    ClearEventRegistry();
    DestroyAllSpaces();
    tree.Write("levels/bad.lvl", c.text);
    const std::string out = CaptureOutput([] { LoadLevel("bad"); });
    EXPECT_EQ(Contents(), c.contents) << c.text;
    EXPECT_EQ(CountLines(out), c.lines) << c.text << "\n" << out;
  }
}

TEST_F(LevelFiles, AFileThatDoesNotParseIsReportedAndLoadsNothing) {
  tree.Write("levels/broken.lvl", "{\"Spaces\": {\"game\": [\n");
  const std::string out = CaptureOutput([] { LoadLevel("broken"); });
  EXPECT_EQ(out.rfind("ERROR: ", 0), 0u) << out;
  // JsonCpp's error text runs over several lines, but the report has to fit on one.
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty());
}

// Unlike a file that does not parse, a missing file prints nothing.
TEST_F(LevelFiles, AMissingLevelLoadsNothingQuietly) {
  const std::string out = CaptureOutput([] { LoadLevel("nowhere"); });
  EXPECT_EQ(out, "");
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty());
}

TEST_F(LevelFiles, LevelNamesThatLeaveTheFolderAreRefused) {
  // A real level file one folder away: if the name were followed, loading would put a second hero
  // into "game", and the size check at the end would see it.
  tree.Write("archetypes/evil.lvl", std::string("{\"Spaces\": {\"game\": [{\"hero\": {}}]}}"));
  Placed("hero", "game", 1, 1);
  // Loading, preloading and saving each have to refuse every name with one line, the empty name
  // included.
  for (const char* name : {"../archetypes/evil", "..", "a/b", "a\\b", ""}) {
    const std::string load = CaptureOutput([&] { LoadLevel(name); });
    EXPECT_EQ(CountLines(load), 1) << name;
    const std::string preload = CaptureOutput([&] { PreloadLevel(name); });
    EXPECT_EQ(CountLines(preload), 1) << name;
    // Starts as true so that the false checked below can come only from SaveLevel.
    bool saved = true;
    const std::string save = CaptureOutput([&] { saved = SaveLevel(name); });
    EXPECT_FALSE(saved) << name;
    EXPECT_EQ(CountLines(save), 1) << name;
  }
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(tree.Root() + "/levels"));
  // The refused preloads must not leave this flag set, or later loads would run as deferred ones.
  EXPECT_FALSE(DeferredLoadFlag);
}

TEST_F(LevelFiles, AFailedSaveLeavesTheOldFileWholeAndSaysSo) {
  tree.Write("levels/keep.lvl", "old contents");
  // A folder at the temporary path keeps the save from opening its file there, and with something
  // inside it cannot simply be removed. The save therefore fails before keep.lvl is touched.
  std::filesystem::create_directories(tree.Root() + "/levels/keep.lvl.tmp/blocked");
  Placed("hero", "game", 1, 1);
  bool saved = true;
  const std::string out = CaptureOutput([&] { saved = SaveLevel("keep"); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(out, "Could not save level file: ../levels/keep.lvl\n");
  EXPECT_EQ(tree.Read("levels/keep.lvl"), "old contents");
}

namespace {
int Deaths = 0;
void CountDeath(Event*, Entity*) { ++Deaths; }
}  // namespace

TEST_F(LevelFiles, APreloadBuildsAndDiscardsWithoutTouchingTheSpaces) {
  // Besides the null there are three entities to build, one hero and two markers. This explains
  // the numbers below: three ids used, three reads, and two deaths, as the hero has no
  // EventHandler.
  tree.Write("levels/next.lvl", R"({"Spaces": {"game": [null,
      {"hero": {"Transform": {"Position": [2, 3], "Scale": [1, 1], "Rotation": [0]}}}, {"marker": {}}],
      "ui": [{"marker": {}}]}})");
  Entity watcher;
  watcher.SetName("watcher");
  Subscribe(EventType::DeathEvent, &CountDeath, &watcher);
  Deaths = 0;
  // Taken after the watcher exists, since creating that entity may use an id as well.
  const int before = EntityIdCounter.load();
  PreloadLevel("next");
  EXPECT_FALSE(DeferredLoadFlag);
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty());
  EXPECT_EQ(EntityIdCounter.load(), before + 3);
  // Read under the deferred flag, never initialised; the markers' EventHandlers announce them.
  EXPECT_EQ(Log, (std::vector<std::string>{"read deferred", "read deferred", "read deferred"}));
  EXPECT_EQ(Deaths, 2);

  // Content that LoadLevel would report is passed over in silence here, and the flag has to be
  // back at false on each of these early ways out.
  for (const char* text : {"", "not json", "[1]", R"({"Spaces": 4})"}) {
    tree.Write("levels/odd.lvl", text);
    const std::string out = CaptureOutput([] { PreloadLevel("odd"); });
    EXPECT_EQ(out, "") << text;
    EXPECT_FALSE(DeferredLoadFlag);
  }
  EXPECT_EQ(CaptureOutput([] { PreloadLevel("missing"); }), "");
}

TEST_F(LevelFiles, UnloadingSilencesListenersBeforeTheEntitiesGo) {
  tree.Write("levels/l.lvl", R"({"Spaces": {"game": [{"marker": {}}], "ui": [{"marker": {}}]}})");
  Loaded_Level level("l");
  level.Load();
  EXPECT_TRUE(FadeInRequest);
  // The request is global, so it is taken back once checked and does not reach later tests.
  FadeInRequest = false;
  ASSERT_EQ(Contents(), (std::vector<std::string>{"game: marker", "ui: marker"}));
  Entity* listener = FindEntity("marker", "ui");
  // The marker in "game" sends its DeathEvent while the spaces are torn down. If the listener were
  // still registered, its callback would run and might be handed an entity that is already gone. A
  // count of 0 shows that listeners were dropped first.
  Subscribe(EventType::DeathEvent, &CountDeath, listener);
  Deaths = 0;
  level.Unload();
  EXPECT_EQ(Deaths, 0);
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty());
  EXPECT_EQ(CountListeners(EventType::DeathEvent), 0);
}

TEST(Level, ObjectsCloneAndAreDeletedThroughTheBase) {
  // Checked at compile time, because deleting a Loaded_Level through a Level pointer without a
  // virtual destructor is undefined behaviour and need not show up when the test runs.
  static_assert(std::has_virtual_destructor<Level>::value, "levels are deleted through Level*");
  Level* level = new Loaded_Level("lava_1");
  Level* copy = level->Clone();
  EXPECT_NE(dynamic_cast<Loaded_Level*>(copy), nullptr);
  EXPECT_EQ(copy->mName, "lava_1");
  Level plain("x");
  // The base class does not copy its name: cloning a plain Level called "x" gives one with an
  // empty name, while Loaded_Level keeps both its type and its name.
  Level* blank = plain.Clone();
  EXPECT_EQ(blank->mName, "");
  delete blank;
  delete copy;
  delete level;
}

// The committed boot level is in the writer's form, uses the committed archetypes, and is written
// back byte for byte.
TEST(Level, TheBootLevelLoadsItsEntitiesAndSavesToTheSameBytes) {
  std::string text;
  ASSERT_TRUE(ReadWholeFile(RepositoryPath("levels/BootLevel.lvl"), text));
  Json::Value root;
  std::string errors;
  ASSERT_TRUE(ParseJson(text, root, errors)) << errors;
  // Comes first because the byte comparison at the end can succeed only if the committed file
  // already has the writer's layout.
  EXPECT_EQ(WriteStyledJson(root), text);

  // Every archetype the level names comes from the repository.
  DataTree tree({"archetypes"});
  tree.Write("levels/BootLevel.lvl", text);
  LoadLevel("BootLevel");
  Entity* game = FindEntity("gameEntity", "game");
  ASSERT_NE(game, nullptr);
  EXPECT_NE(game->Get<Transform>(), nullptr);
  Entity* fade = FindEntity("Fade", "ui");
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->Get<Transform>()->mScale, Vec2(800, 500));
  ASSERT_TRUE(SaveLevel("BootLevel"));
  EXPECT_EQ(tree.Read("levels/BootLevel.lvl"), text);
  // This test uses no fixture, so it empties the global registries itself.
  ClearEventRegistry();
  DestroyAllSpaces();
}

// The automatic pause: half a second without input focus stops space "game".
class FocusLoss : public testing::Test {
 protected:
  // The override replaces the real window focus, which a test run cannot count on. With steps of
  // 0.2 s the limit of 0.5 s falls between the second and the third update.
  void SetUp() override {
    SetFocusOverride(FocusOverride::Focused);
    DeltaTime = 0.2f;
  }
  // The override and the timer are global; left as they are, they would affect the focus checks of
  // later tests.
  void TearDown() override {
    SetFocusOverride(FocusOverride::None);
    FocusLossTimer = 0.5f;
    DestroyAllSpaces();
  }
  DataTree tree;
  EngineHarness engine;
};

TEST_F(FocusLoss, HalfASecondWithoutFocusPausesTheGame) {
  Loaded_Level level("temple_1");
  // Find only looks, whereas GetSpace creates a missing space. Noting the state beforehand lets
  // the test notice if the update itself brings "Cutscene" into being.
  const bool cutsceneExisted = GetSpaceRegistry().Find("Cutscene") != nullptr;
  SetFocusOverride(FocusOverride::Unfocused);
  level.Update();
  level.Update();
  EXPECT_TRUE(GetSpace("game")->mPlaying) << "0.4 s";
  // The timer runs 0.5, 0.3, 0.1 and then below zero, so this third update is the one that pauses.
  level.Update();
  EXPECT_FALSE(GetSpace("game")->mPlaying) << "0.6 s";
  if (!cutsceneExisted) EXPECT_EQ(GetSpaceRegistry().Find("Cutscene"), nullptr) << "the check creates no space";

  SetFocusOverride(FocusOverride::Focused);
  level.Update();
  // Regaining focus refills the timer at once, so separate short losses do not add up to a pause.
  EXPECT_FLOAT_EQ(FocusLossTimer, 0.5f);
  EXPECT_FALSE(GetSpace("game")->mPlaying) << "focus does not resume play";
}

TEST_F(FocusLoss, MenusTheBootLevelAndCutscenesNeverPause) {
  struct Case {
    const char* level;
    bool cutscene;
  };
  const Case cases[] = {{"MainMenu", false}, {"BootLevel", false}, {"temple_1", true}};
  for (const Case& c : cases) {
    DestroyAllSpaces();
    FocusLossTimer = 0.5f;
    // One entity in "Cutscene" is enough to hold off the pause on a level that would otherwise
    // stop.
    if (c.cutscene) AddToSpace("Cutscene", new Entity());
    Loaded_Level level(c.level);
    SetFocusOverride(FocusOverride::Unfocused);
    // Ten updates make 2 s without focus, four times the limit.
    for (int i = 0; i < 10; ++i) level.Update();
    EXPECT_TRUE(GetSpace("game")->mPlaying) << c.level;
    // The timer is not even run down in these cases, so no pause is waiting when the menu or
    // cutscene ends.
    EXPECT_FLOAT_EQ(FocusLossTimer, 0.5f) << c.level;
  }
}
