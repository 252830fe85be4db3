// Menu buttons: navigation by keyboard, d-pad and stick (at most one move per 0.2 s), the volume
// slider, the options and their display, the screens that open and close, the pause menu's
// buttons and the quit and restart questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "game/flow/GameLogic.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
// Menu buttons built in code in a level of their own, driven frame by frame by hand: the input of
// a frame, then every space's update at a fixed step. Nothing is drawn.
class Menu : public testing::Test {
 protected:
  // The menu keeps its state in globals that outlive a test, so each test starts by putting them
  // back: no screen open, input armed, navigation unlocked and the countdowns at their full 0.2 s.
  Menu() {
    CurrentLevel->mName = "MainMenu";
    RequestedGameState = GameState::Running;
    QuitDialogOpen = OptionsOpen = HowToPlayOpen = VolumeSliderMode = NavigationLocked = false;
    MenuInputArmed = true;
    NavigationLockTimer = MenuArmTimer = SubmenuArmTimer = 0.2f;
    MenuSpace = "game";
    MasterVolume = 1.0f;
    SfxEnabled = MusicEnabled = Rumble1Enabled = Rumble2Enabled = true;
  }
  // Takes away listeners and entities together, so an input event in the next test reaches only
  // the buttons that test has built.
  ~Menu() override {
    ClearEventRegistry();
    DestroyAllSpaces();
    SoundRegistry::DeleteAll();
  }

  // Filled by position in the tests, as in {name, action, space, selected, prev, next, withSprite,
  // ui}. Moving a field would change what those calls mean, in places without a compile error.
  struct ButtonSetup {
    std::string name;
    std::string action;
    std::string space = "game";
    bool selected = false;
    std::string prev, next;
    bool withSprite = false;
    bool ui = false;
  };
  // A button of 100 x 40, initialised and added to `space` (the button's own screen by default).
  static ButtonLogic* AddButton(const ButtonSetup& setup, const std::string& space = "") {
    // The button's fields have to be set before InitializeComponents, and the entity joins a space
    // last, so it is complete by the time that space updates it.
    auto* entity = new Entity();
    entity->SetName(setup.name);
    entity->AddComponent<Transform>()->mScale = Vec2(100, 40);
    // Setting `ui` alone is enough to get a sprite. With neither flag the button has no picture,
    // which tests that only look at selection do not need.
    if (setup.withSprite || setup.ui) entity->AddComponent<Sprite>()->mIsUI = setup.ui;
    ButtonLogic* button = entity->AddComponent<ButtonLogic>();
    button->mOnClickFunction = setup.action;
    button->mButtonSpace = setup.space;
    button->mIsSelected = setup.selected;
    button->mPrevButton = setup.prev;
    button->mNextButton = setup.next;
    entity->InitializeComponents();
    // "options" and "Howtoplay" name screens, not spaces: their buttons live in the menu's own
    // space. So with MenuSpace "game", a button of "options" goes to "game", while one of "pause"
    // or "quit" goes to the space of that name. An explicit `space` overrides both.
    const std::string where = space.empty() ? (setup.space == "options" || setup.space == "Howtoplay" ? MenuSpace : setup.space) : space;
    AddToSpace(where, entity);
    // Frame runs the whole update of a space, so drawing is switched off for each space that
    // receives a button.
    GetSpace(where)->mDrawing = false;
    return button;
  }
  // A chain of n buttons "B0" .. "Bn-1" in the main menu, the first selected.
  static std::vector<ButtonLogic*> AddChain(int n) {
    // An empty neighbour name marks an end of the chain. With n = 3, B0 has no previous and B1 as
    // next, B1 has B0 and B2, and B2 has B1 and no next.
    std::vector<ButtonLogic*> chain;
    for (int i = 0; i < n; ++i)
      chain.push_back(AddButton({"B" + std::to_string(i), "Options", "game", i == 0, i > 0 ? "B" + std::to_string(i - 1) : "",
                                 i + 1 < n ? "B" + std::to_string(i + 1) : ""}));
    return chain;
  }
  static int Selected(const std::vector<ButtonLogic*>& chain) {
    // Returns -1 when nothing is selected. Finding a second selected button fails the test from in
    // here, so each call also checks that the selection is unique.
    int selected = -1;
    for (size_t i = 0; i < chain.size(); ++i)
      if (chain[i]->mIsSelected) {
        EXPECT_EQ(selected, -1) << "one selected button";
        selected = static_cast<int>(i);
      }
    return selected;
  }
  // The updates of one frame.
  static void Frame(float seconds = 1.0f / 60.0f) {
    // Sets the step and advances the frame counter before any space updates. Unlike the engine's
    // frame end, it does not remove destroyed entities.
    DeltaTime = seconds;
    FrameCounter += 1;
    for (size_t i = 0; i < GetSpaceRegistry().Spaces().size(); ++i) GetSpaceRegistry().Spaces()[i]->Update();
  }
  static void Stick(float x, float y) {
    // Each call is a complete snapshot in which everything but this stick is at rest. Axis 0 is
    // sideways and axis 1 is vertical with positive values down, so Stick(0, 1) asks for the next
    // button. The factor 32767 keeps both -1 and 1 within a Sint16.
    Input::Snapshot frame;
    frame.controllers[0].axes[0] = static_cast<Sint16>(x * 32767.0f);
    frame.controllers[0].axes[1] = static_cast<Sint16>(y * 32767.0f);
    Input::ProcessSnapshot(frame);
  }
  static void PadButton(int button, bool held) {
    // Uses the second controller while Stick uses the first, so the tests cover menus being driven
    // from either pad. Button 12 is down on the d-pad, 0 is A and 1 is B.
    Input::Snapshot frame;
    frame.controllers[1].buttons[static_cast<size_t>(button)] = held ? 1 : 0;  // hero 2's pad
    Input::ProcessSnapshot(frame);
  }
  static void TapPad(int button) {
    // Press and release go in as two snapshots, so the next tap counts as a new press and not as a
    // button still held.
    PadButton(button, true);
    PadButton(button, false);
  }
};
}  // namespace

