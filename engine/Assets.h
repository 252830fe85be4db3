// Asset registries: shaders, textures, fonts and animations by name, the archetype and level name
// lists, and the textures decoded during a level preload that wait for their upload.
#pragma once
#include <atomic>
#include <string>

#include "render/Animation.h"
#include "render/Texture.h"

// Raised while a level preload runs: texture loads then decode only and queue their upload.
extern std::atomic<bool> DeferredLoadFlag;

// Get-or-load of a texture; returns a copy of the registry's record.
Texture2D LoadTexture(const std::string& name, const std::string& path, bool alpha);
// Registers the name and queues the decoded pixels for a later upload (no GL call).
void LoadTextureDeferred(const std::string& name, const std::string& path, bool alpha);
// Get-or-load of an .anim file; the texture it names is looked up in `folder`.
const Animation& LoadAnimation(const std::string& name, const std::string& path, const std::string& folder);
// Uploads the textures queued during a preload.
void FinishAssetLoading();
void LoadAllShaders(const std::string& folder);
void ListArchetypes(const std::string& folder);
void ListLevels(const std::string& folder);
// The GL program of a shader name; 0 when there is none.
unsigned int GetShader(const std::string& name);
void UnloadAllAssets();
