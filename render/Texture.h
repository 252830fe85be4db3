// Texture2D: a value record of one GL texture. Copies share the GL texture (copying, assigning and
// destroying a record touch only its strings); only the texture registry deletes it.
#pragma once
#include <string>

struct Texture2D {
  // The GL enums, spelled out so that this header needs no GL header (Texture.cpp checks them).
  static constexpr unsigned int kRgba = 0x1908;            // GL_RGBA
  static constexpr unsigned int kMirroredRepeat = 0x8370;  // GL_MIRRORED_REPEAT
  static constexpr unsigned int kLinear = 0x2601;          // GL_LINEAR

  unsigned int mId = 0;  // 0 until Generate; binding 0 unbinds any texture
  int mWidth = 0;
  int mHeight = 0;
  unsigned int mInternalFormat = kRgba;
  // Format of the client pixels; the loader decodes 4 channels when it is GL_RGBA, 3 otherwise.
  unsigned int mImageFormat = kRgba;
  unsigned int mWrapS = kMirroredRepeat;
  unsigned int mWrapT = kMirroredRepeat;
  unsigned int mFilterMin = kLinear;
  unsigned int mFilterMax = kLinear;
  std::string mName;  // the registry name: the file name without extension ("Noise")
  std::string mPath;  // the file it was read from ("../art/Noise.png")

  // Creates the GL texture from width x height pixels in mImageFormat (no mipmaps) with this
  // record's wrap and filter settings, and leaves texture 0 bound. Main thread only.
  void Generate(int width, int height, const unsigned char* pixels);
  std::string GetName() const { return mName; }
};
