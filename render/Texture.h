// Texture2D: a value record of one GL texture. Copies share the GL texture; only the texture
// registry deletes it.
#pragma once
#include <string>

struct Texture2D {
  unsigned int mId = 0;
  int mWidth = 0;
  int mHeight = 0;
  unsigned int mInternalFormat = 0;
  unsigned int mImageFormat = 0;
  unsigned int mWrapS = 0;
  unsigned int mWrapT = 0;
  unsigned int mFilterMin = 0;
  unsigned int mFilterMax = 0;
  std::string mName;
  std::string mPath;
};
