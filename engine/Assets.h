// Asset registries: shaders, textures, fonts and animations by name, the archetype and level name
// lists, and the textures decoded during a level preload that wait for their upload. Every asset
// is loaded on its first request and kept until UnloadAllAssets; later requests of a name return
// the registered record unchanged. A missing name is registered as an empty record.
#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "render/Animation.h"
#include "render/Font.h"
#include "render/Texture.h"

// A bool with one value per thread, read and written like a plain bool. (A thread_local reached
// from other files would do the same, but the sanitizer build misreads such accesses as null.)
class PerThreadFlag {
 public:
  PerThreadFlag& operator=(bool value);
  operator bool() const;  // NOLINT: used like the bool it holds
};

// Raised on the thread that runs a level preload, for as long as it runs: texture loads on that
// thread then decode only and queue their upload. It is one flag per thread, so that the main
// thread's own loads are still uploaded at once while the preload worker runs.
extern PerThreadFlag DeferredLoadFlag;

// Pixels decoded by LoadTextureDeferred, waiting for FinishAssetLoading to upload them.
struct PendingTexture {
  int mWidth = 0;
  int mHeight = 0;
  unsigned char* mPixels = nullptr;  // owned until the upload; released with free (null: no image)
  std::string mName;
  std::string mPath;
  int mRgba = 1;
};

extern std::map<std::string, unsigned int> ShaderRegistry;  // name -> GL program (0: unusable)
// The folder LoadAllShaders last read (empty before): the post-processing compiles its blur passes
// from the "textureToScreen" files there.
extern std::string ShaderFolder;
extern std::map<std::string, Texture2D> TextureRegistry;    // owns the GL textures
extern std::map<std::string, Font> FontRegistry;            // by file path
extern std::map<std::string, Animation> AnimationRegistry;
extern std::vector<PendingTexture> PendingTextures;         // in decode order
extern std::vector<std::string> ArchetypeNames;             // from ListArchetypes
extern std::vector<std::string> LevelNames;                 // from ListLevels
// Guards everything above between the main thread and the preload worker; the loaders take it
// themselves, code that walks a registry takes it around the walk.
std::recursive_mutex& AssetLock();

// The registered program of a name; a missing name is registered with program 0.
unsigned int GetShader(const std::string& name);
// Get-or-load: reads and compiles the files when the name is not registered yet. An empty
// geometry path means none.
unsigned int LoadShader(const std::string& name, const std::string& vertexPath, const std::string& fragmentPath,
                        const std::string& geometryPath = "");
// Reads the sources and compiles them; prints the error text of a failed compile or link and
// returns 0 then.
unsigned int ReadShaderFiles(const std::string& vertexPath, const std::string& fragmentPath,
                             const std::string& geometryPath = "");

// A copy of the registered texture; a missing name is registered as an empty record.
Texture2D GetTexture(const std::string& name);
// Get-or-load of a texture; returns a copy of the registry's record. A name that is part of its
// path and could lead out of the folder ("/", "\\", "..", or empty) is refused with one line and
// gives an empty record. Every texture is decoded to RGBA.
Texture2D LoadTexture(const std::string& name, const std::string& path, bool alpha);
// Decodes and uploads at once, without registering. A file that is missing or does not decode
// prints " Could not load texture NAME" and gives an empty record (no GL texture) with its name
// and path.
Texture2D ReadTextureFile(const std::string& name, const std::string& path, bool alpha);
// Registers the name and queues the decoded pixels for a later upload (no GL call).
void LoadTextureDeferred(const std::string& name, const std::string& path, bool alpha);

// The registry's font of a name (registered empty when missing). Pointers stay valid until
// UnloadAllAssets.
Font* GetFont(const std::string& name);
// Get-or-load: a missing name is read with Font::Load, without the asset lock held (the other
// thread's loads and draws go on meanwhile), and registered once read. A font read during a
// preload gets its page's GL texture here (on a thread that is not preloading) or from
// FinishAssetLoading.
Font* LoadFont(const std::string& name, const std::string& path);

// A copy of the registered animation; a missing name is registered as an empty record.
Animation GetAnimation(const std::string& name);
// Get-or-load of an .anim file; the texture it names is looked up in `folder`. A name that is
// part of its path is checked as for LoadTexture.
const Animation& LoadAnimation(const std::string& name, const std::string& path, const std::string& folder);
// Parses one .anim file: frames across, frames down, seconds per frame, texture file name,
// continuous flag. A file that cannot be opened prints one line and gives zeroed numbers and no
// texture.
Animation LoadAnimationFile(const std::string& name, const std::string& path, const std::string& folder);

// Folder scans. Entries are taken in name order; an entry qualifies when its name contains the
// extension anywhere, and is named by its file name up to the first ".".
void LoadAllTextures(const std::string& folder);    // ".png", through the deferred path
void LoadAllAnimations(const std::string& folder);  // ".anim"
void LoadAllShaders(const std::string& folder);     // ".vert" or ".frag": one program per name
void ListArchetypes(const std::string& folder);     // ".arc" into ArchetypeNames
void ListLevels(const std::string& folder);         // ".lvl" into LevelNames

// Uploads the queued textures, gives every registered animation and font its texture's GL record,
// and, unless DeferredLoadFlag is raised on this thread, loads every animation of "../art/".
void FinishAssetLoading();
// Rescans art, animations, shaders, archetypes and levels (after UnloadAllAssets, before
// FinishAssetLoading), and gives "font" and "UI" the UI projection.
void ReloadAssets();
// Deletes every GL program and texture and empties every registry, the queue and both lists.
void UnloadAllAssets();