// ---- Navigation -------------------------------------------------------------------------------

TEST_F(Menu, HeldInputMovesTheSelectionAtMostOncePerFifthOfASecondByKeyboardPadAndStick) {
  enum class Way { Keyboard, Pad, Stick };
  // All three ways go through the same chain and the same checks, because the limit belongs to the
  // menu and not to one device.
  for (Way way : {Way::Keyboard, Way::Pad, Way::Stick}) {
    SCOPED_TRACE(way == Way::Keyboard ? "keyboard" : way == Way::Pad ? "d-pad" : "stick");
    DestroyAllSpaces();
    ClearEventRegistry();
    // The previous way leaves the lock closed or its timer partly run, which would delay the first
    // move of this one.
    NavigationLocked = false;
    NavigationLockTimer = 0.2f;
    const std::vector<ButtonLogic*> chain = AddChain(12);
    std::vector<int> movedAt;
    int last = 0;
    // 90 frames of 1/60 s are 1.5 s of input.
    for (int frame = 0; frame < 90; ++frame) {
      // Down, asked for in every frame: a fresh key press, a fresh d-pad press, or a stick held down.
      if (way == Way::Keyboard) PressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
      else if (way == Way::Pad) TapPad(12);
      else Stick(0.0f, 1.0f);
      // Read after the input but before the frame's update, because the selection moves while the
      // input is handled. A move is thus booked to the frame that asked for it.
      const int now = Selected(chain);
      if (now != last) {
        EXPECT_EQ(now, last + 1) << "one step down at a time";
        movedAt.push_back(frame);
        last = now;
      }
      Frame();
    }
    ASSERT_GE(movedAt.size(), 5u) << "held input keeps moving";
    EXPECT_EQ(movedAt[0], 0) << "the first press moves at once";
    for (size_t i = 1; i < movedAt.size(); ++i)
      EXPECT_GE(static_cast<float>(movedAt[i] - movedAt[i - 1]) / 60.0f, 0.2f - 1e-4f) << "move " << i;
    // 0.2 s is 12 frames, so at most the first move and 90 / 12 = 7 more fit in, 8 in all. The
    // chain of 12 is longer than that, so its end cannot be what stops the selection.
    EXPECT_LE(movedAt.size(), 1u + 90u / 12u);
  }
}

