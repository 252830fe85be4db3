// The Property Editor through real ImGui frames: a widget per property type, components added and
// removed, entities created and deleted, levels and archetypes saved, unsafe names refused.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "render/DebugDraw.h"
#include "render/Sprite.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {
// An editor on a level whose space "game" holds "Subject": a Transform, a Sprite and a component
// with a property of every type. The torch's sheet gives the animation registry an entry, and two
// sound events give the sound combos theirs.
class PropertyEditorTest : public testing::Test {
 protected:
  // The tree is filled before any editor exists. A test that needs further files writes them
  // before it calls Start, as the "Crate" archetype and the "Preloaded" level are.
  PropertyEditorTest() {
    CopyEditorBasics(mTree);
    CopyFromRepository(mTree, "art/Torch.png");
    CopyFromRepository(mTree, "art/Torch.anim");
    WriteTestMedia(mTree, {{"event:/SFX/One", "", TestWave(10, 48000, 0.1f)},
                           {"event:/SFX/Two", "", TestWave(10, 48000, 0.1f)}});
    mTree.Write("levels/BootLevel.lvl", R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })");
    // Registered under its name so that an archetype file naming the component can build it again;
    // the save and load test depends on this.
    RegisterComponentFactory<AllPropertiesComponent>(AllPropertiesComponent::Name);
  }

  // Starts the editor and selects the subject through the lists.
  void Start() {
    // The editor comes first: the texture lookup and the space "game" below need a running game.
    // The subject gets all its components before InitializeComponents and joins the space last,
    // and the frame after that lets the lists show it.
    mEditor = std::make_unique<EditorDriver>();
    LoadAnimation("Torch", "../art/Torch.anim", "../art/");  // as a level's sprite would
    mSubject = new Entity();
    mSubject->SetName("Subject");
    mSubject->AddComponent<Transform>()->mPosition = Vec2(200, 0);
    mSubject->AddComponent<Sprite>()->mTexture = GetTexture("blank");
    mAll = new AllPropertiesComponent();
    mSubject->AttachComponent(mAll);
    mSubject->InitializeComponents();
    AddToSpace("game", mSubject);
    mEditor->Frame();
    mEditor->Choose("Spaces", "game");
    mEditor->Choose("Entity List", "Subject");
    ASSERT_EQ(SelectedEntity, mSubject);
  }

  DataTree mTree{{"fonts"}};  // no shaders: the world draws nothing, and frames are faster
  // Declared after mTree, so it is destroyed first and the editor shuts down while its files still
  // exist.
  std::unique_ptr<EditorDriver> mEditor;
  // Plain pointers that the fixture never deletes. They dangle once the game destroys the subject,
  // so a test that lets it die must look entities up again.
  Entity* mSubject = nullptr;
  AllPropertiesComponent* mAll = nullptr;
};

// Counts regular files at any depth; directories add 0. Comparing two counts reveals a new file,
// but not one that was overwritten.
int FilesUnder(const std::string& root) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) count += entry.is_regular_file();
  return count;
}
}  // namespace

