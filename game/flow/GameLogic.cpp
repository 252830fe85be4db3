#include "game/flow/GameLogic.h"

#include "editor/Editor.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Space.h"
#include "engine/Transform.h"

namespace GameLogic {
// Until the quit dialog exists, closing the window quits.
void ShowQuitDialog() { RequestedGameState = GameState::Quit; }
// There is no music yet.
void EnsureMusicPlaying(const std::string&) {}
Sound* FindMusicTrack() { return nullptr; }
const SoundName* FindThroneRoomEndingTrackName() { return nullptr; }

void ToggleEditor() {
  EditorFlag = !EditorFlag;
  if (!EditorFlag || EditorCamera == nullptr) return;
  Transform* editorView = EditorCamera->Get<Transform>();
  const Entity* game = FindEntity("gameEntity", "game");
  const Transform* gameView = game != nullptr ? game->Get<Transform>() : nullptr;
  if (editorView == nullptr || gameView == nullptr) return;
  editorView->mPosition = gameView->mPosition;
  editorView->mDirty = true;
}
}  // namespace GameLogic
