/*
 * Drives the in-game editor through whole engine frames, with pointer, buttons, keys and events
 * held in one input snapshot. An action edits that snapshot and calls Frame, and the input layer
 * fetches it through NextFrame, the installed source. Widget actions find a recorded rectangle by
 * its label, scroll it into view and press on its visible part; world actions first turn a world
 * point into a window pixel through the editor camera. Presses and releases fall in separate
 * frames, so that both states are seen.
 */
#include "tests/support/EditorDriver.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstring>

#include "editor/Editor.h"
#include "engine/Window.h"
#include "game/flow/GameLogic.h"
#include "render/Camera.h"

void CopyEditorBasics(const DataTree& tree) {
  for (const char* file : {"art/blank.png", "art/DefaultTileTexture.png", "art/TileSelector.png", "art/Noise.png",
                           "archetypes/gameEntity.arc", "archetypes/Wall_Archetype.arc"})
    CopyFromRepository(tree, file);
}

namespace {
// The snapshot source is a static function that is passed no driver, so it reaches the driver
// through this pointer. Only one driver can be in use at a time, as a second one would take the
// pointer over.
EditorDriver* Current = nullptr;

// How many frames a scroll may take before the widget counts as unreachable.
constexpr int kMaxScrollFrames = 60;

Vec2 Middle(const ItemRect& item) {
  return Vec2((item.clipX0 + item.clipX1) / 2.0f, (item.clipY0 + item.clipY1) / 2.0f);
}

// The widget shows well enough to be pointed at: most of it, or 8 pixels of it.
bool ShowsEnough(const ItemRect& item) {
  if (!item.Shown()) return false;
  const float shown = item.clipY1 - item.clipY0;
  // Only the height counts. A widget 20 pixels high needs 8 of them in view, while one of 6 can
  // never show 8 and needs 4.5.
  return shown >= 8.0f || shown >= (item.y1 - item.y0) * 0.75f;
}
}  // namespace

EditorDriver::EditorDriver(uint32_t frameMs, bool editorOn) : mEngine(1000, frameMs) {
  Current = this;
  SetFocusOverride(FocusOverride::Focused);
  SetItemRecording(true);
  Input::SetSnapshotSource(&EditorDriver::NextFrame);
  if (editorOn && !EditorFlag) GameLogic::ToggleEditor();
}

EditorDriver::~EditorDriver() {
  // The source goes first, since NextFrame reads through Current, which becomes null below. The
  // engine member is destroyed after this body, when the hooks are already gone.
  Input::SetSnapshotSource(nullptr);
  SetItemRecording(false);
  SetFocusOverride(FocusOverride::None);
  EditorFlag = false;
  Current = nullptr;
}

Input::Snapshot EditorDriver::NextFrame() {
  Input::Snapshot frame = Current->mInput;
  // Events are handed over once, while the pointer, buttons and keys stay as set until a later
  // call changes them.
  Current->mInput.events.clear();
  return frame;
}

void EditorDriver::Frame() { mEngine.Frame(); }

void EditorDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void EditorDriver::MoveTo(float x, float y) {
  mInput.mouseX = static_cast<int>(std::lround(x));
  mInput.mouseY = static_cast<int>(std::lround(y));
}

void EditorDriver::MoveToWorld(const Vec2& world) {
  const Vec2 point = WindowPoint(world);
  MoveTo(point.x, point.y);
}

Vec2 EditorDriver::WindowPoint(const Vec2& world) const {
  Vec2 centre, view;
  EXPECT_TRUE(EditorCameraView(centre, view)) << "the editor has no camera";
  // Measures the point from the view's top left corner, then scales it to pixels. With the centre
  // at 0, a view 1000 wide and a window 2000 wide, x = 250 gives (250 + 500) * 2000 / 1000 = 1500.
  return Vec2((world.x - centre.x + view.x * 0.5f) * static_cast<float>(WindowWidth) / view.x,
              (world.y - centre.y + view.y * 0.5f) * static_cast<float>(WindowHeight) / view.y);
}

Vec2 EditorDriver::PointerWorld() const {
  Vec2 centre, view;
  EXPECT_TRUE(EditorCameraView(centre, view)) << "the editor has no camera";
  // The inverse of WindowPoint, but computed from the stored whole pixel, so after MoveToWorld it
  // can differ from the requested point by up to half a pixel on each axis.
  return Vec2(view.x / static_cast<float>(WindowWidth) * static_cast<float>(mInput.mouseX) + (centre.x - view.x * 0.5f),
              view.y / static_cast<float>(WindowHeight) * static_cast<float>(mInput.mouseY) + (centre.y - view.y * 0.5f));
}

void EditorDriver::SetButton(bool left, bool down) { (left ? mInput.leftButton : mInput.rightButton) = down; }

void EditorDriver::SetKey(SDL_Scancode scancode, bool down) { mInput.keys[scancode] = down ? 1 : 0; }

void EditorDriver::Queue(const SDL_Event& event) { mInput.events.push_back(event); }

void EditorDriver::Wheel(int notches) {
  for (int i = 0; i < std::abs(notches); ++i) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = notches > 0 ? 1 : -1;
    Queue(event);
  }
}

void EditorDriver::TypeText(const std::string& text) {
  // An SDL text event holds at most 31 bytes.
  for (size_t start = 0; start < text.size(); start += 31) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    const std::string part = text.substr(start, 31);
    // A text of 70 bytes goes out as parts of 31, 31 and 8. The extra byte copied is the
    // terminating zero.
    std::memcpy(event.text.text, part.c_str(), part.size() + 1);
    Queue(event);
  }
}

