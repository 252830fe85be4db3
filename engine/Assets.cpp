#include "engine/Assets.h"

#include <GL/glew.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/DataFiles.h"
#include "engine/FrameLoop.h"
#include "render/Renderer.h"
#include "render/Shader.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {
thread_local bool DeferredOnThisThread = false;
}  // namespace

PerThreadFlag& PerThreadFlag::operator=(bool value) {
  DeferredOnThisThread = value;
  return *this;
}
PerThreadFlag::operator bool() const { return DeferredOnThisThread; }

PerThreadFlag DeferredLoadFlag;

std::map<std::string, unsigned int> ShaderRegistry;
std::map<std::string, Texture2D> TextureRegistry;
std::map<std::string, Font> FontRegistry;
std::map<std::string, Animation> AnimationRegistry;
std::vector<PendingTexture> PendingTextures;
std::vector<std::string> ArchetypeNames;
std::vector<std::string> LevelNames;

std::recursive_mutex& AssetLock() {
  static std::recursive_mutex lock;
  return lock;
}

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;

std::string UpToFirstDot(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// The names of the entries of a folder that contain `extension`, in name order (so the result
// does not depend on the file system's listing order). False when the folder cannot be opened.
bool ListFolder(const std::string& folder, const std::string& extension, std::vector<std::string>& files) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return false;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::string file = it->path().filename().string();
    // A hidden file such as ".png" has no name to register under.
    if (file.find(extension) != std::string::npos && !UpToFirstDot(file).empty()) files.push_back(file);
  }
  std::sort(files.begin(), files.end());
  return true;
}

// Decodes an image file to 8-bit pixels in the record's image format (4 channels for GL_RGBA, 3
// otherwise); null (and 0 x 0) when the file is missing or does not decode, after one line.
unsigned char* DecodeImage(const Texture2D& record, int& width, int& height) {
  width = 0;
  height = 0;
  std::string bytes;
  unsigned char* pixels = nullptr;
  if (ReadWholeFile(record.mPath, bytes) && !bytes.empty()) {
    const int channels = record.mImageFormat == GL_RGBA ? 4 : 3;
    int inFile = 0;
    pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                   &width, &height, &inFile, channels);
  }
  if (pixels == nullptr) {
    width = 0;
    height = 0;
    std::cout << " Could not load texture " << record.mName << std::endl;
  }
  return pixels;
}

Texture2D NewTextureRecord(const std::string& name, const std::string& path, bool alpha) {
  Texture2D record;
  record.mName = name;
  record.mPath = path;
  // Both formats are GL_RGBA by default, so every texture is decoded to RGBA whatever the flag.
  if (alpha) record.mInternalFormat = record.mImageFormat = GL_RGBA;
  return record;
}

// An image without pixels stays an empty record: no GL texture of an undefined size is made.
void Upload(Texture2D& record, int width, int height, unsigned char* pixels) {
  if (pixels != nullptr && record.mId == 0) record.Generate(width, height, pixels);
  stbi_image_free(pixels);
}

// Gives a registered texture whose decoded pixels still wait in the queue its GL texture now, so
// that a load on a thread that is not preloading never hands out a texture that stays without one.
void UploadIfQueued(Texture2D& record) {
  for (auto it = PendingTextures.begin(); it != PendingTextures.end(); ++it) {
    if (it->mName != record.mName) continue;
    Upload(record, it->mWidth, it->mHeight, it->mPixels);
    PendingTextures.erase(it);
    return;
  }
}

// The callers build a texture's or an animation's path from its name ("../art/" + name + ".png"),
// so a name that is part of its path may not lead out of the folder. (A font registers its page
// under the font's own path, which is not part of the page's path.)
bool SafeForItsPath(const std::string& name, const std::string& path, const char* what) {
  return path.find(name) == std::string::npos || IsSafeDataName(name, what);
}

