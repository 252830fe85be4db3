// The painted tiles: one 128-pixel tile per kind (a painted tile is 100 world units square), every
// one repeating seamlessly, so that a floor painted from a palette shows no seams. The levels with
// no tile art of their own get all of theirs here: the floor in both worlds (the corrupted world's
// darker and damaged, the pure world's whole), a wall top, trim and an accent:
//   KnightBossRoom  cold grey marble and royal blue
//   lava_1_fixed    basalt and glowing lava cracks
//   LavaBossRoom    a dark red basalt arena
//   walkback_1      ash turning to grass
//   throneroom_1    white marble and gold
// tutorial_1's and temple_1's floors and walls are their own (TutorialArt.cpp, TempleArt.cpp); a
// trim for each is drawn here.
// A palette entry shows its whole texture: a texture shared by several entries would give them one
// archetype, since a painted tile's archetype is named after its palette and texture only.
//
// Sections: the patterns every level uses (slabs, cells, veins, cracks, bands); one section per
// level; the subject.
#include <algorithm>
#include <cstdlib>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

constexpr int kTile = 128;

// ---- Patterns -----------------------------------------------------------------------------------

int Isqrt(int v) {
  int r = 0;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// A floor of square slabs of `slab` pixels (a divisor of the tile): each slab its own tint, a fine
// grain, a lit top-left bevel, a shaded bottom-right one and two-pixel joints.
Image Slabs(Rgba stone, Rgba joint, int slab, uint32_t seed, int grainDivisor = 5) {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int sx = x % slab, sy = y % slab;
      const uint32_t id = static_cast<uint32_t>((x / slab) * 7 + (y / slab) * 13);
      const int tint = static_cast<int>(Hash(id, 1, seed) % 15) - 7;
      const int grain = (FractalNoise(x, y, kTile, seed) - 128) / grainDivisor;
      Rgba c = Shade(stone, tint + grain);
      if (sx < 3 || sy < 3) c = Shade(c, 12);
      if (sx >= slab - 4 || sy >= slab - 4) c = Shade(c, -14);
      if (sx < 2 || sy < 2) c = Shade(joint, grain / 2);
      image.At(x, y) = c;
    }
  return image;
}

// Irregular stones: the tile's cells around jittered points, four by four (wrapping across the
// edges, so the pattern repeats). `cell` gets the stone's number, `edge` how far (in pixels) the
// pixel lies from the nearest joint.
void Stones(int x, int y, uint32_t seed, int& cell, int& edge) {
  const int step = kTile / 4;
  int best = 1 << 30, second = 1 << 30;
  for (int j = -1; j <= 4; ++j)
    for (int i = -1; i <= 4; ++i) {
      const uint32_t wi = static_cast<uint32_t>((i + 4) % 4), wj = static_cast<uint32_t>((j + 4) % 4);
      const int px = i * step + 6 + static_cast<int>(Hash(wi, wj, seed) % (step - 12));
      const int py = j * step + 6 + static_cast<int>(Hash(wi, wj, seed + 1) % (step - 12));
      const int d = (px - x) * (px - x) + (py - y) * (py - y);
      if (d < best) {
        second = best;
        best = d;
        cell = static_cast<int>(wi + wj * 4);
      } else if (d < second) {
        second = d;
      }
    }
  edge = (Isqrt(second) - Isqrt(best)) / 2;
}

// A floor of irregular stones with joints of `joint` colour `jointWidth` pixels wide.
Image StoneFloor(Rgba stone, Rgba joint, int jointWidth, uint32_t seed, int tintRange = 15) {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int cell = 0, edge = 0;
      Stones(x, y, seed, cell, edge);
      const int tint = static_cast<int>(Hash(static_cast<uint32_t>(cell), 7, seed) % (2 * tintRange + 1)) - tintRange;
      const int grain = (FractalNoise(x, y, kTile, seed + 5) - 128) / 5;
      Rgba c = Shade(stone, tint + grain + std::min(edge, 6) * 2 - 6);  // stones round off toward the joints
      if (edge < jointWidth) c = Shade(joint, grain / 2);
      image.At(x, y) = c;
    }
  return image;
}

// Winding veins where a noise field crosses its middle, `width` wide, blended at `strength` (0..256).
void AddVeins(Image& image, Rgba vein, int width, uint32_t seed, int strength) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int d = std::abs(FractalNoise(x, y, kTile, seed) - 128);
      if (d < width) image.At(x, y) = Mix(image.At(x, y), vein, strength * (width - d) / width);
    }
}

