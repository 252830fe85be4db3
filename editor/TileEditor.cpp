#include "editor/TileEditor.h"

#include <imgui.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>

#include "editor/Editor.h"
#include "editor/ImGuiLayer.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Renderer.h"
#include "render/Sprite.h"

// ---- The Tile marker ----------------------------------------------------------------------------

static Tile TilePrototype;

Tile::Tile() : Component(TypeId, "ComponentTile") { RegisterComponentFactory<Tile>(GetName()); }

// ---- State --------------------------------------------------------------------------------------

bool TilePaintMode = false;
bool TileGridVisible = false;
int GridMargin = 100;
int MaxColumns = 100;
Vec2 TileUV0(0.0f, 0.0f);
Vec2 TileUV1(1.0f, 1.0f);
std::string PaletteName;
std::vector<TileEntry> WorkingPalette;
int SelectedPaletteIndex = -1;
std::string SelectedTextureName;
Vec2 CurrentTileCell;
Vec2 LastPaintedCell;
bool LastPaintedCellValid = false;
Entity* TileEditorListener = nullptr;

namespace {
// The window's text fields, kept between frames. The UV fields start at the full texture, so that
// the first tile painted shows it (empty fields would read as a UV size of 0).
std::string GridMarginText;
std::string MaxColumnsText;
std::string UVText[4] = {"0", "0", "1", "1"};
const char* const kUVLabels[4] = {"UV0x", "UV0y", "UV1x", "UV1y"};
bool SnappingBox = false;  // shown, read by nothing

constexpr float kButtonSize = 50.0f;

// The leading number of a field, as atoi reads it, held within int's range.
int ParseIntField(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The leading number of a UV field, as atof reads it (empty gives 0), kept finite.
float ParseUVField(const std::string& text) { return BoundedTileUV(std::strtod(text.c_str(), nullptr)); }

std::string Printed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

ImTextureID TextureHandle(int glId) { return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(glId)); }

// The texture a tile entry names, loaded from "../art/" when the registry does not hold it yet, so
// that the record keeps its name (a name the registry lacks would give a nameless record, and a
// tile archetype saved without its texture).
Texture2D TileTexture(const std::string& name) { return LoadTexture(name, "../art/" + name + ".png", true); }

bool ArchetypeFileExists(const std::string& name) {
  std::error_code ignored;
  return std::filesystem::exists(ArchetypePath(name), ignored);
}

// The world point a mouse-button event carries.
template <int Type>
bool PointerFrom(const Event* event, Vec2& point) {
  if (event->mType != Type) return false;
  const auto* mouse = static_cast<const MouseButtonEventOf<Type>*>(event);
  point = Vec2(mouse->mX, mouse->mY);
  return true;
}

Vec2 PointerOf(const Event* event) {
  Vec2 point;
  if (!PointerFrom<EventType::LeftMouseButtonPressedEvent>(event, point) &&
      !PointerFrom<EventType::LeftMouseButtonDownEvent>(event, point) &&
      !PointerFrom<EventType::RightMouseButtonPressedEvent>(event, point))
    PointerFrom<EventType::RightMouseButtonDownEvent>(event, point);
  return point;
}

// Painting and erasing need the editor on, "Edit" checked and the mouse not over an ImGui window.
bool ToolsActive() { return !ImGuiWantsMouse() && EditorFlag && TilePaintMode; }
// Painting also needs a grid of at least one unit.
bool PaintingActive() { return ToolsActive() && GridMargin >= 1; }

void IgnoreRelease(Event*, Entity*) {}

// ---- The window's steps -----------------------------------------------------------------------

// A whole-number field refilled from its setting every frame and read back after it.
void IntField(const char* label, std::string& text, int& value) {
  text = std::to_string(value);
  Ui::InputText(label, &text, ImGuiInputTextFlags_CharsDecimal);
  value = ParseIntField(text);
}

void DrawPaletteFileControls() {
  if (Ui::Button("Save Tile Palette", 100.0f, 30.0f)) {
    TilePalette palette;
    // Without the default entry, which every insertion keeps last.
    palette.entries.assign(WorkingPalette.begin(), WorkingPalette.end() - (WorkingPalette.empty() ? 0 : 1));
    palette.Name = PaletteName;
    palette.Save();
  }
  Ui::InputText("Tile Palette", &PaletteName);
  if (Ui::Button("Load Tile Palette")) {
    WorkingPalette.assign(1, DefaultTileEntry());
    // Inserted at the front one by one: the window shows them in reverse file order. A texture the
    // level has not loaded is loaded from "../art/" now, so that its button shows it (one missing
    // there keeps id 0 and shows nothing).
    for (TileEntry entry : LoadTilePalette(PaletteName).entries) {
      if (entry.TextureId == 0 && !entry.TextureName.empty()) {
        entry.TextureId = static_cast<int>(TileTexture(entry.TextureName).mId);
        TileTextureLookup[entry.TextureName] = entry.TextureId;
      }
      WorkingPalette.insert(WorkingPalette.begin(), entry);
    }
    // No entry of the new palette is selected, so the UV fields overwrite none of them.
    SelectedPaletteIndex = -1;
  }
}

// The pop-up of the selected entry's button: the lookup's texture names, each with a picture of
// its texture while the pointer is over it.
void DrawTexturePopup(TileEntry& entry) {
  if (!ImGui::BeginPopup("select")) return;
  int item = 0;
  for (const auto& [name, glId] : TileTextureLookup) {
    ImGui::PushID(item++);
    if (Ui::MenuItem(name.c_str())) {
      entry.TextureId = static_cast<int>(TileTexture(name).mId);
      entry.TextureName = name;
      SelectedTextureName = name;
    }
    if (ImGui::IsItemHovered()) {
      ImGui::BeginTooltip();
      ImGui::Image(TextureHandle(static_cast<int>(GetTexture(name).mId)), ImVec2(100.0f, 100.0f), ImVec2(0.0f, 0.0f),
                   ImVec2(1.0f, 1.0f), ImVec4(1.0f, 1.0f, 1.0f, 1.0f), ImVec4(1.0f, 1.0f, 1.0f, 128.0f / 255.0f));
      ImGui::EndTooltip();
    }
    ImGui::PopID();
  }
  ImGui::EndPopup();
}

// The palette, four buttons to a row. The selected entry follows the UV fields and opens the
// texture pop-up; another entry's button selects it and puts its UVs into the fields.
void DrawPaletteButtons() {
  const ImVec4 background(1.0f, 1.0f, 1.0f, 128.0f / 255.0f), tint(1.0f, 1.0f, 1.0f, 1.0f);
  for (size_t i = 0; i < WorkingPalette.size(); ++i) {
    TileEntry& entry = WorkingPalette[i];
    ImGui::PushID(static_cast<int>(i));
    if (static_cast<int>(i) == SelectedPaletteIndex) {
      entry.UV0x = TileUV0.x;
      entry.UV0y = TileUV0.y;
      entry.UV1x = TileUV1.x;
      entry.UV1y = TileUV1.y;
      if (Ui::ImageButton("palette entry", TextureHandle(entry.TextureId), kButtonSize, ImVec2(entry.UV0x, entry.UV0y),
                          ImVec2(entry.UV1x, entry.UV1y), -1, background, tint))
        ImGui::OpenPopup("select");
    } else if (Ui::ImageButton("palette entry", TextureHandle(entry.TextureId), kButtonSize,
                               ImVec2(entry.UV0x, entry.UV0y), ImVec2(entry.UV1x, entry.UV1y), 0, background, tint)) {
      SelectedPaletteIndex = static_cast<int>(i);
      SelectedTextureName = entry.TextureName;
      const float uvs[4] = {entry.UV0x, entry.UV0y, entry.UV1x, entry.UV1y};
      for (int field = 0; field < 4; ++field) UVText[field] = Printed("%f", static_cast<double>(uvs[field]));
    }
    DrawTexturePopup(entry);
    if (i % 4 < 3) ImGui::SameLine();
    ImGui::PopID();
  }
}

void DrawAddEntryButton() {
  if (!Ui::ImageButton("add tile", TextureHandle(DefaultTileEntry().TextureId), kButtonSize, ImVec2(0.0f, 0.0f),
                       ImVec2(1.0f, 1.0f), 0, ImVec4(1.0f, 1.0f, 1.0f, 1.0f), ImVec4(1.0f, 1.0f, 1.0f, 128.0f / 255.0f)))
    return;
  WorkingPalette.insert(WorkingPalette.begin(), DefaultTileEntry());
  // The selection stays on its entry, which moved one place on; the fields edit no other entry.
  if (SelectedPaletteIndex >= 0) ++SelectedPaletteIndex;
}
}  // namespace