TEST_F(Menu, UpAndDownFollowThePreviousAndNextButtonsAndTheSelectedOneGrowsByFive) {
  const std::vector<ButtonLogic*> chain = AddChain(3);
  const Transform* first = chain[0]->mOwner->Get<Transform>();
  const Transform* second = chain[1]->mOwner->Get<Transform>();
  // AddButton made these 100 x 40, so the size here comes from the button itself: 205 x 71 in the
  // main menu, and 5 more each way when selected.
  EXPECT_EQ(first->mScale, Vec2(210, 76)) << "a main-menu button's size, selected";
  EXPECT_EQ(second->mScale, Vec2(205, 71));
  PressKey('s', SDL_SCANCODE_S);
  EXPECT_EQ(Selected(chain), 1);
  EXPECT_EQ(first->mScale, Vec2(205, 71));
  EXPECT_EQ(second->mScale, Vec2(210, 76));
  // No frame runs in this test, so the lock set by each move would never time out; it is opened by
  // hand before the next input.
  NavigationLocked = false;
  PressKey(SDLK_UP, SDL_SCANCODE_UP);
  EXPECT_EQ(Selected(chain), 0);
  NavigationLocked = false;
  PressKey('w', SDL_SCANCODE_W);
  EXPECT_EQ(Selected(chain), 0) << "nothing before the first";
  NavigationLocked = false;
  Stick(0.7f, -0.7f);  // a diagonal counts as up; its sideways part is ignored
  EXPECT_EQ(Selected(chain), 0);
  NavigationLocked = false;
  PressKey('d', SDL_SCANCODE_D);  // right is next, like down
  EXPECT_EQ(Selected(chain), 1);
}

// The navigation lock is open and the input armed from the start, so only the open screen can be
// what stops the three inputs.
TEST_F(Menu, WhileTheHowToPlayScreenIsOpenNothingNavigates) {
  const std::vector<ButtonLogic*> chain = AddChain(2);
  HowToPlayOpen = true;
  Stick(0.0f, 1.0f);
  PressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
  TapPad(12);
  EXPECT_EQ(Selected(chain), 0);
}

// ---- Volume -----------------------------------------------------------------------------------

TEST_F(Menu, TheSliderMovesTheVolumeByAHundredthAFrameWithinZeroAndOneAndPlacesItsKnob) {
  // Two sliders stand side by side, one with a screen-space sprite and one with a world sprite,
  // because the two place their knobs from different starting points. Both change the same
  // MasterVolume, so every input counts double.
  OptionsOpen = VolumeSliderMode = true;
  ButtonLogic* slider = AddButton({"Button_Slider", "Volume_Slider", "options", true, "", "", false, true});
  ButtonLogic* world = AddButton({"WorldSlider", "Volume_Slider", "options", true, "", "", true, false});
  const Transform* knob = slider->mOwner->Get<Transform>();
  MasterVolume = 0.5f;
  NavigationLocked = true;  // the selection lock does not hold the slider
  for (int frame = 0; frame < 3; ++frame) {
    Stick(-1.0f, 0.0f);
    Frame();
  }
  // Both sliders took the three steps (each hears the stick): six hundredths.
  EXPECT_NEAR(MasterVolume, 0.44f, 1e-4f);
  // The knob travels 90 units over the full range. At 0.44 it is 39.6 along: 475 + 39.6 = 514.6 on
  // the screen, 180 + 39.6 = 219.6 in the world.
  EXPECT_NEAR(knob->mPosition.x, 475.0f + 0.44f * 90.0f, 1e-3f) << "a screen-space knob";
  EXPECT_NEAR(world->mOwner->Get<Transform>()->mPosition.x, 180.0f + 0.44f * 90.0f, 1e-3f) << "a world knob";
  // Two hundredths a frame cover the missing 0.56 in 28 frames; the remaining 12 push against the
  // upper end, where the volume must not pass 1.
  for (int frame = 0; frame < 40; ++frame) {
    Stick(1.0f, 0.0f);
    Frame();
    EXPECT_LE(MasterVolume, 1.0f);
  }
  EXPECT_FLOAT_EQ(MasterVolume, 1.0f);
  EXPECT_NEAR(knob->mPosition.x, 565.0f, 1e-3f);
  // The way down takes 50 frames, so the last 10 push against 0.
  for (int frame = 0; frame < 60; ++frame) {
    Stick(-1.0f, 0.0f);
    Frame();
    EXPECT_GE(MasterVolume, 0.0f);
  }
  EXPECT_FLOAT_EQ(MasterVolume, 0.0f);
  EXPECT_NEAR(knob->mPosition.x, 475.0f, 1e-3f);
  Stick(0.0f, -1.0f);
  Stick(0.0f, 1.0f);
  EXPECT_FLOAT_EQ(MasterVolume, 0.0f) << "up and down do nothing on the slider";
  PressKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  // No frame follows the key press, so its step is taken while the key event is handled.
  EXPECT_NEAR(MasterVolume, 0.02f, 1e-4f) << "one step per key press (and per slider)";
}