TEST_F(PropertyEditorTest, EditsAValueOfEachPropertyType) {
  Start();
  EditorDriver& editor = *mEditor;
  // Shown with 8 decimals this reads 0.01234568, which is a different float, so a widget that
  // wrote its text back without an edit would fail the check below.
  mAll->mFloat = 0.012345678f;
  mAll->mLayer = LayerType(2);
  editor.Click("AllProperties");
  editor.Frames(2);
  EXPECT_EQ(mAll->mFloat, 0.012345678f) << "looking at a float does not round it to the 8 decimals shown";

  editor.Type("mFloat", "2.5");
  EXPECT_EQ(mAll->mFloat, 2.5f);
  editor.Type("mInt", "3.7");
  // Truncated, not rounded: rounding would give 4.
  EXPECT_EQ(mAll->mInt, 3) << "an int field holding 3.7 writes 3";
  editor.Click("mBool");
  EXPECT_TRUE(mAll->mBool);
  editor.Type("mVec2", "12.5", 0, 10.0f);  // the x field
  EXPECT_EQ(mAll->mVec2, Vec2(12.5f, 0.0f));
  mAll->mColor = Color(0.5f, 0.6f, 0.7f, 0.8f);
  // Ctrl with a click turns an ImGui colour field into a text field. The other three channels
  // start at distinct values, so an edit that touched more than red would show.
  editor.CtrlClick("mColor", 0, 10.0f);  // the red field, as text
  editor.TypeIntoActive("0.25");
  EXPECT_EQ(mAll->mColor, Color(0.25f, 0.6f, 0.7f, 0.8f));
  editor.Choose("mTexture", "Noise");
  EXPECT_EQ(mAll->mTexture.mName, "Noise");
  // The choice has to set the id along with the name.
  EXPECT_EQ(mAll->mTexture.mId, GetTexture("Noise").mId);
  editor.Choose("mAnimation", "Torch");
  EXPECT_EQ(mAll->mAnimation.mName, "Torch");
  // With "yz" this makes 72 characters, and the ending lies past the 63rd, so a cut anywhere
  // before it shows in the comparison.
  const std::string longText(70, 'x');
  editor.Type("mString", longText + "yz");
  EXPECT_EQ(mAll->mString, longText + "yz") << "longer than the 63 characters of a fixed field";
  // The open header draws the field again in each frame, so a shortened copy written back later
  // would show only now.
  editor.Frames(2);
  EXPECT_EQ(mAll->mString, longText + "yz") << "and it survives the open header";
  editor.Choose("mSound", "event:/SFX/Two");
  EXPECT_EQ(mAll->mSound.mPath, "event:/SFX/Two");
  EXPECT_EQ(mAll->mLayer.mValue, 2) << "shown as Corrupted";
  editor.Choose("BlendType", "Pure");
  EXPECT_EQ(mAll->mLayer.mValue, 4);

  // The sprite's animation data: choosing a sheet plays it from its first frame.
  editor.Click("Sprite");
  editor.Choose("Animation", "Torch");
  const Sprite* sprite = mSubject->Get<Sprite>();
  EXPECT_EQ(sprite->mAnimData.mAnimName, "Torch");
  EXPECT_TRUE(sprite->mAnimData.mPlay);
}

// ImGui tells widgets apart by an id made from their label and the id stack. Both probes label
// their field "mValue", so without an id scope for each component, typing into one could reach the
// other.
TEST_F(PropertyEditorTest, EqualKeysOfTwoComponentsStayApart) {
  Start();
  EditorDriver& editor = *mEditor;
  auto* first = new ProbeComponent(3);
  auto* second = new ProbeComponent(6);
  mSubject->AttachComponent(first);
  mSubject->AttachComponent(second);
  editor.Frame();
  editor.Click("Probe3");
  editor.Click("Probe6");
  // With both headers open there are two such fields; index 1 is the second probe's, and the edit
  // below is aimed at it.
  ASSERT_TRUE(editor.Has("mValue", 1));
  editor.Type("mValue", "7", 1);
  EXPECT_EQ(second->mValue, 7.0f);
  EXPECT_EQ(first->mValue, 0.0f);
}

TEST_F(PropertyEditorTest, AddsAndRemovesAComponentOnTheSecondOpenHeader) {
  Start();
  EditorDriver& editor = *mEditor;
  mSubject->AddComponent<DebugDraw>();
  editor.Click("Transform");
  editor.Click("Sprite");
  editor.Click("DebugDraw");
  // Three headers are open but only two buttons exist: index 0 is the Sprite's and index 1
  // DebugDraw's. A button on Transform would make an index 2.
  EXPECT_FALSE(editor.Has("Remove Component", 2)) << "Transform has none";
  editor.Click("Remove Component", 1);  // DebugDraw's
  EXPECT_EQ(mSubject->Get<DebugDraw>(), nullptr);
  EXPECT_NE(mSubject->Get<Sprite>(), nullptr);

  editor.Choose("Components", "DebugDraw");
  editor.Click("Add Component");
  EXPECT_NE(mSubject->Get<DebugDraw>(), nullptr);
  // Kept to compare addresses: a Sprite put in place of the old one would fail the check just as a
  // lost one would.
  const Sprite* sprite = mSubject->Get<Sprite>();
  editor.Choose("Components", "Sprite");
  editor.Click("Add Component");
  EXPECT_EQ(mSubject->Get<Sprite>(), sprite) << "a second Sprite is refused";
  editor.Click("Remove Component", 0);  // the Sprite's
  EXPECT_EQ(mSubject->Get<Sprite>(), nullptr);
  EXPECT_NE(mSubject->Get<Transform>(), nullptr);
}

