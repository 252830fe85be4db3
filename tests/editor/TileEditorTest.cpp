// The tile editor through real ImGui frames: the window's palette, painting on the grid (one tile
// per press and one per new cell while the button is held), erasing, the archetype of a painted
// tile, the grid's lines, and the faults it must not have.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "editor/ImGuiLayer.h"
#include "editor/TileEditor.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {
// An editor on an empty level with the "TileEditor" window open and the Property Editor closed
// (both open where the other would lie). The palette field names the palette "cave".
class TileEditorTest : public testing::Test {
 protected:
  TileEditorTest() {
    CopyEditorBasics(mTree);
    mTree.Write("levels/BootLevel.lvl", R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })");
  }

  void Start() {
    mEditor = std::make_unique<EditorDriver>();
    PropertyEditorOpen = false;
    mEditor->Frame();
    mEditor->ChooseMenu({"Tools", "Tile Editor"});
    ASSERT_TRUE(TileEditorOpen);
    mEditor->Type("Tile Palette", "cave");
    ASSERT_EQ(PaletteName, "cave");
  }

  // The window's check box "Edit" (the menu bar's "Edit" menu is the first widget of that label).
  void ClickEdit() { mEditor->Click("Edit", 1); }

  // "Edit" on, and the default entry (the palette's only one) chosen.
  void StartPainting() {
    Start();
    ClickEdit();
    ASSERT_TRUE(TilePaintMode);
    mEditor->Click("palette entry");
    ASSERT_EQ(SelectedPaletteIndex, 0);
    ASSERT_EQ(SelectedTextureName, "DefaultTileTexture");
  }

  // The positions of the entities of that name in space "game", in list order.
  static std::vector<Vec2> Tiles(const std::string& name = "cave_DefaultTileTexture_0") {
    std::vector<Vec2> at;
    for (const Entity* entity : GetSpace("game")->mEntities)
      if (entity->mName == name && !entity->mDestroy) at.push_back(entity->Get<Transform>()->mPosition);
    return at;
  }

  // Holds the left button from one world point through the others, one frame each.
  void HoldThrough(const std::vector<Vec2>& points) {
    mEditor->MoveToWorld(points.front());
    mEditor->Frame();
    mEditor->SetButton(true, true);
    for (const Vec2& point : points) {
      mEditor->MoveToWorld(point);
      mEditor->Frame();
    }
    mEditor->SetButton(true, false);
    mEditor->Frame();
  }

  DataTree mTree{{"fonts"}};  // no shaders: the world draws nothing, and frames are faster
  std::unique_ptr<EditorDriver> mEditor;
};
}  // namespace

