// The menus: the pictures and buttons of the main menu and the lose screen (world sprites in
// space "game", seen by the camera at the origin), the pause menu of every playing level (in space
// "pause"; its buttons mark themselves and its pictures as screen-space on their first frame), and
// the quit dialog, options and how-to-play screens that the game builds on demand from these
// archetypes (screen-space from the start, so they look the same over every menu). Positions of
// the on-demand screens are in UI units (x 0..800, y 0..500) and match the pictures drawn by
// tools/art/MenuArt.cpp.
#include "engine/Transform.h"
#include "game/flow/ButtonLogic.h"
#include "render/Sprite.h"
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
const char* const kMoveSound = "event:/SFX/ButtonMove";
const char* const kSelectSound = "event:/SFX/ButtonSelect";

struct ButtonLayout {
  const char* name;
  const char* art;     // the texture of the plain button; art + "Selected" when selected
  const char* action;
  const char* param;
  const char* space;   // the screen the button belongs to
  const char* prev;
  const char* next;
  bool selected;
};

// A button: its sprite shows the plain or the selected picture; a screen-space one is marked UI.
ButtonLogic* MakeButton(const ButtonLayout& layout, Vec2 scale, Vec2 position, bool screenSpace) {
  Entity* entity = NewArchetype(layout.name);
  AddTransform(entity, scale, position);
  const std::string plain = layout.art, selected = std::string(layout.art) + "Selected";
  Sprite* sprite = screenSpace ? AddUISprite(entity, layout.selected ? selected : plain)
                               : AddSprite(entity, layout.selected ? selected : plain, 0.0f);
  sprite->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  ButtonLogic* button = entity->AddComponent<ButtonLogic>();
  button->mIsSelected = layout.selected;
  button->mPrevButton = layout.prev;
  button->mNextButton = layout.next;
  button->mOnClickFunction = layout.action;
  button->mFunctionParam = layout.param;
  button->mButtonSpace = layout.space;
  button->mDefaultTexture = TextureNamed(plain);
  button->mSelectedTexture = TextureNamed(selected);
  button->mButtonSound = SoundName(kMoveSound);
  button->mSelectSound = SoundName(kSelectSound);
  return button;
}

void SaveButton(ButtonLogic* button) { SaveArchetype(button->mOwner); }

// A picture: a still sprite of its own texture, in the world or on the screen. A world picture
// that covers the view lies on the floor, behind everything standing on it.
void MakePicture(const char* name, Vec2 scale, Vec2 position, bool screenSpace, bool floor = false) {
  Entity* entity = NewArchetype(name);
  AddTransform(entity, scale, position);
  Sprite* sprite = screenSpace ? AddUISprite(entity, name) : AddSprite(entity, name, 0.0f);
  sprite->mIsFloor = floor;
  sprite->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  SaveArchetype(entity);
}

// Main-menu, pause and lose buttons: 205 x 71 (210 x 76 selected); the game sizes them itself.
const Vec2 kMenuButton(205.0f, 71.0f);
const Vec2 kMenuButtonSelected(210.0f, 76.0f);

void MakeMenuButtons(const ButtonLayout* layouts, size_t count) {
  for (size_t i = 0; i < count; ++i)
    SaveButton(MakeButton(layouts[i], layouts[i].selected ? kMenuButtonSelected : kMenuButton, Vec2(0, 0), false));
}

// An option button shows its option on or off; it starts on, as every option does.
void MakeOptionButton(const char* name, const char* art, const char* action, const char* prev, const char* next,
                      float y) {
  const std::string base = std::string("Option") + art;
  ButtonLogic* button =
      MakeButton({name, (base + "On").c_str(), action, "", "options", prev, next, false}, Vec2(300, 42), Vec2(330, y), true);
  button->mFilledTexture = TextureNamed(base + "On");
  button->mFilledSelectedTexture = TextureNamed(base + "OnSelected");
  button->mEmptyTexture = TextureNamed(base + "Off");
  button->mEmptySelectedTexture = TextureNamed(base + "OffSelected");
  SaveButton(button);
}
}  // namespace