TEST_F(PropertyEditorTest, CreatesAndDeletesAnEntityAndForgetsASelectionTheGameDeletes) {
  // The archetype lists a Sprite alone, so the Transform found on the crate below must have been
  // added when the entity was created.
  mTree.Write("archetypes/Crate.arc", R"({ "Name" : "Crate", "Components" : [ { "Sprite" : { "Name" : "Sprite" } } ] })");
  Start();
  EditorDriver& editor = *mEditor;
  editor.Type("Arc Name", "Crate");
  editor.Click("Create Entity");
  Entity* crate = FindEntity("Crate", "game");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(SelectedEntity, crate);
  EXPECT_NE(crate->Get<Transform>(), nullptr) << "given a Transform";
  EXPECT_NE(crate->Get<Sprite>(), nullptr);
  const std::vector<std::string> listed = ComboItems("Entity List");
  ASSERT_FALSE(listed.empty());
  // A new entity goes to the end of the space's list.
  EXPECT_EQ(listed.back(), "Crate");

  editor.Click("Delete Entity");
  EXPECT_EQ(FindEntity("Crate", "game"), nullptr) << "removed at the end of the frame";
  EXPECT_NE(SelectedEntity, nullptr) << "the list selects again";

  // The game deletes the selection: it is forgotten where the entity dies.
  editor.Choose("Entity List", "Subject");
  ASSERT_EQ(SelectedEntity, mSubject);
  // Only marks the entity; the next frame deletes it. From then on mSubject must not be
  // dereferenced.
  MarkForDestroy("game", mSubject);
  editor.Frame();
  EXPECT_EQ(SelectedEntity, nullptr);
  // The list's item now lies past the end of the list: the window stops there until a choice.
  editor.Frame();
  // The subject was item 1 of the list, and with the crate gone too only gameEntity is left, at
  // item 0.
  EXPECT_EQ(SelectedEntity, nullptr);
  EXPECT_FALSE(editor.Has("Snapping On"));
  editor.Choose("Entity List", "gameEntity");
  EXPECT_EQ(SelectedEntity, FindEntity("gameEntity", "game"));
}

// The archetype is saved before the level because the level refers to the entity by its
// archetype's name: on loading, the long string comes from the archetype and the position from the
// level.
TEST_F(PropertyEditorTest, SavesALevelAndAnArchetypeThatLoadBackEqual) {
  Start();
  EditorDriver& editor = *mEditor;
  editor.Click("AllProperties");
  const std::string longText(80, 'q');
  editor.Type("mString", longText);
  editor.Type("mFloat", "0.75");
  editor.Type("mInt", "-12");
  editor.Click("mBool");
  editor.Click("Save Archetype");
  Entity* copy = CreateFromArchetype("Subject");
  auto* loaded = static_cast<AllPropertiesComponent*>(copy->GetSlot(AllPropertiesComponent::TypeId));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->mString, longText);
  EXPECT_EQ(loaded->mFloat, 0.75f);
  EXPECT_EQ(loaded->mInt, -12);
  EXPECT_TRUE(loaded->mBool);
  EXPECT_NE(copy->Get<Sprite>(), nullptr);
  // The copy was never added to a space, so the test has to delete it.
  delete copy;

  // Moved after the archetype was saved, so this position can come back only through the level
  // file. Both numbers are exact in binary, which allows an exact comparison.
  mSubject->Get<Transform>()->mPosition = Vec2(-35.5f, 12.25f);
  editor.Type("Level Name", "Edited");
  editor.Click("Save Level");
  ASSERT_TRUE(mTree.Exists("levels/Edited.lvl"));
  editor.ChooseMenu({"Edit", "Reload Assets"});  // lists the new level
  editor.ChooseMenu({"File", "Open", "Edited"});
  ASSERT_EQ(CurrentLevel->mName, "Edited");
  // Looked up anew, since opening the level replaced the entities that mSubject belonged to.
  Entity* back = FindEntity("Subject", "game");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Get<Transform>()->mPosition, Vec2(-35.5f, 12.25f));
  EXPECT_EQ(static_cast<AllPropertiesComponent*>(back->GetSlot(AllPropertiesComponent::TypeId))->mString, longText)
      << "the level names the saved archetype";
}

