/*
 * Connects ImGui to SDL and OpenGL and keeps a table, by label, of where the widgets were drawn.
 * In a frame, events go to the SDL back end, ImGuiTakeFrameInput stores the input snapshot,
 * ImGuiNewFrame lays it over what the back end read and starts an empty table, the Ui widgets fill
 * that table, and ImGuiRender draws the result. BindingReady guards the calls that need a context,
 * but BeginWindow and the Ui widgets do not test it and must run between ImGuiNewFrame and
 * ImGuiRender.
 */
#include "editor/ImGuiLayer.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <array>
#include <map>

#include "editor/Editor.h"
#include "engine/Input.h"
#include "engine/Window.h"

namespace {
bool BindingReady = false;

// ---- The frame's input ----------------------------------------------------------------------
struct FrameInput {
  int mouseX = 0;
  int mouseY = 0;
  bool left = false;
  bool right = false;
  std::array<Uint8, Input::kScancodeCount> keys{};
};
FrameInput LastInput;
// Whether an ImGui frame ran since the last frame's input was taken.
bool ImGuiFrameRan = false;

// Must run after the SDL back end's new frame, which would overwrite these values, and before
// ImGui::NewFrame, which works out clicks and key presses from them. Only mouse buttons 0 and 1
// are replaced; the others keep what the back end read.
void ApplyFrameInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = ImVec2(static_cast<float>(LastInput.mouseX), static_cast<float>(LastInput.mouseY));
  io.MouseDown[0] = LastInput.left;
  io.MouseDown[1] = LastInput.right;
  for (int scancode = 0; scancode < Input::kScancodeCount; ++scancode) io.KeysDown[scancode] = LastInput.keys[scancode] != 0;
  auto held = [](SDL_Scancode a, SDL_Scancode b) { return LastInput.keys[a] != 0 || LastInput.keys[b] != 0; };
  io.KeyCtrl = held(SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL);
  io.KeyShift = held(SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT);
  io.KeyAlt = held(SDL_SCANCODE_LALT, SDL_SCANCODE_RALT);
  io.KeySuper = held(SDL_SCANCODE_LGUI, SDL_SCANCODE_RGUI);
}

// ---- Items by label -------------------------------------------------------------------------
bool Recording = false;
// NotedItems fills during the current frame. PreviousItems holds the frame before it, solely so
// that NoteOpenedItem can look up a header's earlier rectangle.
std::map<std::string, std::vector<ItemRect>> NotedItems;
std::map<std::string, std::vector<ItemRect>> PreviousItems;
std::map<std::string, std::vector<std::string>> NotedComboItems;

void NoteRect(const std::string& label, const ImRect& rect, const ImGuiWindow* window) {
  ItemRect noted;
  noted.x0 = rect.Min.x;
  noted.y0 = rect.Min.y;
  noted.x1 = rect.Max.x;
  noted.y1 = rect.Max.y;
  ImRect shown = rect;
  // ClipWithFull clamps both corners into the clip area. With a clip of 0..100 in x, an item at
  // 90..150 becomes 90..100, while one at 120..150 becomes 100..100, has no width and keeps the
  // zero clip fields.
  shown.ClipWithFull(window->ClipRect);
  // A window that has just appeared is laid out hidden on its first frame: nothing of it shows.
  const bool windowShown = !window->Hidden && window->HiddenFramesCannotSkipItems == 0;
  if (windowShown && shown.Min.x < shown.Max.x && shown.Min.y < shown.Max.y) {
    noted.clipX0 = shown.Min.x;
    noted.clipY0 = shown.Min.y;
    noted.clipX1 = shown.Max.x;
    noted.clipY1 = shown.Max.y;
  }
  noted.window = window->Name;
  NotedItems[label].push_back(noted);
}

// The item just submitted. In a collapsed window no item is submitted: it is noted as not shown.
void NoteItem(const std::string& label) {
  if (!Recording) return;
  const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
  // The last item's rectangle would belong to something submitted earlier, so an empty one is
  // stored. It still takes a place in the list, which keeps later occurrences of the label at
  // their usual index.
  if (window->SkipItems) {
    NotedItems[label].push_back(ItemRect{});
    return;
  }
  NoteRect(label, ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()), window);
}

// A menu or combo that just opened its popup: the last item is the popup's own window now, so its
// header keeps the rectangle it had in the previous frame (the layout does not move meanwhile).
void NoteOpenedItem(const std::string& label) {
  if (!Recording) return;
  std::vector<ItemRect>& noted = NotedItems[label];
  const auto previous = PreviousItems.find(label);
  // The count noted so far is the index of this occurrence: with one entry already present, the
  // second one of the previous frame is copied. While the popup stays open the copy is itself
  // copied on each frame.
  if (previous != PreviousItems.end() && previous->second.size() > noted.size())
    noted.push_back(previous->second[noted.size()]);
  else
    noted.push_back(ItemRect{});
}

template <typename T>
T Noted(const char* label, T result) {
  // The widget call is an argument, so it has finished by now and is still ImGui's last item.
  // Submitting anything in between would note the wrong rectangle.
  NoteItem(label);
  return result;
}
}  // namespace

void InitImGuiBinding() {
  // Needs the window and a current OpenGL context; without a window nothing is set up and a later
  // call can try again.
  if (BindingReady || MainWindow == nullptr) return;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui_ImplSDL2_InitForOpenGL(MainWindow, SDL_GL_GetCurrentContext());
  ImGui_ImplOpenGL3_Init("#version 130");
  BindingReady = true;
}

void ShutdownImGuiBinding() {
  if (!BindingReady) return;
  // The back ends go before the ImGui context they are attached to.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  BindingReady = false;
}