// Cracks: a thin, jagged core where a noise field crosses its middle, with a halo around it (a
// glow for lava, a shadow for broken stone), only where a second, coarser field lets them run;
// `density` widens that part.
void AddCracks(Image& image, Rgba core, Rgba halo, uint32_t seed, int density) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int line = std::abs(FractalNoise(x, y, kTile, seed) - 128);
      const int where = PeriodicValueNoise(x, y, 64, 2, seed + 3);
      if (where < 150 - density) continue;
      if (line < 2)
        image.At(x, y) = core;
      else if (line < 6)
        image.At(x, y) = Mix(image.At(x, y), halo, (6 - line) * 50);
    }
}

// Moss where a fine noise field rises above `threshold`, thicker the higher it rises.
void AddMoss(Image& image, Rgba moss, int threshold, uint32_t seed) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int n = PeriodicValueNoise(x, y, 16, 8, seed);
      if (n > threshold) image.At(x, y) = Mix(image.At(x, y), moss, (n - threshold) * 2);
    }
}

// A band across the tile from row y0 to y1 (exclusive), with a lit top and a shaded bottom row.
void AddBand(Image& image, int y0, int y1, Rgba color, Rgba light, Rgba dark) {
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int grain = (FractalNoise(x, y, kTile, 211) - 128) / 10;
      Rgba c = Shade(color, grain);
      if (y == y0) c = light;
      if (y == y1 - 1) c = dark;
      image.At(x, y) = c;
    }
}

// A diamond inlay on the tile's middle: `rim` pixels of rim around its fill.
void AddDiamond(Image& image, int radius, int rim, Rgba fill, Rgba rimColor) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int d = std::abs(x * 2 + 1 - kTile) / 2 + std::abs(y * 2 + 1 - kTile) / 2;
      if (d < radius - rim)
        image.At(x, y) = Shade(fill, (FractalNoise(x, y, kTile, 223) - 128) / 8);
      else if (d < radius)
        image.At(x, y) = rimColor;
    }
}

// A wall top seen from above: staggered blocks of `width` x `height` pixels with their joints.
Image WallTop(Rgba stone, Rgba joint, int width, int height, uint32_t seed) {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int row = y / height;
      const int shifted = (x + (row % 2) * (width / 2)) % kTile;
      const uint32_t id = static_cast<uint32_t>((shifted / width) * 5 + row * 11);
      const int tint = static_cast<int>(Hash(id, 3, seed) % 17) - 8;
      const int grain = (FractalNoise(x, y, kTile, seed) - 128) / 5;
      Rgba c = Shade(stone, tint + grain);
      const int bx = shifted % width, by = y % height;
      if (by < 3) c = Shade(c, 14);
      if (by >= height - 3) c = Shade(c, -18);
      if (bx < 2 || by < 2) c = Shade(joint, grain / 2);
      image.At(x, y) = c;
    }
  return image;
}

// A runner: a carpet running up and down the tile with a border of `border` pixels on each side
// and a small repeating motif down its middle.
Image Runner(Rgba cloth, Rgba borderColor, Rgba motif, int border, uint32_t seed) {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int weave = ((x + y) % 4 == 0 ? 6 : 0) + (FractalNoise(x, y, kTile, seed) - 128) / 10;
      Rgba c = Shade(cloth, weave);
      const int fromEdge = std::min(x, kTile - 1 - x);
      if (fromEdge < border) c = Shade(borderColor, weave / 2 + (fromEdge == border - 1 ? -30 : 0));
      if (fromEdge == border + 2) c = borderColor;
      // A diamond every 32 pixels down the middle.
      const int dx = std::abs(x * 2 + 1 - kTile) / 2, dy = std::abs((y % 32) * 2 + 1 - 32) / 2;
      if (dx + dy < 9 && dx + dy >= 6) c = motif;
      image.At(x, y) = c;
    }
  return image;
}

// ---- tutorial_1: mossy green ruins --------------------------------------------------------------

// A kerb of mossy stones along the top edge of overgrown flagstones.
Image TutorialBorder() {
  Image image = StoneFloor({120, 128, 110, 255}, {62, 70, 56, 255}, 2, 801, 12);
  AddMoss(image, {76, 150, 60, 255}, 130, 803);
  AddBand(image, 0, 20, {128, 132, 116, 255}, {168, 172, 152, 255}, {50, 54, 44, 255});
  for (int y = 1; y < 19; ++y)
    for (int x = 0; x < kTile; ++x) {
      if (x % 32 == 0) image.At(x, y) = {50, 54, 44, 255};  // joints between the kerb stones
      const int moss = PeriodicValueNoise(x, y, 8, 16, 805);
      if (moss > 170) image.At(x, y) = Mix(image.At(x, y), {70, 130, 52, 255}, (moss - 170) * 3);
    }
  return image;
}

