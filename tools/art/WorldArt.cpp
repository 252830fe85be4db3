// The things of the world the heroes use on their way:
// - the level exit, a stone archway filled with a swirling emerald light that rises and pulses
//   ("ExitPortal", eight frames, looping). Green and white, so that it reads neither as a hero, an
//   enemy, a hazard nor a pickup;
// - the healing crystal, a cluster of bright cyan prisms on a dark rock with a glint that runs
//   over it ("Crystal", four frames, looping), the shard it bursts into ("CrystalShard", a small
//   cyan diamond with a white heart) and the sparkle a spell leaves on it ("SpellSpark");
// - the temple's gate, sandstone posts and lintel over a bronze portcullis that rises when its
//   switch is struck ("TempleDoor", six frames played once: the first closed, the last open), and
//   the switch, a rune stone on a pedestal ("TempleSwitch") with the sparks that hover over it
//   until it is struck ("SwitchSpark").
//
// Sections: helpers; the exit; the crystal; the door and the switch; the subject.
#include <algorithm>
#include <vector>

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

// ---- The crystal ----------------------------------------------------------------------------------

constexpr int kCrystalWidth = 96, kCrystalHeight = 128, kCrystalFrames = 4;
const Rgba kIce{120, 236, 255, 255}, kIceDark{34, 140, 196, 255}, kIceLight{214, 252, 255, 255},
    kWhite{255, 255, 255, 255};

// A six-sided prism standing from (cx, bottom) up to (cx, top), `w` pixels to each side: its left
// face in shade, its right face lit, a bright ridge between them.
void Prism(Image& image, int cx, int top, int bottom, int w, int tip) {
  const std::vector<int> leftX = {cx * 16, cx * 16, (cx - w) * 16, (cx - w) * 16};
  const std::vector<int> leftY = {top * 16, bottom * 16, (bottom - w / 2) * 16, (top + tip) * 16};
  const std::vector<int> rightX = {cx * 16, (cx + w) * 16, (cx + w) * 16, cx * 16};
  const std::vector<int> rightY = {top * 16, (top + tip) * 16, (bottom - w / 2) * 16, bottom * 16};
  FillPolygon(image, leftX, leftY, kIceDark);
  FillPolygon(image, rightX, rightY, kIce);
  FillSegment(image, cx * 16, top * 16 + 16, cx * 16, bottom * 16 - 16, 14, kIceLight);
  // A pale streak down the lit face.
  FillSegment(image, (cx + w / 2) * 16, (top + tip + 4) * 16, (cx + w / 2) * 16, (bottom - w) * 16, 10,
              WithAlpha(kWhite, 150));
}

// A four-pointed glint of `r` pixels around (cx, cy).
void Glint(Image& image, int cx, int cy, int r, int alpha) {
  FillSegment(image, (cx - r) * 16, cy * 16, (cx + r) * 16, cy * 16, 12, WithAlpha(kWhite, alpha));
  FillSegment(image, cx * 16, (cy - r) * 16, cx * 16, (cy + r) * 16, 12, WithAlpha(kWhite, alpha));
  FillDisc(image, cx * 16, cy * 16, 40, WithAlpha(kWhite, alpha));
}

Image CrystalFrame(int frame) {
  Image image(kCrystalWidth, kCrystalHeight);
  // A soft cyan glow on the ground and the dark rock the prisms grow from.
  FillEllipse(image, 48 * 16, 112 * 16, 44 * 16, 12 * 16, WithAlpha(kIce, 60));
  FillEllipse(image, 48 * 16, 110 * 16, 34 * 16, 10 * 16, {40, 44, 56, 255});
  FillEllipse(image, 44 * 16, 106 * 16, 26 * 16, 7 * 16, {62, 66, 80, 255});
  Prism(image, 28, 50, 110, 11, 10);
  Prism(image, 68, 42, 110, 12, 11);
  Prism(image, 48, 14, 112, 16, 14);
  Outline(image, {12, 40, 70, 255});
  // The glint climbs the middle prism and jumps to a side one, frame by frame.
  const int glintX[kCrystalFrames] = {52, 50, 70, 30};
  const int glintY[kCrystalFrames] = {86, 40, 56, 64};
  Glint(image, glintX[frame], glintY[frame], 7, 230);
  return image;
}

Image CrystalShard() {
  Image image(32, 32);
  FillDisc(image, 16 * 16, 16 * 16, 15 * 16, WithAlpha(kIce, 70));
  FillPolygon(image, {16 * 16, 25 * 16, 16 * 16, 7 * 16}, {3 * 16, 16 * 16, 29 * 16, 16 * 16}, kIce);
  FillPolygon(image, {16 * 16, 16 * 16, 7 * 16}, {3 * 16, 29 * 16, 16 * 16}, kIceDark);
  FillDisc(image, 17 * 16, 15 * 16, 4 * 16, kWhite);
  return image;
}

// A soft round sparkle, white at its heart: tinted by the particle system's colours.
Image SpellSpark() {
  Image image(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int dx = 2 * x - 15, dy = 2 * y - 15, d2 = dx * dx + dy * dy;
      if (d2 < 225) image.At(x, y) = WithAlpha(kWhite, Clamp255(255 - d2 * 255 / 225));
    }
  return image;
}

// ---- The door and the switch ----------------------------------------------------------------------