// ---- Level load and shutdown --------------------------------------------------------------------

void InitTileEditor() {
  // The previous listener lost its subscriptions when the level was unloaded.
  delete TileEditorListener;
  TileEditorListener = new Entity();
  TileEditorListener->SetName("TileEditorListener");
  TileEditorListener->AddComponent<EventHandler>();
  Subscribe(EventType::LeftMouseButtonPressedEvent, &PaintTileOnPress, TileEditorListener);
  Subscribe(EventType::LeftMouseButtonDownEvent, &PaintTileOnDrag, TileEditorListener);
  Subscribe(EventType::RightMouseButtonDownEvent, &EraseTileAtMouse, TileEditorListener);
  Subscribe(EventType::RightMouseButtonPressedEvent, &EraseTileAtMouse, TileEditorListener);
  Subscribe(EventType::LeftMouseButtonReleasedEvent, &IgnoreRelease, TileEditorListener);
  WorkingPalette.assign(1, DefaultTileEntry());
  BuildTileTextureLookup();
}

void ShutdownTileEditor() {
  delete TileEditorListener;
  TileEditorListener = nullptr;
}

void BuildTileTextureLookup() {
  std::lock_guard<std::recursive_mutex> lock(AssetLock());
  for (const auto& [name, texture] : TextureRegistry) TileTextureLookup.emplace(name, static_cast<int>(texture.mId));
}