// ---- temple_1: sandstone and teal ------------------------------------------------------------

// Sandstone slabs under a teal frieze along the top edge, between two gold-brown lines.
Image TempleBorder() {
  Image image = Slabs({218, 184, 128, 255}, {156, 122, 80, 255}, 64, 811, 6);
  AddBand(image, 0, 4, {120, 88, 52, 255}, {150, 112, 70, 255}, {96, 70, 42, 255});
  AddBand(image, 4, 22, {62, 46, 36, 255}, {80, 60, 46, 255}, {50, 36, 28, 255});
  AddBand(image, 22, 26, {120, 88, 52, 255}, {150, 112, 70, 255}, {96, 70, 42, 255});
  for (int y = 4; y < 22; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int diamond = std::abs(x % 16 - 8) + std::abs(y - 13);
      if (diamond < 7) image.At(x, y) = diamond < 4 ? Rgba{44, 180, 166, 255} : Rgba{150, 236, 220, 255};
    }
  return image;
}

// ---- KnightBossRoom: cold grey marble and royal blue ----------------------------------------------

const Rgba kRoyalBlue{38, 66, 168, 255};
const Rgba kRoyalLight{118, 154, 232, 255};
const Rgba kSilver{214, 220, 232, 255};

Image KnightFloor(bool pure) {
  Image image = pure ? Slabs({192, 196, 206, 255}, {128, 134, 150, 255}, 64, 301, 7)
                     : Slabs({112, 116, 126, 255}, {58, 60, 70, 255}, 64, 303, 5);
  AddVeins(image, pure ? Rgba{126, 144, 192, 255} : Rgba{70, 70, 84, 255}, 4, pure ? 305 : 307, 150);
  if (!pure) AddCracks(image, {40, 30, 52, 255}, {92, 58, 116, 255}, 309, 50);  // a violet blight in the cracks
  return image;
}

Image KnightInlay() {
  Image image = KnightFloor(true);
  AddDiamond(image, 40, 5, kRoyalBlue, kSilver);
  AddDiamond(image, 14, 3, kRoyalLight, kSilver);
  return image;
}

Image KnightBorder() {
  Image image = KnightFloor(true);
  AddBand(image, 0, 10, kSilver, {246, 248, 252, 255}, {150, 156, 170, 255});
  AddBand(image, 10, 30, kRoyalBlue, kRoyalLight, {20, 34, 96, 255});
  return image;
}

Image KnightWall() {
  Image image = WallTop({90, 94, 104, 255}, {44, 46, 54, 255}, 64, 32, 313);
  AddBand(image, 58, 70, kRoyalBlue, kRoyalLight, {20, 34, 96, 255});
  return image;
}

// ---- lava_1_fixed: basalt and glowing lava cracks -------------------------------------------------

const Rgba kLavaCore{255, 226, 130, 255};
const Rgba kLavaGlow{236, 92, 22, 255};

Image LavaFloor(bool pure) {
  // The corrupted world's joints smoulder; the pure world's basalt has cooled.
  Image image = pure ? StoneFloor({96, 92, 90, 255}, {58, 54, 52, 255}, 2, 401)
                     : StoneFloor({48, 44, 46, 255}, {150, 40, 14, 255}, 2, 401);
  if (pure)
    AddCracks(image, {44, 38, 36, 255}, {70, 64, 62, 255}, 403, 80);
  else
    AddCracks(image, kLavaCore, kLavaGlow, 403, 120);
  return image;
}

Image LavaFissures() {
  Image image = StoneFloor({42, 38, 40, 255}, {200, 70, 20, 255}, 2, 405, 10);
  AddCracks(image, kLavaCore, kLavaGlow, 407, 60);
  AddCracks(image, kLavaCore, kLavaGlow, 409, 40);
  return image;
}

// Basalt columns seen from their tops: irregular polygons with deep joints.
Image LavaColumns() { return StoneFloor({64, 60, 64, 255}, {14, 12, 14, 255}, 3, 411, 12); }

