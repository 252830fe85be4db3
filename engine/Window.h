// The one window with its OpenGL context.
#pragma once
#include <SDL.h>

extern SDL_Window* MainWindow;
extern int WindowWidth;
extern int WindowHeight;
extern float AspectRatio;
extern bool FullscreenFlag;

// Creates the 1500 x height desktop-full-screen window "Tessaryn" with its icon, its GL context
// and GLEW, and hides the cursor.
void InitWindow(int height);
void DestroyWindow();
void SwapWindow();

// The window was resized to width x height pixels: the size, the aspect ratio and the viewport
// follow. A size of zero or less (a window shrunk to nothing) is ignored, so that neither the aspect
// ratio nor the mouse mapping ever divides by zero.
void OnWindowResized(int width, int height);

// Whether the window has input focus. A test may fix the answer.
bool WindowHasInputFocus();
enum class FocusOverride { None, Focused, Unfocused };
void SetFocusOverride(FocusOverride mode);