TEST_F(Menu, TheVolumeButtonEntersSliderModeWhereOnlyTheSliderTakesInputAndBackReturnsToTheOptions) {
  OptionsOpen = true;
  ButtonLogic* volume = AddButton({"Button_Volume", "Volume", "options", true});
  ButtonLogic* slider = AddButton({"Button_Slider", "Volume_Slider", "options"});
  AddButton({"Button_Back", "Back", "options"});
  // Enter goes to the selected volume button, which hands over to the slider. Both are then
  // selected, so it is VolumeSliderMode and not the selection that decides who takes input.
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(VolumeSliderMode);
  EXPECT_TRUE(slider->mIsSelected);
  EXPECT_TRUE(volume->mIsSelected) << "it stays selected under the slider";
  EXPECT_FALSE(MenuInputArmed) << "the press that entered does not also act";
  EXPECT_FALSE(volume->AcceptsInput());
  // 13 frames of 1/60 s are about 0.217 s, enough for the 0.2 s countdown even with a single
  // button. The loop stops as soon as the input is armed, which comes sooner when more buttons
  // update.
  for (int frame = 0; frame < 13 && !MenuInputArmed; ++frame) Frame();
  ASSERT_TRUE(MenuInputArmed);
  EXPECT_TRUE(slider->AcceptsInput());
  EXPECT_FALSE(volume->AcceptsInput());
  EXPECT_EQ(volume->mOwner->Get<Transform>()->mScale, Vec2(100, 40)) << "the volume button never resizes";

  PressKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  EXPECT_FALSE(VolumeSliderMode);
  EXPECT_FALSE(slider->mIsSelected);
  EXPECT_TRUE(OptionsOpen) << "back from the slider returns to the options";
  // Leaving the slider may disarm the input as entering does, so the test waits again before the
  // next press.
  for (int frame = 0; frame < 13 && !MenuInputArmed; ++frame) Frame();
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(VolumeSliderMode);
  for (int frame = 0; frame < 13 && !MenuInputArmed; ++frame) Frame();
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);  // confirm on the slider leaves slider mode
  EXPECT_FALSE(VolumeSliderMode);
  EXPECT_FALSE(slider->mIsSelected);
}

// ---- Options ----------------------------------------------------------------------------------