Image LavaRubble() {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) image.At(x, y) = Shade({54, 48, 48, 255}, (FractalNoise(x, y, kTile, 413) - 128) / 4);
  // Loose stones with their shadows, each lit from the top left; they wrap across the edges.
  for (uint32_t i = 0; i < 20; ++i) {
    const int cx = static_cast<int>(Hash(i, 1, 415) % kTile), cy = static_cast<int>(Hash(i, 2, 415) % kTile);
    const int r = 5 + static_cast<int>(Hash(i, 3, 415) % 8);
    for (int pass = 0; pass < 2; ++pass)
      for (int dy = -r - 3; dy <= r + 3; ++dy)
        for (int dx = -r - 3; dx <= r + 3; ++dx) {
          const int x = (cx + dx + kTile) % kTile, y = (cy + dy + kTile) % kTile;
          const int shift = pass == 0 ? 2 : 0;  // the shadow first, down and to the right
          const int coverage = DiscCoverage(dx + 32, dy + 32, (32 + shift) * 16 + 8, (32 + shift) * 16 + 8, r * 16);
          if (coverage == 0) continue;
          const int light = (-dx - dy) * 30 / (2 * r + 1);
          const Rgba stone = pass == 0 ? Rgba{22, 18, 18, 200} : Shade({92, 86, 86, 255}, light);
          image.At(x, y) = Blend(image.At(x, y), stone, coverage);
        }
  }
  AddCracks(image, kLavaCore, kLavaGlow, 417, 0);
  return image;
}

Image LavaBorder() {
  Image image = LavaColumns();
  AddBand(image, 0, 6, kLavaCore, {255, 246, 200, 255}, kLavaGlow);
  for (int y = 6; y < 18; ++y)
    for (int x = 0; x < kTile; ++x) image.At(x, y) = Mix(image.At(x, y), kLavaGlow, (18 - y) * 18);
  return image;
}

// ---- LavaBossRoom: a dark red basalt arena --------------------------------------------------------

Image ArenaFloor(bool pure) {
  Image image = pure ? Slabs({98, 50, 46, 255}, {50, 26, 24, 255}, 64, 501, 4)
                     : Slabs({72, 28, 26, 255}, {250, 120, 40, 255}, 64, 501, 4);
  if (!pure) {
    // The joints glow, fading into the plates.
    for (int y = 0; y < kTile; ++y)
      for (int x = 0; x < kTile; ++x) {
        const int d = std::min(std::min(x % 64, 64 - x % 64), std::min(y % 64, 64 - y % 64));
        if (d >= 2 && d < 7) image.At(x, y) = Mix(image.At(x, y), {210, 60, 20, 255}, (7 - d) * 36);
      }
    AddCracks(image, {255, 170, 70, 255}, {170, 40, 18, 255}, 503, 0);
  } else {
    AddCracks(image, {40, 20, 18, 255}, {70, 36, 32, 255}, 503, 0);
  }
  return image;
}

// A plate with a ring of runes that glows in both worlds.
Image ArenaRune() {
  Image image = ArenaFloor(true);
  const int c16 = kTile * 8;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int ring = DiscCoverage(x, y, c16, c16, 44 * 16) - DiscCoverage(x, y, c16, c16, 38 * 16);
      if (ring > 0) image.At(x, y) = Blend(image.At(x, y), {255, 130, 40, 255}, ring);
      const int inner = DiscCoverage(x, y, c16, c16, 30 * 16) - DiscCoverage(x, y, c16, c16, 27 * 16);
      if (inner > 0) image.At(x, y) = Blend(image.At(x, y), {255, 200, 110, 255}, inner);
    }
  // Eight strokes between the rings and a star in the middle; a diagonal's steps are 7/10 of a
  // straight one's, so that every stroke has the same length.
  const int cx = kTile / 2, cy = kTile / 2;
  const int directions[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (const auto& d : directions) {
    const int step = (d[0] != 0 && d[1] != 0) ? 7 : 10;
    auto at16 = [&](int radius, int axis) { return ((axis == 0 ? cx : cy) * 10 + d[axis] * radius * step) * 16 / 10; };
    FillSegment(image, at16(31, 0), at16(31, 1), at16(37, 0), at16(37, 1), 20, {255, 160, 60, 255});
    FillSegment(image, cx * 16, cy * 16, at16(14, 0), at16(14, 1), 18, {255, 220, 140, 255});
  }
  return image;
}

