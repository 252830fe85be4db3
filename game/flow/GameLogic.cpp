// GameLogic. Sections: the component and its keys; the music table; the quit dialog and the editor,
// god-mode and full-screen services; Update (pure-world centre, menu spaces, camera, uniforms); the
// key and button handlers.
#include "game/flow/GameLogic.h"

#include <cmath>

#include "editor/Editor.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/CrystalLogic.h"
#include "render/Camera.h"
#include "render/Renderer.h"

bool GodModeFlag = false;

static GameLogic GameLogicPrototype;

GameLogic::GameLogic() : Component(TypeId, "GameLogic") {
  RegisterComponentFactory<GameLogic>(GetName());
  AddProperty("mCamFollow1", mCamFollow1);
  AddProperty("mCamFollow2", mCamFollow2);
  AddProperty("mMaxZoom", mMaxZoom);
  AddProperty("mMinZoom", mMinZoom);
  AddProperty("mZoomRatio", mZoomRatio);
  AddProperty("mIntroTrackName", mIntroTrackName);
  AddProperty("mMenuTrackName", mMenuTrackName);
  AddProperty("mTutorialTrackName", mTutorialTrackName);
  AddProperty("mLevel1TrackName", mLevel1TrackName);
  AddProperty("mBoss1TrackName", mBoss1TrackName);
  AddProperty("mLevel2TrackName", mLevel2TrackName);
  AddProperty("mBoss2TrackName", mBoss2TrackName);
  AddProperty("mThroneRoomEndingTrackName", mThroneRoomEndingTrackName);
  AddProperty("mLoseTrackName", mLoseTrackName);
  AddProperty("mPureStrength", mPureStrength);
  AddProperty("mPureBumpScalar", mPureBumpScalar);
  AddProperty("mVignetteStr", mVignetteStr);
}

