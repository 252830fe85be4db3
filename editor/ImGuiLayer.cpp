/*
 * Runs Dear ImGui on the main window behind one flag: until set-up has run, and again after
 * shutdown, events, frames and rendering do nothing.
 */
#include "editor/ImGuiLayer.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/Window.h"

namespace {
bool BindingReady = false;
}

void InitImGuiBinding() {
  // Without a window the flag stays down, so a later call can still set up.
  if (BindingReady || MainWindow == nullptr) return;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui_ImplSDL2_InitForOpenGL(MainWindow, SDL_GL_GetCurrentContext());
  ImGui_ImplOpenGL3_Init("#version 130");
  BindingReady = true;
}

void ShutdownImGuiBinding() {
  if (!BindingReady) return;
  // Back ends go before the context they are attached to.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  BindingReady = false;
}

void ImGuiProcessEvent(const SDL_Event& event) {
  if (BindingReady) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiNewFrame() {
  if (!BindingReady) return;
  // The back ends supply display size and input before NewFrame reads them.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiRender() {
  if (!BindingReady) return;
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool BeginWindow(const char* name, bool* open, float width, float height, float backgroundAlpha,
                 int flags) {
  ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_FirstUseEver);
  // A negative alpha keeps the style's own.
  if (backgroundAlpha >= 0.0f) ImGui::SetNextWindowBgAlpha(backgroundAlpha);
  // The caller must call ImGui::End even when this returns false.
  return ImGui::Begin(name, open, flags);
}
