// Animation: a sprite sheet read from an .anim file (a plain value, copied freely).
#pragma once
#include <string>

#include "render/Texture.h"

struct Animation {
  int mXFrames = 0;          // frames across
  int mYFrames = 0;          // frames down
  float mStartFrame = 0.0f;  // always 0
  float mEndFrame = 0.0f;    // exclusive: frames across x frames down
  Texture2D mTexture;        // identified by its name, the texture registry's key
  std::string mPath;         // the .anim file it was read from
  std::string mName;
  float mAnimSpeed = 0.0f;   // seconds per frame
  bool mContinuous = false;
};