TEST_F(Menu, EachOptionButtonTogglesItsOptionAndShowsItAndTheRumbleRowsServeTheOtherHero) {
  // Each row names a button's action and the global flag it must change. The two rumble rows are
  // crossed: Rumble1 works on Rumble2Enabled and Rumble2 on Rumble1Enabled.
  struct Case {
    const char* action;
    bool* option;
  };
  const Case cases[] = {{"SFX", &SfxEnabled},          {"Music", &MusicEnabled},
                        {"Rumble1", &Rumble2Enabled},  // hero 2's controller
                        {"Rumble2", &Rumble1Enabled},  // hero 1's controller
                        {"Fullscreen", &FullscreenFlag}};
  OptionsOpen = true;
  FullscreenFlag = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    ClearEventRegistry();
    DestroyAllSpaces();
    // Every flag is switched on before each row, so that after the press the row's own flag must
    // be the only one that is off.
    bool* untouched[] = {&SfxEnabled, &MusicEnabled, &Rumble1Enabled, &Rumble2Enabled, &FullscreenFlag};
    for (bool* flag : untouched) *flag = true;
    ButtonLogic* button = AddButton({std::string("Button_") + c.action, c.action, "options", true, "", "", true});
    // The textures only get names and load nothing; the names are enough to tell which of the four
    // pictures the button has chosen.
    button->mFilledTexture.mName = "On";
    button->mFilledSelectedTexture.mName = "OnSelected";
    button->mEmptyTexture.mName = "Off";
    button->mEmptySelectedTexture.mName = "OffSelected";
    Frame();
    EXPECT_EQ(button->mOwner->Get<Sprite>()->mTexture.mName, "OnSelected");
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_FALSE(*c.option);
    // Compares addresses, not values: the flag the row points to must be false and the other four
    // still true.
    for (bool* flag : untouched) EXPECT_EQ(*flag, flag == c.option ? false : true);
    // The toggle exchanges the button's pictures at once, while the sprite takes the new one in
    // the next update. That is why a frame comes before the sprite is checked.
    EXPECT_EQ(button->mDefaultTexture.mName, "Off");
    Frame();
    EXPECT_EQ(button->mOwner->Get<Sprite>()->mTexture.mName, "OffSelected");
    // Only one frame has passed since the last press, so toggling an option must leave the input
    // armed.
    TapPad(0);  // A confirms too, and turns it back on
    EXPECT_TRUE(*c.option);
    // The display follows the option without a toggle as well.
    *c.option = false;
    // An option can change without this button, so each update has to pick the pictures from the
    // flag again.
    Frame();
    EXPECT_EQ(button->mSelectedTexture.mName, "OffSelected");
  }
}

TEST_F(Menu, AcceptsInputFollowsTheOpenScreenTheSliderAndTheArming) {
  struct Case {
    bool armed, slider, options, howToPlay, quit;
    const char* space;
    const char* action;
    bool accepts;
  };
  // Without arming nothing is accepted. With the slider active only Volume_Slider is, with the
  // options open only buttons of "options", and with how-to-play open only those of "Howtoplay".
  // With no screen open, the buttons of those two screens are the ones refused.
  const Case cases[] = {
      {true, false, false, false, false, "game", "Level", true},
      {true, false, false, false, false, "pause", "Resume", true},
      {true, false, false, false, false, "options", "SFX", false},
      {true, false, false, false, false, "Howtoplay", "Back", false},
      {true, false, false, false, false, "quit", "Yes", true},
      {false, false, false, false, false, "game", "Level", false},
      {true, false, true, false, false, "options", "SFX", true},
      {true, false, true, false, false, "game", "Options", false},
      {true, true, true, false, false, "options", "SFX", false},
      {true, true, true, false, false, "options", "Volume_Slider", true},
      {true, false, false, true, false, "Howtoplay", "Back", true},
      {true, false, false, true, false, "pause", "Resume", false},
      {true, false, false, false, true, "quit", "No", true},
      {true, false, false, false, true, "pause", "Resume", true},  // the quit flag alone blocks nothing
      {true, false, false, false, true, "options", "SFX", false},
  };
  // All five flags are written for each row, so no row depends on the one before. The button has
  // no owner and is in no space: the answer comes from the globals and its own two strings.
  for (const Case& c : cases) {
    MenuInputArmed = c.armed;
    VolumeSliderMode = c.slider;
    OptionsOpen = c.options;
    HowToPlayOpen = c.howToPlay;
    QuitDialogOpen = c.quit;
    ButtonLogic button;
    button.mButtonSpace = c.space;
    button.mOnClickFunction = c.action;
    EXPECT_EQ(button.AcceptsInput(), c.accepts)
        << c.space << " " << c.action << " armed " << c.armed << " slider " << c.slider << " options " << c.options
        << " how to play " << c.howToPlay << " quit " << c.quit;
  }
}