// Gives a font's page and its glyphs the registry's record of the page texture, so that a font
// read during a preload has its GL texture once the upload is done.
void RefreshFontPage(Font& font) {
  if (font.mPage.mName.empty()) return;
  auto record = TextureRegistry.find(font.mPage.mName);
  if (record == TextureRegistry.end()) return;
  font.mPage = record->second;
  for (auto& entry : font.mGlyphs) entry.second.mSprite.mTexture = record->second;
}

}  // namespace

// ---- Shaders ------------------------------------------------------------------------------------

unsigned int GetShader(const std::string& name) {
  Guard guard(AssetLock());
  return ShaderRegistry[name];
}

unsigned int LoadShader(const std::string& name, const std::string& vertexPath, const std::string& fragmentPath,
                        const std::string& geometryPath) {
  Guard guard(AssetLock());
  auto found = ShaderRegistry.find(name);
  if (found != ShaderRegistry.end()) return found->second;
  const unsigned int program = ReadShaderFiles(vertexPath, fragmentPath, geometryPath);
  ShaderRegistry[name] = program;
  return program;
}

unsigned int ReadShaderFiles(const std::string& vertexPath, const std::string& fragmentPath,
                             const std::string& geometryPath) {
  std::string vertex, fragment, geometry;
  bool read = ReadWholeFile(vertexPath, vertex);
  read = ReadWholeFile(fragmentPath, fragment) && read;
  if (!geometryPath.empty()) read = ReadWholeFile(geometryPath, geometry) && read;
  if (!read) std::cout << "Failed to read Shader Files" << std::endl;
  Shader shader;
  try {
    shader.Compile(vertex.c_str(), fragment.c_str(), geometryPath.empty() ? nullptr : geometry.c_str());
  } catch (const std::string& error) {
    std::cout << error << std::endl;
  }
  return shader.mId;
}

// ---- Textures -----------------------------------------------------------------------------------

Texture2D GetTexture(const std::string& name) {
  Guard guard(AssetLock());
  return TextureRegistry[name];
}

Texture2D LoadTexture(const std::string& name, const std::string& path, bool alpha) {
  if (!SafeForItsPath(name, path, "texture")) return Texture2D();
  Guard guard(AssetLock());
  auto found = TextureRegistry.find(name);
  if (found != TextureRegistry.end()) {
    if (!DeferredLoadFlag && found->second.mId == 0) UploadIfQueued(found->second);
    return found->second;
  }
  return TextureRegistry.emplace(name, ReadTextureFile(name, path, alpha)).first->second;
}

Texture2D ReadTextureFile(const std::string& name, const std::string& path, bool alpha) {
  Texture2D record = NewTextureRecord(name, path, alpha);
  int width = 0, height = 0;
  unsigned char* pixels = DecodeImage(record, width, height);
  Upload(record, width, height, pixels);
  return record;
}

void LoadTextureDeferred(const std::string& name, const std::string& path, bool alpha) {
  if (!SafeForItsPath(name, path, "texture")) return;
  {
    Guard guard(AssetLock());
    if (TextureRegistry.count(name) != 0) return;
  }
  // Decoding takes long; the other thread keeps the registries meanwhile.
  Texture2D record = NewTextureRecord(name, path, alpha);
  int width = 0, height = 0;
  unsigned char* pixels = DecodeImage(record, width, height);
  Guard guard(AssetLock());
  if (!TextureRegistry.emplace(name, record).second) {
    stbi_image_free(pixels);  // the other thread registered it first
    return;
  }
  PendingTexture pending;
  pending.mWidth = width;
  pending.mHeight = height;
  pending.mPixels = pixels;
  pending.mName = name;
  pending.mPath = path;
  pending.mRgba = alpha ? 1 : 0;
  PendingTextures.push_back(pending);
}

// ---- Fonts --------------------------------------------------------------------------------------

Font* GetFont(const std::string& name) {
  Guard guard(AssetLock());
  return &FontRegistry[name];
}