// ---- The window ---------------------------------------------------------------------------------

void DrawTileEditor() {
  if (Ui::Checkbox("Edit", &TilePaintMode)) TileGridVisible = TilePaintMode;
  IntField("Grid Margin", GridMarginText, GridMargin);
  IntField("Max Columns", MaxColumnsText, MaxColumns);
  if (MaxColumns < 0) MaxColumns = 0;
  if (MaxColumns > kMaxGridColumns) MaxColumns = kMaxGridColumns;
  for (int field = 0; field < 4; ++field)
    Ui::InputText(kUVLabels[field], &UVText[field], ImGuiInputTextFlags_CharsDecimal);
  TileUV0 = Vec2(ParseUVField(UVText[0]), ParseUVField(UVText[1]));
  TileUV1 = Vec2(ParseUVField(UVText[2]), ParseUVField(UVText[3]));
  DrawPaletteFileControls();
  Ui::Checkbox("Snapping", &SnappingBox);
  DrawPaletteButtons();
  DrawAddEntryButton();
}

// ---- The grid and the painters ------------------------------------------------------------------

void DrawTileGrid() {
  const int64_t size = GridMargin;
  const int64_t columns = MaxColumns < kMaxGridColumns ? MaxColumns : kMaxGridColumns;
  if (size < 1 || columns < 1) return;
  // In 64 bits: a large cell times many columns passes int's range.
  const int64_t first = -(size / 2);
  const float extent = static_cast<float>(columns * size);
  const Color colour(0.627f, 0.627f, 0.627f, 0.5f);
  for (int64_t k = 0; k < columns; ++k) {
    const float c = static_cast<float>(first + k * size);
    DebugLineList.emplace_back(Vec2(c, extent), Vec2(c, -extent), colour);
    DebugLineList.emplace_back(Vec2(-extent, c), Vec2(extent, c), colour);
    DebugLineList.emplace_back(Vec2(-c, extent), Vec2(-c, -extent), colour);
    DebugLineList.emplace_back(Vec2(-extent, -c), Vec2(extent, -c), colour);
  }
}