TEST_F(Menu, BackOnTheMainScreenOnlyClearsTheScreenFlagsAndArmsTheInput) {
  // One button is needed because it is the buttons that hear the key; an empty menu would not
  // react at all.
  AddChain(1);
  QuitDialogOpen = true;
  MenuInputArmed = true;
  PressKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  EXPECT_FALSE(QuitDialogOpen);
  EXPECT_TRUE(MenuInputArmed);
  // Back arms the input when it is heard, so the flag staying false shows that this B was ignored.
  MenuInputArmed = false;
  TapPad(1);  // B: nothing while the input is not armed
  EXPECT_FALSE(MenuInputArmed);
}

TEST_F(Menu, TheArmingCountdownRunsOncePerUpdatingButton) {
  AddChain(4);
  MenuInputArmed = false;
  // The buttons share one timer and each takes the frame's step off it: 4 x 0.03 = 0.12 s in the
  // first frame, 0.24 s after the second, which passes 0.2 s. The real waiting time therefore
  // shrinks as the number of buttons grows.
  Frame(0.03f);
  EXPECT_FALSE(MenuInputArmed) << "four buttons, 0.12 s of countdown";
  Frame(0.03f);
  EXPECT_TRUE(MenuInputArmed) << "0.24 s";
  EXPECT_FLOAT_EQ(MenuArmTimer, 0.2f) << "set back for the next time";
}

// ---- Screens built from archetypes ------------------------------------------------------------

TEST_F(Menu, OptionsOpenWithTheVolumeSelectedAndBackHidesThemWithoutTheButtonsGrowingEachTime) {
  DataTree tree({"archetypes"});  // the committed screens; their pictures are not needed here
  ButtonLogic* options = AddButton({"MainMenuOptions", "Options", "game", true});
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(OptionsOpen);
  EXPECT_FALSE(MenuInputArmed);
  // These ten entities and the main screen's own button make up the 11 counted at the end of the
  // test.
  const char* const screen[] = {"BlueMenuBackground", "Options_Image", "Button_SFX", "Button_Music",
                                "Button_Fullscreen", "Button_Volume", "Button_Slider", "Button_Back",
                                "Button_Rumble1", "Button_Rumble2"};
  for (const char* name : screen) ASSERT_NE(FindEntity(name, "game"), nullptr) << name << " is built in the menu's space";
  // Looks the entity up by name at each call. It relies on the checks above, as a missing entity
  // would give a null pointer here.
  auto button = [](const char* name) { return FindEntity(name, "game")->Get<ButtonLogic>(); };
  EXPECT_TRUE(button("Button_Volume")->mIsSelected);
  EXPECT_FALSE(button("Button_Back")->mIsSelected);
  EXPECT_FALSE(options->AcceptsInput()) << "the main screen is blocked under the options";
  GetSpace("game")->mDrawing = false;

  // Taken while Back is not selected, as the measure for all rounds. If closing the screen left
  // the extra 5 in place, the second round would find Back 5 too large.
  const Vec2 backPlain = FindEntity("Button_Back", "game")->Get<Transform>()->mScale;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (int frame = 0; frame < 13 && !MenuInputArmed; ++frame) Frame();
    // Down to Back, past the two rumble rows.
    for (int step = 0; step < 3; ++step) {
      // Three presses in a row without frames between them, so the lock has to be opened for each.
      NavigationLocked = false;
      PressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
    }
    ASSERT_TRUE(button("Button_Back")->mIsSelected);
    EXPECT_EQ(FindEntity("Button_Back", "game")->Get<Transform>()->mScale, backPlain + Vec2(5, 5));
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_FALSE(OptionsOpen);
    // Closing keeps the entities and only sets their alpha to 0; opening again shows the same
    // ones. Hidden buttons are therefore still in the space and still updated, and AcceptsInput
    // has to keep them quiet.
    for (const char* name : screen) EXPECT_FLOAT_EQ(*SpriteAlpha(FindEntity(name, "game")), 0.0f) << name << " hidden";
    for (int frame = 0; frame < 13 && !MenuInputArmed; ++frame) Frame();
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);  // the main screen's Options again
    ASSERT_TRUE(OptionsOpen);
    for (const char* name : screen) EXPECT_FLOAT_EQ(*SpriteAlpha(FindEntity(name, "game")), 1.0f) << name << " shown";
    EXPECT_TRUE(button("Button_Volume")->mIsSelected);
    EXPECT_FALSE(button("Button_Back")->mIsSelected);
    // The how-to-play screen has a Button_Back too, with "Howtoplay" as its space, so this one
    // must go on belonging to the options.
    EXPECT_EQ(button("Button_Back")->mButtonSpace, "options");
  }
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 11u) << "nothing is built twice";
}

