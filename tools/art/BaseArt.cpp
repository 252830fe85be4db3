// The art the engine opens at start-up and the window icon.
#include <algorithm>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

// Plain white: tinted by the sprites and lines that use it.
Image Blank() { return Image(8, 8, {255, 255, 255, 255}); }

// A worn stone slab with a darker rim, for tiles that have no texture chosen yet.
Image DefaultTileTexture() {
  const int size = 64;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int grain = FractalNoise(x, y, size, 7) - 128;
      const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
      const int rim = edge < 2 ? -40 : (edge < 4 ? -18 : 0);
      const int v = Clamp255(118 + grain / 3 + rim);
      image.At(x, y) = {static_cast<uint8_t>(v), static_cast<uint8_t>(Clamp255(v + 4)),
                        static_cast<uint8_t>(Clamp255(v + 12)), 255};
    }
  return image;
}

// Four corner brackets around a transparent middle: the tile painter's hover mark.
Image TileSelector() {
  const int size = 64, arm = 18, thickness = 4;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int ex = std::min(x, size - 1 - x), ey = std::min(y, size - 1 - y);
      const bool bracket = (ex < thickness && ey < arm) || (ey < thickness && ex < arm);
      const bool outline = (ex < thickness + 1 && ey < arm + 1) || (ey < thickness + 1 && ex < arm + 1);
      if (bracket)
        image.At(x, y) = {255, 236, 140, 255};
      else if (outline)
        image.At(x, y) = {40, 30, 10, 200};
    }
  return image;
}

// Tileable grey noise that the corruption blend scrolls across the edge of the pure world.
Image Noise() {
  const int size = 256;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const uint8_t v = static_cast<uint8_t>(FractalNoise(x, y, size, 1));
      image.At(x, y) = {v, v, v, 255};
    }
  return image;
}

// The window icon: two tethered orbs on white, which the window shows as transparent.
Image Icon() {
  const int size = 32;
  Image image(size, size, {255, 255, 255, 255});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba& pixel = image.At(x, y);
      if (y >= 15 && y <= 16 && x >= 8 && x <= 23) pixel = {120, 90, 200, 255};  // the tether
      pixel = Blend(pixel, {60, 140, 230, 255}, DiscCoverage(x, y, 8 * 16, 16 * 16, 6 * 16));
      pixel = Blend(pixel, {230, 90, 60, 255}, DiscCoverage(x, y, 24 * 16, 16 * 16, 6 * 16));
    }
  return image;
}

}  // namespace

ART_SUBJECT(Base) {
  out.Png("blank", Blank());
  out.Png("DefaultTileTexture", DefaultTileTexture());
  out.Png("TileSelector", TileSelector());
  out.Png("Noise", Noise());
  out.Bmp("OrvaneIcon.bmp", Icon());
}
