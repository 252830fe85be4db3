// The committed menus as a player sees them: the boot level leads to the main menu, its options
// open and close, its start button leads into play; the pause menu, the quit dialog and the lose
// screen. Each screen is written as a picture under the build folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "game/flow/ButtonLogic.h"
#include "tests/support/TestSupport.h"

namespace {
// The engine on the repository's data, a quarter of a second a frame (a fade takes four), with
// the window counted as focused so that it never pauses by itself.
class MenuScreens : public testing::Test {
 protected:
  MenuScreens() : mTree({"shaders", "art", "archetypes", "levels", "fonts", "media"}) {
    SetFocusOverride(FocusOverride::Focused);
    mEngine = std::make_unique<EngineHarness>(1000, 250);
  }
  ~MenuScreens() override {
    mEngine.reset();
    SetFocusOverride(FocusOverride::None);
  }

  // Frames until `level` is entered and its fade-in is over.
  void Settle(const std::string& level, int frames = 40) {
    for (int frame = 0; frame < frames; ++frame) {
      mEngine->Frame();
      if (CurrentLevel->mName == level && !FadeOutActive && !FadeInRequest && !FadeInActive && FadeDone) break;
    }
    ASSERT_EQ(CurrentLevel->mName, level);
    ASSERT_FALSE(FadeInActive);
    mEngine->Frames(2);
  }
  void Press(SDL_Keycode key, SDL_Scancode scancode, int frames = 2) {
    PressKey(key, scancode);
    mEngine->Frames(frames);
  }
  static Screenshot Shoot(const std::string& file) {
    const Screenshot shot = PresentAndRead();
    EXPECT_FALSE(SaveScreenshot(shot, file).empty());
    return shot;
  }
  static ButtonLogic* Button(const char* name, const char* space) {
    Entity* entity = FindEntity(name, space);
    return entity != nullptr ? entity->Get<ButtonLogic>() : nullptr;
  }

  DataTree mTree;
  std::unique_ptr<EngineHarness> mEngine;
};

bool Plum(const Pixel& p) { return p.b > p.g + 10 && p.r > p.g && p.r < 140; }
bool Gold(const Pixel& p) { return p.r > 170 && p.g > 120 && p.b < p.g - 30; }
bool Green(const Pixel& p) { return p.g > p.r + 10 && p.g > p.b + 10; }
}  // namespace

