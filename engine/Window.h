// The one window with its OpenGL context.
#pragma once
#include <SDL.h>

extern SDL_Window* MainWindow;
extern int WindowWidth;
extern int WindowHeight;
extern float AspectRatio;
extern bool FullscreenFlag;

// Creates the 1500 x height desktop-full-screen window "Tessaryn" and its GL context.
void InitWindow(int height);
void DestroyWindow();
void SwapWindow();

// Whether the window has input focus. A test may fix the answer.
bool WindowHasInputFocus();
enum class FocusOverride { None, Focused, Unfocused };
void SetFocusOverride(FocusOverride mode);
