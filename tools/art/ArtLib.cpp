/*
 * Draws pictures in memory without a graphics library and writes them as PNG, BMP and animation
 * text files. Shapes are given in 1/16 pixel: a coverage function rates one pixel from 0 to 255, a
 * fill function walks the shape's clipped box, and Image::Paint blends the colour by that rating.
 * Text takes the same path, with stb_truetype supplying the coverage, while the helpers in cell
 * convert whole pixels to 1/16 units first. ArtWriter joins the folder to each name and remembers
 * whether a write has failed. Drawing routines enter themselves in one shared list through
 * ArtSubjectRegistration.
 */
#include "tools/art/ArtLib.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace art {

// ---- Images --------------------------------------------------------------------------------------

void Image::Paint(int x, int y, Rgba color, int coverage) {
  // Clipping happens here, so callers may draw partly or wholly off the image. Coverage has no
  // upper clamp on this path, so it must stay at or below 255 or the weights in Blend turn
  // negative.
  if (!Inside(x, y) || coverage <= 0) return;
  At(x, y) = Blend(At(x, y), color, coverage);
}

// Each source pixel is blended with its own alpha, so transparent parts of the source leave the
// target as it was, and parts beyond the target's edge are dropped by Paint.
void Image::Stamp(const Image& source, int x, int y) {
  for (int sy = 0; sy < source.height; ++sy)
    for (int sx = 0; sx < source.width; ++sx) Paint(x + sx, y + sy, source.At(sx, sy), 255);
}

// ---- Integer helpers ----------------------------------------------------------------------------

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so the same three inputs give the same value on every
  // machine and the generated art is repeatable.
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Eases t from 0..256 to 0..256 with flat ends, as 3t^2 - 2t^3 in fixed point: 64 gives 40, 128
// gives 128 and 256 gives 256. The flat ends hide the creases between noise cells.
int Smooth(int t) { return (t * t * (768 - 2 * t)) >> 16; }

// Blends the hashed values of the four lattice corners around the pixel and returns 0..255. The
// pattern repeats every period * cellSize pixels. Coordinates must not be negative and cellSize
// and period must be above zero, since they serve as divisor and modulus.
int PeriodicValueNoise(int x, int y, int cellSize, int period, uint32_t seed) {
  const int cx = x / cellSize, cy = y / cellSize;
  const int tx = Smooth((x % cellSize) * 256 / cellSize), ty = Smooth((y % cellSize) * 256 / cellSize);
  auto lattice = [&](int i, int j) {
    // The modulus joins the edges: with cellSize 16 and period 4, pixel 63 lies in cell 3 and its
    // right-hand corner 4 wraps to corner 0, the one pixel 0 starts from.
    return static_cast<int>(Hash(static_cast<uint32_t>(i % period), static_cast<uint32_t>(j % period), seed) & 255u);
  };
  const int top = lattice(cx, cy) * (256 - tx) + lattice(cx + 1, cy) * tx;
  const int bottom = lattice(cx, cy + 1) * (256 - tx) + lattice(cx + 1, cy + 1) * tx;
  // Both blends carry a factor of 256, so the sum peaks at 255 * 65536, which fits an int, and the
  // shift by 16 removes both factors.
  return (top * (256 - ty) + bottom * ty) >> 16;
}

// Adds four layers of 4, 8, 16 and 32 cells with weights 8, 4, 2 and 1, then divides by 15 to
// return to 0..255. Size must be at least 32, or the cell width of the finest layer becomes zero.
// With a multiple of 32 each layer repeats exactly at size, so the result tiles without a seam.
int FractalNoise(int x, int y, int size, uint32_t seed) {
  int sum = 0, weightSum = 0;
  int weight = 8;
  for (int cells = 4; cells <= 32; cells *= 2) {
    // Adding the cell count to the seed gives each layer its own lattice values; otherwise the
    // layers would share corners and line up.
    sum += PeriodicValueNoise(x, y, size / cells, cells, seed + static_cast<uint32_t>(cells)) * weight;
    weightSum += weight;
    weight /= 2;
  }
  return sum / weightSum;
}