TEST_F(Menu, HowToPlayShowsItsPictureWithBackSelectedAndBackClosesIt) {
  DataTree tree({"archetypes"});
  // The second button gives a stray Down somewhere to go; with one button alone, the selection
  // could not move in any case.
  const std::vector<ButtonLogic*> chain = {AddButton({"MainMenuHowToPlay", "Howtoplay", "game", true, "", "Next"}),
                                           AddButton({"Next", "Options", "game", false, "MainMenuHowToPlay"})};
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_TRUE(HowToPlayOpen);
  GetSpace("game")->mDrawing = false;
  ButtonLogic* back = FindEntity("Button_Back", "game")->Get<ButtonLogic>();
  EXPECT_TRUE(back->mIsSelected);
  EXPECT_EQ(back->mButtonSpace, "Howtoplay");
  ASSERT_NE(FindEntity("HowtoplayMenuImage", "game"), nullptr);
  for (int frame = 0; frame < 13 && !MenuInputArmed; ++frame) Frame();
  // Opened so that the lock cannot be the reason why Down has no effect.
  NavigationLocked = false;
  PressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_TRUE(chain[0]->mIsSelected) << "no navigation under the how-to-play picture";
  // The main screen's button is still selected as well, but only Back accepts input now, so this
  // Enter closes the screen and does not open it again.
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_FALSE(HowToPlayOpen);
  EXPECT_FLOAT_EQ(*SpriteAlpha(FindEntity("HowtoplayMenuImage", "game")), 0.0f);
  EXPECT_FLOAT_EQ(*SpriteAlpha(FindEntity("Button_Back", "game")), 0.0f);
}

// ---- Pause menu, quit and restart -------------------------------------------------------------