void ImGuiProcessEvent(const SDL_Event& event) {
  if (BindingReady) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiTakeFrameInput(const Input::Snapshot& frame) {
  LastInput.mouseX = frame.mouseX;
  LastInput.mouseY = frame.mouseY;
  LastInput.left = frame.leftButton;
  LastInput.right = frame.rightButton;
  LastInput.keys = frame.keys;
  // Input that arrives while no ImGui frame runs (the editor off, or switched on only in this
  // frame, whose backquote would otherwise be typed) is dropped.
  const bool keep = EditorFlag && ImGuiFrameRan;
  // Cleared before the early return, so each call learns only of ImGui frames run since the call
  // before it.
  ImGuiFrameRan = false;
  if (!BindingReady || keep) return;
  ImGuiIO& io = ImGui::GetIO();
  io.MouseWheel = 0.0f;
  io.MouseWheelH = 0.0f;
  io.InputQueueCharacters.resize(0);
}

void ImGuiNewFrame() {
  if (!BindingReady) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The back end read the pointer and the buttons from SDL itself; the frame's snapshot replaces
  // them (the same values in the game, scripted ones in tests).
  ApplyFrameInput();
  ImGui::NewFrame();
  ImGuiFrameRan = true;
  // The finished frame becomes the previous one, and the older table, now in NotedItems, is
  // emptied for reuse.
  PreviousItems.swap(NotedItems);
  NotedItems.clear();
  NotedComboItems.clear();
}

void ImGuiRender() {
  if (!BindingReady) return;
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiWantsMouse() { return BindingReady && ImGui::GetIO().WantCaptureMouse; }

bool ImGuiItemHovered() { return BindingReady && ImGui::IsAnyItemHovered(); }

// ImGui::End must follow even when this returns false, as for ImGui::Begin.
bool BeginWindow(const char* name, bool* open, float width, float height, float backgroundAlpha,
                 int flags) {
  if (width > 0.0f && height > 0.0f) ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_FirstUseEver);
  if (backgroundAlpha >= 0.0f) ImGui::SetNextWindowBgAlpha(backgroundAlpha);
  const bool shown = ImGui::Begin(name, open, flags);
  if (Recording) {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    NoteRect(name, window->Rect(), window);
  }
  return shown;
}

// Switching either way empties the tables, so no rectangle from an earlier recording can be found.
void SetItemRecording(bool on) {
  Recording = on;
  NotedItems.clear();
  PreviousItems.clear();
  NotedComboItems.clear();
}

// The pointer leads into the table itself. Noting the same label again or calling SetItemRecording
// can invalidate it, so copy what must last longer.
const ItemRect* FindItem(const std::string& label, int occurrence) {
  const auto found = NotedItems.find(label);
  if (found == NotedItems.end() || occurrence < 0 || occurrence >= static_cast<int>(found->second.size()))
    return nullptr;
  return &found->second[static_cast<size_t>(occurrence)];
}

std::vector<std::string> ComboItems(const std::string& label) {
  const auto found = NotedComboItems.find(label);
  return found != NotedComboItems.end() ? found->second : std::vector<std::string>();
}

namespace Ui {
bool BeginMenu(const char* label) {
  const bool open = ImGui::BeginMenu(label);
  if (open) NoteOpenedItem(label);
  else NoteItem(label);
  return open;
}

bool MenuItem(const char* label, bool* selected) {
  return Noted(label, selected != nullptr ? ImGui::MenuItem(label, nullptr, selected) : ImGui::MenuItem(label));
}

bool Button(const char* label) { return Noted(label, ImGui::Button(label)); }

bool Checkbox(const char* label, bool* value) { return Noted(label, ImGui::Checkbox(label, value)); }

bool InputText(const char* label, std::string* text, int flags) {
  return Noted(label, ImGui::InputText(label, text, flags));
}

bool InputFloat(const char* label, float* value, float step) {
  return Noted(label, ImGui::InputFloat(label, value, step, 0.0f, "%f"));
}

bool InputFloat2(const char* label, float value[2]) { return Noted(label, ImGui::InputFloat2(label, value, "%f")); }

bool ColorEdit4(const char* label, float rgba[4]) {
  return Noted(label, ImGui::ColorEdit4(label, rgba, ImGuiColorEditFlags_Float));
}

bool CollapsingHeader(const char* label) { return Noted(label, ImGui::CollapsingHeader(label)); }

bool Combo(const char* label, int* index, const std::vector<std::string>& items) {
  // Stored even while the list is closed; a second combo with the same label replaces the first
  // one's items.
  if (Recording) NotedComboItems[label] = items;
  const int count = static_cast<int>(items.size());
  // An index outside the list, such as -1 or any index into an empty list, gives a blank preview
  // instead of an out-of-range read.
  const char* preview = *index >= 0 && *index < count ? items[static_cast<size_t>(*index)].c_str() : "";
  if (!ImGui::BeginCombo(label, preview)) {
    NoteItem(label);
    return false;
  }
  NoteOpenedItem(label);
  bool chosen = false;
  const std::string prefix = std::string(label) + "/";
  for (int i = 0; i < count; ++i) {
    ImGui::PushID(i);  // equal texts stay separate items
    // Taken before a click can change the index, so the default focus stays on the old choice for
    // this frame. Clicking the item already chosen also returns true.
    const bool selected = i == *index;
    if (ImGui::Selectable(items[static_cast<size_t>(i)].c_str(), selected)) {
      *index = i;
      chosen = true;
    }
    NoteItem(prefix + items[static_cast<size_t>(i)]);
    if (selected) ImGui::SetItemDefaultFocus();
    ImGui::PopID();
  }
  ImGui::EndCombo();
  return chosen;
}
}  // namespace Ui