// An iron grate over glowing lava.
Image ArenaGrate() {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int heat = PeriodicValueNoise(x, y, 32, 4, 505);
      Rgba c = Mix({200, 50, 16, 255}, {255, 210, 100, 255}, heat);
      const int gx = x % 32, gy = y % 32;
      if (gx < 8 || gy < 8) {
        const int grain = (FractalNoise(x, y, kTile, 507) - 128) / 6;
        c = Shade({46, 40, 40, 255}, grain + ((gx < 2 || gy < 2) ? 18 : 0) - ((gx == 7 || gy == 7) ? 20 : 0));
      }
      image.At(x, y) = c;
    }
  return image;
}

Image ArenaBorder() {
  Image image = ArenaFloor(true);
  AddBand(image, 0, 22, {40, 16, 16, 255}, {110, 46, 40, 255}, {20, 8, 8, 255});
  // Notches along the band, glowing.
  for (int y = 6; y < 16; ++y)
    for (int x = 0; x < kTile; ++x)
      if (x % 32 >= 12 && x % 32 < 20) image.At(x, y) = {246, 110, 36, 255};
  return image;
}

// ---- walkback_1: ash turning to grass -------------------------------------------------------------

Image WalkbackAsh() {
  Image image(kTile, kTile);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int grain = FractalNoise(x, y, kTile, 601) - 128;
      Rgba c = Shade({116, 112, 110, 255}, grain / 3);
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 603);
      if (h % 37 == 0) c = Shade(c, -34);          // cinders
      if (h % 1499 == 0) c = {232, 110, 40, 255};  // a last ember
      image.At(x, y) = c;
    }
  // Charred twigs.
  for (uint32_t i = 0; i < 7; ++i) {
    const int x0 = static_cast<int>(Hash(i, 1, 605) % 112) + 8, y0 = static_cast<int>(Hash(i, 2, 605) % 112) + 8;
    const int dx = static_cast<int>(Hash(i, 3, 605) % 17) - 8, dy = static_cast<int>(Hash(i, 4, 605) % 17) - 8;
    FillSegment(image, x0 * 16, y0 * 16, (x0 + dx) * 16, (y0 + dy) * 16, 16, {44, 40, 38, 255});
  }
  return image;
}

// Grass: blades in three greens with small white and yellow flowers. `cover` (0..256) of the tile
// grows grass; elsewhere the ash shows through, so that the same grass breaks through the ash.
void AddGrass(Image& image, int cover, uint32_t seed) {
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const int patch = PeriodicValueNoise(x, y, 32, 4, seed);
      if (patch > cover) continue;
      const int grain = FractalNoise(x, y, kTile, seed + 1) - 128;
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 2);
      Rgba c = Shade({72, 142, 58, 255}, grain / 4);
      if (h % 7 == 0) c = {118, 188, 84, 255};
      else if (h % 11 == 0) c = {42, 100, 40, 255};
      if (h % 389 == 0) c = {250, 238, 120, 255};
      else if (h % 401 == 0) c = {246, 250, 255, 255};
      // A soft edge where a patch ends.
      image.At(x, y) = cover - patch < 12 ? Mix(image.At(x, y), c, (cover - patch) * 21) : c;
    }
}

Image WalkbackGrass() {
  Image image(kTile, kTile, {60, 120, 50, 255});
  AddGrass(image, 256, 611);
  return image;
}

Image WalkbackAshGrass() {
  Image image = WalkbackAsh();
  AddGrass(image, 130, 621);
  return image;
}

Image WalkbackPath() {
  Image image = StoneFloor({150, 122, 88, 255}, {104, 84, 60, 255}, 2, 631, 18);
  // Packed earth between the stones: every joint wide enough to walk in.
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      int cell = 0, edge = 0;
      Stones(x, y, 631, cell, edge);
      if (edge < 4) image.At(x, y) = Shade({112, 88, 62, 255}, (FractalNoise(x, y, kTile, 633) - 128) / 5);
    }
  return image;
}

Image WalkbackWall() {
  Image image = StoneFloor({130, 128, 120, 255}, {58, 58, 54, 255}, 3, 641, 16);
  AddMoss(image, {76, 128, 58, 255}, 150, 643);  // creeping over the stones
  return image;
}

Image WalkbackBorder() {
  Image image = WalkbackGrass();
  AddBand(image, 0, 16, {138, 134, 124, 255}, {176, 172, 160, 255}, {74, 72, 66, 255});
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < kTile; ++x)
      if (x % 32 == 0) image.At(x, y) = {74, 72, 66, 255};  // a kerb of stones
  return image;
}

