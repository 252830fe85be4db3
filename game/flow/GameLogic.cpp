#include "game/flow/GameLogic.h"

#include "engine/GameState.h"

namespace GameLogic {
// Until the quit dialog exists, closing the window quits.
void ShowQuitDialog() { RequestedGameState = GameState::Quit; }
// There is no music yet.
void EnsureMusicPlaying(const std::string&) {}
Sound* FindMusicTrack() { return nullptr; }
const SoundName* FindThroneRoomEndingTrackName() { return nullptr; }
}  // namespace GameLogic
