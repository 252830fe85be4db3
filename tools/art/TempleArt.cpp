// The temple's tiles: sandstone slabs with teal inlays, in two worlds (the pure world warm and
// clean, the corrupted one dusky and cracked), the wall face with its teal frieze, the wall caps
// seen from above, and a pillar. All tile seamlessly along the way they are laid.
#include <algorithm>
#include <cstdlib>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

const Rgba kTeal{44, 180, 166, 255};
const Rgba kTealLight{150, 236, 220, 255};
const Rgba kTealDull{36, 96, 92, 255};

// Floor slabs of 128 pixels (80 world units) on a 256-pixel tile, with a teal diamond where the
// grout lines cross.
Image TempleFloor(bool pure) {
  const int size = 256, slab = 128;
  Image image(size, size);
  const Rgba stone = pure ? Rgba{218, 184, 128, 255} : Rgba{168, 128, 90, 255};
  const Rgba grout = pure ? Rgba{156, 122, 80, 255} : Rgba{104, 76, 56, 255};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int sx = x % slab, sy = y % slab;
      const uint32_t slabId = static_cast<uint32_t>((x / slab) * 7 + (y / slab) * 13);
      const int tint = static_cast<int>(Hash(slabId, 1, pure ? 71u : 73u) % 17) - 8;
      const int grain = (FractalNoise(x, y, size, pure ? 61u : 67u) - 128) / (pure ? 6 : 4);
      Rgba c = Shade(stone, tint + grain);
      // A bevel: lit on the top and left edges, shaded on the bottom and right.
      if (sx < 4 || sy < 4) c = Shade(c, 14);
      if (sx >= slab - 5 || sy >= slab - 5) c = Shade(c, -16);
      if (sx < 2 || sy < 2) c = grout;
      if (!pure) {
        // Cracks: thin lines where a noise field crosses its middle, with a faint teal glow.
        const int n = PeriodicValueNoise(x, y, 64, 4, 79) - 128;
        const int m = PeriodicValueNoise(x, y, 16, 16, 83);
        if (m > 150 && n > -2 && n < 2) c = Shade(grout, -16);
        else if (m > 140 && n > -4 && n < 4) c = Mix(c, kTealDull, 110);
      }
      image.At(x, y) = c;
    }
  // Inlays at every crossing of the grout (the tile's corners and its middle) and a small one in
  // each slab's middle.
  const Rgba inlay = pure ? kTeal : kTealDull;
  const Rgba rim = pure ? kTealLight : Rgba{70, 130, 120, 255};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int dx = std::min(x % slab, slab - x % slab), dy = std::min(y % slab, slab - y % slab);
      const int corner = dx + dy;  // distance in a diamond around each crossing
      if (corner < 14) image.At(x, y) = corner >= 11 ? rim : inlay;
      const int mx = std::abs(x % slab - slab / 2), my = std::abs(y % slab - slab / 2);
      if (mx + my < 7) image.At(x, y) = mx + my >= 5 ? rim : inlay;
    }
  return image;
}

// The face of a wall block (80 x 96 world units): its cap on top, a teal frieze, then staggered
// sandstone bricks darkening toward the floor. Tiles sideways.
Image TempleWallFace() {
  const int width = 160, height = 192;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int grain = (FractalNoise(x % 128, y % 128, 128, 83) - 128) / 6;
      Rgba c;
      if (y < 22) {
        c = Shade({228, 198, 146, 255}, grain + (y < 3 ? 10 : 0) - (y > 18 ? 20 : 0));  // the cap
      } else if (y < 48) {
        // The frieze: teal diamonds on dark stone between two gold-brown lines.
        if (y < 25 || y >= 45) {
          c = {120, 88, 52, 255};
        } else {
          const int px = x % 20, py = y - 35;
          const int diamond = std::abs(px - 10) + std::abs(py);
          c = diamond < 8 ? (diamond < 5 ? kTeal : kTealLight) : Rgba{62, 46, 36, 255};
        }
      } else {
        const int row = (y - 48) / 36, ry = (y - 48) % 36;
        const int shift = (row % 2) * 40;
        const int bx = (x + shift) % 80;
        const uint32_t brick = static_cast<uint32_t>(((x + shift) / 80) * 5 + row * 11);
        const int tint = static_cast<int>(Hash(brick, 3, 89) % 15) - 7;
        c = Shade({200, 160, 106, 255}, grain + tint);
        if (ry < 3) c = Shade(c, 16);
        if (ry >= 33 || bx < 2) c = {124, 94, 62, 255};
        // Darker toward the floor.
        c = Shade(c, -(y - 48) * 40 / (height - 48));
      }
      image.At(x, y) = c;
    }
  return image;
}

// The top of a wall seen from above, with a teal stripe along it: `along` is its length in pixels,
// laid vertically or horizontally. Tiles along its length.
Image TempleWallCap(int along, int across, bool vertical) {
  Image image(vertical ? across : along, vertical ? along : across);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int a = vertical ? y : x, c = vertical ? x : y;  // along and across
      const int grain = (FractalNoise(a % 64, c % 64, 64, 97) - 128) / 6;
      Rgba color = Shade({226, 196, 144, 255}, grain);
      const int fromMiddle = std::abs(c * 2 + 1 - across);
      if (fromMiddle < across / 5) color = (fromMiddle < across / 8) ? kTeal : kTealLight;
      if (c < 3 || c >= across - 3) color = Shade(color, -36);  // the edges fall away
      if (a % 40 == 0) color = Shade(color, -18);                  // joints between blocks
      image.At(x, y) = color;
    }
  return image;
}

// A round sandstone pillar with teal rings, lit from the left (48 x 112 world units).
Image TemplePillar() {
  const int width = 96, height = 224;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool capital = y < 24 || y >= height - 20;
      const int half = capital ? 46 : 34;
      const int fromCentre = x * 2 + 1 - width;
      if (fromCentre < -half * 2 || fromCentre >= half * 2) continue;
      const int light = 34 - (fromCentre + half * 2) * 70 / (half * 4);
      const int grain = (FractalNoise(x % 64, y % 64, 64, 101) - 128) / 8;
      Rgba c = Shade({210, 174, 118, 255}, light + grain);
      const bool ring = (y >= 30 && y < 38) || (y >= height - 34 && y < height - 26) || (y >= 104 && y < 110);
      if (ring) c = Shade(kTeal, light / 2);
      if (y == 23 || y == height - 20) c = Shade(c, -50);
      image.At(x, y) = c;
    }
  Outline(image, {60, 40, 28, 255});
  return image;
}

}  // namespace

ART_SUBJECT(Temple) {
  out.Png("TempleFloorPure", TempleFloor(true));
  out.Png("TempleFloorCorrupted", TempleFloor(false));
  out.Png("TempleWall", TempleWallFace());
  out.Png("TempleWallSide", TempleWallCap(160, 80, true));
  out.Png("TempleWallBottom", TempleWallCap(160, 48, false));
  out.Png("TemplePillar", TemplePillar());
}