namespace {
// Coverage of a point at squared distance d2 from a shape's middle line of half-width r16.
int SoftEdge(long long d2, int r16) {
  // The soft band runs from half a pixel (8 units) inside the edge to half a pixel outside. For a
  // radius of 8 or less the inner limit is held at zero, because squaring a negative number would
  // make it grow again.
  const long long inner = r16 > 8 ? static_cast<long long>(r16 - 8) * (r16 - 8) : 0;
  const long long outer = static_cast<long long>(r16 + 8) * (r16 + 8);
  if (d2 <= inner) return 255;
  if (d2 >= outer) return 0;
  // The fall is linear in squared distance, which avoids a square root. With r16 = 32 the limits
  // are 576 and 1600, so a point exactly on the edge (1024) gets 143, not 128.
  return static_cast<int>(255 * (outer - d2) / (outer - inner));
}
}  // namespace

// Measures from the pixel's centre, hence the + 8, to a centre given in 1/16 pixel.
int DiscCoverage(int x, int y, int cx16, int cy16, int r16, bool teardrop) {
  const long long dx = x * 16 + 8 - cx16;
  long long dy = y * 16 + 8 - cy16;
  // Halving the distance above the centre stretches the upper half to twice the radius, while the
  // lower half stays round. Y grows downwards, so negative means above.
  if (teardrop && dy < 0) dy /= 2;
  const long long d2 = dx * dx + dy * dy;
  const long long inner = static_cast<long long>(r16 - 8) * (r16 - 8);
  const long long outer = static_cast<long long>(r16 + 8) * (r16 + 8);
  if (d2 <= inner) return 255;
  if (d2 >= outer) return 0;
  return static_cast<int>(255 * (outer - d2) / (outer - inner));
}

int EllipseCoverage(int x, int y, int cx16, int cy16, int rx16, int ry16) {
  if (rx16 <= 0 || ry16 <= 0) return 0;
  // Scaled so that the ellipse becomes a disc of the larger radius.
  const int r16 = std::max(rx16, ry16);
  // With rx16 = 32 and ry16 = 16 the vertical distance is doubled, so a point 16 units above the
  // centre counts as 32 and lies on the edge. The soft band is scaled along with it and is
  // narrower across the short axis.
  const long long dx = static_cast<long long>(x * 16 + 8 - cx16) * r16 / rx16;
  const long long dy = static_cast<long long>(y * 16 + 8 - cy16) * r16 / ry16;
  return SoftEdge(dx * dx + dy * dy, r16);
}

int SegmentCoverage(int x, int y, int x0, int y0, int x1, int y1, int r16) {
  const long long px = x * 16 + 8 - x0, py = y * 16 + 8 - y0;
  const long long dx = x1 - x0, dy = y1 - y0;
  const long long length2 = dx * dx + dy * dy;
  // Projects the pixel centre on the segment. From (0, 0) to (160, 0), a point 40 units along
  // gives t = 64, a quarter of the way. A segment of zero length keeps t = 0 and becomes a disc
  // around its start.
  long long t = length2 > 0 ? (px * dx + py * dy) * 256 / length2 : 0;  // 0..256 along the segment
  // Holding t within the segment makes the nearest point an end point for pixels beyond it, which
  // gives the stroke round caps.
  t = t < 0 ? 0 : (t > 256 ? 256 : t);
  const long long ex = px - dx * t / 256, ey = py - dy * t / 256;
  const long long d2 = ex * ex + ey * ey;
  const long long inner = static_cast<long long>(r16 - 8) * (r16 - 8);
  const long long outer = static_cast<long long>(r16 + 8) * (r16 + 8);
  if (d2 <= inner) return 255;
  if (d2 >= outer) return 0;
  return static_cast<int>(255 * (outer - d2) / (outer - inner));
}

