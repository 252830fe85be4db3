// MakeFont: rasterises the printable ASCII characters of a TrueType font into one page image and
// writes the bitmap font the game's texts use, "Ariel.fnt" (text font description: "info",
// "common", "page", "chars" and one "char" line per character) and its page "Ariel_0.png", into a
// folder (the repository's fonts/ by default):
//   MakeFont [folder] [font.ttf]
// The default face is Debian's DejaVu Sans (package fonts-dejavu-core). The same font file gives
// the same two files byte for byte.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFontFile = "Ariel.fnt";
constexpr const char* kPageFile = "Ariel_0.png";
constexpr int kPixelHeight = 48;  // from the highest ascender to the lowest descender
constexpr int kPageWidth = 512;
constexpr int kPadding = 2;  // empty pixels around every cell, so linear filtering never bleeds
constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;

struct Cell {
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
  std::vector<unsigned char> coverage;  // width x height, 0..255
};

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !bytes.empty();
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return file.good();
}

// The smallest power of two that holds `value` (at least 64).
int PowerOfTwoAtLeast(int value) {
  int size = 64;
  while (size < value) size *= 2;
  return size;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "fonts";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string ttfPath = argc > 2 ? argv[2] : kDefaultFont;

  std::vector<unsigned char> ttf;
  stbtt_fontinfo font;
  if (!ReadFile(ttfPath, ttf) || !stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    std::cout << "could not read the font " << ttfPath << std::endl;
    return 1;
  }
  const float scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(kPixelHeight));
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
  const int base = static_cast<int>(std::lround(ascent * scale));
  const int lineHeight = static_cast<int>(std::lround((ascent - descent + lineGap) * scale));

  // Rasterise every character and place the cells in rows, left to right, top to bottom.
  std::vector<Cell> cells;
  int penX = kPadding, penY = kPadding, rowHeight = 0;
  for (int c = kFirstChar; c <= kLastChar; ++c) {
    Cell cell;
    cell.id = c;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
    cell.xadvance = static_cast<int>(std::lround(advance * scale));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&font, c, scale, scale, &x0, &y0, &x1, &y1);
    cell.width = x1 - x0;
    cell.height = y1 - y0;
    cell.xoffset = x0;
    cell.yoffset = base + y0;  // from the top of the line to the top of the cell
    if (cell.width > 0 && cell.height > 0) {
      cell.coverage.assign(static_cast<size_t>(cell.width) * cell.height, 0);
      stbtt_MakeCodepointBitmap(&font, cell.coverage.data(), cell.width, cell.height, cell.width, scale, scale, c);
      if (penX + cell.width + kPadding > kPageWidth) {
        penX = kPadding;
        penY += rowHeight + kPadding;
        rowHeight = 0;
      }
      cell.x = penX;
      cell.y = penY;
      penX += cell.width + kPadding;
      if (cell.height > rowHeight) rowHeight = cell.height;
    } else {
      cell.width = cell.height = 0;  // a blank such as the space has no cell
    }
    cells.push_back(cell);
  }
  const int pageHeight = PowerOfTwoAtLeast(penY + rowHeight + kPadding);

  // White everywhere; the coverage is the alpha, so the text takes the colour of its vertices.
  std::vector<unsigned char> page(static_cast<size_t>(kPageWidth) * pageHeight * 4, 255);
  for (size_t i = 3; i < page.size(); i += 4) page[i] = 0;
  for (const Cell& cell : cells)
    for (int y = 0; y < cell.height; ++y)
      for (int x = 0; x < cell.width; ++x)
        page[(static_cast<size_t>(cell.y + y) * kPageWidth + cell.x + x) * 4 + 3] =
            cell.coverage[static_cast<size_t>(y) * cell.width + x];

  std::ostringstream text;
  text << "info face=\"DejaVu Sans\" size=" << kPixelHeight
       << " bold=0 italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << kPadding
       << "," << kPadding << "\n";
  text << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << kPageWidth
       << " scaleH=" << pageHeight << " pages=1 packed=0\n";
  text << "page id=0 file=\"" << kPageFile << "\"\n";
  text << "chars count=" << cells.size() << "\n";
  for (const Cell& cell : cells)
    text << "char id=" << cell.id << " x=" << cell.x << " y=" << cell.y << " width=" << cell.width
         << " height=" << cell.height << " xoffset=" << cell.xoffset << " yoffset=" << cell.yoffset
         << " xadvance=" << cell.xadvance << " page=0 chnl=15\n";

  const bool png = stbi_write_png((folder + kPageFile).c_str(), kPageWidth, pageHeight, 4, page.data(),
                                  kPageWidth * 4) != 0;
  std::cout << (png ? "wrote " : "could not write ") << folder << kPageFile << std::endl;
  const bool fnt = WriteText(folder + kFontFile, text.str());
  std::cout << (fnt ? "wrote " : "could not write ") << folder << kFontFile << std::endl;
  return png && fnt ? 0 : 1;
}