constexpr int kDoorWidth = 160, kDoorHeight = 128, kDoorFrames = 6;
const Rgba kSand{214, 178, 120, 255}, kSandDark{150, 114, 70, 255}, kTeal{40, 170, 160, 255},
    kBronze{150, 104, 50, 255}, kBronzeLight{214, 162, 86, 255}, kBronzeDark{84, 54, 24, 255};

// A block of sandstone with a lit top edge, a shaded bottom one and a grain.
void SandBlock(Image& image, int x, int y, int w, int h, uint32_t seed) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int grain = (FractalNoise((x + i) & 127, (y + j) & 127, 128, seed) - 128) / 6;
      Rgba c = Shade(kSand, grain);
      if (j < 3) c = Shade(c, 16);
      if (j >= h - 3 || i >= w - 2) c = Shade(c, -26);
      if (i < 2) c = Shade(c, 10);
      image.Paint(x + i, y + j, c);
    }
}

Image DoorFrame(int frame) {
  Image image(kDoorWidth, kDoorHeight);
  const int postWidth = 22, lintelHeight = 26;
  // The portcullis between the posts, raised by a fifth of its height each frame.
  const int openingLeft = postWidth, openingRight = kDoorWidth - postWidth;
  const int gateBottom = kDoorHeight - 4 - frame * (kDoorHeight - lintelHeight) / (kDoorFrames - 1);
  if (gateBottom > lintelHeight) {
    for (int x = openingLeft + 6; x < openingRight; x += 16)  // the uprights, pointed at the foot
      FillRect(image, x, lintelHeight, 6, gateBottom - lintelHeight, kBronze);
    for (int y = gateBottom - 14; y > lintelHeight; y -= 18) FillRect(image, openingLeft, y, openingRight - openingLeft, 5, kBronze);
    for (int x = openingLeft + 6; x < openingRight; x += 16) {
      FillRect(image, x, lintelHeight, 2, gateBottom - lintelHeight, kBronzeLight);
      FillPolygon(image, {x * 16, (x + 6) * 16, (x + 3) * 16}, {gateBottom * 16, gateBottom * 16, (gateBottom + 6) * 16},
                  kBronzeDark);
    }
  }
  // Posts of three blocks each, the lintel across them with its teal frieze.
  for (int b = 0; b < 3; ++b) {
    const int y = lintelHeight + b * (kDoorHeight - lintelHeight) / 3;
    const int h = (kDoorHeight - lintelHeight) / 3;
    SandBlock(image, 0, y, postWidth, h, 41 + static_cast<uint32_t>(b));
    SandBlock(image, kDoorWidth - postWidth, y, postWidth, h, 44 + static_cast<uint32_t>(b));
  }
  SandBlock(image, 0, 0, kDoorWidth, lintelHeight, 47);
  FillRect(image, 6, 10, kDoorWidth - 12, 6, kTeal);
  for (int x = 12; x < kDoorWidth - 12; x += 14)
    FillPolygon(image, {x * 16, (x + 4) * 16, (x + 8) * 16, (x + 4) * 16}, {13 * 16, 9 * 16, 13 * 16, 17 * 16},
                Shade(kTeal, 40));
  return image;
}

// The switch: a sandstone pedestal carrying a round rune stone, its teal rune dark until struck
// (the game makes the struck switch glow).
Image TempleSwitch() {
  Image image(64, 80);
  FillEllipse(image, 32 * 16, 74 * 16, 26 * 16, 6 * 16, {0, 0, 0, 80});
  SandBlock(image, 14, 46, 36, 28, 51);
  SandBlock(image, 10, 68, 44, 8, 52);
  FillDisc(image, 32 * 16, 30 * 16, 20 * 16, kSandDark);
  FillDisc(image, 32 * 16, 29 * 16, 17 * 16, Shade(kSand, -6));
  FillDisc(image, 32 * 16, 29 * 16, 11 * 16, Shade(kTeal, -50));
  FillSegment(image, 32 * 16, 21 * 16, 32 * 16, 37 * 16, 22, kTeal);
  FillSegment(image, 25 * 16, 26 * 16, 39 * 16, 32 * 16, 22, kTeal);
  FillSegment(image, 25 * 16, 32 * 16, 39 * 16, 26 * 16, 22, kTeal);
  Outline(image, {40, 26, 12, 255});
  return image;
}

Image SwitchSpark() {
  Image image(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const int dx = 2 * x - 15, dy = 2 * y - 15, d2 = dx * dx + dy * dy;
      if (d2 < 225) image.At(x, y) = WithAlpha({180, 255, 236, 255}, Clamp255(255 - d2 * 255 / 225));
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
  out.AnimatedSheet("Crystal",
                    Sheet(kCrystalWidth, kCrystalHeight, kCrystalFrames, 1, kCrystalFrames,
                          [](Image& image, int left, int top, int f) { image.Stamp(CrystalFrame(f), left, top); }),
                    kCrystalFrames, 1, "0.18", true);
  out.Png("CrystalShard", CrystalShard());
  out.Png("SpellSpark", SpellSpark());
  out.AnimatedSheet("TempleDoor",
                    Sheet(kDoorWidth, kDoorHeight, kDoorFrames, 1, kDoorFrames,
                          [](Image& image, int left, int top, int f) { image.Stamp(DoorFrame(f), left, top); }),
                    kDoorFrames, 1, "0.12", false);
  out.Png("TempleSwitch", TempleSwitch());
  out.Png("SwitchSpark", SwitchSpark());
}
