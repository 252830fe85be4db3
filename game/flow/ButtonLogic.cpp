// ButtonLogic. Sections: the menu state; the component; the input handlers; HandleMenuInput and
// Navigate; the actions and the screens they open; Update.
#include "game/flow/ButtonLogic.h"

#include <algorithm>

#include "editor/Editor.h"
#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "engine/Window.h"
#include "game/flow/CreditsLogic.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "render/Sprite.h"

bool QuitDialogOpen = false;
bool OptionsOpen = false;
bool HowToPlayOpen = false;
bool VolumeSliderMode = false;
bool MenuInputArmed = true;
std::string MenuSpace = "game";
std::string QuitYesAction = "Quit";
std::string QuitNoAction = "Resume";
bool NavigationLocked = false;
float NavigationLockTimer = ButtonLogic::kLockSeconds;
float MenuArmTimer = ButtonLogic::kLockSeconds;
float SubmenuArmTimer = ButtonLogic::kLockSeconds;

bool SfxEnabled = true;
bool MusicEnabled = true;
float MasterVolume = 1.0f;
bool Rumble1Enabled = true;
bool Rumble2Enabled = true;

static ButtonLogic ButtonLogicPrototype;

namespace {
// The entities of the two sub-screens, in the order the options screen opens them.
const char* const kOptionsScreen[] = {"BlueMenuBackground", "Options_Image",  "Button_SFX",
                                      "Button_Music",       "Button_Fullscreen", "Button_Volume",
                                      "Button_Slider",      "Button_Back",    "Button_Rumble1",
                                      "Button_Rumble2"};
const char* const kHowToPlayScreen[] = {"BlueMenuBackground", "HowtoplayMenuImage", "Button_Back"};
// The pictures a pause menu draws in screen space.
const char* const kPauseMenuPictures[] = {"ButtonBackground", "OrvaneLogo", "BlueMenuBackground", "Options_Image",
                                          "HowtoplayMenuImage"};

// The size of a main-screen or pause button, and how much it grows when selected.
const Vec2 kButtonSize(205.0f, 71.0f);
const Vec2 kSelectedButtonSize(210.0f, 76.0f);
constexpr float kSelectionGrowth = 5.0f;

// The volume knob: x = MasterVolume * 90 + the base of its screen.
constexpr float kSliderTravel = 90.0f;
constexpr float kSliderBaseUI = 475.0f;
constexpr float kSliderBaseWorld = 180.0f;
constexpr float kVolumeStep = 0.01f;

// Controller buttons and keyboard scancodes of the menus.
constexpr int kButtonA = 0, kButtonB = 1, kButtonStart = 6, kPadUp = 11, kPadRight = 14;
constexpr int kScanA = 4, kScanD = 7, kScanS = 22, kScanW = 26, kScanReturn = 40, kScanBackspace = 42;
constexpr int kScanRight = 79, kScanLeft = 80, kScanDown = 81, kScanUp = 82;

// The frame whose first updating button ran the navigation lock's countdown.
int LockCountdownFrame = -1;

void PlayOnce(const SoundName& sound) {
  if (Sound* s = SoundRegistry::CreateSound(sound.mPath)) s->Play();
}

void SetAlpha(Entity* entity, float alpha) {
  if (float* a = entity != nullptr ? SpriteAlpha(entity) : nullptr) *a = alpha;
}

void HideAll(const char* const* names, size_t count) {
  for (size_t i = 0; i < count; ++i) SetAlpha(FindEntity(names[i], MenuSpace), 0.0f);
}
template <size_t N>
void HideAll(const char* const (&names)[N]) {
  HideAll(names, N);
}

// Hides the open sub-screen's entities.
void HideOpenScreen() {
  if (OptionsOpen) HideAll(kOptionsScreen);
  if (HowToPlayOpen) HideAll(kHowToPlayScreen);
}

ButtonLogic* ButtonOf(Entity* entity) { return entity != nullptr ? entity->Get<ButtonLogic>() : nullptr; }

// The entity of that name in the menu's space, built from its archetype there when missing.
Entity* FindOrSpawnInMenu(const char* name, bool* spawned) {
  Entity* entity = FindEntity(name, MenuSpace);
  *spawned = entity == nullptr;
  if (*spawned) entity = SpawnFromArchetype(name, MenuSpace);
  return entity;
}

void LeaveSliderMode() {
  if (ButtonLogic* slider = ButtonOf(FindEntity("Button_Slider", MenuSpace))) slider->mIsSelected = false;
  VolumeSliderMode = false;
}
}  // namespace