TEST_F(TileEditorTest, APressPaintsOneTileOnTheCellAndWritesItsArchetypeOnce) {
  StartPainting();
  EXPECT_EQ(mTree.Read("archetypes/cave_DefaultTileTexture_0.arc"), "") << "no archetype before the first tile";
  mEditor->ClickWorld(Vec2(140, -120));
  ASSERT_EQ(Tiles(), std::vector<Vec2>{Vec2(100, -100)});
  const Entity* tile = FindEntity("cave_DefaultTileTexture_0", "game");
  ASSERT_NE(tile->Get<Tile>(), nullptr);
  EXPECT_EQ(tile->Get<Sprite>()->mTexture.mName, "DefaultTileTexture");
  EXPECT_EQ(tile->Get<Sprite>()->mUVDimensions, Vec2(1, 1)) << "the UV fields start at the whole texture";

  // The archetype: a 100-unit square at the origin, a floor sprite of the UV rectangle, the marker.
  const Json::Value root = ParseTestJson(mTree.Read("archetypes/cave_DefaultTileTexture_0.arc"));
  EXPECT_EQ(root["Name"].asString(), "cave_DefaultTileTexture_0");
  const Json::Value& components = root["Components"];
  ASSERT_EQ(components.size(), 3u);
  const Json::Value& transform = components[1]["Transform"];
  EXPECT_EQ(transform["Position"], ParseTestJson("[0.0, 0.0]"));
  EXPECT_EQ(transform["Scale"], ParseTestJson("[100.0, 100.0]"));
  const Json::Value& sprite = components[0]["Sprite"];
  EXPECT_EQ(sprite["Texture"][0].asString(), "DefaultTileTexture");
  EXPECT_EQ(sprite["UVCoords"], ParseTestJson("[0.0, 0.0]"));
  EXPECT_EQ(sprite["UVDimensions"], ParseTestJson("[1.0, 1.0]"));
  EXPECT_TRUE(sprite["mIsFloor"][0].asBool());
  EXPECT_EQ(components[2], ParseTestJson(R"({"ComponentTile": {"Name": "ComponentTile"}})"));

  // Typing into a UV field edits the selected entry at once, but tiles of a name already written
  // are built from its file.
  mEditor->Type("UV1x", "0.5");
  EXPECT_EQ(WorkingPalette.at(0).UV1x, 0.5f);
  EXPECT_EQ(TileUV1, Vec2(0.5f, 1.0f));
  const std::string archetype = mTree.Read("archetypes/cave_DefaultTileTexture_0.arc");
  // (Points half-way between cells are left to the table of SnapToTileGrid: a pixel from the
  // pointer's world point could move them.)
  mEditor->ClickWorld(Vec2(160, 50));
  mEditor->ClickWorld(Vec2(-140, 0));
  EXPECT_EQ(Tiles(), (std::vector<Vec2>{Vec2(100, -100), Vec2(200, 100), Vec2(-100, 0)}));
  for (const Entity* entity : GetSpace("game")->mEntities)
    if (entity->mName == "cave_DefaultTileTexture_0") EXPECT_EQ(entity->Get<Sprite>()->mUVDimensions, Vec2(1, 1));
  EXPECT_EQ(mTree.Read("archetypes/cave_DefaultTileTexture_0.arc"), archetype);
}

TEST_F(TileEditorTest, AHeldButtonPaintsEveryNewCellItEntersAgainAndAgain) {
  StartPainting();
  HoldThrough({Vec2(10, 10), Vec2(70, 10), Vec2(130, 10), Vec2(240, 10), Vec2(120, 12), Vec2(110, 8)});
  EXPECT_EQ(Tiles(), (std::vector<Vec2>{Vec2(0, 0), Vec2(100, 0), Vec2(200, 0), Vec2(100, 0)}))
      << "one tile per new cell; coming back into (100, 0) paints a second one there";
  EXPECT_EQ(LastPaintedCell, Vec2(100, 0));
  EXPECT_EQ(CurrentTileCell, Vec2(100, 0));
}

TEST_F(TileEditorTest, TheRightButtonErasesPaintedTilesOnlyInTheGameSpace) {
  StartPainting();
  HoldThrough({Vec2(0, 0), Vec2(100, 0), Vec2(200, 0), Vec2(300, 0)});
  ASSERT_EQ(Tiles().size(), 4u);
  // A sprite without the marker in front of the tile at (300, 0) protects it.
  Entity* crate = new Entity();
  crate->SetName("Crate");
  crate->AddComponent<Transform>()->mPosition = Vec2(300, 0);
  crate->Get<Transform>()->mScale = Vec2(60, 60);
  crate->AddComponent<Sprite>()->mTexture = GetTexture("blank");
  crate->InitializeComponents();
  AddToSpace("game", crate);
  mEditor->Frame();

  CurrentSpaceName = "ui";
  mEditor->DragWorld(Vec2(0, 0), Vec2(300, 0), false);
  EXPECT_EQ(Tiles().size(), 4u) << "picking searches the current space, and the eraser erases in \"game\" only";
  CurrentSpaceName = "game";
  mEditor->DragWorld(Vec2(0, 0), Vec2(300, 0), false, 5);
  EXPECT_EQ(Tiles(), std::vector<Vec2>{Vec2(300, 0)});
  EXPECT_NE(FindEntity("Crate", "game"), nullptr);
}