TEST_F(PropertyEditorTest, AnUnsafeOrEmptySaveNameWritesNothing) {
  Start();
  EditorDriver& editor = *mEditor;
  // Taken after Start, so that files written while the editor starts do not count as a difference.
  const int files = FilesUnder(mTree.Root());
  editor.Type("Level Name", "../escape");
  std::string printed = CaptureOutput([&] { editor.Click("Save Level"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;
  editor.Type("Level Name", "");
  printed = CaptureOutput([&] { editor.Click("Save Level"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;

  // No archetype has this name, yet the button still creates an entity that carries it, which
  // brings the name to "Save Archetype" without typing it there.
  editor.Type("Arc Name", "..\\away");
  editor.Click("Create Entity");
  ASSERT_NE(SelectedEntity, nullptr);
  ASSERT_EQ(SelectedEntity->mName, "..\\away");
  printed = CaptureOutput([&] { editor.Click("Save Archetype"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;
  EXPECT_EQ(FilesUnder(mTree.Root()), files) << "nothing was written anywhere";
}

TEST_F(PropertyEditorTest, CharactersAndWheelNotchesWhileTheEditorIsOffNeverReachIt) {
  Start();
  EditorDriver& editor = *mEditor;
  editor.Click("Sprite");  // enough fields for the window to scroll
  editor.Click("Level Name");  // the field is active
  const ImGuiWindow* window = ImGui::FindWindowByName("Property Editor");
  ASSERT_NE(window, nullptr);
  // Without a scrollbar the scroll could not change, and the wheel check below would prove
  // nothing.
  ASSERT_TRUE(window->ScrollbarY);
  const float scroll = window->Scroll.y;
  GameLogic::ToggleEditor();
  const ItemRect pane = editor.Item("Property Editor");
  // The pointer rests over the window, where a wheel notch would scroll it if it arrived.
  editor.MoveTo(pane.x0 + 150, pane.y0 + 300);
  editor.TypeText("zz");
  editor.Wheel(-3);
  editor.Frames(2);
  GameLogic::ToggleEditor();
  // Input that had been queued rather than dropped would take effect in these frames, once the
  // editor is on again.
  editor.Frames(2);
  EXPECT_EQ(window->Scroll.y, scroll) << "no wheel notch scrolled the window";
  std::string printed = CaptureOutput([&] { editor.Click("Save Level"); });
  EXPECT_FALSE(mTree.Exists("levels/zz.lvl")) << "the characters were not typed into the field";
  EXPECT_EQ(CountLines(printed), 1) << "the empty name is refused:\n" << printed;
}

// Uses an editor of its own and not Start, because the subject would go with the destroyed spaces.
// With one space left, index 1 lies past the end and the selection must fall back to item 0.
TEST_F(PropertyEditorTest, TheSpaceIndexStartsAtOneAndStaysInsideASingleSpace) {
  EditorDriver editor;
  editor.Frames(3);  // the fade-in is over: nothing looks the space "ui" up any more
  DestroyAllSpaces();
  editor.Frames(3);
  ASSERT_EQ(GetSpaceRegistry().Spaces().size(), 1u);
  EXPECT_EQ(CurrentSpaceName, GetSpaceRegistry().Spaces()[0]->mName);
}

namespace {
// At namespace scope because Subscribe is given a plain function, which cannot capture a test's
// locals. Each death event overwrites it, so the last one decides.
bool DeathSeenBeforeTheUnload = false;
void NoteDeath(Event*, Entity*) { DeathSeenBeforeTheUnload = TextureRegistry.count("Doomed") != 0; }
}  // namespace

TEST_F(PropertyEditorTest, ReloadAssetsFinishesARunningPreloadBeforeTheRegistriesAreEmptied) {
  mTree.Write("archetypes/Mortal.arc",
              R"({ "Name" : "Mortal", "Components" : [ { "EventHandler" : { "Name" : "EventHandler" } } ] })");
  mTree.Write("levels/Preloaded.lvl", R"({ "Name" : "Preloaded", "Spaces" : { "game" : [ { "Mortal" : {} } ] } })");
  CopyFromRepository(mTree, "art/Torch.png");
  // "Doomed" serves as a marker: its file is deleted after loading, so it is in the registry
  // before the reload empties it and cannot return afterwards. A death event that finds it there
  // came before the emptying.
  std::filesystem::copy_file(mTree.Root() + "/art/Torch.png", mTree.Root() + "/art/Doomed.png");
  Start();
  EditorDriver& editor = *mEditor;
  LoadTexture("Doomed", "../art/Doomed.png", true);
  std::filesystem::remove(mTree.Root() + "/art/Doomed.png");  // the reload will not find it again
  Entity listener;
  Subscribe(EventType::DeathEvent, &NoteDeath, &listener);
  // A loader in no space: nothing but a finish finishes it.
  AssetLoader loader;
  loader.SetLevelName("Preloaded");
  loader.StartLoading();
  editor.ChooseMenu({"Edit", "Reload Assets"});
  EXPECT_TRUE(loader.IsDone());
  EXPECT_TRUE(DeathSeenBeforeTheUnload) << "the preload's events came before the registries were emptied";
  // Shows that the registry really was emptied; otherwise the marker would be present at any time
  // and the check on the order would mean nothing.
  EXPECT_EQ(TextureRegistry.count("Doomed"), 0u);
  EXPECT_NE(GetTexture("blank").mId, 0u) << "and the assets are back";
}