TEST_F(Menu, InAPauseMenuALevelButtonBecomesResumeAndMarksThePicturesAsScreenSpace) {
  struct Case {
    const char* level;
    const char* space;
    const char* action;
  };
  // A level that is played gets the pause version. "MainMenu" and "lose" are menus themselves:
  // their buttons stay in "game" and keep the Level action.
  const Case cases[] = {{"tutorial_1", "pause", "Resume"}, {"MainMenu", "game", "Level"}, {"lose", "game", "Level"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ClearEventRegistry();
    DestroyAllSpaces();
    // Has to be set before the button's first update, which works out from the level what kind of
    // menu this is.
    CurrentLevel->mName = c.level;
    auto* logo = new Entity();
    logo->SetName("OrvaneLogo");
    logo->AddComponent<Sprite>();
    // The picture is a separate entity with no button on it, so its mIsUI can only be changed by
    // the button finding it in the space.
    AddToSpace(c.space, logo);
    ButtonLogic* button = AddButton({"Go", "Level", c.space, true, "", "", true}, c.space);
    Frame();
    // The row before leaves MenuSpace at "pause", so the second row also shows that it is set back
    // to "game".
    EXPECT_EQ(MenuSpace, c.space);
    EXPECT_EQ(button->mOnClickFunction, c.action);
    const bool pause = std::string(c.space) == "pause";
    EXPECT_EQ(button->mOwner->Get<Sprite>()->mIsUI, pause);
    EXPECT_EQ(logo->Get<Sprite>()->mIsUI, pause);
  }
}

TEST_F(Menu, APauseMenuButtonIsDeafWhileTheGameRunsAndStartResumesIt) {
  CurrentLevel->mName = "tutorial_1";
  ButtonLogic* resume = AddButton({"PauseResume", "Resume", "pause", true, "", "PauseQuit"});
  AddButton({"PauseQuit", "Quit", "pause", false, "PauseResume"});
  // The first update makes "pause" the menu's space.
  Frame();
  ASSERT_EQ(MenuSpace, "pause");
  PressKey(SDLK_DOWN, SDL_SCANCODE_DOWN);
  EXPECT_TRUE(resume->mIsSelected) << "the game runs";
  // The pause menu takes the game to be paused when the "game" space is not playing. Until then
  // its buttons ignore input, so that keys used in play do not move a hidden menu.
  GetSpace("game")->mPlaying = false;
  // Calls the handler directly, without a pad snapshot, so this covers what Resume does and not
  // how Start is read.
  resume->HandleMenuInput(MenuInput::Resume);  // what Start on a pad does in the pause menu
  EXPECT_TRUE(GetSpace("game")->mPlaying);
  GetSpace("game")->mPlaying = false;
  // The Down above was ignored, so Resume is still the selected button and takes this Enter.
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_TRUE(GetSpace("game")->mPlaying) << "Resume";
}

TEST_F(Menu, QuitAndRestartAskFirstAndTheDialogsYesDoesWhatWasAsked) {
  DataTree tree;  // the dialog's entities are built empty; these buttons stand in for them
  struct Case {
    const char* level;
    const char* action;
    const char* yes;   // what the dialog's Yes runs
    int state;         // what that Yes requests
  };
  const Case cases[] = {{"MainMenu", "Quit", "Quit", GameState::Quit},
                        {"tutorial_1", "Quit", "Quit", GameState::Quit},
                        {"tutorial_1", "Restart", "Restart", GameState::ChangeLevel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.action);
    ClearEventRegistry();
    DestroyAllSpaces();
    CurrentLevel->mName = c.level;
    RequestedGameState = GameState::Running;
    const bool pause = std::string(c.level) != "MainMenu";
    ButtonLogic* asker = AddButton({"Asker", c.action, pause ? "pause" : "game", true});
    // Lets the button settle which menu it is in before it is used.
    Frame();
    // A button of the pause menu hears nothing while the game plays. In the main menu the space is
    // left playing, so there it is the question itself that stops it.
    if (pause) GetSpace("game")->mPlaying = false;
    MenuInputArmed = true;
    QuitDialogOpen = false;
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(RequestedGameState, GameState::Running) << "a menu button only asks";
    EXPECT_TRUE(QuitDialogOpen);
    // The question is stored as the action each answer will run. Quit and Restart thus share one
    // dialog, and its Yes reads QuitYesAction when pressed.
    EXPECT_EQ(QuitYesAction, c.yes);
    EXPECT_EQ(QuitNoAction, "Resume");
    EXPECT_TRUE(GetSpace("quit")->mPlaying);
    EXPECT_FALSE(GetSpace("game")->mPlaying);
    // The asker would otherwise still be selected and could act on the Enter meant for Yes.
    asker->mIsSelected = false;
    ButtonLogic* yes = AddButton({"Yes", "Yes", "quit", true});
    // Two buttons or one, a single step of 0.25 s is more than the 0.2 s countdown.
    Frame(0.25f);  // arms the input again
    ASSERT_TRUE(MenuInputArmed);
    PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    EXPECT_EQ(RequestedGameState, c.state);
    // Yes runs the stored action without taking it over as its own; otherwise a dialog opened
    // later for another question would repeat the old answer.
    EXPECT_EQ(yes->mOnClickFunction, "Yes") << "the button keeps its own action";
  }
}