namespace {
// A sprite drawn in screen space from now on. Its depth is the UI's at once: the sprite computed
// its world depth earlier in this frame, and the frame's sort would otherwise draw it under the
// screen-space pictures already there.
void DrawInScreenSpace(Sprite& sprite) {
  sprite.mIsUI = true;
  sprite.mZLayer = Sprite::kUIDepth;
}
}  // namespace

void MarkSpriteAsUI(const std::string& entityName, const std::string& spaceName) {
  Entity* entity = FindEntity(entityName, spaceName);
  if (Sprite* sprite = entity != nullptr ? entity->Get<Sprite>() : nullptr) DrawInScreenSpace(*sprite);
}

// ---- The component ----------------------------------------------------------------------------

ButtonLogic::ButtonLogic() : Component(TypeId, "ButtonLogic") {
  RegisterComponentFactory<ButtonLogic>(GetName());
  AddProperty("mIsSelected", mIsSelected);
  AddProperty("mPrevButton", mPrevButton);
  AddProperty("mNextButton", mNextButton);
  AddProperty("mOnClickFunction", mOnClickFunction);
  AddProperty("mFunctionParam", mFunctionParam);
  AddProperty("mButtonSpace", mButtonSpace);
  AddProperty("mDefaultTexture", mDefaultTexture);
  AddProperty("mSelectedTexture", mSelectedTexture);
  AddProperty("mButtonSound", mButtonSound);
  AddProperty("mSelectSound", mSelectSound);
  AddProperty("mFilledTexture", mFilledTexture);
  AddProperty("mFilledSelectedTexture", mFilledSelectedTexture);
  AddProperty("mEmptyTexture", mEmptyTexture);
  AddProperty("mEmptySelectedTexture", mEmptySelectedTexture);
}

void ButtonLogic::Initialize() {
  if (mOwner == nullptr) return;
  Subscribe(EventType::ButtonPressedEvent, &ButtonLogic::OnButtonPressed, mOwner);
  Subscribe(EventType::KeyPressedEvent, &ButtonLogic::OnKeyPressed, mOwner);
  Subscribe(EventType::LeftJoystickEvent, &ButtonLogic::OnJoystick, mOwner);
  Subscribe(EventType::RightJoystickEvent, [](Event*, Entity*) {}, mOwner);
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  if (mButtonSpace == "game" || mButtonSpace == "pause") {
    transform->mScale = mIsSelected ? kSelectedButtonSize : kButtonSize;
    transform->mDirty = true;
  }
  const float growth = mIsSelected ? kSelectionGrowth : 0.0f;
  mPlainScale = transform->mScale - Vec2(growth, growth);
  mPlainScaleKnown = true;
}

void ButtonLogic::SetSelected(bool selected) {
  mIsSelected = selected;
  if (mOnClickFunction == "Volume") return;
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr) return;
  if (!mPlainScaleKnown) {
    // Never initialised: the button had the other state until now.
    mPlainScale = selected ? transform->mScale : transform->mScale - Vec2(kSelectionGrowth, kSelectionGrowth);
    mPlainScaleKnown = true;
  }
  const float growth = selected ? kSelectionGrowth : 0.0f;
  transform->mScale = mPlainScale + Vec2(growth, growth);
  transform->mDirty = true;
}