TEST_F(MenuScreens, ReturnLeadsFromTheBootLevelToTheMainMenuWhoseOptionsOpenAndWhoseStartLeadsIntoPlay) {
  ASSERT_EQ(CurrentLevel->mName, "BootLevel");
  mEngine->Frames(2);
  Press(SDLK_RETURN, SDL_SCANCODE_RETURN, 1);
  Settle("MainMenu");
  ASSERT_NE(Button("MainMenuStart", "game"), nullptr);
  EXPECT_TRUE(Button("MainMenuStart", "game")->mIsSelected);

  const Screenshot menu = Shoot("MainMenu.png");
  // The selected start button's plate is lighter than the options button's under it.
  const Pixel start = menu.AtWorld(Vec2(-260, -70));
  const Pixel options = menu.AtWorld(Vec2(-260, 0));
  EXPECT_TRUE(Plum(start)) << start;
  EXPECT_TRUE(Plum(options)) << options;
  EXPECT_GT(start.b, options.b + 20) << start << " " << options;
  int gold = 0;  // the logo's letters, along a line through them
  for (int x = -370; x < -60; x += 5) gold += Gold(menu.AtWorld(Vec2(static_cast<float>(x), -190))) ? 1 : 0;
  EXPECT_GT(gold, 12) << "the logo";

  // Down to Options and open them: the volume is selected and its knob stands at full volume.
  Press(SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_TRUE(Button("MainMenuOptions", "game")->mIsSelected);
  Press(SDLK_RETURN, SDL_SCANCODE_RETURN, 3);
  ASSERT_TRUE(OptionsOpen);
  ASSERT_NE(Button("Button_Volume", "game"), nullptr);
  EXPECT_TRUE(Button("Button_Volume", "game")->mIsSelected);
  const Screenshot optionsScreen = Shoot("Options.png");
  EXPECT_TRUE(Plum(optionsScreen.AtUI(Vec2(620, 180)))) << "the panel: " << optionsScreen.AtUI(Vec2(620, 180));
  EXPECT_TRUE(Gold(optionsScreen.AtUI(Vec2(560, 259)))) << "the knob: " << optionsScreen.AtUI(Vec2(560, 259));
  const Pixel volume = optionsScreen.AtUI(Vec2(200, 265));
  const Pixel sound = optionsScreen.AtUI(Vec2(200, 115));
  EXPECT_GT(volume.b, sound.b + 20) << "the selected volume button is lighter: " << volume << " " << sound;

  // Back closes them; up to Start, which leads into the first room behind the opening cutscene.
  Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  EXPECT_FALSE(OptionsOpen);
  Press(SDLK_UP, SDL_SCANCODE_UP);
  ASSERT_TRUE(Button("MainMenuStart", "game")->mIsSelected);
  Press(SDLK_RETURN, SDL_SCANCODE_RETURN, 1);
  Settle("tutorial_1", 400);
  EXPECT_TRUE(GetSpace("game")->mPlaying);
  EXPECT_TRUE(Green(Shoot("Tutorial.png").AtUI(Vec2(400, 250)))) << "the mossy floor";
}

TEST_F(MenuScreens, EscapeShowsThePauseMenuOverTheBlurredRoomAndClosingTheWindowShowsTheQuitDialog) {
  GoToLevel("tutorial_1");
  Settle("tutorial_1");
  // The very first paused frame already shows the whole menu over the panel.
  Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1);
  ASSERT_FALSE(GetSpace("game")->mPlaying);
  ASSERT_TRUE(GetSpace("pause")->mDrawing);
  EXPECT_FALSE(GetSpace("ui")->mDrawing);
  ASSERT_NE(Button("PauseResume", "pause"), nullptr);
  EXPECT_TRUE(Button("PauseResume", "pause")->mIsSelected);

  const Screenshot pause = Shoot("PauseMenu.png");
  EXPECT_TRUE(Plum(pause.AtUI(Vec2(270, 300)))) << "the panel: " << pause.AtUI(Vec2(270, 300));
  const Pixel resume = pause.AtUI(Vec2(315, 160));
  const Pixel options = pause.AtUI(Vec2(315, 232));
  EXPECT_GT(resume.b, options.b + 20) << "Resume is selected: " << resume << " " << options;
  EXPECT_FALSE(Plum(pause.AtUI(Vec2(100, 250)))) << "the room beside the panel: " << pause.AtUI(Vec2(100, 250));

  CloseTheWindow();
  mEngine->Frames(2);
  ASSERT_TRUE(GetSpace("quit")->mDrawing);
  EXPECT_FALSE(GetSpace("pause")->mDrawing);
  const Screenshot dialog = Shoot("QuitDialog.png");
  EXPECT_TRUE(Plum(dialog.AtUI(Vec2(220, 160)))) << "the dialog: " << dialog.AtUI(Vec2(220, 160));
  const Pixel no = dialog.AtUI(Vec2(425, 290));
  const Pixel yes = dialog.AtUI(Vec2(265, 290));
  EXPECT_GT(no.b, yes.b + 20) << "No is selected: " << no << " " << yes;
  EXPECT_FALSE(Plum(dialog.AtUI(Vec2(270, 420)))) << "no pause panel under it: " << dialog.AtUI(Vec2(270, 420));

  Press(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(GetSpace("game")->mPlaying) << "No returns to play";
  EXPECT_FALSE(GetSpace("quit")->mDrawing);
}

TEST_F(MenuScreens, TheLoseScreenOffersRetryAndQuitAndRetryReturnsToTheLevelLeft) {
  GoToLevel("tutorial_1");
  Settle("tutorial_1");
  PressKey('-', SDL_SCANCODE_MINUS);
  Settle("lose");
  ASSERT_NE(Button("LoseRetry", "game"), nullptr);
  EXPECT_TRUE(Button("LoseRetry", "game")->mIsSelected);
  const Screenshot lose = Shoot("Lose.png");
  const Pixel ash = lose.AtWorld(Vec2(-350, -200));
  EXPECT_TRUE(ash.r > ash.g + 8 && ash.r >= ash.b) << "the dark red ash: " << ash;
  const Pixel retry = lose.AtWorld(Vec2(-75, 70));
  const Pixel quit = lose.AtWorld(Vec2(-75, 150));
  EXPECT_GT(retry.b, quit.b + 20) << "Retry is selected: " << retry << " " << quit;
  Press(SDLK_RETURN, SDL_SCANCODE_RETURN, 1);
  Settle("tutorial_1");
}
