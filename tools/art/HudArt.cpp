// The heads-up display: the heroes' shared health bar (its gold frame and its fill), the sparks
// its ends shed while it moves, and the soft shadow under sprites.
#include <algorithm>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

const Rgba kGold{214, 170, 70, 255};
const Rgba kGoldLight{246, 214, 120, 255};
const Rgba kPlum{34, 26, 52, 255};
const Rgba kGroove{14, 8, 20, 255};

// 0..256: how far inside an ellipse of radii rx, ry (pixels) around the image centre a pixel lies,
// 256 at the centre and 0 at the rim and beyond, falling off with the square of the distance.
int RadialFalloff(int x, int y, int width, int height) {
  const int dx = 2 * x + 1 - width, dy = 2 * y + 1 - height;  // in half pixels
  const long rx = width, ry = height;
  const long inside = 65536 - (65536L * dx * dx) / (rx * rx) - (65536L * dy * dy) / (ry * ry);
  if (inside <= 0) return 0;
  return static_cast<int>(inside / 256);
}

// The frame behind the bar: a gold-rimmed plum plate with a dark groove the fill lies in, and a
// gold diamond at either end.
Image HealthBarFrame() {
  const int width = 320, height = 32;
  Image image(width, height);
  FillRoundedRect(image, 0, 0, width, height, 10, kPlum, kGold, 3);
  for (int y = 3; y < height - 3; ++y)  // a soft light across the plate's upper half
    for (int x = 3; x < width - 3; ++x)
      if (image.At(x, y).a == 255 && y < height / 2) image.At(x, y) = Shade(image.At(x, y), (height / 2 - y) * 2);
  FillRoundedRect(image, 8, 7, width - 16, height - 14, 3, kGroove, Shade(kGold, -90), 1);
  for (int side = 0; side < 2; ++side) {
    const int cx = side == 0 ? 4 : width - 5, cy = height / 2;
    FillPolygon(image, {(cx - 4) * 16, cx * 16, (cx + 4) * 16, cx * 16}, {cy * 16, (cy - 6) * 16, cy * 16, (cy + 6) * 16},
                kGoldLight);
  }
  return image;
}

// The fill: white with a glossy top, so the sprite's tint decides its colour (rest and hit).
Image HealthBarFill() {
  const int width = 256, height = 16;
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    int v = 250 - y * 5;     // lighter at the top
    if (y == 3) v = 255;     // the gloss line
    if (y == height - 1) v = 150;  // a darker lower lip
    for (int x = 0; x < width; ++x) {
      const int grain = static_cast<int>(Hash(static_cast<uint32_t>(x / 4), static_cast<uint32_t>(y), 41) % 9) - 4;
      const uint8_t c = static_cast<uint8_t>(Clamp255(v + grain));
      image.At(x, y) = {c, c, c, 255};
    }
  }
  return image;
}

// A soft round spark, white, tinted by the particle colours.
Image Spark() {
  const int size = 16;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int t = RadialFalloff(x, y, size, size);
      image.At(x, y) = {255, 255, 255, static_cast<uint8_t>(Clamp255(t * t / 256))};
    }
  return image;
}

// A soft dark ellipse, the shadow under a sprite.
Image Shadow() {
  const int width = 64, height = 24;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int t = RadialFalloff(x, y, width, height);
      image.At(x, y) = {10, 6, 14, static_cast<uint8_t>(std::min(150, t * 150 / 160))};
    }
  return image;
}

}  // namespace

ART_SUBJECT(Hud) {
  out.Png("PlayerHealthBar", HealthBarFrame());
  out.Png("PlayerHealth", HealthBarFill());
  out.Png("HealthSpark", Spark());
  out.Png("shadow", Shadow());
}