namespace {
// A registered font read by a preload whose upload has not been finished yet gets its page's GL
// texture now, on a thread that is not preloading.
void CompleteFontPage(Font& font) {
  if (DeferredLoadFlag || font.mPage.mId != 0 || font.mPage.mName.empty()) return;
  auto record = TextureRegistry.find(font.mPage.mName);
  if (record != TextureRegistry.end() && record->second.mId == 0) UploadIfQueued(record->second);
  RefreshFontPage(font);
}
}  // namespace

Font* LoadFont(const std::string& name, const std::string& path) {
  {
    Guard guard(AssetLock());
    auto found = FontRegistry.find(name);
    if (found != FontRegistry.end()) {
      CompleteFontPage(found->second);
      return &found->second;
    }
  }
  // Reading the file and decoding its page take long: the other thread keeps the registries
  // meanwhile (the page's own registration takes the lock for a moment). The font is registered
  // once it is whole, so no thread ever sees it half read.
  Font loaded;
  loaded.Load(path, name);
  Guard guard(AssetLock());
  auto inserted = FontRegistry.emplace(name, std::move(loaded));
  // When the other thread registered the name meanwhile, its entry stays: pointers to it may
  // already be in use.
  if (!inserted.second) CompleteFontPage(inserted.first->second);
  return &inserted.first->second;
}

// ---- Animations ---------------------------------------------------------------------------------

Animation GetAnimation(const std::string& name) {
  Guard guard(AssetLock());
  return AnimationRegistry[name];
}

const Animation& LoadAnimation(const std::string& name, const std::string& path, const std::string& folder) {
  static const Animation refused;
  if (!SafeForItsPath(name, path, "animation")) return refused;
  std::unique_lock<std::recursive_mutex> guard(AssetLock());
  auto found = AnimationRegistry.find(name);
  if (found != AnimationRegistry.end()) {
    // Registered by a preload whose upload has not been finished yet: complete it now.
    Texture2D& texture = found->second.mTexture;
    auto record = TextureRegistry.find(texture.mName);
    if (!DeferredLoadFlag && texture.mId == 0 && record != TextureRegistry.end()) {
      if (record->second.mId == 0) UploadIfQueued(record->second);
      texture = record->second;
    }
    return found->second;
  }
  guard.unlock();
  Animation loaded = LoadAnimationFile(name, path, folder);
  guard.lock();
  return AnimationRegistry.emplace(name, std::move(loaded)).first->second;
}

Animation LoadAnimationFile(const std::string& name, const std::string& path, const std::string& folder) {
  Animation animation;
  animation.mPath = path;
  animation.mName = name;
  std::ifstream in(path);
  if (!in.is_open()) {
    std::cout << "Could not open animation file " << path << std::endl;
    return animation;
  }
  // A token that does not read leaves it and every later one at zero.
  int across = 0, down = 0, continuous = 0;
  float secondsPerFrame = 0.0f;
  std::string textureFile;
  in >> across >> down >> secondsPerFrame >> textureFile >> continuous;
  in.close();

  animation.mXFrames = across;
  animation.mYFrames = down;
  animation.mStartFrame = 0.0f;
  animation.mEndFrame = static_cast<float>(static_cast<long long>(across) * down);
  animation.mAnimSpeed = secondsPerFrame;
  animation.mContinuous = continuous != 0;

  if (!IsSafeDataName(textureFile, "animation texture file")) return animation;
  const std::string textureName = UpToFirstDot(textureFile);
  const std::string texturePath = folder + textureFile;
  if (DeferredLoadFlag) {
    LoadTextureDeferred(textureName, texturePath, true);
    animation.mTexture = Texture2D();
    animation.mTexture.mName = textureName;  // FinishAssetLoading fills in the rest
  } else {
    animation.mTexture = LoadTexture(textureName, texturePath, true);
  }
  return animation;
}

// ---- Scans --------------------------------------------------------------------------------------

