#include "render/Font.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/DataFiles.h"

namespace {
// The whole number after the first "=" of a "key=value" word, whatever the key; 0 for a word
// without "=" or without digits. Values beyond int's range are clamped to it.
int NumberAfterEquals(const std::string& word) {
  const size_t equals = word.find('=');
  if (equals == std::string::npos) return 0;
  errno = 0;
  const long value = std::strtol(word.c_str() + equals + 1, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The quoted value of a word such as file="Ariel_0.png": the text between its first and second
// "=", without its first and last character.
std::string QuotedValue(const std::string& word) {
  const size_t first = word.find('=');
  if (first == std::string::npos) return std::string();
  const size_t second = word.find('=', first + 1);
  const std::string value = word.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
}

// The words of `line` from the first occurrence of `key` on, or an empty stream without it.
std::istringstream WordsFrom(const std::string& line, const char* key) {
  const size_t at = line.find(key);
  return std::istringstream(at == std::string::npos ? std::string() : line.substr(at));
}
}  // namespace

std::string FontPageTextureName(const std::string& fontPath) {
  const size_t slash = fontPath.find_last_of("/\\");
  return slash == std::string::npos ? fontPath : fontPath.substr(slash + 1);
}

void Font::Load(const std::string& path, const std::string& name) {
  mName = path;
  std::ifstream in(path);
  if (!in.is_open()) return;

  int pageWidth = 0, pageHeight = 0;
  int unplaced = 0;  // "char" lines read before the page size was known
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "common") {
      std::istringstream size = WordsFrom(line, "scaleW");
      std::string width, height;
      size >> width >> height;
      if (!width.empty()) {
        // The word after scaleW is taken as the height, whatever its key.
        pageWidth = NumberAfterEquals(width);
        pageHeight = NumberAfterEquals(height);
      }
    } else if (kind == "page") {
      std::istringstream file = WordsFrom(line, "file");
      std::string word;
      file >> word;
      if (word.empty()) continue;
      const std::string image = QuotedValue(word);
      const std::string textureName = FontPageTextureName(name);
      if (!IsSafeDataName(image, "font page") || !IsSafeDataName(textureName, "font page texture")) continue;
      const std::string imagePath = "../fonts/" + image;
      if (DeferredLoadFlag) {
        // No GL context on a preloading thread: decode now, upload with FinishAssetLoading.
        LoadTextureDeferred(textureName, imagePath, true);
        mPage = GetTexture(textureName);
      } else {
        mPage = LoadTexture(textureName, imagePath, true);
      }
    } else if (kind == "char") {
      // id, x, y, width, height, xoffset, yoffset, xadvance: by position, whatever their keys.
      int value[8];
      for (int& v : value) {
        std::string word;
        words >> word;
        v = NumberAfterEquals(word);
      }
      if (pageWidth <= 0 || pageHeight <= 0) {
        ++unplaced;  // without a page size its cell cannot be placed
        continue;
      }
      const float w = static_cast<float>(pageWidth), h = static_cast<float>(pageHeight);
      Glyph glyph;
      glyph.mSprite.mTexture = mPage;
      glyph.mSprite.mUVCoords = Vec2(static_cast<float>(value[1]) / w, static_cast<float>(value[2]) / h);
      glyph.mSprite.mUVDimensions = Vec2(static_cast<float>(value[3]) / w, static_cast<float>(value[4]) / h);
      glyph.mXOffset = static_cast<float>(value[5]) / w;
      glyph.mYOffset = static_cast<float>(value[6]) / h;
      glyph.mXAdvance = static_cast<float>(value[7]) / w;
      mGlyphs.emplace(static_cast<char>(value[0]), glyph);  // an id seen twice keeps the first
    }
  }
  if (unplaced > 0)
    std::cout << "Font " << path << ": " << unplaced
              << " char lines come before a common line with the page size and are skipped" << std::endl;
}

const Glyph* Font::Find(char c) const {
  auto found = mGlyphs.find(c);
  return found == mGlyphs.end() ? nullptr : &found->second;
}