// The same-side test needs a convex outline, whose corners may run in either direction.
// Coordinates are in 1/16 pixel, surplus entries in the longer list are ignored, and fewer than
// three corners cover nothing.
int PolygonCoverage(int x, int y, const std::vector<int>& xs, const std::vector<int>& ys) {
  const size_t n = std::min(xs.size(), ys.size());
  if (n < 3) return 0;
  // 4 x 4 samples per pixel; a sample is inside when it lies on the same side of every edge.
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      // The samples sit at 2, 6, 10 and 14 sixteenths, evenly spread over the pixel. Eight of
      // sixteen inside gives a coverage of 127.
      const long long px = x * 16 + sx * 4 + 2, py = y * 16 + sy * 4 + 2;
      int sign = 0;
      bool in = true;
      for (size_t i = 0; i < n && in; ++i) {
        const size_t j = (i + 1) % n;
        const long long cross = static_cast<long long>(xs[j] - xs[i]) * (py - ys[i]) -
                                static_cast<long long>(ys[j] - ys[i]) * (px - xs[i]);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // A sample exactly on an edge's line, or an edge of zero length, casts no vote, so a
        // repeated corner does no harm.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) in = false;
      }
      if (in) ++inside;
    }
  return inside * 255 / 16;
}

// Mixes colour as if the pixel below were opaque and only raises its alpha. Over {0, 0, 0, 0}, a
// value of 200 at coverage 127 becomes 99, because the black below takes part; use Over where that
// matters. Coverage must be 0..255.
Rgba Blend(Rgba under, Rgba over, int coverage) {
  const int a = over.a * coverage / 255;
  auto mix = [a](int u, int o) { return static_cast<uint8_t>((u * (255 - a) + o * a) / 255); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
          static_cast<uint8_t>(Clamp255(under.a + a * (255 - under.a) / 255))};
}

// Weights both colours by their alpha, so a transparent pixel below adds no colour: an opaque 200
// at coverage 127 over {0, 0, 0, 0} stays 200 with alpha 127.
Rgba Over(Rgba under, Rgba over, int coverage) {
  const int a = over.a * std::max(0, std::min(255, coverage)) / 255;
  const int keep = under.a * (255 - a) / 255;
  const int outA = a + keep;
  // Both layers are fully transparent here, and the mix below would divide by zero.
  if (outA == 0) return {0, 0, 0, 0};
  auto mix = [a, keep, outA](int u, int o) { return static_cast<uint8_t>((o * a + u * keep) / outA); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), static_cast<uint8_t>(outA)};
}

// The counterpart of Image::Paint for layers with transparent parts, with the same clipping but
// blended through Over.
void PaintOver(Image& image, int x, int y, Rgba color, int coverage) {
  if (!image.Inside(x, y) || coverage <= 0) return;
  image.At(x, y) = Over(image.At(x, y), color, coverage);
}

Rgba Shade(Rgba c, int delta) {
  return {static_cast<uint8_t>(Clamp255(c.r + delta)), static_cast<uint8_t>(Clamp255(c.g + delta)),
          static_cast<uint8_t>(Clamp255(c.b + delta)), c.a};
}