namespace {
const char* const kThroneRoom = "throneroom_1";

// Key codes of the global keys.
constexpr int kKeyReturn = 13, kKeyEscape = 27, kKeySpace = 32, kKeyMinus = 45, kKeyZero = 48;
constexpr int kKeyBackquote = 96, kKeyGodMode = 99;
// Controller buttons.
constexpr int kButtonA = 0, kButtonStart = 6;

// The window flags of the two full-screen states.
constexpr Uint32 kWindowedFlags = 0x22;     // OpenGL, resizable
constexpr Uint32 kFullscreenFlags = 0x1003; // desktop full screen, OpenGL

GameLogic* GameLogicOfGameEntity() {
  Entity* game = FindEntity("gameEntity", "game");
  return game != nullptr ? game->Get<GameLogic>() : nullptr;
}

Entity* FindNamed(const std::string& name, const char* space) {
  return name.empty() ? nullptr : FindEntity(name, space);
}

// Whether space "Cutscene" holds entities (a cutscene is running); never creates the space.
bool CutsceneRunning() {
  const Space* cutscene = GetSpaceRegistry().Find("Cutscene");
  return cutscene != nullptr && !cutscene->mEntities.Empty();
}

// Menu spaces are looked up without creating them: a level that has no pause menu keeps having
// none, and a level saved from the editor gains no empty spaces. A missing space counts as one
// that neither plays nor holds entities.
bool IsPlaying(const char* name) {
  const Space* space = GetSpaceRegistry().Find(name);
  return space != nullptr && space->mPlaying;
}

void ShowSpace(const char* name, bool shown) {
  Space* space = shown ? GetSpace(name) : GetSpaceRegistry().Find(name);
  if (space == nullptr) return;
  space->mPlaying = shown;
  space->mDrawing = shown;
}

// Shows the space when the level has it.
void ShowExistingSpace(const char* name) {
  if (GetSpaceRegistry().Find(name) != nullptr) ShowSpace(name, true);
}

void TogglePause() {
  Space* game = GetSpace("game");
  game->mPlaying = !game->mPlaying;
}

float Distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

// ---- Music ------------------------------------------------------------------------------------

void GameLogic::Initialize() {
  if (mOwner != nullptr) {
    Subscribe(EventType::ButtonPressedEvent, &GameLogic::OnButtonPressed, mOwner);
    Subscribe(EventType::KeyEvent, [](Event*, Entity*) {}, mOwner);
    Subscribe(EventType::KeyPressedEvent, &GameLogic::OnKeyPressed, mOwner);
  }
  const std::string& level = CurrentLevel->mName;
  ChooseMusic(level);
  // The purity crystal drives the range in the throne room.
  SetUniformFloat("corruptionBlend", "pureRange", level == kThroneRoom ? 0.7f : 2.0f);
}

void GameLogic::ChooseMusic(const std::string& level) {
  const SoundName* track = &mLevel1TrackName;
  if (level == "BootLevel" || level == "loadScreen") {
    track = &mIntroTrackName;
  } else if (level == "tutorial_1") {
    track = &mTutorialTrackName;
  } else if (level == "MainMenu") {
    track = &mMenuTrackName;
    ShardCount = 0;
  } else if (level == "KnightBossRoom") {
    track = &mBoss1TrackName;
  } else if (level == "LavaBossRoom") {
    track = &mBoss2TrackName;
  } else if (level == "won" || level == "walkback_1" || level == kThroneRoom) {
    track = &mThroneRoomEndingTrackName;
  } else if (level == "lose") {
    track = &mLoseTrackName;
  } else if (level == "lava_1_fixed") {
    track = &mLevel2TrackName;
  }
  mMusicPath = track->mPath;
  mMusicInstance = nullptr;
  // The ending music was kept playing through the change into the throne room: go on with it.
  if (level == kThroneRoom) mMusicInstance = SoundRegistry::FindNamedSound(mMusicPath);
  if (mMusicInstance == nullptr) {
    mMusicInstance = SoundRegistry::CreateSound(mMusicPath, &mMusicOneShotId);
    mMusicIsOneShot = mMusicInstance->mOneShot;
  }
}

Sound* GameLogic::MusicTrack() const {
  if (mMusicInstance == nullptr) return nullptr;
  // A one-shot is deleted by the registry once it has played; a looping sound lives until the
  // level changes. Either way the pointer is only handed out while the registry still holds it.
  const Sound* kept =
      mMusicIsOneShot ? SoundRegistry::GetSound(mMusicOneShotId) : SoundRegistry::FindNamedSound(mMusicPath);
  return kept == mMusicInstance ? mMusicInstance : nullptr;
}

void GameLogic::EnsureMusicPlaying(const std::string&) {
  // The track was chosen for the level by Initialize during the load.
  GameLogic* logic = GameLogicOfGameEntity();
  Sound* track = logic != nullptr ? logic->MusicTrack() : nullptr;
  if (track != nullptr && !track->IsPlaying()) track->Play();
}

Sound* GameLogic::FindMusicTrack() {
  GameLogic* logic = GameLogicOfGameEntity();
  return logic != nullptr ? logic->MusicTrack() : nullptr;
}

const SoundName* GameLogic::FindThroneRoomEndingTrackName() {
  GameLogic* logic = GameLogicOfGameEntity();
  return logic != nullptr ? &logic->mThroneRoomEndingTrackName : nullptr;
}

// ---- Services ---------------------------------------------------------------------------------

void GameLogic::ShowQuitDialog(const std::string& yesAction) {
  QuitYesAction = yesAction;
  QuitNoAction = "Resume";
  QuitDialogOpen = true;
  GetSpace("game")->mPlaying = false;  // still drawn, under the dialog
  ShowSpace("ui", false);
  ShowSpace("pause", false);
  ShowSpace("quit", true);
  for (const char* name : {"QuitText", "QuitYesButton", "QuitNoButton"})
    if (FindEntity(name, "quit") == nullptr) SpawnFromArchetype(name, "quit");
}

void GameLogic::ToggleEditor() {
  EditorFlag = !EditorFlag;
  if (!EditorFlag || EditorCamera == nullptr) return;
  Transform* editorView = EditorCamera->Get<Transform>();
  const Entity* game = FindEntity("gameEntity", "game");
  const Transform* gameView = game != nullptr ? game->Get<Transform>() : nullptr;
  if (editorView == nullptr || gameView == nullptr) return;
  editorView->mPosition = gameView->mPosition;
  editorView->mDirty = true;
}

void GameLogic::ToggleGodMode() {
  for (const char* hero : {"player1", "player2"}) {
    Entity* entity = FindEntity(hero, "game");
    HealthLogic* health = entity != nullptr ? entity->Get<HealthLogic>() : nullptr;
    if (health != nullptr) health->mInvincible = !health->mInvincible;
  }
}

void GameLogic::ToggleFullscreen() {
  if (MainWindow != nullptr) SDL_SetWindowFullscreen(MainWindow, FullscreenFlag ? kWindowedFlags : kFullscreenFlags);
  FullscreenFlag = !FullscreenFlag;
}

// ---- Update -----------------------------------------------------------------------------------

void GameLogic::Update() {
  if (mOwner == nullptr) return;
  // The pure world opens around the camera, unless the level hides it or the purity crystal
  // carries it.
  if (CurrentLevel->mName == "lava_1_fixed") {
    SetUniformVec2("corruptionBlend", "pureCenterWorld", Vec2(-10000.0f, -10000.0f));
  } else if (FindEntity("Pure_Crystal", "game") == nullptr) {
    if (const Transform* transform = mOwner->Get<Transform>())
      SetUniformVec2("corruptionBlend", "pureCenterWorld", transform->mPosition);
  }
  UpdateMenuSpaces();
  UpdateCamera();
  SetUniformFloat("corruptionBlend", "falloff", mPureStrength);
  SetUniformFloat("corruptionBlend", "bumpScalar", mPureBumpScalar);
  SetUniformFloat("textureToScreen", "vignetteStr", mVignetteStr);
}

void GameLogic::UpdateMenuSpaces() {
  if (CutsceneRunning()) return;
  Space* game = GetSpace("game");
  if (!game->mPlaying) {
    // Paused by itself, not under the quit dialog, the options or the credits: the pause menu.
    if (IsPlaying("quit") || IsPlaying("credits") || IsPlaying("options")) return;
    ShowExistingSpace("pause");
    ShowSpace("ui", false);
    return;
  }
  if (IsPlaying("quit")) ShowSpace("quit", false);  // the quit dialog closes
  game->mDrawing = true;
  ShowSpace("pause", false);
  ShowSpace("credits", false);
  ShowSpace("options", false);
  ShowExistingSpace("ui");
}

float GameLogic::TargetZoomFor(float distance, float viewHeight) const {
  const float z = viewHeight / (distance * mZoomRatio);
  if (!std::isfinite(z)) return mMinZoom;  // the heroes on one spot, or no ratio at all
  if (mMaxZoom > z) return mMaxZoom;
  return std::fmin(mMinZoom, z);
}

void GameLogic::UpdateCamera() {
  Camera* camera = mOwner->Get<Camera>();
  if (camera == nullptr) return;
  const Entity* hero1 = FindNamed(mCamFollow1, "game");
  const Entity* hero2 = FindNamed(mCamFollow2, "game");
  const Entity* focus = nullptr;
  if (mCamFocusEntity != kNoEntity) {
    focus = FindEntityById("game", mCamFocusEntity);
    if (focus == nullptr) mCamFocusEntity = kNoEntity;  // the target is gone
  }
  if (focus == nullptr) focus = FindNamed(mCamFocusName, "game");
  if (hero1 == nullptr || hero2 == nullptr) return;
  const Transform* t1 = hero1->Get<Transform>();
  const Transform* t2 = hero2->Get<Transform>();
  if (t1 == nullptr || t2 == nullptr) return;
  const Vec2 p1 = t1->mPosition;
  const Vec2 p2 = t2->mPosition;
  const float viewHeight = camera->mScreenDims.y;

  if (focus == nullptr) {
    // Between the heroes, in the frames after either of them moved.
    if (!t1->ChangedThisFrame() && !t2->ChangedThisFrame()) return;
    const Vec2 half = (p2 - p1) * 0.5f;
    camera->mFollowTarget = p1 + half;
    camera->mTargetZoom = TargetZoomFor(Distance(half, Vec2()), viewHeight);
    return;
  }
  const Transform* tf = focus->Get<Transform>();
  if (tf == nullptr) return;
  const float w = mCamFocusWeight;
  if (w + 2.0f == 0.0f) return;  // no weighted middle exists
  const Vec2 centre = p1 * (1.0f / (w + 2.0f)) + p2 * (1.0f / (w + 2.0f)) + tf->mPosition * (w / (w + 2.0f));
  camera->mFollowTarget = centre;
  // Measured from the point half the heroes' separation beyond hero 1.
  const Vec2 beyondHero1 = p1 + (p1 - p2) * 0.5f;
  camera->mTargetZoom = TargetZoomFor(Distance(centre, beyondHero1), viewHeight);
}

// ---- Keys and buttons -------------------------------------------------------------------------

void GameLogic::OnKeyPressed(Event* event, Entity*) {
  const auto* pressed = static_cast<KeyPressedEvent*>(event);
  // Global keys are key codes; the scancodes of the same press are the menus'.
  if (pressed->mVocabulary != KeyVocabulary::KeyCode) return;
  const int key = pressed->mValue;
  if (key == kKeyZero && !EditorFlag) ToggleFullscreen();
  if (key == kKeyBackquote) ToggleEditor();
  if (EditorFlag) return;

  const std::string level = CurrentLevel->mName;
  if (level == "BootLevel") {
    if (key == kKeyReturn || key == kKeyEscape || key == kKeySpace) GoToLevel("MainMenu");
    return;
  }
  switch (key) {
    case kKeySpace:
      // A restart reloads the level at the end of the frame, without the fade.
      if (level != "MainMenu" && !CutsceneRunning()) RequestedGameState = GameState::ChangeLevel;
      break;
    case kKeyEscape:
      if (level != "MainMenu") TogglePause();
      break;
    case '1': GoToLevel("MainMenu"); break;
    case '2': GoToLevel("tutorial_1"); break;
    case '3': GoToLevel("temple_1"); break;
    case '4': GoToLevel("KnightBossRoom"); break;
    case '6': GoToLevel("lava_1_fixed"); break;
    case '7': GoToLevel("LavaBossRoom"); break;
    case '8': GoToLevel("walkback_1"); break;
    case '9': GoToLevel(kThroneRoom); break;
    case kKeyMinus: GoToLevel("lose"); break;
    case kKeyGodMode:
      ToggleGodMode();
      GodModeFlag = !GodModeFlag;
      break;
    default:
      break;
  }
}

void GameLogic::OnButtonPressed(Event* event, Entity*) {
  const auto* pressed = static_cast<ButtonPressedEvent*>(event);
  const std::string level = CurrentLevel->mName;
  if (level == "BootLevel") {
    if (pressed->mValue == kButtonA || pressed->mValue == kButtonStart) GoToLevel("MainMenu");
    return;
  }
  if (pressed->mValue == kButtonStart && level != "MainMenu") TogglePause();
}