TEST_F(TileEditorTest, NothingIsPaintedWithoutEditTheEditorATextureOrAGridOfOneUnit) {
  Start();
  mEditor->Click("palette entry");
  mEditor->ClickWorld(Vec2(0, 0));
  EXPECT_TRUE(Tiles().empty()) << "\"Edit\" is off";
  ClickEdit();
  ASSERT_TRUE(TileGridVisible) << "\"Edit\" shows the grid";

  mEditor->Type("Grid Margin", "0");
  EXPECT_EQ(GridMargin, 0);
  mEditor->ClickWorld(Vec2(0, 0));
  mEditor->Type("Grid Margin", "-20");
  mEditor->ClickWorld(Vec2(0, 0));
  EXPECT_TRUE(Tiles().empty()) << "a grid below one unit paints nothing";
  DebugLineList.clear();
  DrawTileGrid();
  EXPECT_TRUE(DebugLineList.empty()) << "and draws no grid";
  mEditor->Type("Grid Margin", "100");

  // Clicking the window never paints under it; nor does the world while the editor is off.
  mEditor->Click("Snapping");
  EditorFlag = false;
  mEditor->ClickWorld(Vec2(0, 0));
  EditorFlag = true;
  SelectedTextureName.clear();
  mEditor->ClickWorld(Vec2(0, 0));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 1u) << "only gameEntity";
}

TEST_F(TileEditorTest, SnappingTakesTheNearestMultipleOfTheGrid) {
  const struct { Vec2 point, cell; int grid; } cases[] = {
      {{149, -120}, {100, -100}, 100}, {{150, 50}, {200, 100}, 100}, {{-150, 0}, {-100, 0}, 100},
      {{-49.9f, 49.9f}, {0, 0}, 100},   {{25, -25}, {50, 0}, 50},     {{7, -7}, {7, -7}, 1},
      {{33, -81}, {33, -81}, 0},       {{33, -81}, {33, -81}, -5},
  };
  for (const auto& c : cases) {
    GridMargin = c.grid;
    EXPECT_EQ(SnapToTileGrid(c.point), c.cell) << c.point << " on a grid of " << c.grid;
    EXPECT_EQ(CurrentTileCell, c.cell);
  }
}

TEST_F(TileEditorTest, TheGridOutlinesTheCellsAndStaysBounded) {
  GridMargin = 100;
  MaxColumns = 2;
  DebugLineList.clear();
  DrawTileGrid();
  ASSERT_EQ(DebugLineList.size(), 8u);
  const struct { float x0, y0, x1, y1; } expected[] = {
      {-50, 200, -50, -200}, {-200, -50, 200, -50}, {50, 200, 50, -200}, {-200, 50, 200, 50},
      {50, 200, 50, -200},   {-200, 50, 200, 50},   {-50, 200, -50, -200}, {-200, -50, 200, -50},
  };
  for (size_t i = 0; i < 8; ++i) {
    const DebugLine& line = DebugLineList[i];
    EXPECT_EQ(Vec2(line.mStart.x, line.mStart.y), Vec2(expected[i].x0, expected[i].y0)) << i;
    EXPECT_EQ(Vec2(line.mEnd.x, line.mEnd.y), Vec2(expected[i].x1, expected[i].y1)) << i;
    EXPECT_NEAR(line.mStart.r, 0.627f, 1e-6f);
    EXPECT_NEAR(line.mStart.a, 0.5f, 1e-6f);
  }

  // Through the window: the column count is held within its bound, and a large cell times many
  // columns does not overflow.
  Start();
  mEditor->Type("Max Columns", "99999999999");
  EXPECT_EQ(MaxColumns, kMaxGridColumns);
  mEditor->Type("Grid Margin", "2000000000");
  DebugLineList.clear();
  DrawTileGrid();
  ASSERT_EQ(DebugLineList.size(), 4u * kMaxGridColumns);
  EXPECT_FLOAT_EQ(DebugLineList[0].mStart.y, 2e12f);
  EXPECT_FLOAT_EQ(DebugLineList.back().mStart.x, -2e12f);
  mEditor->Type("Max Columns", "-3");
  EXPECT_EQ(MaxColumns, 0);
  DebugLineList.clear();
  DrawTileGrid();
  EXPECT_TRUE(DebugLineList.empty());
}

