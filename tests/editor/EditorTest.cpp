// The editor's shell through real ImGui frames: the toggle, the menus, the free camera, picking,
// dragging with snapping, collider editing and wall drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "editor/ImGuiLayer.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "render/Camera.h"
#include "render/DebugDraw.h"
#include "render/Sprite.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const kEmptyLevel = R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })";

// A tree with the editor's basics and an empty boot level. Without shaders the world draws nothing,
// which these tests do not look at, and a frame takes a third of the time.
struct EditorTree {
  DataTree tree{{"fonts"}};
  EditorTree() {
    CopyEditorBasics(tree);
    tree.Write("levels/BootLevel.lvl", kEmptyLevel);
  }
};

// An entity of space "game" with a Transform and a Sprite, initialised.
Entity* AddSprite(const std::string& name, const Vec2& position, const Vec2& size) {
  Entity* entity = new Entity();
  entity->SetName(name);
  entity->AddComponent<Transform>();
  entity->Get<Transform>()->mPosition = position;
  entity->Get<Transform>()->mScale = size;
  entity->AddComponent<Sprite>()->mTexture = GetTexture("blank");
  entity->InitializeComponents();
  AddToSpace("game", entity);
  return entity;
}

int CountNamed(const std::string& name, const std::string& space = "game") {
  int count = 0;
  for (const Entity* entity : GetSpace(space)->mEntities) count += entity->mName == name;
  return count;
}
}  // namespace

TEST(EditorToggle, SwitchesTheEditorOnWhereTheGameCameraStandsAndOffAgain) {
  EditorTree data;
  EditorDriver editor(16, false);
  editor.Frame();
  FindEntity("gameEntity", "game")->Get<Transform>()->mPosition = Vec2(120, -40);
  ASSERT_FALSE(EditorFlag);
  GameLogic::ToggleEditor();
  EXPECT_TRUE(EditorFlag);
  EXPECT_EQ(EditorCamera->Get<Transform>()->mPosition, Vec2(120, -40));
  editor.Frame();
  EXPECT_TRUE(EditorCamera->Get<Camera>()->mActive);
  EXPECT_FALSE(FindEntity("gameEntity", "game")->Get<Camera>()->mActive);
  EXPECT_TRUE(editor.Has("Property Editor")) << "the editor's windows are drawn";

  EditorCamera->Get<Transform>()->mPosition = Vec2(500, 500);
  GameLogic::ToggleEditor();
  EXPECT_FALSE(EditorFlag);
  EXPECT_EQ(EditorCamera->Get<Transform>()->mPosition, Vec2(500, 500)) << "switching off moves nothing";
  editor.Frame();
  EXPECT_FALSE(EditorCamera->Get<Camera>()->mActive);
  EXPECT_TRUE(FindEntity("gameEntity", "game")->Get<Camera>()->mActive);
}

TEST(EditorMenus, FileOpenGoesToTheChosenLevel) {
  EditorTree data;
  data.tree.Write("levels/Other.lvl", R"({ "Name" : "Other", "Spaces" : { "game" : [ { "Marker" : {} } ] } })");
  EditorDriver editor;
  editor.Frame();
  editor.ChooseMenu({"File", "Open"});
  ASSERT_TRUE(editor.Has("Other"));
  const std::string printed = CaptureOutput([&] { editor.Click("Other"); });
  EXPECT_EQ(CurrentLevel->mName, "Other");
  EXPECT_NE(FindEntity("Marker", "game"), nullptr) << "the level was loaded at the end of that frame";
  EXPECT_NE(printed.find("Other"), std::string::npos) << printed;
  EXPECT_TRUE(EditorFlag) << "a level without a fade leaves the editor on";
}