CONTENT_ARCHETYPES(Menus) {
  // ---- Main menu and lose screen: world pictures around the origin ----
  MakePicture("MainMenuBackground", Vec2(800, 500), Vec2(0, 0), false, true);
  MakePicture("LoseBackground", Vec2(800, 500), Vec2(0, 0), false, true);
  MakePicture("OrvaneLogo", Vec2(340, 106), Vec2(0, 0), false);
  const ButtonLayout mainMenu[] = {
      {"MainMenuStart", "ButtonStart", "Level", "tutorial_1", "game", "", "MainMenuOptions", true},
      {"MainMenuOptions", "ButtonOptions", "Options", "", "game", "MainMenuStart", "MainMenuHowToPlay", false},
      {"MainMenuHowToPlay", "ButtonHowToPlay", "Howtoplay", "", "game", "MainMenuOptions", "MainMenuCredits", false},
      {"MainMenuCredits", "ButtonCredits", "Credits", "", "game", "MainMenuHowToPlay", "MainMenuQuit", false},
      {"MainMenuQuit", "ButtonQuit", "Quit", "", "game", "MainMenuCredits", "", false},
      // Retry returns to the level that was left last.
      {"LoseRetry", "ButtonRetry", "Level", "", "game", "", "LoseQuit", true},
      {"LoseQuit", "ButtonQuit", "Quit", "", "game", "LoseRetry", "", false},
  };
  MakeMenuButtons(mainMenu, sizeof(mainMenu) / sizeof(mainMenu[0]));

  // ---- The pause menu: its panel, and its buttons (placed by PlacePauseMenu) ----
  MakePicture("ButtonBackground", Vec2(290, 470), Vec2(0, 0), false);
  const ButtonLayout pause[] = {
      {"PauseResume", "ButtonResume", "Resume", "", "pause", "", "PauseOptions", true},
      {"PauseOptions", "ButtonOptions", "Options", "", "pause", "PauseResume", "PauseHowToPlay", false},
      {"PauseHowToPlay", "ButtonHowToPlay", "Howtoplay", "", "pause", "PauseOptions", "PauseRestart", false},
      {"PauseRestart", "ButtonRestart", "Restart", "", "pause", "PauseHowToPlay", "PauseQuit", false},
      {"PauseQuit", "ButtonQuit", "Quit", "", "pause", "PauseRestart", "", false},
  };
  MakeMenuButtons(pause, sizeof(pause) / sizeof(pause[0]));

  // ---- The quit dialog: "No" is selected, so a stray confirm keeps the game ----
  MakePicture("QuitText", Vec2(440, 240), Vec2(400, 230), true);
  SaveButton(MakeButton({"QuitYesButton", "ButtonYes", "Yes", "", "quit", "", "QuitNoButton", false}, Vec2(140, 56),
                        Vec2(320, 290), true));
  SaveButton(MakeButton({"QuitNoButton", "ButtonNo", "No", "", "quit", "QuitYesButton", "", true}, Vec2(145, 61),
                        Vec2(480, 290), true));

  // ---- The options screen; it opens with the volume selected ----
  MakePicture("BlueMenuBackground", Vec2(800, 500), Vec2(400, 250), true);
  MakePicture("Options_Image", Vec2(520, 460), Vec2(400, 250), true);
  MakeOptionButton("Button_SFX", "Sound", "SFX", "", "Button_Music", 115);
  MakeOptionButton("Button_Music", "Music", "Music", "Button_SFX", "Button_Fullscreen", 165);
  MakeOptionButton("Button_Fullscreen", "Fullscreen", "Fullscreen", "Button_Music", "Button_Volume", 215);
  // The volume button keeps its size when selected; the knob beside it stands on the picture's track.
  SaveButton(MakeButton({"Button_Volume", "OptionVolume", "Volume", "", "options", "Button_Fullscreen", "Button_Rumble2", true},
                        Vec2(200, 42), Vec2(280, 265), true));
  SaveButton(MakeButton({"Button_Slider", "SliderKnob", "Volume_Slider", "", "options", "", "", false}, Vec2(24, 36),
                        Vec2(565, 265), true));
  // "Rumble2" toggles hero 1's controller and "Rumble1" hero 2's: the first row is player 1's.
  MakeOptionButton("Button_Rumble2", "RumbleP1", "Rumble2", "Button_Volume", "Button_Rumble1", 315);
  MakeOptionButton("Button_Rumble1", "RumbleP2", "Rumble1", "Button_Rumble2", "Button_Back", 365);
  SaveButton(MakeButton({"Button_Back", "ButtonBack", "Back", "", "options", "Button_Rumble1", "", false}, Vec2(180, 48),
                        Vec2(400, 430), true));

  // ---- The how-to-play picture (its back button is the options screen's) ----
  MakePicture("HowtoplayMenuImage", Vec2(700, 380), Vec2(400, 215), true);
}

namespace content {

void PlacePauseMenu(LevelBuilder& level) {
  level.Place("pause", "ButtonBackground", Vec2(400, 262));
  level.Place("pause", "OrvaneLogo", Vec2(400, 72), Vec2(260, 81));
  const char* const buttons[] = {"PauseResume", "PauseOptions", "PauseHowToPlay", "PauseRestart", "PauseQuit"};
  for (int i = 0; i < 5; ++i) level.Place("pause", buttons[i], Vec2(400.0f, 160.0f + 72.0f * static_cast<float>(i)));
}

}  // namespace content
