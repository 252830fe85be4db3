/*
 * Opens real SDL windows with an OpenGL context and checks what start-up, resize events and a quit
 * event leave in the window, the GL state and the engine's globals. Events are not taken from the
 * system queue: Pump hands each one to Input in a snapshot of its own. A DataTree is made before
 * InitWindow, since the optional icon is placed under its root.
 */
#include <GL/glew.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "game/flow/ButtonLogic.h"
#include "tests/support/TestSupport.h"

namespace {
class WindowFixture : public testing::Test {
 protected:
  // Runs even after a failed ASSERT, so no window leaks into the next test. After the icon test it
  // follows the loop's own clean-up, so DestroyWindow has to accept that no window is open.
  void TearDown() override {
    DestroyWindow();
    SDL_Quit();
  }
};

// Fills x, y, width and height in that order, and needs a current GL context.
void Viewport(GLint out[4]) { glGetIntegerv(GL_VIEWPORT, out); }

void Pump(const SDL_Event& event) {
  Input::Snapshot frame;
  frame.events = {event};
  Input::ProcessSnapshot(frame);
}

// A 4 x 4 picture, white but for one red pixel.
void WriteIcon(const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
  SDL_Rect red{1, 1, 1, 1};
  SDL_FillRect(surface, &red, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  ASSERT_EQ(SDL_SaveBMP(surface, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(surface);
}
}  // namespace

TEST_F(WindowFixture, OpensTheFullScreenWindowWithItsContext) {
  DataTree tree;
  InitWindow(843);
  ASSERT_NE(MainWindow, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(MainWindow), "Tessaryn");
  EXPECT_EQ(WindowWidth, 1500);
  EXPECT_EQ(WindowHeight, 843);
  EXPECT_FLOAT_EQ(AspectRatio, 1500.0f / 843.0f);
  EXPECT_TRUE(FullscreenFlag);
  EXPECT_NE(SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  GLint viewport[4];
  Viewport(viewport);
  EXPECT_EQ(viewport[2], 1500);
  EXPECT_EQ(viewport[3], 843);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  // These factors mix by the source's alpha: at alpha 0.25 a pixel becomes a quarter new colour
  // and three quarters old.
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC_RGB, &source);
  glGetIntegerv(GL_BLEND_DST_RGB, &destination);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(WindowFixture, TheIconIsOptional) {
  struct Case {
    const char* name;
    const char* contents;  // null: a real picture; empty: no file
  };
  // Bitmap files begin with the letters BM, so the third file has the right signature and fails on
  // what follows it.
  const Case cases[] = {{"missing", ""}, {"a picture", nullptr}, {"not a picture", "BM this is not a bitmap"}};
  for (const Case& c : cases) {
    DataTree tree;
    // The null test comes first because the other branch reads the first character of contents.
    if (c.contents == nullptr) WriteIcon(tree.Root() + "/art/OrvaneIcon.bmp");
    else if (c.contents[0] != '\0') tree.Write("art/OrvaneIcon.bmp", c.contents);
    InitWindow(843);
    EXPECT_NE(MainWindow, nullptr) << c.name;
    EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr) << c.name;
    DestroyWindow();
    SDL_Quit();
  }
}

TEST_F(WindowFixture, AResizeSetsTheSizeTheAspectRatioAndTheViewport) {
  DataTree tree;
  InitWindow(843);
  Pump(WindowEventOf(SDL_WINDOWEVENT_RESIZED, 1000, 500));
  EXPECT_EQ(WindowWidth, 1000);
  EXPECT_EQ(WindowHeight, 500);
  EXPECT_FLOAT_EQ(AspectRatio, 2.0f);
  GLint viewport[4];
  Viewport(viewport);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], 1000);
  EXPECT_EQ(viewport[3], 500);

  // Only the resize counts; a window shrunk to nothing changes nothing.
  const SDL_Event ignored[] = {
      WindowEventOf(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480), WindowEventOf(SDL_WINDOWEVENT_MOVED, 10, 10),
      WindowEventOf(SDL_WINDOWEVENT_RESIZED, 0, 843),        WindowEventOf(SDL_WINDOWEVENT_RESIZED, 1500, 0),
      WindowEventOf(SDL_WINDOWEVENT_RESIZED, 0, 0),          WindowEventOf(SDL_WINDOWEVENT_RESIZED, -20, 300),
  };
  // The size must stay at the 1000 x 500 set above after each event. A height of 0 in particular
  // would make the aspect ratio a division by zero.
  for (const SDL_Event& event : ignored) {
    Pump(event);
    EXPECT_EQ(WindowWidth, 1000) << event.window.data1 << " x " << event.window.data2;
    EXPECT_EQ(WindowHeight, 500) << event.window.data1 << " x " << event.window.data2;
    EXPECT_FLOAT_EQ(AspectRatio, 2.0f);
    Viewport(viewport);
    EXPECT_EQ(viewport[2], 1000);
    EXPECT_EQ(viewport[3], 500);
  }
}

TEST_F(WindowFixture, ClosingTheWindowAsksForTheQuitDialog) {
  DataTree tree;
  InitWindow(843);
  RequestedGameState = GameState::Running;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Pump(quit);
  EXPECT_EQ(RequestedGameState, GameState::Running) << "closing only asks";
  EXPECT_TRUE(QuitDialogOpen);
  EXPECT_TRUE(GetSpace("quit")->mPlaying && GetSpace("quit")->mDrawing);
  EXPECT_EQ(SDL_GetWindowFlags(MainWindow) & SDL_WINDOW_MINIMIZED, 0u);
  // The fixture closes only the window and SDL, so the spaces and listeners are cleared here.
  ClearEventRegistry();
  DestroyAllSpaces();
}
