// The Dear ImGui binding on the game window (SDL2 and OpenGL 3 back ends), the one helper that
// opens a window with the editor's five-argument form of Begin, and the editor's widgets.
//
// Sections: the binding and its frame; the frame's input; BeginWindow; the widgets (namespace Ui),
// each of which also notes its rectangle by label while item recording is on, so that a test can
// point at a widget the way a user does.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace Input {
struct Snapshot;
}

void InitImGuiBinding();
void ShutdownImGuiBinding();
// Every SDL event goes to the binding first, whether the editor is on or not.
void ImGuiProcessEvent(const SDL_Event& event);
// The frame's input as the input layer read it (pointer, buttons, keyboard). The next ImGui frame
// takes the pointer, the buttons and the keys from it after the SDL back end's own new frame, so
// that ImGui and the game see one and the same input. While the editor is off no ImGui frame runs:
// the wheel and the characters queued meanwhile are dropped here, so that they do not all reach the
// first editor frame.
void ImGuiTakeFrameInput(const Input::Snapshot& frame);
void ImGuiNewFrame();
void ImGuiRender();
// Whether ImGui wants the mouse (io.WantCaptureMouse) and whether an ImGui item is under the pointer
// (this frame or the previous one); false without a binding.
bool ImGuiWantsMouse();
bool ImGuiItemHovered();

// The editor's form of Begin: a window of a first-use size (none when the width or height is 0 or
// less, so that a size the caller set with SetNextWindowSize stays) and a background alpha (the
// style's when negative).
bool BeginWindow(const char* name, bool* open, float width, float height, float backgroundAlpha,
                 int flags = 0);

// ---- Widgets by label ---------------------------------------------------------------------------
// While recording is on, every widget of namespace Ui notes its rectangle in window pixels under its
// label, in the order of the frame (a label used twice has occurrences 0 and 1), the part of it that
// its window shows, and the window it lies in. Combo items are noted as "combo label/item text".
struct ItemRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;              // the whole item
  float clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;  // the part its window shows (empty: none)
  std::string window;
  bool Shown() const { return clipX1 - clipX0 >= 2.0f && clipY1 - clipY0 >= 2.0f; }
};
void SetItemRecording(bool on);
// The rectangle noted in the last ImGui frame, or null when the label was not drawn that often.
const ItemRect* FindItem(const std::string& label, int occurrence = 0);
// The items a combo of that label listed in the last frame.
std::vector<std::string> ComboItems(const std::string& label);

namespace Ui {
bool BeginMenu(const char* label);
// A check item when `selected` is given: it shows the flag and flips it when chosen.
bool MenuItem(const char* label, bool* selected = nullptr);
bool Button(const char* label);
bool Checkbox(const char* label, bool* value);
// The std::string form: a text of any length survives editing.
bool InputText(const char* label, std::string* text, int flags = 0);
// Step buttons of `step`, no fast step, shown with "%f".
bool InputFloat(const char* label, float* value, float step);
bool InputFloat2(const char* label, float value[2]);
// Red, green, blue and alpha, edited as floats 0..1.
bool ColorEdit4(const char* label, float rgba[4]);
bool CollapsingHeader(const char* label);
// A combo over `items` on `index` (no item shown while the index is outside them).
bool Combo(const char* label, int* index, const std::vector<std::string>& items);
}  // namespace Ui
