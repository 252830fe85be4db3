/*
 * Opens the one SDL window with its OpenGL context and keeps both, with the size and the focus
 * answer, in globals the other functions read. InitWindow has to run before OnWindowResized, whose
 * GL call needs a current context; the swap, focus and destroy calls tolerate a missing window.
 * DestroyWindow resets both handles to null, so a second call does nothing.
 */
#include "engine/Window.h"

#include <GL/glew.h>

SDL_Window* MainWindow = nullptr;
int WindowWidth = 1500;
int WindowHeight = 843;
float AspectRatio = 1500.0f / 843.0f;
bool FullscreenFlag = false;

namespace {
SDL_GLContext Context = nullptr;
FocusOverride Focus = FocusOverride::None;

// The icon's white pixels are transparent. The icon file is optional: without it the window keeps
// the system's default icon.
void SetWindowIcon() {
  SDL_Surface* icon = SDL_LoadBMP("../art/OrvaneIcon.bmp");
  if (icon == nullptr) return;
  SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGBA(icon->format, 255, 255, 255, 255));
  SDL_SetWindowIcon(MainWindow, icon);
  SDL_FreeSurface(icon);
}
}  // namespace

void InitWindow(int height) {
  WindowWidth = 1500;
  WindowHeight = height;
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
  // SDL reads the GL attributes when it creates the window, so they have to be set before that.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  AspectRatio = 1500.0f / static_cast<float>(height);
  const int width = static_cast<int>(static_cast<float>(height) * AspectRatio);
  MainWindow = SDL_CreateWindow("Tessaryn", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                height, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_OPENGL);
  FullscreenFlag = true;
  Context = SDL_GL_CreateContext(MainWindow);
  SDL_ShowCursor(SDL_DISABLE);
  SetWindowIcon();
  // Makes GLEW look up entry points even when the driver does not list their extension; it has to
  // be set before glewInit.
  glewExperimental = GL_TRUE;
  glewInit();
  // Clears an error glewInit may leave behind, so that a later check does not report it.
  glGetError();
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void OnWindowResized(int width, int height) {
  if (width <= 0 || height <= 0) return;
  WindowWidth = width;
  WindowHeight = height;
  AspectRatio = static_cast<float>(width) / static_cast<float>(height);
  glViewport(0, 0, width, height);
}

void DestroyWindow() {
  if (Context != nullptr) SDL_GL_DeleteContext(Context);
  Context = nullptr;
  if (MainWindow != nullptr) SDL_DestroyWindow(MainWindow);
  MainWindow = nullptr;
}

void SwapWindow() {
  if (MainWindow != nullptr) SDL_GL_SwapWindow(MainWindow);
}

bool WindowHasInputFocus() {
  // A fixed answer comes first, so it holds even without a window.
  if (Focus != FocusOverride::None) return Focus == FocusOverride::Focused;
  return MainWindow != nullptr && (SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SetFocusOverride(FocusOverride mode) { Focus = mode; }
