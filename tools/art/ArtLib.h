// The small drawing library of the art tool: images, integer noise and coverage, blending, text
// from a TrueType face, the writers, and the list of subjects that MakeArt draws.
//
// Every picture is computed in integers (text through stb_truetype, whose output is the same for
// the same face file), so a run gives the same files byte for byte. A subject is one file of
// tools/art/ (heroes, enemies, a level's tiles, menus, ...) that registers itself with ART_SUBJECT
// and writes its pictures and .anim files through an ArtWriter.
#pragma once
#include <initializer_list>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
  int width;
  int height;
  std::vector<Rgba> pixels;
  Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Blends `color` over the pixel with a coverage of 0..255; points outside are ignored.
  void Paint(int x, int y, Rgba color, int coverage = 255);
  // Copies `source` with its top-left corner at (x, y), blended by its alpha.
  void Stamp(const Image& source, int x, int y);
};

// ---- Integer helpers ----------------------------------------------------------------------------

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed);
int Clamp255(int v);
// Smoothstep weight of t in 0..256, in 0..256.
int Smooth(int t);
// Value noise in 0..255 whose lattice repeats every `period` cells, so the picture tiles when the
// image holds a whole number of periods.
int PeriodicValueNoise(int x, int y, int cellSize, int period, uint32_t seed);
// Four octaves over a square image of `size` pixels (a multiple of 32); 0..255.
int FractalNoise(int x, int y, int size, uint32_t seed);

// Coverage 0..255 of a disc of radius r16 centred on (cx16, cy16), all in 1/16 pixel, at pixel
// (x, y), with a one-pixel soft edge. A teardrop counts the part above the centre at half its
// height, so it reaches twice as far up.
int DiscCoverage(int x, int y, int cx16, int cy16, int r16, bool teardrop = false);
// Coverage 0..255 of an ellipse with radii rx16, ry16 (1/16 pixel), with a soft edge.
int EllipseCoverage(int x, int y, int cx16, int cy16, int rx16, int ry16);
// Coverage 0..255 of a segment from (x0, y0) to (x1, y1) of half-width r, all in 1/16 pixel, at
// pixel (x, y), with a one-pixel soft edge.
int SegmentCoverage(int x, int y, int x0, int y0, int x1, int y1, int r16);
// Coverage 0..255 of a convex polygon given by its corners in 1/16 pixel (either winding).
int PolygonCoverage(int x, int y, const std::vector<int>& cornersX16, const std::vector<int>& cornersY16);

Rgba Blend(Rgba under, Rgba over, int coverage);
// `over` laid on `under` as a translucent layer: the colour of a half-transparent pixel stays its
// own instead of darkening toward the transparent black beneath (glows, slashes, soft effects).
Rgba Over(Rgba under, Rgba over, int coverage);
void PaintOver(Image& image, int x, int y, Rgba color, int coverage = 255);
Rgba Shade(Rgba c, int delta);
// The colour `t` of the way from a to b, t in 0..256.
Rgba Mix(Rgba a, Rgba b, int t);
Rgba WithAlpha(Rgba c, int alpha);

// ---- Shapes drawn into an image (all in whole pixels unless the name says 16) ------------------

void FillDisc(Image& image, int cx16, int cy16, int r16, Rgba color);
void FillEllipse(Image& image, int cx16, int cy16, int rx16, int ry16, Rgba color);
void FillSegment(Image& image, int x0, int y0, int x1, int y1, int r16, Rgba color);
void FillPolygon(Image& image, const std::vector<int>& cornersX16, const std::vector<int>& cornersY16,
                 Rgba color);
void FillRect(Image& image, int x, int y, int width, int height, Rgba color);
// A rectangle with rounded corners (radius in pixels), filled, with an optional rim of `rimWidth`.
void FillRoundedRect(Image& image, int x, int y, int width, int height, int radius, Rgba fill,
                     Rgba rim = {}, int rimWidth = 0);
// A dark outline around every opaque pixel (alpha above 127) of the image: sprites read against
// any floor.
void Outline(Image& image, Rgba color);