bool ButtonLogic::AcceptsInput() const {
  if (!MenuInputArmed) return false;
  if (VolumeSliderMode && mOnClickFunction != "Volume_Slider") return false;
  if (OptionsOpen && mButtonSpace == "options") return true;
  if (QuitDialogOpen && mButtonSpace == "quit") return true;
  if (HowToPlayOpen && mButtonSpace == "Howtoplay") return true;
  // The quit dialog alone does not block the other screens.
  if (VolumeSliderMode || OptionsOpen || HowToPlayOpen) return false;
  return mButtonSpace != "options" && mButtonSpace != "Howtoplay";
}

// ---- Input ------------------------------------------------------------------------------------

void ButtonLogic::OnButtonPressed(Event* event, Entity* listener) {
  ButtonLogic* button = ButtonOf(listener);
  if (button == nullptr) return;
  const int pressed = static_cast<ButtonPressedEvent*>(event)->mValue;
  if (pressed == kButtonStart) {
    if (MenuSpace == "pause") button->HandleMenuInput(MenuInput::Resume);
  } else if (pressed == kButtonA) {
    button->HandleMenuInput(MenuInput::Confirm);
  } else if (pressed == kButtonB) {
    button->HandleMenuInput(MenuInput::Back);
  } else if (pressed >= kPadUp && pressed <= kPadRight && button->AcceptsInput()) {
    button->HandleMenuInput(MenuInput::Up + (pressed - kPadUp));
  }
}

void ButtonLogic::OnKeyPressed(Event* event, Entity* listener) {
  ButtonLogic* button = ButtonOf(listener);
  const auto* pressed = static_cast<KeyPressedEvent*>(event);
  // The menus read the keyboard by position; the key codes of the same press are the global keys'.
  if (button == nullptr || EditorFlag || pressed->mVocabulary != KeyVocabulary::Scancode) return;
  switch (pressed->mValue) {
    case kScanReturn: button->HandleMenuInput(MenuInput::Confirm); break;
    case kScanBackspace: button->HandleMenuInput(MenuInput::Back); break;
    case kScanW: case kScanUp: button->HandleMenuInput(MenuInput::Up); break;
    case kScanS: case kScanDown: button->HandleMenuInput(MenuInput::Down); break;
    case kScanA: case kScanLeft: button->HandleMenuInput(MenuInput::Left); break;
    case kScanD: case kScanRight: button->HandleMenuInput(MenuInput::Right); break;
    default: break;
  }
}

void ButtonLogic::OnJoystick(Event* event, Entity* listener) {
  ButtonLogic* button = ButtonOf(listener);
  const auto* stick = static_cast<LeftJoystickEvent*>(event);
  if (button != nullptr) button->Navigate(Vec2(stick->mX, stick->mY));
}

// ---- Menu input and navigation ----------------------------------------------------------------

