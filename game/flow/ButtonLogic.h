// ButtonLogic: a menu button (an entity with a Sprite and this component), and the process-wide
// menu state. Every menu screen is made of ordinary entities: the main menu and the lose screen in
// space "game", the pause menu in space "pause" of every playing level, the quit dialog in space
// "quit"; the options and how-to-play screens are built on demand from archetypes in the space of
// the current menu (`MenuSpace`). Within a screen one button is selected; only a selected button
// that accepts input reacts to confirm, back and navigation. Pictures are shown and hidden through
// their sprite's alpha and stay in their space.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Texture.h"

class Entity;
struct Event;

// ---- The menu state (every level change clears the first three flags and arms the input) -----

extern bool QuitDialogOpen;
extern bool OptionsOpen;
extern bool HowToPlayOpen;
extern bool VolumeSliderMode;  // left and right move the volume instead of the selection
extern bool MenuInputArmed;    // confirm, back and navigation are accepted
// The space of the current level's menu: "game" in "MainMenu" and "lose", "pause" elsewhere.
extern std::string MenuSpace;
// What the quit dialog's "Yes" and "No" buttons run.
extern std::string QuitYesAction;
extern std::string QuitNoAction;
// A selection move happened less than NavigationLockTimer seconds ago.
extern bool NavigationLocked;
extern float NavigationLockTimer;
// Countdowns that re-arm the input, on the main screen and on a sub-screen.
extern float MenuArmTimer;
extern float SubmenuArmTimer;

// The options, kept in memory for the run.
extern bool SfxEnabled;
extern bool MusicEnabled;
extern float MasterVolume;   // 0..1
extern bool Rumble1Enabled;  // hero 1's controller
extern bool Rumble2Enabled;  // hero 2's controller

// What a button is told by the input handlers.
namespace MenuInput {
enum : int { Confirm = 0, Up = 1, Down = 2, Left = 3, Right = 4, Back = 5, Resume = 6 };
}

class ButtonLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::ButtonLogic;
  // Seconds between two selection moves, and before the input is armed again.
  static constexpr float kLockSeconds = 0.2f;

  ButtonLogic();

  // Subscriptions; a main-screen or pause button takes its selected or plain size.
  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new ButtonLogic(*this); }

  // Selects or deselects the button: selected it is 5 larger than its plain size (the "Volume"
  // button keeps its size). Only navigation calls it; the screens that open write mIsSelected
  // directly, so the size is set from the plain size, never grown again.
  void SetSelected(bool selected);
  // Whether the button takes confirm and navigation now (the open screen and the arming decide).
  bool AcceptsInput() const;
  // A menu input (MenuInput codes) for this button.
  void HandleMenuInput(int code);
  // Moves the selection to the previous or next button (y up or down, else x left or right), or
  // moves the volume on the slider.
  void Navigate(const Vec2& direction);
  // With `step`, moves MasterVolume by 0.01 (down or up, within 0..1); then places the knob.
  void UpdateVolumeSlider(bool step, bool down);
  // The action "Level": in the main menu the buttons slide out and the named level starts behind
  // the opening cutscene "Cutscene_0"; without a name the last level left is entered again (the
  // lose screen's retry).
  void StartLevel();
  // The main menu's slide-out, every frame while the button slides: the narration starts once, the
  // logo fades, the button winds up rightward and then slides left, starting the next button as it
  // passes x -200; past -1000 the pending level starts (once) behind "Cutscene_0", or through
  // GoToLevel when the menu has none.
  void UpdateSlide();

  static void OnButtonPressed(Event* event, Entity* listener);
  static void OnKeyPressed(Event* event, Entity* listener);
  static void OnJoystick(Event* event, Entity* listener);

  // Keys, in order.
  bool mIsSelected = false;
  std::string mPrevButton;        // reached by up and left
  std::string mNextButton;        // reached by down and right
  std::string mOnClickFunction;   // the action run on confirm
  std::string mFunctionParam;     // the level of "Level"
  std::string mButtonSpace = "pause";  // "game", "pause", "quit", "options" or "Howtoplay"
  Texture2D mDefaultTexture;
  Texture2D mSelectedTexture;
  SoundName mButtonSound;  // played when the selection moves away from this button
  SoundName mSelectSound;  // played on confirm and on back
  Texture2D mFilledTexture;          // an option button whose option is on
  Texture2D mFilledSelectedTexture;
  Texture2D mEmptyTexture;           // ... and off
  Texture2D mEmptySelectedTexture;

  // The main menu's slide-out: the button slides (and ignores all menu input), it is still in its
  // first, rightward phase, and the level the slide starts.
  bool mSliding = false;
  bool mSlideWindUp = true;
  std::string mPendingLevel;
  // The slide has started the opening narration (it starts once per slide).
  bool mSlideNarrated = false;

  // The size of the button while not selected, taken when it is initialised.
  Vec2 mPlainScale;
  bool mPlainScaleKnown = false;

 private:
  void RunAction(const std::string& action);
  // An option button shows whether its option is on.
  void ShowOptionState();
  void OpenOptions();
  void OpenHowToPlay();
  void OpenCredits();
  // Asks whether to quit or restart (from a menu button) or does it (from inside the dialog).
  void ConfirmOrAsk(const std::string& action, int requestedState);
};

// Marks the entity's Sprite as drawn in screen space, when the entity exists and has one.
void MarkSpriteAsUI(const std::string& entityName, const std::string& spaceName);