Vec2 SnapToTileGrid(const Vec2& point) {
  if (GridMargin < 1) {
    CurrentTileCell = point;
    return point;
  }
  const float size = static_cast<float>(GridMargin);
  const float half = static_cast<float>(GridMargin / 2);
  auto snap = [&](float m) { return size * std::floor((half + m) / size); };
  CurrentTileCell = Vec2(snap(point.x), snap(point.y));
  return CurrentTileCell;
}

std::string TileArchetypeName(const std::string& palette, const std::string& texture) {
  return palette + "_" + texture + "_0";
}

void AddTileComponents(Entity* tile, const Texture2D& texture, const Vec2& uv0, const Vec2& uv1) {
  if (Transform* transform = tile->AddComponent<Transform>()) {
    transform->mScale = Vec2(kTileSize, kTileSize);
    transform->mDirty = true;
  }
  if (Sprite* sprite = tile->AddComponent<Sprite>()) {
    sprite->mTexture = texture;
    sprite->mUVCoords = uv0;
    sprite->mUVDimensions = uv1;
    sprite->mIsFloor = true;  // sorted by its top edge, beneath whatever stands on it
  }
  tile->AddComponent<Tile>();
}

Entity* PlaceTile(const Vec2& cell) {
  if (SelectedTextureName.empty()) return nullptr;
  const std::string name = TileArchetypeName(PaletteName, SelectedTextureName);
  if (!IsSafeDataName(name, "tile archetype")) return nullptr;
  Entity* tile = CreateFromArchetype(name);
  if (tile->mComponents.empty()) {
    if (ArchetypeFileExists(name)) {
      // A file of that name that does not read may be someone's work: it is left alone.
      std::cout << "Tile archetype " << name << " could not be read; it is not replaced and no tile is painted"
                << std::endl;
      delete tile;
      return nullptr;
    }
    // The first tile of this name: its archetype holds the current UV rectangle, at the origin.
    AddTileComponents(tile, TileTexture(SelectedTextureName), TileUV0, TileUV1);
    tile->SaveArchetype();
  }
  Transform* transform = tile->Get<Transform>();
  if (transform == nullptr) {  // an archetype of that name without a Transform cannot be placed
    delete tile;
    return nullptr;
  }
  transform->mPosition = cell;
  transform->mDirty = true;
  AddToSpace("game", tile);
  return tile;
}

void PaintTileOnPress(Event* event, Entity*) {
  if (!PaintingActive()) return;
  const Vec2 cell = SnapToTileGrid(PointerOf(event));
  PlaceTile(cell);
  LastPaintedCell = cell;
  LastPaintedCellValid = true;
}

void PaintTileOnDrag(Event* event, Entity*) {
  if (!PaintingActive()) return;
  const Vec2 pointer = PointerOf(event);
  if (!LastPaintedCellValid) {
    LastPaintedCell = SnapToTileGrid(pointer);
    LastPaintedCellValid = true;
  }
  // One tile in every new cell the pointer enters, also one it painted before.
  const Vec2 cell = SnapToTileGrid(pointer);
  if (cell == LastPaintedCell) return;
  PlaceTile(cell);
  LastPaintedCell = cell;
}

void EraseTileAtMouse(Event* event, Entity*) {
  if (!ToolsActive()) return;
  const Vec2 pointer = PointerOf(event);
  // A non-tile entity in front of a tile protects it.
  Entity* hit = PickEntityAt(pointer.x, pointer.y);
  if (hit != nullptr && hit->Get<Tile>() != nullptr) MarkForDestroy("game", hit);
}