void ButtonLogic::HandleMenuInput(int code) {
  if (mSliding || !mIsSelected) return;
  // A pause-menu button is deaf while the game runs.
  Space* game = GetSpace("game");
  if (game->mPlaying && MenuSpace == "pause") return;
  if (code == MenuInput::Resume && MenuSpace == "pause") {
    game->mPlaying = !game->mPlaying;
    return;
  }
  if (code == MenuInput::Confirm) {
    if (!AcceptsInput()) return;
    std::string action = mOnClickFunction;
    if (action == "Yes") action = QuitYesAction;
    else if (action == "No") action = QuitNoAction;
    PlayOnce(mSelectSound);
    RunAction(action);
    return;
  }
  if (code == MenuInput::Back) {
    if (!MenuInputArmed) return;
    if (VolumeSliderMode || HowToPlayOpen || OptionsOpen) {
      PlayOnce(mSelectSound);
      if (VolumeSliderMode) {
        // Back from the slider returns to the options screen.
        LeaveSliderMode();
        OptionsOpen = true;
        MenuInputArmed = false;
        return;
      }
      HideOpenScreen();
    }
    HowToPlayOpen = OptionsOpen = QuitDialogOpen = false;
    MenuInputArmed = true;
    return;
  }
  const Vec2 directions[] = {{0.0f, -1.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {1.0f, 0.0f}};
  if (code >= MenuInput::Up && code <= MenuInput::Right && AcceptsInput()) Navigate(directions[code - MenuInput::Up]);
}

void ButtonLogic::Navigate(const Vec2& direction) {
  if (mSliding || !mIsSelected || HowToPlayOpen) return;
  if (GetSpace("game")->mPlaying && MenuSpace == "pause") return;
  const Space* menu = GetSpaceRegistry().Find(MenuSpace);  // a missing one is not playing
  const std::string target = menu != nullptr && menu->mPlaying ? MenuSpace : mButtonSpace;
  const bool slider = mOnClickFunction == "Volume_Slider";

  const std::string* picked = nullptr;
  if (direction.y != 0.0f && !slider) {
    // Up and down; the sideways part of a diagonal is ignored.
    if (AcceptsInput()) picked = direction.y < 0.0f ? &mPrevButton : &mNextButton;
  } else if (slider) {
    // Sideways on the slider moves the volume, every time (the selection lock does not apply).
    if (direction.x < 0.0f) UpdateVolumeSlider(true, true);
    else if (direction.x > 0.0f) UpdateVolumeSlider(true, false);
    return;
  } else if (direction.x != 0.0f && AcceptsInput()) {
    picked = direction.x < 0.0f ? &mPrevButton : &mNextButton;
  }
  if (picked == nullptr || picked->empty()) return;
  ButtonLogic* next = ButtonOf(FindEntity(*picked, target));
  if (next == nullptr || NavigationLocked) return;
  SetSelected(false);
  next->SetSelected(true);
  NavigationLocked = true;
  PlayOnce(mButtonSound);
}

void ButtonLogic::UpdateVolumeSlider(bool step, bool down) {
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr) return;
  if (step) MasterVolume = std::min(1.0f, std::max(0.0f, MasterVolume + (down ? -kVolumeStep : kVolumeStep)));
  const Sprite* sprite = mOwner->Get<Sprite>();
  const float base = sprite != nullptr && sprite->mIsUI ? kSliderBaseUI : kSliderBaseWorld;
  transform->mPosition.x = MasterVolume * kSliderTravel + base;
  transform->mDirty = true;
}

// ---- Actions ----------------------------------------------------------------------------------

void ButtonLogic::RunAction(const std::string& action) {
  if (action == "Quit") {
    ConfirmOrAsk("Quit", GameState::Quit);
  } else if (action == "Restart") {
    ConfirmOrAsk("Restart", GameState::ChangeLevel);
  } else if (action == "Resume") {
    GetSpace("game")->mPlaying = true;  // GameLogic then hides "pause" and "quit"
  } else if (action == "Level") {
    StartLevel();
  } else if (action == "Howtoplay") {
    OpenHowToPlay();
  } else if (action == "Options") {
    OpenOptions();
    MenuInputArmed = false;
  } else if (action == "Credits") {
    OpenCredits();
  } else if (action == "SFX") {
    SfxEnabled = !SfxEnabled;
    ShowOptionState();
  } else if (action == "Music") {
    MusicEnabled = !MusicEnabled;
    ShowOptionState();
  } else if (action == "Rumble1") {
    // "Rumble1" serves hero 2's controller, "Rumble2" hero 1's.
    Rumble2Enabled = !Rumble2Enabled;
    if (Rumble2Enabled) Input::Rumble(2, 1.0f, 500.0f);
    ShowOptionState();
  } else if (action == "Rumble2") {
    Rumble1Enabled = !Rumble1Enabled;
    if (Rumble1Enabled) Input::Rumble(1, 1.0f, 500.0f);
    ShowOptionState();
  } else if (action == "Fullscreen") {
    GameLogic::ToggleFullscreen();
    ShowOptionState();
  } else if (action == "Volume") {
    if (ButtonLogic* slider = ButtonOf(FindEntity("Button_Slider", MenuSpace))) {
      VolumeSliderMode = true;
      slider->mIsSelected = true;
    }
    MenuInputArmed = false;
  } else if (action == "Volume_Slider") {
    LeaveSliderMode();
  } else if (action == "Back") {
    HideOpenScreen();
    HowToPlayOpen = OptionsOpen = QuitDialogOpen = MenuInputArmed = false;
  }
}

