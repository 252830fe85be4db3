#include "engine/Assets.h"

std::atomic<bool> DeferredLoadFlag{false};

// The registries are not built yet: nothing is loaded and every lookup comes back empty.
Texture2D LoadTexture(const std::string&, const std::string&, bool) { return Texture2D(); }
void LoadTextureDeferred(const std::string&, const std::string&, bool) {}
const Animation& LoadAnimation(const std::string&, const std::string&, const std::string&) {
  static const Animation empty;
  return empty;
}
void FinishAssetLoading() {}
void LoadAllShaders(const std::string&) {}
void ListArchetypes(const std::string&) {}
void ListLevels(const std::string&) {}
unsigned int GetShader(const std::string&) { return 0; }
void UnloadAllAssets() {}