TEST_F(TileEditorTest, TheGridIsDrawnEveryFrameWhileVisibleOutsideTheLoadScreen) {
  Start();
  MaxColumns = 3;
  ClickEdit();
  ASSERT_TRUE(TileGridVisible);
  // The frame's lists are emptied when the next frame's drawing starts: count them after one.
  mEditor->Frame();
  EXPECT_EQ(DebugLineList.size(), 12u);
  ClickEdit();
  EXPECT_FALSE(TileGridVisible);
  mEditor->Frame();
  EXPECT_TRUE(DebugLineList.empty());
}

TEST_F(TileEditorTest, SavingAndLoadingAPaletteReversesItsOrderAndSelectsNothing) {
  Start();
  // Two new entries in front of the default one: [B, A, default] after the second.
  mEditor->Click("add tile");
  mEditor->Click("add tile");
  ASSERT_EQ(WorkingPalette.size(), 3u);
  // The first entry shows "blank", the second "Noise" with its own UVs.
  mEditor->Click("palette entry", 0);
  mEditor->Click("palette entry", 0);  // a click on the selected entry opens its texture pop-up
  mEditor->Click("blank");
  EXPECT_EQ(WorkingPalette[0].TextureName, "blank");
  EXPECT_EQ(SelectedTextureName, "blank");
  mEditor->Click("palette entry", 1);
  EXPECT_EQ(SelectedPaletteIndex, 1);
  mEditor->Type("UV0x", "0.25");
  mEditor->Click("palette entry", 1);
  mEditor->Click("Noise");
  EXPECT_EQ(WorkingPalette[1].TextureName, "Noise");
  EXPECT_EQ(WorkingPalette[1].UV0x, 0.25f);

  // Adding an entry keeps the selection on the same entry.
  mEditor->Click("add tile");
  EXPECT_EQ(SelectedPaletteIndex, 2);
  EXPECT_EQ(WorkingPalette[2].TextureName, "Noise");
  EXPECT_EQ(WorkingPalette[1].UV0x, 0.0f) << "the fields still edit the entry they showed";

  mEditor->Click("Save Tile Palette");
  const Json::Value saved = ParseTestJson(mTree.Read("TilePalettes/cave.TLE"));
  ASSERT_EQ(saved["Tile Data"].size(), 3u) << "without the default entry";
  EXPECT_EQ(saved["Tile Data"][1][""]["Texture Name"][0].asString(), "blank");
  EXPECT_EQ(saved["Tile Data"][2][""]["Texture Name"][0].asString(), "Noise");
  EXPECT_EQ(saved["Tile Data"][2][""]["UV0x"][0].asFloat(), 0.25f);

  mEditor->Click("Load Tile Palette");
  ASSERT_EQ(WorkingPalette.size(), 4u);
  EXPECT_EQ(WorkingPalette[0].TextureName, "Noise");
  EXPECT_EQ(WorkingPalette[1].TextureName, "blank");
  EXPECT_EQ(WorkingPalette[2].TextureName, "DefaultTileTexture");
  EXPECT_EQ(WorkingPalette[3].TextureName, "DefaultTileTexture");
  EXPECT_EQ(SelectedPaletteIndex, -1) << "no loaded entry takes the fields' values";
  mEditor->Frames(2);
  EXPECT_EQ(WorkingPalette[2].UV0x, 0.0f);
  EXPECT_EQ(WorkingPalette[0].UV0x, 0.25f);
  EXPECT_EQ(WorkingPalette[0].TextureId, static_cast<int>(GetTexture("Noise").mId));
  mEditor->Click("palette entry", 1);
  EXPECT_EQ(SelectedTextureName, "blank");
}

