// The editor's shell. Sections: state; the entities' lifecycle; the frame (menu bar, windows, Info
// overlay); picking and dragging; the input handlers (pan, zoom, left-button selection, right-button
// collider editing and wall drawing).
#include "editor/Editor.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <iostream>
#include <mutex>
#include <vector>

#include "editor/ImGuiLayer.h"
#include "editor/NodeGraph.h"
#include "editor/Profiler.h"
#include "editor/PropertyEditor.h"
#include "editor/TileEditor.h"
#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/Sprite.h"

// ---- State ------------------------------------------------------------------------------------

bool EditorFlag = false;
Entity* EditorCamera = nullptr;
Entity* EditorListener = nullptr;
Entity* SelectedEntity = nullptr;
bool SelectionChanged = false;
bool DragAllowed = false;
Vec2 GrabOffset;
std::string CurrentSpaceName = "game";
float CamSpeed = 30.0f;
float ZoomAmount = 0.475f;
int SnappingSize = 100;
bool SnappingOn = false;
bool WallDrawingMode = false;
bool PropertyEditorOpen = true;
bool InfoOpen = true;
bool ProfilerOpen = false;
bool NodeGraphOpen = false;
bool TileEditorOpen = false;

const char* const kWallArchetype = "Wall_Archetype";