TEST(EditorPicking, AClickPicksTheNearerSpriteWhateverTheOrderAndTheEarlierOnEqualDepths) {
  EditorTree data;
  EditorDriver editor;
  // Both cover (50, 150); the lower one's bottom edge is further down, so it is nearer (-300).
  Entity* upper = AddSprite("Upper", Vec2(50, 100), Vec2(100, 200));   // depth -200
  Entity* lower = AddSprite("Lower", Vec2(50, 200), Vec2(100, 200));   // depth -300
  Entity* boxOnly = new Entity();  // a collider but no sprite: never picked
  boxOnly->SetName("BoxOnly");
  boxOnly->AddComponent<Transform>()->mScale = Vec2(1000, 1000);
  boxOnly->AddComponent<SquareCollider>();
  boxOnly->InitializeComponents();
  AddToSpace("game", boxOnly);
  editor.Frames(2);
  editor.Choose("Spaces", "game");
  ASSERT_FLOAT_EQ(upper->Get<Sprite>()->mZLayer, -200.0f);
  ASSERT_FLOAT_EQ(lower->Get<Sprite>()->mZLayer, -300.0f);

  editor.ClickWorld(Vec2(50, 150));
  EXPECT_EQ(SelectedEntity, lower);
  EXPECT_EQ(PickEntityAt(50, 150), lower);
  // The order in the space does not matter; equal depths keep the earlier entity.
  Entity* twin = AddSprite("Twin", Vec2(50, 200), Vec2(100, 200));
  editor.Frame();
  EXPECT_EQ(PickEntityAt(50, 150), lower);
  lower->Get<Transform>()->mPosition = Vec2(50, 100);
  lower->Get<Transform>()->mScale = Vec2(100, 200);
  editor.Frame();
  EXPECT_EQ(PickEntityAt(50, 150), twin) << "the later-added twin is nearer now";
  editor.ClickWorld(Vec2(50, 150));
  EXPECT_EQ(SelectedEntity, twin);

  // Empty space keeps the selection; the sprite-less box is under every point.
  editor.ClickWorld(Vec2(380, -200));
  EXPECT_EQ(SelectedEntity, twin);
  EXPECT_EQ(PickEntityAt(380, -200), nullptr);
}

TEST(EditorPicking, AClickOnAWindowPicksNothingAndTheLeftButtonIsIgnoredWhileTheEditorIsOff) {
  EditorTree data;
  EditorDriver editor;
  Entity* under = AddSprite("UnderTheWindow", Vec2(-250, 0), Vec2(300, 300));
  Entity* other = AddSprite("Other", Vec2(200, 0), Vec2(50, 50));
  editor.Frames(2);
  editor.Choose("Spaces", "game");
  editor.ClickWorld(Vec2(200, 0));
  ASSERT_EQ(SelectedEntity, other);
  // The Property Editor lies over the left of the view.
  editor.Click("Save Level");
  EXPECT_EQ(SelectedEntity, other) << "ImGui had the mouse";
  EXPECT_EQ(PickEntityAt(-250, 0), under);
  GameLogic::ToggleEditor();
  editor.ClickWorld(Vec2(200, 0));
  editor.DragWorld(Vec2(200, 0), Vec2(300, 100));
  EXPECT_EQ(other->Get<Transform>()->mPosition, Vec2(200, 0)) << "the editor is off";
}

TEST(EditorDrag, MovesTheSelectionKeepingItsOffsetOrSnapsItToTheGrid) {
  EditorTree data;
  EditorDriver editor;
  Entity* crate = AddSprite("Crate", Vec2(100, 0), Vec2(80, 80));
  editor.Frames(2);
  editor.Choose("Spaces", "game");
  // Until a left press picks an entity nothing can be dragged, even a selection from the list.
  editor.DragWorld(Vec2(300, 150), Vec2(250, 100));
  EXPECT_EQ(crate->Get<Transform>()->mPosition, Vec2(100, 0));

  editor.DragWorld(Vec2(110, 10), Vec2(210, -50));
  const Vec2 pointer = editor.PointerWorld();
  const Vec2 moved = crate->Get<Transform>()->mPosition;
  EXPECT_NEAR(moved.x, pointer.x - 10.0f, 1.0f) << "the grab offset stays";
  EXPECT_NEAR(moved.y, pointer.y - 10.0f, 1.0f);
  // A press on empty space takes a new offset from there and still drags the selection.
  editor.DragWorld(Vec2(300, 100), Vec2(320, 130));
  EXPECT_NEAR(crate->Get<Transform>()->mPosition.x, moved.x + 20.0f, 1.2f);
  EXPECT_NEAR(crate->Get<Transform>()->mPosition.y, moved.y + 30.0f, 1.2f);

  // Snapping through the Property Editor: a grid of 50.
  editor.Type("Snapping Size", "50");
  EXPECT_EQ(SnappingSize, 50);
  editor.Click("Snapping On");
  ASSERT_TRUE(SnappingOn);
  const Vec2 at = crate->Get<Transform>()->mPosition;
  std::string printed = CaptureOutput([&] { editor.DragWorld(at, Vec2(163, -88), true, 3); });
  EXPECT_EQ(crate->Get<Transform>()->mPosition, Vec2(150, -100)) << "the grid point nearest the pointer";
  EXPECT_EQ(CountLines(printed), 2 * 3) << "the pointer and an empty line each frame of the drag:\n" << printed;
  EXPECT_EQ(printed.compare(0, 5, "Vec2("), 0) << printed;
}