void ButtonLogic::ConfirmOrAsk(const std::string& action, int requestedState) {
  NavigationLocked = false;
  NavigationLockTimer = kLockSeconds;
  QuitDialogOpen = true;
  if (mButtonSpace == "quit")
    RequestedGameState = requestedState;  // "Yes" inside the dialog
  else
    GameLogic::ShowQuitDialog(action);
  MenuInputArmed = false;
}

void ButtonLogic::ShowOptionState() {
  bool on = false;
  if (mOnClickFunction == "SFX") on = SfxEnabled;
  else if (mOnClickFunction == "Music") on = MusicEnabled;
  else if (mOnClickFunction == "Rumble1") on = Rumble2Enabled;
  else if (mOnClickFunction == "Rumble2") on = Rumble1Enabled;
  else if (mOnClickFunction == "Fullscreen") on = FullscreenFlag;
  else return;
  if (mOwner == nullptr || mOwner->Get<Sprite>() == nullptr) return;
  mDefaultTexture = on ? mFilledTexture : mEmptyTexture;
  mSelectedTexture = on ? mFilledSelectedTexture : mEmptySelectedTexture;
}

void ButtonLogic::OpenOptions() {
  NavigationLocked = false;
  NavigationLockTimer = kLockSeconds;
  OptionsOpen = true;
  for (const char* name : kOptionsScreen) {
    bool spawned = false;
    Entity* entity = FindOrSpawnInMenu(name, &spawned);
    if (spawned) continue;  // a new one keeps its archetype's look and selection
    SetAlpha(entity, 1.0f);
    if (ButtonLogic* button = ButtonOf(entity)) button->mIsSelected = std::string(name) == "Button_Volume";
  }
  if (ButtonLogic* back = ButtonOf(FindEntity("Button_Back", MenuSpace))) {
    back->mIsSelected = false;
    back->mButtonSpace = "options";
  }
}

void ButtonLogic::OpenHowToPlay() {
  HowToPlayOpen = true;
  for (const char* name : {"BlueMenuBackground", "HowtoplayMenuImage"}) {
    bool spawned = false;
    SetAlpha(FindOrSpawnInMenu(name, &spawned), 1.0f);
  }
  MenuInputArmed = false;
  bool spawned = false;
  Entity* back = FindOrSpawnInMenu("Button_Back", &spawned);
  if (!spawned) SetAlpha(back, 1.0f);
  if (ButtonLogic* button = ButtonOf(back)) {
    button->mIsSelected = true;
    button->mButtonSpace = "Howtoplay";
  }
}

// The credits return to the menu they came from: the pause menu when it is up, else this button's.
void ButtonLogic::OpenCredits() {
  const Space* pause = GetSpaceRegistry().Find("pause");
  OpenCreditsScreen(pause != nullptr && pause->mPlaying ? "pause" : mButtonSpace, false);
  for (const char* name : {"game", "pause"}) {
    Space* space = GetSpace(name);
    space->mPlaying = false;
    space->mDrawing = false;
  }
}

// ---- The main menu's start: the buttons slide out behind the opening cutscene ------------------

namespace {
// The slide: first rightward until past kWindUpEnd, then leftward; the next button starts as this
// one passes kChainAt, and the level starts once the button is past kStartAt.
constexpr float kWindUpSpeed = 300.0f;
constexpr float kSlideSpeed = 400.0f;
constexpr float kWindUpEnd = -100.0f;
constexpr float kChainAt = -200.0f;
constexpr float kStartAt = -1000.0f;
constexpr float kLogoFadeRate = 0.25f;  // alpha per second

Cutscene* OpeningCutscene() {
  Entity* entity = FindEntity("Cutscene_0", "game");
  return entity != nullptr ? entity->Get<Cutscene>() : nullptr;
}
}  // namespace