namespace {
Transform* TransformOf(const Entity* entity) { return entity != nullptr ? entity->Get<Transform>() : nullptr; }
SquareCollider* BoxOf(const Entity* entity) { return entity != nullptr ? entity->Get<SquareCollider>() : nullptr; }

// ---- The input handlers ---------------------------------------------------------------------

void EditorPanCamera(Event* event, Entity*) {
  if (!EditorFlag) return;
  Transform* camera = TransformOf(EditorCamera);
  if (camera == nullptr) return;
  // Per frame, not scaled by DeltaTime; ImGui's keyboard capture is not consulted.
  switch (static_cast<KeyDownEvent*>(event)->mValue) {
    case SDL_SCANCODE_W: camera->mPosition.y -= CamSpeed; break;
    case SDL_SCANCODE_A: camera->mPosition.x -= CamSpeed; break;
    case SDL_SCANCODE_S: camera->mPosition.y += CamSpeed; break;
    case SDL_SCANCODE_D: camera->mPosition.x += CamSpeed; break;
    default: break;
  }
  camera->mDirty = true;
}

void EditorZoomCamera(Event* event, Entity*) {
  if (!EditorFlag || ImGuiItemHovered()) return;
  Camera* camera = EditorCamera != nullptr ? EditorCamera->Get<Camera>() : nullptr;
  if (camera == nullptr) return;
  // Both notches of one frame start from the same current zoom.
  const float zoom = camera->mZoom;
  float target = camera->mTargetZoom;
  switch (static_cast<MouseWheelScrolledEvent*>(event)->mValue) {
    case 0: target = zoom * (1.0f + ZoomAmount); break;
    case 1: target = zoom * (1.0f - ZoomAmount); break;
    default: return;
  }
  // Clamped both ways: a few hundred notches in one direction would reach infinity or zero.
  if (!(target >= Camera::kMinZoom)) target = Camera::kMinZoom;
  if (target > Camera::kMaxZoom) target = Camera::kMaxZoom;
  camera->mTargetZoom = target;
}

void EditorSelectPress(Event* event, Entity*) {
  if (!EditorFlag || ImGuiWantsMouse()) return;
  const auto* press = static_cast<LeftMouseButtonPressedEvent*>(event);
  if (Entity* hit = PickEntityAt(press->mX, press->mY)) {
    SelectedEntity = hit;
    SelectionChanged = true;
    DragAllowed = true;
  }
  // A press on empty space keeps the selection and takes the grab offset from the new point.
  if (const Transform* transform = TransformOf(SelectedEntity))
    GrabOffset = transform->mPosition - Vec2(press->mX, press->mY);
}

void EditorDragHeld(Event* event, Entity*) {
  if (!EditorFlag || ImGuiWantsMouse()) return;
  const auto* held = static_cast<LeftMouseButtonDownEvent*>(event);
  MoveSelectedEntity(Vec2(held->mX, held->mY), GrabOffset);
}

// The collider the right button sizes: the selection's box while it is being edited.
SquareCollider* EditedBox() {
  SquareCollider* box = BoxOf(SelectedEntity);
  return box != nullptr && box->mEditing ? box : nullptr;
}

bool IsWall(const Entity* entity) { return entity != nullptr && entity->mName == kWallArchetype; }

// A wall with what drawing it needs.
bool IsDrawableWall(const Entity* entity) {
  return IsWall(entity) && BoxOf(entity) != nullptr && TransformOf(entity) != nullptr;
}

// A new wall in space "game", selected, anchored at the point when there is one.
void StartWall(const Vec2* anchor) {
  Entity* wall = CreateFromArchetype(kWallArchetype);
  if (anchor != nullptr && IsDrawableWall(wall)) BoxOf(wall)->mEditAnchor = *anchor;
  SelectedEntity = wall;
  SelectionChanged = true;
  AddToSpace("game", wall);
}

Vec2 Midpoint(const Vec2& a, const Vec2& b) { return Vec2((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f); }
Vec2 Extent(const Vec2& a, const Vec2& b) { return Vec2(std::fabs(a.x - b.x), std::fabs(a.y - b.y)); }

// The right-button handlers work whether the editor is on or not, and whatever ImGui wants.
void EditorRightPress(Event* event, Entity*) {
  const auto* press = static_cast<RightMouseButtonPressedEvent*>(event);
  const Vec2 point(press->mX, press->mY);
  if (SquareCollider* box = EditedBox()) {
    box->mEditAnchor = point;
    box->mOffset = Vec2();
    box->mResetOffset = true;
  }
  if (!WallDrawingMode) return;
  if (IsWall(SelectedEntity)) {
    if (IsDrawableWall(SelectedEntity)) BoxOf(SelectedEntity)->mEditAnchor = point;  // drawn again from here
  } else {
    StartWall(&point);
  }
}

void EditorRightHeld(Event* event, Entity*) {
  const auto* held = static_cast<RightMouseButtonDownEvent*>(event);
  const Vec2 point(held->mX, held->mY);
  SquareCollider* box = EditedBox();
  if (const Transform* transform = TransformOf(SelectedEntity); box != nullptr && transform != nullptr) {
    const Vec2 anchor = box->mEditAnchor;
    box->mOffset = Midpoint(anchor, point) - transform->mPosition;
    const Vec2 size = Extent(anchor, point);
    box->mWidth = size.x;
    box->mHeight = size.y;
  }
  if (!WallDrawingMode) return;
  // The selection changed during the drag (or the mode came on with the button held): a wall from
  // the origin. A selected wall that cannot be drawn (its archetype missing or incomplete) is kept,
  // so that holding the button makes one entity, not one a frame.
  if (!IsWall(SelectedEntity)) StartWall(nullptr);
  if (!IsDrawableWall(SelectedEntity)) return;
  Transform* transform = TransformOf(SelectedEntity);
  const Vec2 anchor = BoxOf(SelectedEntity)->mEditAnchor;
  transform->mPosition = Midpoint(anchor, point);
  transform->mScale = Extent(anchor, point);
  transform->mDirty = true;
}

void EditorRightRelease(Event*, Entity*) {
  // The next press starts a new wall.
  if (!WallDrawingMode || !IsWall(SelectedEntity)) return;
  SelectedEntity = FindEntity("gameEntity", "game");
  SelectionChanged = true;
}

void IgnoreEvent(Event*, Entity*) {}

// ---- Edit menu ------------------------------------------------------------------------------

// Every asset is read again and the level loaded again at the end of the frame. A preload still
// running is finished first, so that no worker registers assets while the registries are emptied.
void ReloadAllAssets() {
  FinishRunningPreloads();
  UnloadAllAssets();
  ReloadAssets();
  FinishAssetLoading();
  RequestedGameState = GameState::ChangeLevel;
}

// SetNextWindowSize (once), the window, its body, End. The body runs every frame the window's flag
// is set, collapsed or not.
template <typename Body>
void DrawWindow(const char* name, bool* open, float width, float height, Body body) {
  ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_Once);
  BeginWindow(name, open, 0.0f, 0.0f, -1.0f);
  body();
  ImGui::End();
}
}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void InitEditor() {
  EditorCamera = new Entity();
  EditorCamera->AddComponent<Transform>();
  Camera* camera = EditorCamera->AddComponent<Camera>();
  camera->mFollowDisabled = true;
  SelectedEntity = nullptr;
  EditorListener = new Entity();
  EditorListener->AddComponent<EventHandler>();
  Subscribe(EventType::RightMouseButtonPressedEvent, &EditorRightPress, EditorListener);
  Subscribe(EventType::RightMouseButtonDownEvent, &EditorRightHeld, EditorListener);
  Subscribe(EventType::RightMouseButtonReleasedEvent, &EditorRightRelease, EditorListener);
  Subscribe(EventType::LeftMouseButtonPressedEvent, &EditorSelectPress, EditorListener);
  Subscribe(EventType::LeftMouseButtonDownEvent, &EditorDragHeld, EditorListener);
  Subscribe(EventType::MouseWheelScrolledEvent, &EditorZoomCamera, EditorListener);
  Subscribe(EventType::KeyDownEvent, &EditorPanCamera, EditorListener);
  Subscribe(EventType::KeyReleasedEvent, &IgnoreEvent, EditorListener);
}

void ShutdownEditor() {
  delete EditorListener;
  EditorListener = nullptr;
  delete EditorCamera;
  EditorCamera = nullptr;
}

void ForgetDeletedEntity(const Entity* entity) {
  if (entity == SelectedEntity) SelectedEntity = nullptr;
}

// ---- The frame --------------------------------------------------------------------------------