TEST(EditorDrag, SnappingTakesTheNearestMultipleAndASizeBelowOneSnapsNothing) {
  EditorTree data;
  EditorDriver editor;
  Entity* crate = AddSprite("Crate", Vec2(0, 0), Vec2(10, 10));
  editor.Frame();
  SelectedEntity = crate;
  DragAllowed = true;
  SnappingOn = true;
  SnappingSize = 100;
  const struct { float pointer, snapped; } cases[] = {{149, 100}, {150, 200}, {-120, -100}, {-150, -100}, {0, 0}, {49, 0}};
  for (const auto& c : cases) {
    const std::string printed = CaptureOutput([&] { MoveSelectedEntity(Vec2(c.pointer, c.pointer), Vec2(5, 5)); });
    EXPECT_EQ(crate->Get<Transform>()->mPosition, Vec2(c.snapped, c.snapped)) << c.pointer;
    EXPECT_EQ(printed, CaptureOutput([&] { std::cout << Vec2(c.pointer, c.pointer) << std::endl; }));
  }
  for (int size : {0, -5}) {
    SnappingSize = size;
    const std::string printed = CaptureOutput([&] { MoveSelectedEntity(Vec2(33, 44), Vec2(5, 5)); });
    EXPECT_EQ(crate->Get<Transform>()->mPosition, Vec2(38, 49)) << "size " << size << " does not snap";
    EXPECT_EQ(printed, "");
  }
}

TEST(EditorRightButton, ResizesACollidersBoxBetweenTheAnchorAndThePointer) {
  EditorTree data;
  EditorDriver editor;
  Entity* block = AddSprite("Block", Vec2(10, 10), Vec2(60, 60));
  SquareCollider* box = block->AddComponent<SquareCollider>();
  box->mEditing = true;  // sized by hand from now on
  box->mWidth = box->mHeight = 60.0f;
  box->Initialize();
  editor.Frames(2);
  editor.Choose("Spaces", "game");
  editor.ClickWorld(Vec2(10, 10));
  ASSERT_EQ(SelectedEntity, block);
  editor.DragWorld(Vec2(0, 0), Vec2(40, -20), false);
  EXPECT_NEAR(box->mOffset.x, 10.0f, 0.6f);
  EXPECT_NEAR(box->mOffset.y, -20.0f, 0.6f);
  EXPECT_NEAR(box->mWidth, 40.0f, 0.6f);
  EXPECT_NEAR(box->mHeight, 20.0f, 0.6f);
  editor.Frame();
  EXPECT_NEAR(box->mWidth, 40.0f, 0.6f) << "an edited box no longer takes its size from the Transform";
  EXPECT_EQ(CountNamed(kWallArchetype), 0) << "wall drawing is off";
}

TEST(EditorRightButton, DrawsAWallAndSelectsTheGameEntityAfterTheRelease) {
  EditorTree data;
  EditorDriver editor;
  editor.Frame();
  editor.Choose("Spaces", "game");
  editor.Click("Wall Drawing Mode");
  ASSERT_TRUE(WallDrawingMode);
  editor.DragWorld(Vec2(100, 100), Vec2(300, 200), false, 5);
  ASSERT_EQ(CountNamed(kWallArchetype), 1);
  Entity* wall = FindEntity(kWallArchetype, "game");
  EXPECT_NEAR(wall->Get<Transform>()->mPosition.x, 200.0f, 0.6f);
  EXPECT_NEAR(wall->Get<Transform>()->mPosition.y, 150.0f, 0.6f);
  EXPECT_NEAR(wall->Get<Transform>()->mScale.x, 200.0f, 0.6f);
  EXPECT_NEAR(wall->Get<Transform>()->mScale.y, 100.0f, 0.6f);
  EXPECT_EQ(SelectedEntity, FindEntity("gameEntity", "game"));
  editor.Frame();
  EXPECT_NEAR(wall->Get<SquareCollider>()->mWidth, 200.0f, 0.6f) << "the box follows the Transform";
  EXPECT_NE(wall->Get<DebugDraw>(), nullptr);

  // The next drag makes a second wall, also while the editor is off.
  GameLogic::ToggleEditor();
  editor.DragWorld(Vec2(-100, -100), Vec2(-50, -20), false);
  EXPECT_EQ(CountNamed(kWallArchetype), 2);
}

