#include "engine/Level.h"

#include "editor/TileEditor.h"
#include "engine/Collision.h"
#include "engine/FrameLoop.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "render/PostProcessing.h"

Level* CurrentLevel = new Loaded_Level();
const std::string BootLevelName = "BootLevel";
float FocusLossTimer = 0.5f;

void Loaded_Level::Load() {
  LoadLevel(mName);
  InitTileEditor();
  FadeInRequest = true;
}

void Loaded_Level::Unload() {
  // Colliders and listeners go first, so that no DeathEvent raised while the entities are deleted
  // reaches anyone.
  ClearColliderList();
  ClearEventRegistry();
  DestroyAllSpaces();
}

void Loaded_Level::Update() {
  UpdatePostProcessing();
  if (WindowHasInputFocus()) {
    FocusLossTimer = 0.5f;
    return;
  }
  if (mName == "MainMenu" || mName == "BootLevel" || !GetSpace("Cutscene")->mEntities.Empty()) return;
  FocusLossTimer -= DeltaTime;
  if (FocusLossTimer <= 0.0f) GetSpace("game")->mPlaying = false;
}

// The level file reader and writer are not built yet: levels load empty.
void LoadLevel(const std::string&) {}
bool SaveLevel(const std::string&) { return false; }
void PreloadLevel(const std::string&) {}
