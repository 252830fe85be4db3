// GameLogic: the game-flow component on "gameEntity" in space "game", beside the game Camera. It
// chooses and keeps each level's music, shows the pause screen while space "game" is stopped, opens
// and closes the quit dialog, steers the camera between the two heroes (optionally pulled toward a
// third target), feeds three post-processing uniforms every frame, and handles the global keys and
// the controllers' Start button. A stopped space still updates its "gameEntity" and delivers events
// to it, so all of this runs while the game is paused too.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/PropertyTypes.h"

class Entity;
class Sound;
struct Event;

// The debug god mode ('c'): the heroes are invincible and hero attacks hit harder.
extern bool GodModeFlag;

class GameLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::GameLogic;

  GameLogic();

  // Subscriptions, the level's music track (made, not started) and the pure world's range.
  void Initialize() override;
  // The pure-world centre, the menu spaces, the camera, the three uniforms.
  void Update() override;
  Component* Clone() override { return new GameLogic(*this); }

  // The target zoom for a distance d: the view height over d * mZoomRatio, kept within
  // [mMaxZoom, mMinZoom] (the names are the other way round); a value that is not finite gives
  // mMinZoom.
  float TargetZoomFor(float distance, float viewHeight) const;

  // The level music while it is still the one the registry keeps (null once it was deleted).
  Sound* MusicTrack() const;

  // ---- Services that need no instance (their callers are the engine and the menus) -----------

  // Opens the quit dialog: space "game" stops (still drawn), "ui" and "pause" stop and hide,
  // "quit" plays and draws, holding "QuitText", "QuitYesButton" and "QuitNoButton". Its "Yes"
  // runs `yesAction` ("Quit", or "Restart" from a restart button) and its "No" resumes; so closing
  // the window always asks about quitting, whatever dialog was open before.
  static void ShowQuitDialog(const std::string& yesAction = "Quit");
  // Starts the level music of the GameLogic on "gameEntity" when it is not playing (after every
  // level load of `levelName`); a track carried over from the previous level goes on as it was.
  static void EnsureMusicPlaying(const std::string& levelName);
  // The level music of the GameLogic on "gameEntity" in space "game"; null without one.
  static Sound* FindMusicTrack();
  // That GameLogic's "mThroneRoomEndingTrackName"; null without a GameLogic.
  static const SoundName* FindThroneRoomEndingTrackName();
  // The editor key: switches the editor on or off; switching it on puts the editor camera where
  // the game camera ("gameEntity" in "game") stands.
  static void ToggleEditor();
  // Inverts the invincibility of "player1" and "player2" (each skipped when missing).
  static void ToggleGodMode();
  // Windowed when the window is full screen, desktop full screen otherwise; FullscreenFlag follows.
  static void ToggleFullscreen();

  static void OnKeyPressed(Event* event, Entity* listener);
  static void OnButtonPressed(Event* event, Entity* listener);

  // Keys, in order.
  std::string mCamFollow1 = "player1";
  std::string mCamFollow2 = "player2";
  float mMaxZoom = 0.7f;   // the lower bound of the target zoom
  float mMinZoom = 1.3f;   // the upper bound of the target zoom
  float mZoomRatio = 2.0f;
  SoundName mIntroTrackName;
  SoundName mMenuTrackName;
  SoundName mTutorialTrackName;
  SoundName mLevel1TrackName;  // every level the music table does not name
  SoundName mBoss1TrackName;
  SoundName mLevel2TrackName;
  SoundName mBoss2TrackName;
  SoundName mThroneRoomEndingTrackName;
  SoundName mLoseTrackName;
  float mPureStrength = 3.0f;    // "falloff"
  float mPureBumpScalar = 1.0f;  // "bumpScalar"
  float mVignetteStr = 0.0f;     // "vignetteStr"

  // The third camera target, written directly by doors, boss rooms and scripted sequences (and
  // cleared by them when they end): an entity of space "game" kept by its id, which wins and is
  // cleared here once that entity is gone, else an entity name looked up every frame; its weight.
  static constexpr int kNoEntity = -1;
  std::string mCamFocusName;
  int mCamFocusEntity = kNoEntity;
  float mCamFocusWeight = 1.0f;

  // The level music; the SoundRegistry owns it. Read it through MusicTrack(), which also makes
  // sure the registry still keeps it.
  Sound* mMusicInstance = nullptr;

 private:
  void ChooseMusic(const std::string& levelName);
  void UpdateMenuSpaces();
  void UpdateCamera();
  std::string mMusicPath;  // the path mMusicInstance was made for
  bool mMusicIsOneShot = false;
  unsigned mMusicOneShotId = 0;
};