// ---- throneroom_1: white marble and gold ----------------------------------------------------------

const Rgba kGold{222, 180, 70, 255};
const Rgba kGoldLight{252, 228, 142, 255};
const Rgba kGoldDark{150, 110, 36, 255};

Image ThroneFloor(bool pure) {
  Image image = pure ? Slabs({238, 234, 226, 255}, {200, 170, 100, 255}, 64, 701, 9)
                     : Slabs({164, 160, 158, 255}, {110, 96, 70, 255}, 64, 701, 6);
  AddVeins(image, pure ? Rgba{214, 178, 90, 255} : Rgba{120, 116, 120, 255}, 3, 703, 170);
  if (!pure) AddCracks(image, {58, 52, 60, 255}, {104, 98, 104, 255}, 705, 30);
  return image;
}

Image ThroneInlay() {
  Image image = ThroneFloor(true);
  // A gold sun: a disc and eight rays.
  const int c16 = kTile * 8;
  const int cx = kTile / 2, cy = kTile / 2;
  const int rays[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (const auto& r : rays) {
    const int len = (r[0] != 0 && r[1] != 0) ? 34 : 46;
    FillSegment(image, cx * 16, cy * 16, (cx + r[0] * len) * 16, (cy + r[1] * len) * 16, 40, kGoldDark);
    FillSegment(image, cx * 16, cy * 16, (cx + r[0] * len) * 16, (cy + r[1] * len) * 16, 24, kGold);
  }
  FillDisc(image, c16, c16, 22 * 16, kGoldDark);
  FillDisc(image, c16, c16, 19 * 16, kGold);
  FillDisc(image, c16 - 5 * 16, c16 - 5 * 16, 7 * 16, kGoldLight);
  return image;
}

Image ThroneCarpet() { return Runner({84, 32, 82, 255}, kGold, kGoldLight, 12, 711); }

Image ThroneWall() {
  Image image = WallTop({228, 224, 216, 255}, {176, 168, 156, 255}, 64, 32, 721);
  AddBand(image, 56, 72, kGold, kGoldLight, kGoldDark);
  return image;
}

Image ThroneBorder() {
  Image image = ThroneFloor(true);
  AddBand(image, 0, 14, kGold, kGoldLight, kGoldDark);
  AddBand(image, 18, 22, kGold, kGoldLight, kGoldDark);
  return image;
}

}  // namespace

ART_SUBJECT(Tiles) {
  out.Png("TutorialBorder", TutorialBorder());
  out.Png("TempleBorder", TempleBorder());

  out.Png("KnightFloorCorrupted", KnightFloor(false));
  out.Png("KnightFloorPure", KnightFloor(true));
  out.Png("KnightInlay", KnightInlay());
  out.Png("KnightCarpet", Runner(kRoyalBlue, kSilver, kRoyalLight, 12, 311));
  out.Png("KnightWall", KnightWall());
  out.Png("KnightBorder", KnightBorder());

  out.Png("LavaFloorCorrupted", LavaFloor(false));
  out.Png("LavaFloorPure", LavaFloor(true));
  out.Png("LavaFissures", LavaFissures());
  out.Png("LavaColumns", LavaColumns());
  out.Png("LavaRubble", LavaRubble());
  out.Png("LavaBorder", LavaBorder());

  out.Png("ArenaFloorCorrupted", ArenaFloor(false));
  out.Png("ArenaFloorPure", ArenaFloor(true));
  out.Png("ArenaRune", ArenaRune());
  out.Png("ArenaGrate", ArenaGrate());
  out.Png("ArenaWall", WallTop({62, 26, 26, 255}, {26, 10, 10, 255}, 64, 32, 511));
  out.Png("ArenaBorder", ArenaBorder());

  out.Png("WalkbackAsh", WalkbackAsh());
  out.Png("WalkbackGrass", WalkbackGrass());
  out.Png("WalkbackAshGrass", WalkbackAshGrass());
  out.Png("WalkbackPath", WalkbackPath());
  out.Png("WalkbackWall", WalkbackWall());
  out.Png("WalkbackBorder", WalkbackBorder());

  out.Png("ThroneFloorCorrupted", ThroneFloor(false));
  out.Png("ThroneFloorPure", ThroneFloor(true));
  out.Png("ThroneInlay", ThroneInlay());
  out.Png("ThroneCarpet", ThroneCarpet());
  out.Png("ThroneWall", ThroneWall());
  out.Png("ThroneBorder", ThroneBorder());
}
