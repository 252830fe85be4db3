// Font: a bitmap font read from a text font description ("common", "page" and "char" lines of
// key=value words) with one page image. The font registry holds fonts by their file path
// ("../fonts/Ariel.fnt"); a SpriteText keeps a pointer to its registered font.
#pragma once
#include <map>
#include <string>

#include "render/Sprite.h"
#include "render/Texture.h"

// One character of a font. Its sprite is never attached to an entity: its texture is the font's
// page, and its UV rectangle the character's cell. The offsets and the advance are in page units
// (x divided by the page width, y by the page height).
struct Glyph {
  Sprite mSprite;
  float mXOffset = 0.0f;
  float mYOffset = 0.0f;
  float mXAdvance = 0.0f;
};

struct Font {
  Texture2D mPage;
  std::string mName;  // the path it was loaded from
  std::map<char, Glyph> mGlyphs;

  // Reads the font file at `path` into this (empty) font; a file that cannot be opened leaves it
  // without page and glyphs. The page image is "../fonts/" + the file the "page" line names,
  // registered as a texture under the font file's own name ("Ariel.fnt"); on a thread that is
  // preloading a level it is only decoded and queued, and FinishAssetLoading completes it.
  void Load(const std::string& path, const std::string& name);
  // The glyph of a character, or null when the font has none (the font is left unchanged).
  const Glyph* Find(char c) const;
};

// The name a font's page image is registered under in the texture registry: the font file's name
// without its folder ("../fonts/Ariel.fnt" gives "Ariel.fnt").
std::string FontPageTextureName(const std::string& fontPath);
