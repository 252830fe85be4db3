/*
 * Checks how entities are built from archetype files and saved back to them. Most tests set up a
 * DataTree, write files into it, call CreateFromArchetype or SaveArchetype, and compare the
 * components, the printed lines and the bytes on disk. They hold the loader to one rule in
 * particular: bad input costs a printed line and the part it spoils, but the caller still gets a
 * named entity, which it owns and deletes. Small components defined here make visible the order of
 * reading and attaching, the slot limit and a throwing reader.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Archetype.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/JsonRead.h"
#include "engine/RigidBody.h"
#include "engine/SerialNode.h"
#include "engine/Transform.h"
#include "tests/support/TestSupport.h"

namespace {
// Records what it saw while it was read.
Entity* OwnerWhileRead = reinterpret_cast<Entity*>(1);
// OwnerWhileRead starts as the non-null address 1, so a null found there later proves that
// Deserialize ran and saw no owner.
struct ReadWatcher : Component {
  static constexpr int TypeId = 51;
  ReadWatcher() : Component(TypeId, "ReadWatcher") { AddProperty("mValue", mValue); }
  void Update() override {}
  Component* Clone() override { return new ReadWatcher(*this); }
  void Deserialize(SerialNode& node) override {
    OwnerWhileRead = mOwner;
    Component::Deserialize(node);
  }
  int mValue = 0;
};

// A class whose id lies past the slot table, like ComponentTemplate.
struct Unslotted : Component {
  // The round-trip test below attaches a component with id 75, so 76 is just past the highest id
  // these tests see in a slot.
  Unslotted() : Component(76, "Unslotted") {}
  void Update() override {}
  Component* Clone() override { return new Unslotted(*this); }
};

// A reader that trips over a value of the wrong kind the way JsonCpp's own accessors do.
struct Throwing : Component {
  Throwing() : Component(52, "Throwing") {}
  void Update() override {}
  Component* Clone() override { return new Throwing(*this); }
  // JsonCpp's asFloat throws when the value is a string such as "text"; it does not fall back to
  // 0.
  void Deserialize(SerialNode& node) override { mValue = node.value["Value"].asFloat(); }
  float mValue = 0.0f;
};

// Lists type ids in the order in which the entity holds its components. In the expectations below,
// 1 is Transform and 7 is RigidBody.
std::vector<int> SlotIds(const Entity* e) {
  std::vector<int> ids;
  for (const Component* c : e->mComponents) ids.push_back(c->mTypeId);
  return ids;
}

const char* const kTransform12 = R"({"Transform": {"Name": "Transform", "Position": [1, 2], "Scale": [3, 4], "Rotation": [5]}})";
}  // namespace

TEST(Archetype, AMissingFileGivesANamedEntityWithoutComponents) {
  DataTree tree;
  Entity* e = nullptr;
  const std::string out = CaptureOutput([&] { e = CreateFromArchetype("nothing"); });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(out, "Could not open archetype file: ../archetypes/nothing.arc\n");
  EXPECT_EQ(e->mName, "nothing");
  EXPECT_TRUE(e->mComponents.empty());
  EXPECT_EQ(e->mSpace, nullptr);
  delete e;
}

TEST(Archetype, AFileThatIsNotJsonIsReportedWithItsPathOnOneLine) {
  DataTree tree;
  tree.Write("archetypes/broken.arc", "{\"Components\": [\n  {\"RigidBody\": {}},\n");
  Entity* e = nullptr;
  const std::string out = CaptureOutput([&] { e = CreateFromArchetype("broken"); });
  // A search from the end that may start only at position 0 is a starts-with test. The rest of the
  // message is the parser's own wording, so it is not compared.
  EXPECT_EQ(out.rfind("../archetypes/broken.arc: JSON error: ", 0), 0u) << out;
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_TRUE(e->mComponents.empty());
  delete e;
}

// Files of the wrong shape: what is built, and how many lines are printed.
TEST(Archetype, ElementsOfTheWrongShapeAreSkippedAndTheRestIsRead) {
  DataTree tree;
  struct Case {
    const char* text;
    std::vector<int> ids;
    int lines;
  };
  // Kept in a named string because Case holds only a pointer, which must stay valid while the loop
  // runs.
  const std::string twoTransforms = std::string("{\"Components\": [") + kTransform12 +
                                    ", {\"Transform\": {\"Position\": [9, 9], \"Scale\": [9, 9], \"Rotation\": [9]}}]}";
  // In the first four rows there is no usable Components array, which costs one line for the whole
  // file. In the fifth, 5, null, {}, "s" and [1] cost one line each, five in all, and the
  // RigidBody after them is still built.
  const Case cases[] = {
      {"[1, 2]", {}, 1},
      {R"({"Name": "x"})", {}, 1},
      {R"({"Components": 5})", {}, 1},
      {R"({"Components": {"RigidBody": {}}})", {}, 1},
      {R"({"Components": [5, null, {}, "s", [1], {"RigidBody": {"Name": "RigidBody"}}]})", {7}, 5},
      {R"({"Components": [{"Misspelt": {}}, {"RigidBody": {}}]})", {7}, 0},  // unknown: silent
      {R"({"Components": [{"RigidBody": 5}, {"RigidBody": null}, {"Transform": []}]})", {}, 3},
      {twoTransforms.c_str(), {1}, 0},
      // An element with two members is read by its first key in byte order.
      {R"({"Components": [{"Transform": {}, "RigidBody": {}}]})", {7}, 0},
  };
  for (const Case& c : cases) {
    tree.Write("archetypes/shape.arc", c.text);
    Entity* e = nullptr;
    const std::string out = CaptureOutput([&] { e = CreateFromArchetype("shape"); });
    EXPECT_EQ(SlotIds(e), c.ids) << c.text;
    EXPECT_EQ(CountLines(out), c.lines) << c.text << "\n" << out;
    // Only the row with two Transforms gets here; (1, 2) instead of (9, 9) shows that the second
    // did not replace the first.
    if (Transform* t = e->Get<Transform>()) EXPECT_EQ(t->mPosition, Vec2(1, 2)) << "the first of a type wins";
    delete e;
  }
}

TEST(Archetype, AComponentIsReadBeforeItIsAttached) {
  DataTree tree;
  RegisterComponentFactory<ReadWatcher>("ReadWatcher");
  tree.Write("archetypes/watched.arc", R"({"Components": [{"ReadWatcher": {"mValue": [42]}}]})");
  Entity* e = CreateFromArchetype("watched");
  // Null, not the start value 1: the component was read before it had an owner. A Deserialize
  // therefore cannot reach its entity or the entity's other components through mOwner.
  EXPECT_EQ(OwnerWhileRead, nullptr);
  auto* w = static_cast<ReadWatcher*>(e->GetSlot(ReadWatcher::TypeId));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mOwner, e);
  EXPECT_EQ(w->mValue, 42);
  delete e;
}

TEST(Archetype, AComponentWithoutASlotIsNotAttached) {
  DataTree tree;
  RegisterComponentFactory<Unslotted>("Unslotted");
  tree.Write("archetypes/template.arc", R"({"Components": [{"Unslotted": {}}, {"RigidBody": {}}]})");
  Entity* e = nullptr;
  const std::string out = CaptureOutput([&] { e = CreateFromArchetype("template"); });
  // The one line is for the refused component; the RigidBody after it is attached as usual.
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_EQ(SlotIds(e), std::vector<int>{7});
  delete e;
}

TEST(Archetype, AReaderThatThrowsLosesItsComponentNotTheFile) {
  DataTree tree;
  RegisterComponentFactory<Throwing>("Throwing");
  tree.Write("archetypes/thrown.arc", R"({"Components": [{"Throwing": {"Value": "text"}}, {"RigidBody": {}}]})");
  Entity* e = nullptr;
  const std::string out = CaptureOutput([&] { e = CreateFromArchetype("thrown"); });
  // The exception must not leave CreateFromArchetype: it becomes one printed line, and reading
  // goes on with the next element.
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_EQ(SlotIds(e), std::vector<int>{7});
  delete e;
}

TEST(Archetype, NamesThatLeaveTheFolderAreRefused) {
  DataTree tree;
  // Real files outside the archetypes folder, which "../levels/evil" and "../evil" would reach if
  // the name were simply joined to the path. Loading either would attach a RigidBody, so an empty
  // component list shows that it was not read.
  tree.Write("levels/evil.arc", R"({"Components": [{"RigidBody": {}}]})");
  tree.Write("evil.arc", R"({"Components": [{"RigidBody": {}}]})");
  for (const char* name : {"../levels/evil", "..", "../evil", "a/b", "a\\b", "..\\evil", ""}) {
    Entity* e = nullptr;
    const std::string out = CaptureOutput([&] { e = CreateFromArchetype(name); });
    EXPECT_EQ(CountLines(out), 1) << name << "\n" << out;
    EXPECT_TRUE(e->mComponents.empty()) << name;
    EXPECT_EQ(e->mName, name);

    // Gives the entity something to save, so that the refusal can come only from its name.
    e->AddComponent<RigidBody>();
    bool saved = true;
    const std::string saveOut = CaptureOutput([&] { saved = e->SaveArchetype(); });
    EXPECT_FALSE(saved) << name;
    EXPECT_EQ(CountLines(saveOut), 1) << name;
    delete e;
  }
  EXPECT_EQ(tree.Read("evil.arc"), R"({"Components": [{"RigidBody": {}}]})");
  // The folder must still be empty, so the loop body runs only when a refused name was written
  // after all, and it names the file.
  for (const auto& entry : std::filesystem::directory_iterator(tree.Root() + "/archetypes"))
    ADD_FAILURE() << "wrote " << entry.path();
}

TEST(Archetype, SavingWritesTheComponentsInTypeIdOrderInTheStyledForm) {
  DataTree tree;
  Entity e;
  e.SetName("crate");
  // Added in the opposite order to the expected file, where Transform (1) comes before RigidBody
  // (7). The member names inside each object come out sorted, because JsonCpp keeps them in key
  // order.
  e.AddComponent<RigidBody>();
  Transform* t = e.AddComponent<Transform>();
  t->mPosition = {100, 200};
  t->mScale = {64, 64};
  ASSERT_TRUE(e.SaveArchetype());
  EXPECT_EQ(tree.Read("archetypes/crate.arc"),
            "{\n"
            "   \"Components\" : [\n"
            "      {\n"
            "         \"Transform\" : {\n"
            "            \"Name\" : \"Transform\",\n"
            "            \"Position\" : [ 100.0, 200.0 ],\n"
            "            \"Rotation\" : [ 0.0 ],\n"
            "            \"Scale\" : [ 64.0, 64.0 ]\n"
            "         }\n"
            "      },\n"
            "      {\n"
            "         \"RigidBody\" : {\n"
            "            \"Name\" : \"RigidBody\"\n"
            "         }\n"
            "      }\n"
            "   ],\n"
            "   \"Name\" : \"crate\"\n"
            "}\n");
  // Saving goes through this temporary name, which the failed-save test below blocks; a successful
  // save leaves no such file behind.
  EXPECT_FALSE(tree.Exists("archetypes/crate.arc.tmp"));
}

TEST(Archetype, ASavedArchetypeBuildsTheSameEntityAndSavesToTheSameBytes) {
  DataTree tree;
  RegisterComponentFactory<AllPropertiesComponent>(AllPropertiesComponent::Name);
  Entity e;
  e.SetName("everything");
  Transform* t = e.AddComponent<Transform>();
  t->mPosition = {-12.5f, 7.25f};
  t->mScale = {30, 40};
  t->mRotation = 33;
  auto* all = e.AddComponent<AllPropertiesComponent>();
  all->mVec2 = {1.5f, 2.5f};
  all->mVec3 = {1, 2, 3};
  // 0.1 has no exact binary form, so the equality checks below hold only if the file carries
  // enough digits to give back the same float.
  all->mFloat = 0.1f;
  all->mInt = 17;
  all->mString = "text with \"quotes\"";
  all->mBool = true;
  all->mColor = {0.1f, 0.2f, 0.3f, 0.4f};
  all->mSound = SoundName("event:/Music/Temple");
  all->mList = {3, 1, 2};
  all->mLayer = 4;
  e.AddComponent<RigidBody>();
  ASSERT_TRUE(e.SaveArchetype());
  // Read now because the second save goes to the same path and overwrites this file.
  const std::string first = tree.Read("archetypes/everything.arc");

  Entity* built = CreateFromArchetype("everything");
  // RigidBody was added last but comes second: the order follows the type ids, not the order of
  // adding.
  EXPECT_EQ(SlotIds(built), (std::vector<int>{1, 7, 75}));
  const Transform* bt = built->Get<Transform>();
  EXPECT_EQ(bt->mPosition, t->mPosition);
  EXPECT_EQ(bt->mScale, t->mScale);
  EXPECT_EQ(bt->mRotation, t->mRotation);
  const auto* ba = built->Get<AllPropertiesComponent>();
  EXPECT_EQ(ba->mVec2, all->mVec2);
  EXPECT_EQ(ba->mVec3, all->mVec3);
  EXPECT_EQ(ba->mFloat, all->mFloat);
  EXPECT_EQ(ba->mInt, all->mInt);
  EXPECT_EQ(ba->mString, all->mString);
  EXPECT_EQ(ba->mBool, all->mBool);
  EXPECT_EQ(ba->mColor, all->mColor);
  EXPECT_EQ(ba->mSound, all->mSound);
  EXPECT_EQ(ba->mList, all->mList);
  EXPECT_EQ(ba->mLayer.mValue, 4);

  ASSERT_TRUE(built->SaveArchetype());
  // Equal bytes after saving, loading and saving again show that no value was lost or printed
  // differently on the way.
  EXPECT_EQ(tree.Read("archetypes/everything.arc"), first);
  delete built;
}

TEST(Archetype, ARenamedEntitySavesUnderItsNewName) {
  DataTree tree;
  tree.Write("archetypes/orc.arc", std::string("{\"Components\": [") + kTransform12 + "]}");
  Entity* e = CreateFromArchetype("orc");
  // The current name picks the file to save to, not the name the entity was loaded under; orc.arc
  // must keep its text.
  e->SetName("orcChief");
  ASSERT_TRUE(e->SaveArchetype());
  Json::Value saved;
  std::string errors;
  ASSERT_TRUE(ParseJson(tree.Read("archetypes/orcChief.arc"), saved, errors));
  EXPECT_EQ(saved["Name"], Json::Value("orcChief"));
  EXPECT_EQ(tree.Read("archetypes/orc.arc"), std::string("{\"Components\": [") + kTransform12 + "]}");
  delete e;
}

TEST(Archetype, AFailedSaveLeavesTheOldFileWholeAndSaysSo) {
  DataTree tree;
  tree.Write("archetypes/door.arc", "old contents");
  // A directory with something in it occupies the temporary file's name, so that file cannot be
  // opened for writing and the save fails before it touches door.arc.
  std::filesystem::create_directories(tree.Root() + "/archetypes/door.arc.tmp/blocked");
  Entity e;
  e.SetName("door");
  e.AddComponent<RigidBody>();
  bool saved = true;
  const std::string out = CaptureOutput([&] { saved = e.SaveArchetype(); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(out, "Could not save archetype file: ../archetypes/door.arc\n");
  EXPECT_EQ(tree.Read("archetypes/door.arc"), "old contents");
}

// The committed archetypes are exactly what the engine's writer would print, and the ones whose
// components are all built today save back to the same bytes.
TEST(Archetype, TheCommittedArchetypesAreInTheWritersForm) {
  for (const auto& entry : std::filesystem::directory_iterator(RepositoryPath("archetypes"))) {
    if (entry.path().extension() != ".arc") continue;
    std::string text;
    ASSERT_TRUE(ReadWholeFile(entry.path().string(), text));
    Json::Value root;
    std::string errors;
    ASSERT_TRUE(ParseJson(text, root, errors)) << entry.path() << ": " << errors;
    // Parsing and printing again must change nothing, so a hand edit with other spacing, key order
    // or number style fails here.
    EXPECT_EQ(WriteStyledJson(root), text) << entry.path();
    EXPECT_EQ(root["Name"], Json::Value(entry.path().stem().string()));
  }
  DataTree tree({"archetypes"});
  Entity* game = CreateFromArchetype("gameEntity");
  ASSERT_NE(game->Get<Transform>(), nullptr);
  Entity* fade = CreateFromArchetype("Fade");
  const Transform* ft = fade->Get<Transform>();
  ASSERT_NE(ft, nullptr);
  // The position is the centre: (400, 250) with scale (800, 500) covers x from 0 to 800 and y from
  // 0 to 500.
  EXPECT_EQ(ft->mPosition, Vec2(400, 250));
  EXPECT_EQ(ft->mScale, Vec2(800, 500)) << "the whole UI rectangle";
  delete fade;

  // Made after both entities are loaded, so that the save lands in this second tree and can be
  // compared with the file in the first.
  DataTree copy;
  ASSERT_TRUE(game->SaveArchetype());
  EXPECT_EQ(copy.Read("archetypes/gameEntity.arc"), tree.Read("archetypes/gameEntity.arc"));
  delete game;
}