void DrawEditor() {
  DrawMainMenuBar();
  if (ProfilerOpen) DrawWindow("Profiler", &ProfilerOpen, 300.0f, 400.0f, &DrawProfilerWindow);
  if (NodeGraphOpen) DrawNodeGraphWindow(&NodeGraphOpen);
  if (TileEditorOpen) DrawWindow("TileEditor", &TileEditorOpen, 300.0f, 700.0f, &DrawTileEditor);
  if (PropertyEditorOpen) DrawWindow("Property Editor", &PropertyEditorOpen, 300.0f, 700.0f, &DrawPropertyEditor);
  if (InfoOpen) DrawInfoOverlay();
}

void DrawMainMenuBar() {
  if (!ImGui::BeginMainMenuBar()) return;
  if (Ui::BeginMenu("File")) {
    if (Ui::BeginMenu("Open")) {
      DrawOpenLevelMenu();
      ImGui::EndMenu();
    }
    if (Ui::BeginMenu("Properties")) {
      Ui::InputFloat("Zoom Amount", &ZoomAmount, 0.25f);
      Ui::InputFloat("Cam Speed", &CamSpeed, 0.25f);
      ImGui::EndMenu();
    }
    ImGui::EndMenu();
  }
  if (Ui::BeginMenu("Tools")) {
    Ui::MenuItem("Property Editor", &PropertyEditorOpen);
    Ui::MenuItem("AI Node Graph", &NodeGraphOpen);
    Ui::MenuItem("Profiler", &ProfilerOpen);
    Ui::MenuItem("Tile Editor", &TileEditorOpen);
    Ui::MenuItem("Simple Overlay", &InfoOpen);
    ImGui::EndMenu();
  }
  if (Ui::BeginMenu("Edit")) {
    if (Ui::MenuItem("Reload Assets")) ReloadAllAssets();
    if (Ui::MenuItem("Pause/Unpause Game")) {
      Space* game = GetSpace("game");
      game->mPlaying = !game->mPlaying;
    }
    ImGui::EndMenu();
  }
  ImGui::EndMainMenuBar();
}

void DrawOpenLevelMenu() {
  std::vector<std::string> levels;
  {
    std::lock_guard<std::recursive_mutex> lock(AssetLock());
    levels = LevelNames;
  }
  for (const std::string& level : levels) {
    if (!Ui::MenuItem(level.c_str())) continue;
    std::cout << level << std::flush;
    GoToLevel(level);
  }
}

void DrawInfoOverlay() {
  ImGui::SetNextWindowPos(ImVec2(15.0f, 25.0f), ImGuiCond_Once);
  BeginWindow("Info", &InfoOpen, 0.0f, 0.0f, 0.3f, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
  const Space* space = GetSpace(CurrentSpaceName);
  ImGui::Text("Current Level: %s", CurrentLevel->mName.c_str());
  ImGui::Text("Current Space: %s", CurrentSpaceName.c_str());
  ImGui::Text("Space is playing: %s", space->mPlaying ? "1" : "0");
  ImGui::Text("Space is drawing: %s", space->mDrawing ? "1" : "0");
  ImGui::End();
}

// ---- Picking and dragging ---------------------------------------------------------------------

Entity* PickEntityAt(float x, float y) {
  Entity* best = nullptr;
  float bestDepth = 0.0f;
  for (Entity* entity : GetSpace(CurrentSpaceName)->mEntities) {
    const Transform* transform = entity->Get<Transform>();
    if (transform == nullptr) continue;
    bool hit = false;
    if (const SquareCollider* box = entity->Get<SquareCollider>()) {
      hit = PointInCollider(*box, x, y) != nullptr;
    } else if (const CircleCollider* circle = entity->Get<CircleCollider>()) {
      const float dx = circle->mCenter.x - x, dy = circle->mCenter.y - y;
      hit = std::sqrt(dx * dx + dy * dy) <= circle->mRadius;
    } else {
      hit = PointInTransform(*transform, x, y) != nullptr;
    }
    const Sprite* sprite = entity->Get<Sprite>();
    if (!hit || sprite == nullptr) continue;
    if (best == nullptr || sprite->mZLayer < bestDepth) {
      best = entity;
      bestDepth = sprite->mZLayer;
    }
  }
  return best;
}

void MoveSelectedEntity(const Vec2& mouse, const Vec2& grab) {
  Transform* transform = TransformOf(SelectedEntity);
  if (transform == nullptr || !DragAllowed) return;
  // A grid of 0 or less would divide by zero: it snaps nothing.
  if (SnappingOn && SnappingSize > 0) {
    const int size = SnappingSize;
    const int half = size / 2;
    auto snap = [&](float m) {
      return static_cast<float>(size) * std::floor((static_cast<float>(half) + m) / static_cast<float>(size));
    };
    transform->mPosition = Vec2(snap(mouse.x), snap(mouse.y));
    std::cout << mouse << std::endl;
  } else {
    transform->mPosition = mouse + grab;
  }
  transform->mDirty = true;
}