// ---- Shapes in whole pixels of a figure's cell ---------------------------------------------------
// The figures of the enemies, bosses and the ending are laid out on a grid of whole pixels; these
// draw at pixel centres with edge coverage in 1/16 pixel. A subject takes them with
// `using namespace art::cell;`.
namespace cell {
void Ellipse(Image& image, int cx, int cy, int rx, int ry, Rgba color);
// A disc of radius r16 (1/16 pixel) around a pixel centre.
void Dot(Image& image, int cx, int cy, int r16, Rgba color);
// A stroke of half-width r16 (1/16 pixel) between two pixel centres.
void Stroke(Image& image, int x0, int y0, int x1, int y1, int r16, Rgba color);
// A polygon through pixel centres given as x, y, x, y, ...
void Shape(Image& image, std::initializer_list<int> xy, Rgba color);
// A glowing eye: a soft halo, the iris and a white glint.
void GlowingEye(Image& image, int cx, int cy, int radius, Rgba color);
// The drawn figure outlined in `ink`, over a soft shadow on the ground.
Image OnShadow(Image figure, int shadowX, int shadowY, int shadowRx, int shadowRy, Rgba ink);
}  // namespace cell

// ---- Text --------------------------------------------------------------------------------------

enum class Face { Sans, SansBold, Serif, SerifBold };
// The width in pixels of a line of text at the given pixel height.
int TextWidth(const std::string& text, int pixelHeight, Face face = Face::Sans);
// Draws one line with its baseline at y, starting at x.
void DrawText(Image& image, int x, int baselineY, const std::string& text, int pixelHeight, Rgba color,
              Face face = Face::Sans);
// The same, centred on cx.
void DrawTextCentred(Image& image, int cx, int baselineY, const std::string& text, int pixelHeight,
                     Rgba color, Face face = Face::Sans);
// Breaks the text into lines no wider than `width` (at spaces; "\n" forces a break) and draws them
// from the baseline y down, `lineHeight` apart, left-aligned or centred; returns the number of lines.
int DrawParagraph(Image& image, int x, int baselineY, int width, const std::string& text, int pixelHeight,
                  int lineHeight, Rgba color, Face face = Face::Sans, bool centred = false);

// ---- Sheets ------------------------------------------------------------------------------------

// A sprite sheet of `across` x `down` cells of cellWidth x cellHeight; frame f is drawn by
// draw(image, left, top, f) into its cell, frames counted left to right, then top to bottom.
template <typename DrawFrame>
Image Sheet(int cellWidth, int cellHeight, int across, int down, int frames, DrawFrame draw) {
  Image image(cellWidth * across, cellHeight * down);
  for (int f = 0; f < frames; ++f) draw(image, (f % across) * cellWidth, (f / across) * cellHeight, f);
  return image;
}

// ---- Writers -----------------------------------------------------------------------------------

// Writes the files of one run into a folder and remembers whether every write succeeded.
class ArtWriter {
 public:
  explicit ArtWriter(std::string folder);
  // "name.png"
  void Png(const std::string& name, const Image& image);
  // "name.anim": frames across, frames down, seconds per frame, "sheet.png", continuous flag (the
  // engine's own .anim format). The sheet defaults to the animation's name.
  void Anim(const std::string& name, int across, int down, const std::string& secondsPerFrame, bool continuous,
            const std::string& sheet = "");
  // "name.png" and "name.anim" together, for a sheet named like its animation.
  void AnimatedSheet(const std::string& name, const Image& sheet, int across, int down,
                     const std::string& secondsPerFrame, bool continuous);
  void Bmp(const std::string& fileName, const Image& image);
  bool Ok() const { return mOk; }

 private:
  void Report(const std::string& file, bool written);
  std::string mFolder;
  bool mOk = true;
};

// A subject: one group of pictures, drawn by one function.
struct ArtSubject {
  const char* name;
  void (*draw)(ArtWriter&);
};
std::vector<ArtSubject>& ArtSubjects();
struct ArtSubjectRegistration {
  ArtSubjectRegistration(const char* name, void (*draw)(ArtWriter&));
};

}  // namespace art

// Registers a subject's drawing function: ART_SUBJECT(Heroes) { out.Png(...); }
#define ART_SUBJECT(NAME)                                                          \
  static void DrawSubject_##NAME(art::ArtWriter& out);                             \
  static const art::ArtSubjectRegistration kArtSubject_##NAME(#NAME, DrawSubject_##NAME); \
  static void DrawSubject_##NAME(art::ArtWriter& out)
