// The in-game editor driven the way a user drives it, through real ImGui frames: every frame's input
// is one Input::Snapshot (the pointer in window pixels, its two buttons, the keyboard bytes and any
// SDL events), installed as the input layer's snapshot source, so that the game's events and ImGui
// read the same input. Widgets are found by the labels their rectangles are noted under
// (editor/ImGuiLayer); a widget its window does not show is scrolled into view first.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/ImGuiLayer.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "tests/support/TestSupport.h"

// Copies into a data tree what every editor test needs: the four textures the engine loads at
// start, and the archetypes "gameEntity" (the game camera) and "Wall_Archetype".
void CopyEditorBasics(const DataTree& tree);

class EditorDriver {
 public:
  // Starts the engine on the current data tree with the window counted as focused and widget
  // recording on; with `editorOn` the editor is switched on before the first frame.
  explicit EditorDriver(uint32_t frameMs = 16, bool editorOn = true);
  ~EditorDriver();
  EditorDriver(const EditorDriver&) = delete;
  EditorDriver& operator=(const EditorDriver&) = delete;

  EngineHarness& Engine() { return mEngine; }
  // One frame with the input as it stands; the queued events go with it.
  void Frame();
  void Frames(int count);

  // ---- Input ----
  void MoveTo(float x, float y);  // window pixels
  void MoveToWorld(const Vec2& world);
  // A world point in window pixels, and the pointer's world point, through the editor camera.
  Vec2 WindowPoint(const Vec2& world) const;
  Vec2 PointerWorld() const;
  void SetButton(bool left, bool down);
  void SetKey(SDL_Scancode scancode, bool down);
  void Queue(const SDL_Event& event);
  // Wheel notches for the next frame: positive up, negative down, one SDL event each.
  void Wheel(int notches);
  // Characters for the next frame, as SDL text-input events.
  void TypeText(const std::string& text);

  // ---- Widgets (each fails the test when the widget is not drawn) ----
  bool Has(const std::string& label, int occurrence = 0) const;
  ItemRect Item(const std::string& label, int occurrence = 0) const;
  // Scrolls the widget's window (the wheel over its scroll bar) until the widget shows.
  void Reveal(const std::string& label, int occurrence = 0);
  // The pointer on the middle of the widget's visible part, for two frames.
  void Hover(const std::string& label, int occurrence = 0);
  // Hover, press, release; `dx` > 0 presses that many pixels from the widget's left edge instead.
  void Click(const std::string& label, int occurrence = 0, float dx = 0.0f);
  // The same with Ctrl held (turns a drag field into a text field).
  void CtrlClick(const std::string& label, int occurrence = 0, float dx = 0.0f);
  // Activates a text field (pressed `dx` pixels from its left edge when given), selects all its
  // text, types `text` and presses Enter.
  void Type(const std::string& label, const std::string& text, int occurrence = 0, float dx = 0.0f);
  // Selects all the text of the active field, types `text` and presses Enter.
  void TypeIntoActive(const std::string& text);
  // Opens the combo and clicks the item (the item's occurrence among equal texts).
  void Choose(const std::string& combo, const std::string& item, int comboOccurrence = 0, int itemOccurrence = 0);
  // Opens the menus of `path` one after the other and chooses the last entry.
  void ChooseMenu(const std::vector<std::string>& path);

  // ---- The world ----
  void ClickWorld(const Vec2& world, bool left = true);
  // Press at `from`, hold while the pointer moves to `to` in `steps` frames, release.
  void DragWorld(const Vec2& from, const Vec2& to, bool left = true, int steps = 4);

 private:
  static Input::Snapshot NextFrame();
  void Press(const ItemRect& item, float dx, bool ctrl);

  EngineHarness mEngine;
  Input::Snapshot mInput;
};