void LoadAllTextures(const std::string& folder) {
  std::vector<std::string> files;
  if (!ListFolder(folder, ".png", files)) {
    std::cout << "ERROR COULD NOT OPEN ART FOLDER FOR TEXTURES" << std::endl;
    return;
  }
  for (const std::string& file : files) LoadTextureDeferred(UpToFirstDot(file), folder + file, true);
}

void LoadAllAnimations(const std::string& folder) {
  std::vector<std::string> files;
  if (!ListFolder(folder, ".anim", files)) {
    std::cout << "ERROR COULD NOT OPEN ART FOLDER FOR ANIMS" << std::endl;
    return;
  }
  for (const std::string& file : files) LoadAnimation(UpToFirstDot(file), folder + file, folder);
}

std::string ShaderFolder;

void LoadAllShaders(const std::string& folder) {
  ShaderFolder = folder;
  std::vector<std::string> vertex, fragment;
  if (!ListFolder(folder, ".vert", vertex) || !ListFolder(folder, ".frag", fragment)) {
    std::cout << "ERROR COULD NOT OPEN SHADERS FOLDER" << std::endl;
    return;
  }
  std::vector<std::string> files = vertex;
  files.insert(files.end(), fragment.begin(), fragment.end());
  std::sort(files.begin(), files.end());
  // A program whose two files both exist is met twice; the second LoadShader finds it registered.
  for (const std::string& file : files) {
    const std::string name = UpToFirstDot(file);
    LoadShader(name, folder + name + ".vert", folder + name + ".frag");
  }
}

void ListArchetypes(const std::string& folder) {
  std::vector<std::string> files;
  if (!ListFolder(folder, ".arc", files)) {
    std::cout << "ERROR COULD NOT OPEN ARCHETYPES FOLDER" << std::endl;
    return;
  }
  for (const std::string& file : files) ArchetypeNames.push_back(UpToFirstDot(file));
}

void ListLevels(const std::string& folder) {
  std::vector<std::string> files;
  if (!ListFolder(folder, ".lvl", files)) {
    std::cout << "ERROR COULD NOT OPEN LEVELS FOLDER" << std::endl;
    return;
  }
  for (const std::string& file : files) LevelNames.push_back(UpToFirstDot(file));
}

// ---- Loading as a whole -------------------------------------------------------------------------

void FinishAssetLoading() {
  Guard guard(AssetLock());
  for (PendingTexture& pending : PendingTextures) {
    Upload(TextureRegistry[pending.mName], pending.mWidth, pending.mHeight, pending.mPixels);
    pending.mPixels = nullptr;
  }
  for (auto& entry : AnimationRegistry) {
    Texture2D& texture = entry.second.mTexture;
    if (!texture.mName.empty()) texture = TextureRegistry[texture.mName];
  }
  for (auto& entry : FontRegistry) RefreshFontPage(entry.second);
  if (!DeferredLoadFlag) LoadAllAnimations("../art/");
  PendingTextures.clear();
}

void ReloadAssets() {
  Guard guard(AssetLock());
  LoadAllTextures("../art/");
  LoadAllAnimations("../art/");
  LoadAllShaders("../shaders/");
  ListArchetypes("../archetypes/");
  ListLevels("../levels/");
  SetUniformMat4("font", "projection", UIProjection);
  SetUniformMat4("UI", "projection", UIProjection);
}

void UnloadAllAssets() {
  Guard guard(AssetLock());
  for (const auto& entry : ShaderRegistry)
    if (entry.second != 0) glDeleteProgram(entry.second);
  for (const auto& entry : TextureRegistry)
    if (entry.second.mId != 0) glDeleteTextures(1, &entry.second.mId);
  for (PendingTexture& pending : PendingTextures) stbi_image_free(pending.mPixels);
  PendingTextures.clear();
  AnimationRegistry.clear();
  TextureRegistry.clear();
  FontRegistry.clear();
  ShaderRegistry.clear();
  ArchetypeNames.clear();
  LevelNames.clear();
}
