// The things of the world the heroes use on their way: the level exit, a stone archway filled with
// a swirling emerald light that rises and pulses ("ExitPortal", eight frames, looping). Green and
// white, so that it reads neither as a hero, an enemy, a hazard nor a pickup.
//
// Sections: helpers; the exit; the subject.
#include <algorithm>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

// ---- Helpers ------------------------------------------------------------------------------------

int Isqrt(int v) {
  int r = 0;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// ---- The exit -----------------------------------------------------------------------------------

constexpr int kExitWidth = 128, kExitHeight = 160, kExitFrames = 8;
// The arch: a rectangle below a half disc around (kArchX, kArchY); the opening likewise, narrower.
constexpr int kArchX = 64, kArchY = 62, kOuterRadius = 58, kInnerRadius = 40, kBottom = 156;

// How far (in pixels, negative outside) a point lies inside an arch of that half-width.
int InsideArch(int x, int y, int radius) {
  const int dx = x - kArchX, dy = y - kArchY;
  if (y > kBottom) return -(y - kBottom);
  if (y >= kArchY) return radius - std::abs(dx);
  return radius - Isqrt(dx * dx + dy * dy);
}

Image ExitFrame(int frame) {
  const Rgba stone{112, 116, 104, 255}, stoneDark{58, 62, 56, 255}, light{120, 255, 170, 255},
      core{236, 255, 240, 255}, deep{10, 96, 60, 255};
  Image image(kExitWidth, kExitHeight);
  // A soft green halo around the whole arch, breathing with the frames.
  const int breathe = (frame < kExitFrames / 2 ? frame : kExitFrames - frame) * 6;
  for (int y = 0; y < kExitHeight; ++y)
    for (int x = 0; x < kExitWidth; ++x) {
      const int outside = -InsideArch(x, y, kOuterRadius);
      if (outside > 0 && outside < 7 && y < kBottom)
        image.At(x, y) = WithAlpha(light, Clamp255((7 - outside) * (14 + breathe / 2)));
    }
  for (int y = 0; y < kExitHeight; ++y)
    for (int x = 0; x < kExitWidth; ++x) {
      const int inOuter = InsideArch(x, y, kOuterRadius);
      if (inOuter < 0) continue;
      const int inInner = InsideArch(x, y, kInnerRadius);
      if (inInner < 0 || (y > kBottom - 6 && inInner < 100)) {
        // The stone frame: blocks of the arch (rings of voussoirs above, courses below), a grain,
        // lit on the inside edge by the light it holds.
        const int dx = x - kArchX, dy = y - kArchY;
        const int ring = y < kArchY ? Isqrt(dx * dx + dy * dy) : std::abs(dx);
        int course = y < kArchY ? (dx * 8) / std::max(1, kArchY - y + std::abs(dx)) : (y - kArchY) / 18;
        const bool joint = (y >= kArchY && (y - kArchY) % 18 < 2) || (ring - kInnerRadius) % 9 == 0 ||
                           (y < kArchY && std::abs((dx * 64) / std::max(1, Isqrt(dx * dx + dy * dy)) % 16) < 2);
        const int grain = (FractalNoise(x, y % 128, 128, 31 + static_cast<uint32_t>(course & 3)) - 128) / 5;
        Rgba c = Shade(stone, grain + static_cast<int>(Hash(static_cast<uint32_t>(course + 8), 1, 5) % 13) - 6);
        if (joint) c = Shade(stoneDark, grain / 2);
        if (inOuter < 3) c = Shade(c, -30);
        const int fromOpening = -inInner;
        if (fromOpening >= 0 && fromOpening < 6) c = Mix(c, light, (6 - fromOpening) * 22);
        image.At(x, y) = c;
        continue;
      }
      // The opening: a deep green well brightening toward its heart, light rising through it in
      // bands that loop with the frames (16 pixels a frame over a 128-pixel period), and rings
      // that close in toward the middle.
      const int cy = kArchY + 30;
      const int dx = x - kArchX, dy = y - cy;
      const int dist = Isqrt(dx * dx + dy * dy * 3 / 4);
      const int rising = PeriodicValueNoise(x, y + (kExitFrames - frame) * 16, 16, 8, 71);
      const int ring = (dist + frame * 3) % 24;
      const int ringGlow = ring < 6 ? (6 - ring) * 18 : 0;
      int t = 256 - std::min(256, dist * 5);
      t = Clamp255(t + (rising - 128) / 2 + ringGlow);
      Rgba c = Mix(deep, light, std::min(256, t * 2));
      if (t > 150) c = Mix(c, core, (t - 150) * 2);
      image.At(x, y) = c;
    }
  // The keystone's rune and two sparks that drift up inside the opening.
  const Rgba rune = Mix(light, core, 128);
  FillPolygon(image, {kArchX * 16, (kArchX + 6) * 16, kArchX * 16, (kArchX - 6) * 16},
              {6 * 16, 12 * 16, 18 * 16, 12 * 16}, rune);
  FillPolygon(image, {kArchX * 16, (kArchX + 3) * 16, kArchX * 16, (kArchX - 3) * 16},
              {9 * 16, 12 * 16, 15 * 16, 12 * 16}, Shade(stoneDark, 10));
  for (int s = 0; s < 2; ++s) {
    const int sx = kArchX - 18 + s * 34;
    const int sy = kBottom - 12 - ((frame * 13 + s * 47) % 90);
    FillDisc(image, sx * 16, sy * 16, 40, WithAlpha(core, 200));
    FillDisc(image, sx * 16, sy * 16, 80, WithAlpha(light, 70));
  }
  return image;
}

}  // namespace

// ---- The subject --------------------------------------------------------------------------------

ART_SUBJECT(World) {
  out.AnimatedSheet("ExitPortal",
                    Sheet(kExitWidth, kExitHeight, 4, 2, kExitFrames,
                          [](Image& image, int left, int top, int f) { image.Stamp(ExitFrame(f), left, top); }),
                    4, 2, "0.1", true);
}