void ButtonLogic::StartLevel() {
  if (CurrentLevel->mName == "MainMenu") mSliding = true;
  if (mFunctionParam.empty()) {
    GoToLevel(LastLevelName);  // retry the level that was left last
    return;
  }
  // Only the main menu's slide-out uses it; elsewhere a named level does nothing.
  mPendingLevel = mFunctionParam;
}

void ButtonLogic::UpdateSlide() {
  if (!mSliding || mOwner == nullptr) return;
  // The opening narration starts with the slide, once.
  Cutscene* opening = OpeningCutscene();
  if (opening != nullptr && !mSlideNarrated) {
    mSlideNarrated = true;
    opening->StartNarration();
  }
  if (Entity* logo = FindEntity("OrvaneLogo", "game"))
    if (float* alpha = SpriteAlpha(logo)) *alpha = std::max(0.0f, *alpha - kLogoFadeRate * DeltaTime);

  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  float& x = transform->mPosition.x;
  if (mSlideWindUp) {
    x += kWindUpSpeed * DeltaTime;
    if (x > kWindUpEnd) mSlideWindUp = false;
  } else {
    x -= kSlideSpeed * DeltaTime;
  }
  transform->mDirty = true;

  if (x < kChainAt)
    if (ButtonLogic* next = ButtonOf(FindEntity(mNextButton, MenuSpace))) next->mSliding = true;

  if (x < kStartAt && !mPendingLevel.empty()) {
    const std::string level = mPendingLevel;
    mPendingLevel.clear();  // the start is made once
    if (Entity* entity = FindEntity("Cutscene_0", "game")) {
      if (AssetLoader* loader = entity->Get<AssetLoader>()) {
        loader->SetLevelName(level);
        if (!loader->IsStarted() && !loader->IsDone()) loader->StartLoading();
      }
      if (Cutscene* cutscene = entity->Get<Cutscene>()) {
        cutscene->mLevelChangeName = level;
        cutscene->mStarted = true;  // shown at once; its end enters the level
      }
    } else {
      GoToLevel(level);
    }
  }
}

// ---- Update -----------------------------------------------------------------------------------

void ButtonLogic::Update() {
  if (mOwner == nullptr) return;
  Sprite* sprite = mOwner->Get<Sprite>();
  const std::string& level = CurrentLevel != nullptr ? CurrentLevel->mName : std::string();
  if (CurrentLevel != nullptr && level != "MainMenu" && level != "lose") {
    MenuSpace = "pause";
    if (sprite != nullptr && !sprite->mIsUI) {
      // A pause menu lies over the game in screen space.
      DrawInScreenSpace(*sprite);
      for (const char* picture : kPauseMenuPictures) MarkSpriteAsUI(picture, MenuSpace);
    }
    if (mOnClickFunction == "Level") mOnClickFunction = "Resume";
  } else {
    MenuSpace = "game";
  }

  if (mOnClickFunction == "Volume_Slider") UpdateVolumeSlider(false, false);
  else ShowOptionState();
  UpdateSlide();

  if (FrameCounter != LockCountdownFrame) {
    LockCountdownFrame = FrameCounter;
    if (NavigationLocked) {
      NavigationLockTimer -= DeltaTime;
      if (NavigationLockTimer <= 0.0f) {
        NavigationLocked = false;
        NavigationLockTimer = kLockSeconds;
      }
    }
  }

  if (sprite != nullptr) sprite->mTexture = mIsSelected ? mSelectedTexture : mDefaultTexture;

  // Every updating button counts the arming down, so several buttons arm faster.
  if (!MenuInputArmed) {
    float& timer = (OptionsOpen || HowToPlayOpen || QuitDialogOpen) ? SubmenuArmTimer : MenuArmTimer;
    timer -= DeltaTime;
    if (timer <= 0.0f) {
      timer = kLockSeconds;
      MenuInputArmed = true;
    }
  }
}
