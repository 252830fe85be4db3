// Font: a bitmap font read from a text font description with one page image. The font registry
// holds fonts by their file path ("../fonts/Ariel.fnt").
#pragma once
#include <string>

#include "render/Texture.h"

struct Font {
  Texture2D mPage;
  std::string mName;  // the path it was loaded from

  // Reads the font file at `path`; the page image is registered under `name`.
  void Load(const std::string& path, const std::string& name);
};