bool EditorDriver::Has(const std::string& label, int occurrence) const { return FindItem(label, occurrence) != nullptr; }

ItemRect EditorDriver::Item(const std::string& label, int occurrence) const {
  const ItemRect* item = FindItem(label, occurrence);
  if (item == nullptr) {
    ADD_FAILURE() << "no widget \"" << label << "\" (occurrence " << occurrence << ") in the last frame";
    return ItemRect{};
  }
  return *item;
}

void EditorDriver::Reveal(const std::string& label, int occurrence) {
  for (int frame = 0; frame < kMaxScrollFrames; ++frame) {
    const ItemRect* item = FindItem(label, occurrence);
    if (item == nullptr) {
      ADD_FAILURE() << "no widget \"" << label << "\" (occurrence " << occurrence << ") to scroll to";
      return;
    }
    if (ShowsEnough(*item)) return;
    ImGuiWindow* window = ImGui::FindWindowByName(item->window.c_str());
    // Checked before the scroll bar, because a window that is still hidden may not have one yet
    // and would be reported as unable to scroll.
    if (window != nullptr && (window->Hidden || window->HiddenFramesCannotSkipItems > 0)) {
      Frame();  // a window that has just appeared shows from its second frame on
      continue;
    }
    if (window == nullptr || !window->ScrollbarY) {
      ADD_FAILURE() << "widget \"" << label << "\" is out of view in a window that cannot scroll";
      return;
    }
    // The wheel over the scroll bar: it scrolls that window, and no world zoom reacts to it.
    const ImRect bar = ImGui::GetWindowScrollbarRect(window, ImGuiAxis_Y);
    MoveTo(bar.GetCenter().x, bar.GetCenter().y);
    Frame();
    // One notch per round, after which the widget is looked up again, so the direction can turn
    // round when a notch went too far.
    const bool below = item->y0 > (window->InnerClipRect.Min.y + window->InnerClipRect.Max.y) / 2.0f;
    Wheel(below ? -1 : 1);
    Frame();
  }
  ADD_FAILURE() << "widget \"" << label << "\" did not scroll into view";
}

void EditorDriver::Hover(const std::string& label, int occurrence) {
  Reveal(label, occurrence);
  const Vec2 middle = Middle(Item(label, occurrence));
  MoveTo(middle.x, middle.y);
  Frames(2);
}

void EditorDriver::Press(const ItemRect& item, float dx, bool ctrl) {
  const Vec2 middle = Middle(item);
  MoveTo(dx > 0.0f ? item.clipX0 + dx : middle.x, middle.y);
  // The pointer rests on the widget for a frame, so that ImGui already has it hovered when the
  // button goes down.
  Frame();
  if (ctrl) SetKey(SDL_SCANCODE_LCTRL, true);
  SetButton(true, true);
  Frame();
  SetKey(SDL_SCANCODE_LCTRL, false);
  SetButton(true, false);
  Frame();
  Frame();  // the window lays out what the click changed (the entity list, an open header)
}

void EditorDriver::Click(const std::string& label, int occurrence, float dx) {
  Reveal(label, occurrence);
  Press(Item(label, occurrence), dx, false);
}

void EditorDriver::CtrlClick(const std::string& label, int occurrence, float dx) {
  Reveal(label, occurrence);
  Press(Item(label, occurrence), dx, true);
}

void EditorDriver::Type(const std::string& label, const std::string& text, int occurrence, float dx) {
  Click(label, occurrence, dx);
  TypeIntoActive(text);
}

void EditorDriver::TypeIntoActive(const std::string& text) {
  SetKey(SDL_SCANCODE_LCTRL, true);
  SetKey(SDL_SCANCODE_A, true);
  Frame();
  // Ctrl has to be up when the characters arrive, since ImGui's text fields ignore typed
  // characters while it is held.
  SetKey(SDL_SCANCODE_LCTRL, false);
  SetKey(SDL_SCANCODE_A, false);
  TypeText(text);
  // Empty text queues no event, which would leave the old text selected but intact.
  if (text.empty()) SetKey(SDL_SCANCODE_BACKSPACE, true);  // the selection goes
  Frame();
  SetKey(SDL_SCANCODE_BACKSPACE, false);
  SetKey(SDL_SCANCODE_RETURN, true);
  Frame();
  SetKey(SDL_SCANCODE_RETURN, false);
  Frame();
}

void EditorDriver::Choose(const std::string& combo, const std::string& item, int comboOccurrence, int itemOccurrence) {
  Click(combo, comboOccurrence);
  Click(combo + "/" + item, itemOccurrence);
}

void EditorDriver::ChooseMenu(const std::vector<std::string>& path) {
  for (size_t i = 0; i < path.size(); ++i) {
    if (i == 0 || i + 1 == path.size())
      Click(path[i]);  // the bar's menu opens on the press; an entry is chosen on the release
    else
      Hover(path[i]);  // a submenu opens under the pointer
  }
}

void EditorDriver::ClickWorld(const Vec2& world, bool left) {
  MoveToWorld(world);
  Frame();
  SetButton(left, true);
  Frame();
  SetButton(left, false);
  Frame();
}

void EditorDriver::DragWorld(const Vec2& from, const Vec2& to, bool left, int steps) {
  MoveToWorld(from);
  Frame();
  SetButton(left, true);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    // With 4 steps t runs 0.25, 0.5, 0.75, 1, so the last move lands on the end point before the
    // release. The camera is asked again at each step, so a view that moves during the drag is
    // followed.
    MoveToWorld(Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    Frame();
  }
  SetButton(left, false);
  Frame();
}
