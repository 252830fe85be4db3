#include "engine/GameState.h"

#include "editor/Editor.h"
#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/FrameLoop.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "game/world/Door.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/Switch.h"
#include "render/PostProcessing.h"
#include "render/Sprite.h"

int CurrentGameState = GameState::Startup;
int RequestedGameState = GameState::Running;
std::string LastLevelName = "BootLevel";
std::string PendingLevelName;

bool FadeOutActive = false;
bool FadeInRequest = false;
bool FadeInActive = false;
bool FadeDone = false;

namespace {
// The alpha of the first "Fade" entity in space "ui", or null when there is none (or it has no
// sprite, which changes levels without a fade).
float* FadeAlpha() {
  Entity* fade = FindEntity("Fade", "ui");
  return fade != nullptr ? SpriteAlpha(fade) : nullptr;
}

void LoadCurrentLevel() {
  // The state the change leads to. A component may request a state while the level loads (a
  // cutscene that moves on at once, a quit): that request stays a request for the end of the next
  // frame. Taken as the current state, a change-level request would stay "current", and every
  // later request of a change would then equal it and be ignored.
  const int entered = RequestedGameState;
  CreateReaper();
  InitEditor();
  QuitDialogOpen = false;
  OptionsOpen = false;
  HowToPlayOpen = false;
  MenuInputArmed = true;
  // A level starts unlocked: a lock left by the last level's door, cutscene or the heroes' death
  // ends here, before the new level's own entities (which may set it again) are built.
  CinematicLock = false;
  CurrentLevel->Load();
  // The level's switches and doors numbered themselves during the load; the reset serves the next.
  SwitchIdCounter = 0;
  DoorIdCounter = 0;
  Entity* game = FindEntity("gameEntity", "game");
  if (game == nullptr) {
    game = CreateFromArchetype("gameEntity");
    game->InitializeComponents();
    AddToSpace("game", game);
  }
  if (game->GetSlot(ComponentId::GameLogic) != nullptr) GameLogic::EnsureMusicPlaying(CurrentLevel->mName);
  CurrentGameState = entered;
}
}  // namespace

void ApplyStateChange() {
  if (RequestedGameState == CurrentGameState) return;
  // A preload still running is finished before anything of the level is torn down.
  FinishRunningPreloads();
  if (RequestedGameState == GameState::Quit) {
    CurrentGameState = GameState::Quit;
    CurrentLevel->Unload();
    CurrentLevel->Shutdown();
    return;
  }
  if (RequestedGameState == GameState::ChangeLevel) {
    // With Running (0) current and ChangeLevel (1) requested, the request goes back to 0 here, so
    // LoadCurrentLevel ends with both at 0 and the next call returns at once.
    RequestedGameState = CurrentGameState;
    DeleteReaper();
    ShutdownEditor();
    SoundRegistry::StopAll();
    CurrentLevel->Unload();
    SetScreenContrast(0.0f);
  } else {
    DeleteReaper();
    ShutdownEditor();
    SoundRegistry::StopAll();
    CurrentLevel->Unload();
    CurrentLevel->Shutdown();
    // The clone is taken from a level already unloaded and shut down, and before the delete that
    // ends its source.
    Level* next = CurrentLevel->Clone();
    delete CurrentLevel;
    CurrentLevel = next;
    CurrentLevel->Initialize();
  }
  LoadCurrentLevel();
}

// In A, going to B records A; going back from B to A leaves A recorded. Passing LastLevelName
// itself works too, since equal names skip the assignment that would overwrite the reference.
void GoToLevel(const std::string& levelName) {
  if (levelName != LastLevelName) LastLevelName = CurrentLevel->mName;
  RequestLevelChange(levelName);
}

void RequestLevelChange(const std::string& levelName) {
  PendingLevelName = levelName;
  float* alpha = FadeAlpha();
  if (alpha == nullptr) {
    CurrentLevel->mName = PendingLevelName;
    RequestedGameState = GameState::ChangeLevel;
    return;
  }
  EditorFlag = false;
  FadeOutActive = true;
  *alpha = 0.0f;
}

// Alpha grows by the frame time, so a fade lasts about one second. The change is requested on the
// call after alpha reaches 1: steps of 0.25 s get there in four calls and the fifth makes the
// request. Until then mName still names the old level.
void UpdateFadeOut() {
  if (!FadeOutActive) return;
  float* alpha = FadeAlpha();
  if (alpha == nullptr) return;  // waits until a "Fade" entity exists again
  if (*alpha >= 1.0f) {
    FadeOutActive = false;
    CurrentLevel->mName = PendingLevelName;
    RequestedGameState = GameState::ChangeLevel;
  } else {
    *alpha += DeltaTime;
  }
}

void StartFadeIn() {
  float* alpha = FadeAlpha();
  if (alpha == nullptr) return;
  *alpha = 1.0f;
  FadeInActive = true;
  FadeDone = false;
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
}

void UpdateFadeIn() {
  if (FadeInRequest) {
    FadeInRequest = false;
    StartFadeIn();
    return;
  }
  if (!FadeInActive) {
    // FadeDone limits the unfreezing to once per fade, so a freeze set later by other code is not
    // undone on the next call.
    if (!FadeDone) {
      Player1Frozen = false;
      Player2Frozen = false;
      FadeDone = true;
    }
    return;
  }
  float* alpha = FadeAlpha();
  if (alpha == nullptr) return;  // the fade-in stays active
  if (*alpha > 0.0f) {
    *alpha -= DeltaTime;
  } else {
    *alpha = 0.0f;
    FadeInActive = false;
  }
}
