// GameLogic: the game-flow component on "gameEntity" (music per level, pause, quit dialog, the
// two-hero camera, global keys).
#pragma once
#include <string>

namespace GameLogic {
// Opens the quit dialog (the window's close button asks for it).
void ShowQuitDialog();
// Starts the level's music track again when it is not playing (after every level load).
void EnsureMusicPlaying(const std::string& levelName);
}  // namespace GameLogic
