// GameLogic: the game-flow component on "gameEntity" (music per level, pause, quit dialog, the
// two-hero camera, global keys).
#pragma once
#include <string>

class Sound;
struct SoundName;

namespace GameLogic {
// Opens the quit dialog (the window's close button asks for it).
void ShowQuitDialog();
// Starts the level's music track again when it is not playing (after every level load).
void EnsureMusicPlaying(const std::string& levelName);
// The level music (mMusicInstance) of the GameLogic on "gameEntity" in space "game"; null without one.
Sound* FindMusicTrack();
// That GameLogic's "mThroneRoomEndingTrackName"; null without a GameLogic.
const SoundName* FindThroneRoomEndingTrackName();
// The editor key: switches the editor on or off; switching it on puts the editor camera where the
// game camera ("gameEntity" in "game") stands.
void ToggleEditor();
}  // namespace GameLogic