// t runs from 0 (all a) to 256 (all b), not 255, so the shift by 8 reaches both ends exactly.
// Alpha is mixed too, and values outside the range are clamped.
Rgba Mix(Rgba a, Rgba b, int t) {
  t = std::max(0, std::min(256, t));
  auto m = [t](int u, int v) { return static_cast<uint8_t>((u * (256 - t) + v * t) >> 8); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Replaces the alpha rather than scaling the one already there.
Rgba WithAlpha(Rgba c, int alpha) {
  c.a = static_cast<uint8_t>(Clamp255(alpha));
  return c;
}

// ---- Shapes ------------------------------------------------------------------------------------

namespace {
// Visits the pixels of a box given in 1/16 pixel, clipped to the image.
template <typename F>
void ForBox(Image& image, long long left16, long long top16, long long right16, long long bottom16, F visit) {
  // Integer division rounds negative values towards zero, so the extra pixel on each side keeps
  // the box from cutting into the shape. Visiting too many pixels only costs time, as their
  // coverage is zero. A box wholly off the image gives an empty range.
  const int x0 = std::max(0, static_cast<int>(left16 / 16) - 1);
  const int y0 = std::max(0, static_cast<int>(top16 / 16) - 1);
  const int x1 = std::min(image.width - 1, static_cast<int>(right16 / 16) + 1);
  const int y1 = std::min(image.height - 1, static_cast<int>(bottom16 / 16) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) visit(x, y);
}
}  // namespace

void FillDisc(Image& image, int cx16, int cy16, int r16, Rgba color) {
  // The added 16 units leave room for the soft edge, which reaches 8 units beyond the radius.
  ForBox(image, cx16 - r16 - 16, cy16 - r16 - 16, cx16 + r16 + 16, cy16 + r16 + 16,
         [&](int x, int y) { image.Paint(x, y, color, DiscCoverage(x, y, cx16, cy16, r16)); });
}

void FillEllipse(Image& image, int cx16, int cy16, int rx16, int ry16, Rgba color) {
  ForBox(image, cx16 - rx16 - 16, cy16 - ry16 - 16, cx16 + rx16 + 16, cy16 + ry16 + 16,
         [&](int x, int y) { image.Paint(x, y, color, EllipseCoverage(x, y, cx16, cy16, rx16, ry16)); });
}

void FillSegment(Image& image, int x0, int y0, int x1, int y1, int r16, Rgba color) {
  ForBox(image, std::min(x0, x1) - r16 - 16, std::min(y0, y1) - r16 - 16, std::max(x0, x1) + r16 + 16,
         std::max(y0, y1) + r16 + 16,
         [&](int x, int y) { image.Paint(x, y, color, SegmentCoverage(x, y, x0, y0, x1, y1, r16)); });
}

void FillPolygon(Image& image, const std::vector<int>& xs, const std::vector<int>& ys, Rgba color) {
  // With an empty list minmax_element returns the end iterator, which must not be dereferenced
  // below.
  if (xs.empty() || ys.empty()) return;
  const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
  const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
  ForBox(image, *minX, *minY, *maxX, *maxY,
         [&](int x, int y) { image.Paint(x, y, color, PolygonCoverage(x, y, xs, ys)); });
}

// Takes whole pixels and has hard edges; the limits are clipped up front, so a zero or negative
// size draws nothing.
void FillRect(Image& image, int x, int y, int width, int height, Rgba color) {
  for (int py = std::max(0, y); py < std::min(image.height, y + height); ++py)
    for (int px = std::max(0, x); px < std::min(image.width, x + width); ++px) image.Paint(px, py, color);
}

void FillRoundedRect(Image& image, int x, int y, int width, int height, int radius, Rgba fill, Rgba rim,
                     int rimWidth) {
  // Limits the radius to half the shorter side so that opposite corners do not overlap.
  radius = std::max(1, std::min(radius, std::min(width, height) / 2));
  for (int py = std::max(0, y); py < std::min(image.height, y + height); ++py)
    for (int px = std::max(0, x); px < std::min(image.width, x + width); ++px) {
      // Finds the nearest point of the core rectangle that lies a radius inside the sides, then
      // treats the pixel as part of a disc around it. This rounds the corners and softens the
      // straight sides as well: with radius 8, an outermost pixel beside the core is 128 units
      // away and gets coverage 131.
      const int cx = std::max(x + radius, std::min(px, x + width - 1 - radius));
      const int cy = std::max(y + radius, std::min(py, y + height - 1 - radius));
      const int coverage = DiscCoverage(px, py, cx * 16 + 8, cy * 16 + 8, radius * 16);
      if (coverage == 0) continue;
      Rgba c = fill;
      if (rimWidth > 0) {
        const int innerRadius = std::max(1, radius - rimWidth);
        // Forces the rim colour along the sides even when rimWidth reaches the radius; the inner
        // radius stops at 1 then and could not keep the fill out of the rim.
        const bool nearEdge = px < x + rimWidth || py < y + rimWidth || px >= x + width - rimWidth ||
                              py >= y + height - rimWidth;
        const int inner = nearEdge ? 0 : DiscCoverage(px, py, cx * 16 + 8, cy * 16 + 8, innerRadius * 16);
        // Inner coverage 0 keeps the rim colour and 255 lays the fill fully over it, so the border
        // between the two is soft.
        c = Blend(rim, fill, inner);
      }
      image.Paint(px, py, c, coverage);
    }
}

void Outline(Image& image, Rgba color) {
  // Neighbours are tested in an untouched copy; otherwise freshly drawn outline pixels would count
  // as figure and the outline would spread across the image.
  const Image before = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Alpha above 127 counts as figure. Fainter pixels are treated as outside and take the
      // outline colour if one of their eight neighbours is figure. A figure touching the image
      // border gets no outline there.
      if (before.At(x, y).a > 127) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy)
        for (int dx = -1; dx <= 1 && !touches; ++dx)
          touches = before.Inside(x + dx, y + dy) && before.At(x + dx, y + dy).a > 127;
      if (touches) image.At(x, y) = Blend(before.At(x, y), color, 255);
    }
}

