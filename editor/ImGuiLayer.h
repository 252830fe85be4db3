// The Dear ImGui binding on the game window (SDL2 and OpenGL 3 back ends), and the one helper that
// opens a window with the editor's five-argument form of Begin.
#pragma once
#include <SDL.h>

void InitImGuiBinding();
void ShutdownImGuiBinding();
// Every SDL event goes to the binding first, whether the editor is on or not.
void ImGuiProcessEvent(const SDL_Event& event);
void ImGuiNewFrame();
void ImGuiRender();
// The editor's form of Begin: a window of a first-use size and background alpha.
bool BeginWindow(const char* name, bool* open, float width, float height, float backgroundAlpha,
                 int flags = 0);