TEST_F(TileEditorTest, AnUnsafePaletteNameIsRefusedWithOneLine) {
  Start();
  mEditor->Type("Tile Palette", "../away");
  std::string printed = CaptureOutput([&] { mEditor->Click("Save Tile Palette"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;
  printed = CaptureOutput([&] { mEditor->Click("Load Tile Palette"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;
  EXPECT_FALSE(mTree.Exists("away.TLE"));
  mEditor->Type("Tile Palette", "");
  printed = CaptureOutput([&] { mEditor->Click("Save Tile Palette"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;
  EXPECT_FALSE(mTree.Exists("TilePalettes/.TLE"));
}

TEST_F(TileEditorTest, AnArchetypeThatDoesNotReadIsNeverOverwritten) {
  StartPainting();
  const std::string broken = "{ \"Name\": \"cave_DefaultTileTexture_0\", \"Components\": [ ";
  mTree.Write("archetypes/cave_DefaultTileTexture_0.arc", broken);
  const std::string printed = CaptureOutput([&] { mEditor->ClickWorld(Vec2(0, 0)); });
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(mTree.Read("archetypes/cave_DefaultTileTexture_0.arc"), broken);
  EXPECT_NE(printed.find("cave_DefaultTileTexture_0 could not be read"), std::string::npos) << printed;
  // Nor is one that reads to no components.
  const std::string empty = R"({ "Name": "cave_DefaultTileTexture_0", "Components": [] })";
  mTree.Write("archetypes/cave_DefaultTileTexture_0.arc", empty);
  mEditor->ClickWorld(Vec2(0, 0));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(mTree.Read("archetypes/cave_DefaultTileTexture_0.arc"), empty);
}

TEST_F(TileEditorTest, ATextureTheRegistryLacksIsNamedInTheArchetype) {
  StartPainting();
  CopyFromRepository(mTree, "art/Torch.png");
  SelectedTextureName = "Torch";
  mEditor->ClickWorld(Vec2(0, 0));
  ASSERT_EQ(Tiles("cave_Torch_0").size(), 1u);
  const Json::Value root = ParseTestJson(mTree.Read("archetypes/cave_Torch_0.arc"));
  EXPECT_EQ(root["Components"][0]["Sprite"]["Texture"][0].asString(), "Torch");
  EXPECT_NE(GetTexture("Torch").mId, 0u) << "loaded from art/";
}

TEST_F(TileEditorTest, EachLevelLoadGivesANewListenerAndTheDefaultPaletteAndShutdownFreesIt) {
  StartPainting();
  mEditor->Click("add tile");
  ASSERT_EQ(WorkingPalette.size(), 2u);
  const int listeners = CountListeners(EventType::LeftMouseButtonPressedEvent);
  RequestedGameState = GameState::ChangeLevel;
  mEditor->Frame();
  ASSERT_NE(TileEditorListener, nullptr);
  EXPECT_EQ(TileEditorListener->mName, "TileEditorListener");
  EXPECT_EQ(WorkingPalette.size(), 1u);
  EXPECT_EQ(CountListeners(EventType::LeftMouseButtonPressedEvent), listeners) << "no listener is left twice";
  EXPECT_TRUE(TilePaintMode) << "the settings live for the run";
  EXPECT_EQ(PaletteName, "cave");
  EXPECT_GE(TileTextureLookup.count("Noise"), 1u);
  mEditor->ClickWorld(Vec2(0, 0));
  EXPECT_EQ(Tiles().size(), 1u);
  mEditor.reset();
  EXPECT_EQ(TileEditorListener, nullptr) << "shutdown deleted it";
}

// A floor painted from the throne room's palette through the window, as a designer paints it, seen
// with the window and the grid over it. The window loads the textures the level had not loaded, so
// that its buttons show them.
TEST(TileEditorPicture, AFloorPaintedFromALevelsPaletteShowsItsTiles) {
  DataTree tree{{"shaders", "fonts"}};
  CopyEditorBasics(tree);
  tree.Write("levels/BootLevel.lvl", R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })");
  CopyFromRepository(tree, "TilePalettes/throneroom_1.TLE");
  for (const char* tile : {"ThroneFloorCorrupted", "ThroneFloorPure", "ThroneCarpet", "ThroneBorder", "ThroneInlay", "ThroneWall"}) {
    CopyFromRepository(tree, std::string("art/") + tile + ".png");
    CopyFromRepository(tree, "archetypes/throneroom_1_" + std::string(tile) + "_0.arc");
  }
  EditorDriver editor;
  PropertyEditorOpen = false;
  editor.Frame();
  editor.ChooseMenu({"Tools", "Tile Editor"});
  editor.Type("Tile Palette", "throneroom_1");
  editor.Click("Load Tile Palette");
  // The window shows the file's entries last first, then the default entry.
  std::vector<std::string> shown;
  for (const TileEntry& entry : WorkingPalette) shown.push_back(entry.TextureName);
  ASSERT_EQ(shown, (std::vector<std::string>{"ThroneBorder", "ThroneWall", "ThroneCarpet", "ThroneInlay", "ThroneFloorPure",
                                              "ThroneFloorCorrupted", "DefaultTileTexture"}));
  for (size_t i = 0; i + 1 < WorkingPalette.size(); ++i)
    EXPECT_NE(WorkingPalette[i].TextureId, 0) << "the level had not loaded " << shown[i] << ", the window did";
  editor.Click("Edit", 1);

  // Each entry paints its cells, a held button one cell a frame: the floor in both worlds, a border
  // row above it and a carpet down its left. (A click on the selected entry would open its pop-up.)
  const auto drag = [&](Vec2 from, Vec2 step, int cells) {
    editor.MoveToWorld(from);
    editor.Frame();  // off the window first: a press over it belongs to the window
    editor.SetButton(true, true);
    for (int i = 0; i < cells; ++i) {
      editor.MoveToWorld(Vec2(from.x + step.x * static_cast<float>(i), from.y + step.y * static_cast<float>(i)));
      editor.Frame();
    }
    editor.SetButton(true, false);
    editor.Frame();
  };
  for (int entry : {5, 4}) {
    editor.Click("palette entry", entry);
    for (float y : {-100.0f, 0.0f, 100.0f, 200.0f}) drag(Vec2(0, y), Vec2(100, 0), 4);
  }
  editor.Click("palette entry", 0);
  drag(Vec2(-100, -200), Vec2(100, 0), 5);
  editor.Click("palette entry", 2);
  drag(Vec2(-100, -100), Vec2(0, 100), 4);
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 1u + 2 * 16 + 5 + 4);
  editor.MoveTo(1400, 800);
  editor.Frames(2);

  const Screenshot shot = editor.Picture();
  SaveScreenshot(shot, "TileEditor_throneroom_1.png");
  auto at = [&](const Vec2& world) {
    const Vec2 p = editor.WindowPoint(world);
    return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const Pixel marble = at(Vec2(70, 30)), carpet = at(Vec2(-82, 40)), empty = at(Vec2(-200, 220));
  EXPECT_GT(marble.r + marble.g + marble.b, 3 * 120) << "the marble floor: " << marble;
  EXPECT_TRUE(carpet.r > carpet.g + 15 && carpet.b > carpet.g + 15) << "the plum carpet: " << carpet;
  EXPECT_LT(empty.r + empty.g + empty.b, 3 * 40) << "nothing painted there: " << empty;
}