// ---- Text --------------------------------------------------------------------------------------

namespace {
const char* FacePath(Face face) {
  switch (face) {
    case Face::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case Face::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Face::Serif: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    case Face::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
  }
  return "";
}

// The font info points into the bytes, so the two live together and the bytes must not change
// after the font is initialised.
struct LoadedFace {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

// The face, read once; a missing face file ends the run (the fonts come with fonts-dejavu-core).
const stbtt_fontinfo& FaceInfo(Face face) {
  static std::map<Face, LoadedFace> faces;
  auto found = faces.find(face);
  if (found != faces.end()) return found->second.info;
  // References to map elements stay valid when more faces are added, so callers may keep the
  // returned info. The entry exists before loading succeeds, but a failure ends the run, so a
  // half-loaded one is not found later.
  LoadedFace& loaded = faces[face];
  std::ifstream in(FacePath(face), std::ios::binary);
  loaded.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (loaded.bytes.empty() || !stbtt_InitFont(&loaded.info, loaded.bytes.data(), 0)) {
    std::cerr << "MakeArt: cannot read the font " << FacePath(face) << " (install fonts-dejavu-core)" << std::endl;
    std::exit(1);
  }
  return loaded.info;
}

// Walks the glyphs of a line: visit(codepoint, pen x in pixels, scale).
template <typename F>
int WalkLine(const std::string& text, int pixelHeight, Face face, F visit) {
  const stbtt_fontinfo& info = FaceInfo(face);
  const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
  float pen = 0.0f;
  int previous = 0;
  // Each byte is taken as one codepoint, so text should be plain ASCII: a multi-byte UTF-8
  // character would be drawn as several. The unsigned type keeps bytes above 127 from turning
  // negative.
  for (unsigned char ch : text) {
    const int codepoint = ch;
    // Kerning depends on the pair, so it moves the pen before the second glyph is visited.
    if (previous != 0) pen += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&info, previous, codepoint));
    visit(codepoint, pen, scale);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, codepoint, &advance, &bearing);
    pen += scale * static_cast<float>(advance);
    previous = codepoint;
  }
  return static_cast<int>(pen + 0.5f);
}
}  // namespace

// Runs the same walk as DrawText with an empty visitor, so the measured width matches what is
// drawn.
int TextWidth(const std::string& text, int pixelHeight, Face face) {
  return WalkLine(text, pixelHeight, face, [](int, float, float) {});
}

void DrawText(Image& image, int x, int baselineY, const std::string& text, int pixelHeight, Rgba color, Face face) {
  const stbtt_fontinfo& info = FaceInfo(face);
  WalkLine(text, pixelHeight, face, [&](int codepoint, float pen, float scale) {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The pen's fraction goes into the glyph's rasterising and its whole part into the position: a
    // pen at 12.75 draws at pixel 12 a glyph shifted by 0.75. This keeps letter spacing even.
    const float shift = pen - static_cast<float>(static_cast<int>(pen));
    unsigned char* bitmap =
        stbtt_GetCodepointBitmapSubpixel(&info, scale, scale, shift, 0.0f, codepoint, &w, &h, &xoff, &yoff);
    // Glyphs without a shape, such as the space, have no bitmap; the walk still advances the pen
    // past them.
    if (bitmap == nullptr) return;
    const int left = x + static_cast<int>(pen) + xoff, top = baselineY + yoff;
    for (int gy = 0; gy < h; ++gy)
      for (int gx = 0; gx < w; ++gx) image.Paint(left + gx, top + gy, color, bitmap[gy * w + gx]);
    stbtt_FreeBitmap(bitmap, nullptr);
  });
}