TEST(EditorRightButton, AWallArchetypeMissingOrIncompleteMakesOneEntityPerDrag) {
  for (const char* archetype : {"", R"({ "Name" : "Wall_Archetype", "Components" : [ { "DebugDraw" : { "Name" : "DebugDraw" } } ] })"}) {
    EditorTree data;
    if (*archetype == '\0')
      std::remove((data.tree.Root() + "/archetypes/Wall_Archetype.arc").c_str());
    else
      data.tree.Write("archetypes/Wall_Archetype.arc", archetype);
    EditorDriver editor;
    editor.Frame();
    WallDrawingMode = true;
    editor.DragWorld(Vec2(100, 100), Vec2(300, 200), false, 6);
    EXPECT_EQ(CountNamed(kWallArchetype), 1) << archetype;
    editor.DragWorld(Vec2(100, 100), Vec2(300, 200), false, 6);
    EXPECT_EQ(CountNamed(kWallArchetype), 2) << "one more for the second drag";
    WallDrawingMode = false;
  }
}

TEST(EditorCamera, TheWheelZoomsByItsAmountAndAThousandNotchesKeepTheZoomFinite) {
  EditorTree data;
  EditorDriver editor;
  Camera* camera = EditorCamera->Get<Camera>();
  editor.MoveTo(1200, 400);  // over the world, not over a window
  editor.Frame();
  editor.Wheel(1);
  editor.Frame();
  EXPECT_FLOAT_EQ(camera->mTargetZoom, 1.475f);
  camera->mZoom = camera->mTargetZoom = 1.0f;
  editor.Wheel(-1);
  editor.Frame();
  EXPECT_FLOAT_EQ(camera->mTargetZoom, 0.525f);
  // Over an ImGui item the wheel scrolls ImGui, not the world.
  camera->mZoom = camera->mTargetZoom = 1.0f;
  editor.Hover("Save Level");
  editor.Wheel(1);
  editor.Frame();
  EXPECT_FLOAT_EQ(camera->mTargetZoom, 1.0f);

  // A zoom that catches up at once and a zoom amount of 99 (typed in File > Properties): each frame
  // multiplies the zoom by 100, or by -98. A thousand notches, fifty a frame (those of one frame
  // start from the same zoom), would reach infinity in twenty frames without a bound.
  camera->mZoomSpeed = 1.0f;
  editor.ChooseMenu({"File", "Properties"});
  editor.Type("Zoom Amount", "99");
  EXPECT_FLOAT_EQ(ZoomAmount, 99.0f);
  editor.ClickWorld(Vec2(300, 200));  // closes the menu
  for (int direction : {1, -1}) {
    for (int frame = 0; frame < 20; ++frame) {
      editor.Wheel(50 * direction);
      editor.Frame();
    }
    EXPECT_TRUE(std::isfinite(camera->mZoom));
    EXPECT_FLOAT_EQ(camera->mZoom, direction > 0 ? Camera::kMaxZoom : Camera::kMinZoom);
    const Vec2 pointer = editor.PointerWorld();
    EXPECT_TRUE(std::isfinite(pointer.x) && std::isfinite(pointer.y));
  }
}

TEST(EditorCamera, WAndDPanItAPanStepAFrameWhileTheEditorIsOn) {
  EditorTree data;
  EditorDriver editor;
  editor.Frame();
  Transform* view = EditorCamera->Get<Transform>();
  const Vec2 start = view->mPosition;
  editor.SetKey(SDL_SCANCODE_W, true);
  editor.Frames(10);
  EXPECT_EQ(view->mPosition, Vec2(start.x, start.y - 300.0f));
  editor.SetKey(SDL_SCANCODE_D, true);
  editor.Frame();
  EXPECT_EQ(view->mPosition, Vec2(start.x + 30.0f, start.y - 330.0f)) << "both at once";
  editor.SetKey(SDL_SCANCODE_W, false);
  editor.SetKey(SDL_SCANCODE_D, false);
  GameLogic::ToggleEditor();
  editor.SetKey(SDL_SCANCODE_S, true);
  editor.Frames(3);
  EXPECT_EQ(view->mPosition, Vec2(start.x + 30.0f, start.y - 330.0f)) << "off: no pan";
}