void DrawTextCentred(Image& image, int cx, int baselineY, const std::string& text, int pixelHeight, Rgba color,
                     Face face) {
  DrawText(image, cx - TextWidth(text, pixelHeight, face) / 2, baselineY, text, pixelHeight, color, face);
}

// Breaks text greedily at spaces and returns the number of lines, so a caller can place what
// follows at baselineY + count * lineHeight. The given baseline is that of the first line.
int DrawParagraph(Image& image, int x, int baselineY, int width, const std::string& text, int pixelHeight,
                  int lineHeight, Rgba color, Face face, bool centred) {
  std::vector<std::string> lines;
  std::string line, word;
  auto flushWord = [&]() {
    // Repeated spaces produce empty words, which are dropped here, so they collapse into one.
    if (word.empty()) return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    // With width 100, a line of 70 that would grow to 110 is stored and the word starts the next
    // one. The check for an empty line lets a word wider than the limit stand alone and overrun
    // it, instead of storing an empty line first.
    if (!line.empty() && TextWidth(candidate, pixelHeight, face) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ') {
      flushWord();
    } else if (ch == '\n') {
      flushWord();
      // Stored even when empty, so two newlines in a row leave a blank line that also counts in
      // the result.
      lines.push_back(line);
      line.clear();
    } else {
      word.push_back(ch);
    }
  }
  flushWord();
  if (!line.empty()) lines.push_back(line);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int y = baselineY + static_cast<int>(i) * lineHeight;
    if (centred)
      DrawTextCentred(image, x + width / 2, y, lines[i], pixelHeight, color, face);
    else
      DrawText(image, x, y, lines[i], pixelHeight, color, face);
  }
  return static_cast<int>(lines.size());
}

// ---- Writers -----------------------------------------------------------------------------------

namespace {
bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // A failed open leaves the stream in a failed state, so this one check reports that as well. A
  // missing folder is not created.
  return file.good();
}

// Low byte first, as BMP requires, by shifts that do not depend on the machine's byte order:
// 0x1234 becomes 34 12.
void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 255));
  out.push_back(static_cast<char>((v >> 8) & 255));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// An uncompressed 24-bit BMP, rows bottom-up and padded to four bytes.
std::string BmpBytes(const Image& image) {
  // Rounds the row up to a multiple of four: 5 pixels take 15 bytes and are stored in 16, with the
  // padding loop adding the last one.
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(image.height);
  std::string out;
  out += "BM";
  // 54 is the 14-byte file header plus the 40-byte info header.
  Put32(out, 54 + pixelBytes);  // file size
  Put32(out, 0);
  Put32(out, 54);  // pixel data offset
  Put32(out, 40);  // info header size
  Put32(out, static_cast<uint32_t>(image.width));
  Put32(out, static_cast<uint32_t>(image.height));
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.At(x, y);
      // BMP stores blue, green, red. Alpha is dropped, so a transparent pixel shows whatever
      // colour it holds.
      out.push_back(static_cast<char>(p.b));
      out.push_back(static_cast<char>(p.g));
      out.push_back(static_cast<char>(p.r));
    }
    for (uint32_t pad = static_cast<uint32_t>(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  return out;
}
}  // namespace

ArtWriter::ArtWriter(std::string folder) : mFolder(std::move(folder)) {
  // An empty folder gets no slash, so names stay relative to the working directory instead of
  // pointing at the root.
  if (!mFolder.empty() && mFolder.back() != '/') mFolder += '/';
}

void ArtWriter::Report(const std::string& file, bool written) {
  std::cout << (written ? "wrote " : "could not write ") << mFolder << file << std::endl;
  // Once a write fails the flag stays false, though later writes still go ahead.
  mOk = mOk && written;
}

void ArtWriter::Png(const std::string& name, const Image& image) {
  const std::string file = name + ".png";
  // The pixels are passed as raw memory, so Rgba must remain four packed bytes in the order r, g,
  // b, a, with rows stored without gaps.
  Report(file, stbi_write_png((mFolder + file).c_str(), image.width, image.height, 4, image.pixels.data(),
                              image.width * 4) != 0);
}

// Writes five lines: columns, rows, seconds per frame as given, sheet file and 1 or 0 for
// continuous, with no newline at the end. Naming another sheet, without its extension, lets
// several animations share one picture.
void ArtWriter::Anim(const std::string& name, int across, int down, const std::string& secondsPerFrame,
                     bool continuous, const std::string& sheet) {
  const std::string file = name + ".anim";
  const std::string text = std::to_string(across) + "\n" + std::to_string(down) + "\n" + secondsPerFrame + "\n" +
                           (sheet.empty() ? name : sheet) + ".png\n" + (continuous ? "1" : "0");
  Report(file, WriteBytes(mFolder + file, text));
}

void ArtWriter::AnimatedSheet(const std::string& name, const Image& sheet, int across, int down,
                              const std::string& secondsPerFrame, bool continuous) {
  Png(name, sheet);
  Anim(name, across, down, secondsPerFrame, continuous);
}

// Expects the file name with its extension, unlike Png and Anim, which add their own.
void ArtWriter::Bmp(const std::string& fileName, const Image& image) {
  Report(fileName, WriteBytes(mFolder + fileName, BmpBytes(image)));
}

std::vector<ArtSubject>& ArtSubjects() {
  // Created on first call, so registrations that run before main can use it in whatever order
  // their files are initialised.
  static std::vector<ArtSubject> subjects;
  return subjects;
}

ArtSubjectRegistration::ArtSubjectRegistration(const char* name, void (*draw)(ArtWriter&)) {
  // Only stores the function; nothing is drawn at registration.
  ArtSubjects().push_back({name, draw});
}

// ---- Shapes in whole pixels of a figure's cell ---------------------------------------------------

namespace cell {
void Ellipse(Image& image, int cx, int cy, int rx, int ry, Rgba color) {
  // Adding 8 aims at the middle of the pixel: pixel 3 becomes 56 in 1/16 units. The other helpers
  // here convert positions the same way, but their r16 is already in 1/16 pixel.
  FillEllipse(image, cx * 16 + 8, cy * 16 + 8, rx * 16, ry * 16, color);
}
void Dot(Image& image, int cx, int cy, int r16, Rgba color) { FillDisc(image, cx * 16 + 8, cy * 16 + 8, r16, color); }
void Stroke(Image& image, int x0, int y0, int x1, int y1, int r16, Rgba color) {
  FillSegment(image, x0 * 16 + 8, y0 * 16 + 8, x1 * 16 + 8, y1 * 16 + 8, r16, color);
}
// The list holds x, y pairs and must have an even length, since each step reads two values. The
// corners must form a convex outline, as PolygonCoverage requires.
void Shape(Image& image, std::initializer_list<int> xy, Rgba color) {
  std::vector<int> xs, ys;
  for (auto it = xy.begin(); it != xy.end(); it += 2) {
    xs.push_back(*it * 16 + 8);
    ys.push_back(*(it + 1) * 16 + 8);
  }
  FillPolygon(image, xs, ys, color);
}
// Paints from the outside in, as each layer covers the one before. Radius 4 gives a faint halo of
// 6.5 pixels, a disc of 4 and a pale core of 1.5.
void GlowingEye(Image& image, int cx, int cy, int radius, Rgba color) {
  Dot(image, cx, cy, radius * 16 + 40, WithAlpha(color, 70));
  Dot(image, cx, cy, radius * 16, color);
  Dot(image, cx, cy, radius * 6, Mix(color, {255, 255, 255, 255}, 170));
}
// Takes the figure by value, so outlining leaves the caller's image alone. The outline goes on
// before the shadow exists and thus follows the figure only; the figure is then stamped over the
// shadow.
Image OnShadow(Image figure, int shadowX, int shadowY, int shadowRx, int shadowRy, Rgba ink) {
  Outline(figure, ink);
  Image cell(figure.width, figure.height);
  Ellipse(cell, shadowX, shadowY, shadowRx, shadowRy, {0, 0, 0, 80});
  cell.Stamp(figure, 0, 0);
  return cell;
}
}  // namespace cell

}  // namespace art
