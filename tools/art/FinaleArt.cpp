// The tutorial pair, the chain swap's lesson and the ending's pieces.
// - The pair "Beta" and "Gamma": a twin wisp of the corruption, a dark hooded flame with a violet
//   core and glowing eyes, flickering ("BetaCalm", four frames); each of the two is tinted its own
//   colour by its component, so the picture is drawn in pale greys under a dark ink.
// - The lessons of "tutorial_1": stone plaques set in the floor, each with a picture and its words
//   ("HintWalk", "HintAttack", "HintTether", "HintSwap"), and the rune circle of the swap's
//   trigger ("SwapCircle").
// - The purity crystal ("PureCrystal"), its shards ("PureCrystalShard") and the sparkle of a pickup
//   ("ShardSparkle"): bright cyan and white, so that they read as pickups at a glance.
// - The throne room's centre: the lava throne room's dais ("LavaThroneRoom"), the empty throne
//   ("Throne") and the throne with the crystal set in it ("ThroneWithCrystal"), purple and gold.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/art/ArtLib.h"

using namespace art;
using namespace art::cell;

namespace {

const Rgba kInk{14, 10, 20, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kCyan{110, 235, 255, 255};
const Rgba kGold{232, 186, 72, 255};
const Rgba kPurple{86, 40, 120, 255};

int ISqrt(long long v) {
  if (v <= 0) return 0;
  long long r = 0;
  while ((r + 1) * (r + 1) <= v) ++r;
  return static_cast<int>(r);
}


// A soft glow of `color` fading out from (cx, cy) over `radius` pixels.
void Glow(Image& image, int cx, int cy, int radius, Rgba color, int strength = 255) {
  for (int y = std::max(0, cy - radius); y < std::min(image.height, cy + radius); ++y)
    for (int x = std::max(0, cx - radius); x < std::min(image.width, cx + radius); ++x) {
      const int d = ISqrt(static_cast<long long>(x - cx) * (x - cx) + static_cast<long long>(y - cy) * (y - cy));
      if (d >= radius) continue;
      const int t = (radius - d) * 255 / radius;
      PaintOver(image, x, y, color, t * t / 255 * strength / 255);
    }
}

// A four-pointed sparkle centred on (cx, cy), `reach` pixels long.
void Sparkle(Image& image, int cx, int cy, int reach, Rgba color) {
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x) {
      const int dx = std::abs(x - cx), dy = std::abs(y - cy);
      const int star = std::min(dx, dy) * 5 + std::max(dx, dy);
      if (star < reach) PaintOver(image, x, y, color, 255 - star * 255 / reach);
    }
}

// ---- The pair ---------------------------------------------------------------------------------

constexpr int kWispCell = 96;

Image WispFrame(int frame) {
  Image c(kWispCell, kWispCell);
  Ellipse(c, 48, 84, 24, 6, {0, 0, 0, 90});  // its shadow
  Glow(c, 48, 52, 40, {200, 190, 220, 255}, 90);
  const int sway[4] = {0, 2, 0, -2};
  const int s = sway[frame];
  // The hooded flame: a dark body rising into a wavering tip.
  Image body(kWispCell, kWispCell);
  Shape(body, {22, 78, 74, 78, 70, 50, 60, 30, 50 + s, 8, 40, 28, 26, 48}, {60, 56, 70, 255});
  Shape(body, {30, 76, 66, 76, 62, 52, 54, 36, 50 + s, 20, 42, 38, 34, 54}, {104, 96, 118, 255});
  // Tatters at the hem.
  for (int i = 0; i < 5; ++i) {
    const int x = 26 + i * 11;
    Shape(body, {x - 5, 76, x + 5, 76, x + (i + frame) % 3 - 1, 84 + (i + frame) % 2 * 3}, {60, 56, 70, 255});
  }
  Outline(body, kInk);
  c.Stamp(body, 0, 0);
  // The core and the eyes.
  Glow(c, 48, 58, 14 + frame % 2 * 2, {236, 228, 255, 255}, 200);
  Dot(c, 48, 58, 52, {250, 246, 255, 255});
  for (int eye : {40, 56}) {
    Dot(c, eye, 42, 60, {255, 255, 255, 120});
    Dot(c, eye, 42, 36, kWhite);
  }
  return c;
}

Image WispSheet() {
  return Sheet(kWispCell, kWispCell, 4, 1, 4, [](Image& image, int left, int top, int f) {
    image.Stamp(WispFrame(f), left, top);
  });
}

// ---- The lessons ------------------------------------------------------------------------------

// A mossy stone plaque with its picture above its words.
Image Plaque(const std::string& words, void (*picture)(Image&, int, int)) {
  const int width = 256, height = 160;
  Image image(width, height);
  FillRoundedRect(image, 4, 4, width - 8, height - 8, 18, {66, 72, 60, 230}, {34, 38, 30, 255}, 4);
  FillRoundedRect(image, 14, 14, width - 28, height - 28, 12, {88, 96, 80, 200});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int moss = PeriodicValueNoise(x, y, 8, 64, 131);
      if (moss > 200 && image.At(x, y).a > 0) PaintOver(image, x, y, {80, 140, 60, 255}, (moss - 200) * 3);
    }
  picture(image, width / 2, 62);
  DrawTextCentred(image, width / 2 + 1, 133, words, 22, {20, 24, 16, 255}, Face::SansBold);
  DrawTextCentred(image, width / 2, 132, words, 22, {246, 240, 214, 255}, Face::SansBold);
  return image;
}

// A key cap with its letter.
void Key(Image& image, int cx, int cy, const std::string& letter, Rgba rim) {
  FillRoundedRect(image, cx - 14, cy - 14, 28, 28, 5, {236, 232, 220, 255}, rim, 3);
  DrawTextCentred(image, cx, cy + 7, letter, 18, {30, 30, 36, 255}, Face::SansBold);
}

const Rgba kHero1Rim{226, 96, 52, 255};
const Rgba kHero2Rim{64, 140, 236, 255};

void WalkPicture(Image& image, int cx, int cy) {
  Key(image, cx - 62, cy - 24, "W", kHero1Rim);
  Key(image, cx - 94, cy + 8, "A", kHero1Rim);
  Key(image, cx - 62, cy + 8, "S", kHero1Rim);
  Key(image, cx - 30, cy + 8, "D", kHero1Rim);
  Key(image, cx + 62, cy - 24, "I", kHero2Rim);
  Key(image, cx + 30, cy + 8, "J", kHero2Rim);
  Key(image, cx + 62, cy + 8, "K", kHero2Rim);
  Key(image, cx + 94, cy + 8, "L", kHero2Rim);
}

void AttackPicture(Image& image, int cx, int cy) {
  Key(image, cx - 60, cy, "F", kHero1Rim);
  Key(image, cx + 60, cy, ";", kHero2Rim);
  // A slash between them.
  for (int i = 0; i < 3; ++i) Stroke(image, cx - 20 + i * 4, cy + 22 - i * 2, cx + 20 - i * 2, cy - 22 + i * 4, 40 - i * 10,
                                     i == 2 ? kWhite : Rgba{255, 220, 150, 255});
}

void TetherPicture(Image& image, int cx, int cy) {
  // Two heroes joined by a line of motes.
  Dot(image, cx - 70, cy, 15 * 16, kHero1Rim);
  Dot(image, cx + 70, cy, 15 * 16, kHero2Rim);
  for (int i = 0; i < 9; ++i) Dot(image, cx - 48 + i * 12, cy + (i % 2 == 0 ? -3 : 3), 64, {236, 228, 255, 255});
}

void SwapPicture(Image& image, int cx, int cy) {
  // A hero stepping into the glowing circle.
  Ellipse(image, cx, cy + 8, 52, 22, {150, 120, 230, 180});
  Ellipse(image, cx, cy + 8, 42, 16, {66, 72, 60, 255});
  Dot(image, cx, cy - 6, 14 * 16, kHero1Rim);
  Stroke(image, cx - 90, cy, cx - 40, cy, 40, kWhite);
  Shape(image, {cx - 40, cy - 10, cx - 40, cy + 10, cx - 26, cy}, kWhite);
}

// The swap's trigger: a ring of runes on the floor, violet with a pale glow.
Image SwapCircle() {
  const int size = 160;
  Image image(size, size);
  Glow(image, size / 2, size / 2, size / 2, {170, 140, 255, 255}, 120);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int d = ISqrt(static_cast<long long>(x * 2 + 1 - size) * (x * 2 + 1 - size) +
                          static_cast<long long>(y * 2 + 1 - size) * (y * 2 + 1 - size)) / 2;
      for (int ring : {70, 52})
        if (std::abs(d - ring) <= 2) PaintOver(image, x, y, {214, 196, 255, 255}, 255 - std::abs(d - ring) * 80);
    }
  // Runes between the rings.
  const int runes[8][2] = {{80, 19}, {123, 37}, {141, 80}, {123, 123}, {80, 141}, {37, 123}, {19, 80}, {37, 37}};
  for (const auto& r : runes) {
    Stroke(image, r[0] - 4, r[1] - 5, r[0] + 4, r[1] + 5, 22, {236, 226, 255, 255});
    Stroke(image, r[0] + 4, r[1] - 5, r[0] - 2, r[1], 22, {236, 226, 255, 255});
  }
  return image;
}

// ---- The crystal and its shards ---------------------------------------------------------------

// A faceted crystal standing on its point, cyan and white, with a sparkle.
Image Crystal(int width, int height) {
  Image image(width, height);
  const int cx = width / 2;
  Glow(image, cx, height / 2, std::min(width, height) / 2, kCyan, 150);
  const int top = height / 10, mid = height * 4 / 10, bottom = height * 9 / 10;
  const int half = width * 3 / 10;
  Image gem(width, height);
  Shape(gem, {cx, top, cx + half, mid, cx, bottom, cx - half, mid}, {70, 200, 240, 255});
  Shape(gem, {cx, top, cx + half, mid, cx, mid + (bottom - mid) / 4}, {150, 240, 255, 255});
  Shape(gem, {cx, top, cx - half, mid, cx, mid + (bottom - mid) / 4}, {214, 252, 255, 255});
  Shape(gem, {cx - half, mid, cx, mid + (bottom - mid) / 4, cx, bottom}, {48, 160, 214, 255});
  Outline(gem, {10, 40, 70, 255});
  image.Stamp(gem, 0, 0);
  Sparkle(image, cx - half / 2, top + (mid - top) / 2, std::max(4, width / 5), kWhite);
  return image;
}

Image ShardSparkle() {
  Image image(16, 16);
  Sparkle(image, 8, 8, 8, kWhite);
  return image;
}

// ---- The throne -------------------------------------------------------------------------------

// The dais of the lava throne room: a square slab of dark purple stone holding a round,
// gold-rimmed floor over a ring of glowing lava.
Image Dais() {
  const int size = 320;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int d = ISqrt(static_cast<long long>(x * 2 + 1 - size) * (x * 2 + 1 - size) +
                          static_cast<long long>(y * 2 + 1 - size) * (y * 2 + 1 - size)) / 2;
      const int grain = FractalNoise(x % 128, y % 128, 128, 137) - 128;
      Rgba c;
      if (d >= 158) c = Shade({46, 22, 62, 255}, grain / 4);                             // the slab's corners
      else if (d >= 140) c = Shade({255, 130, 30, 255}, grain / 3 + (158 - d) * 3);       // the lava ring
      else if (d >= 132) c = Shade(kGold, grain / 5);                                 // the gold rim
      else c = Shade({70, 34, 96, 255}, grain / 4 - d / 8);                           // the stone
      if (d < 132 && (d % 32) < 2) c = Shade(kGold, -20);                              // inlaid rings
      image.At(x, y) = c;
    }
  return image;
}

Image Throne(bool withCrystal) {
  const int width = 160, height = 200;
  Image image(width, height);
  if (withCrystal) Glow(image, width / 2, 70, 80, kCyan, 200);
  Image seat(width, height);
  // The high back with a pointed top, the arms, the seat and the steps.
  Shape(seat, {30, 150, 30, 40, 80, 6, 130, 40, 130, 150}, kPurple);
  Shape(seat, {42, 146, 42, 46, 80, 20, 118, 46, 118, 146}, {120, 60, 160, 255});
  FillRoundedRect(seat, 14, 110, 30, 60, 6, {100, 50, 136, 255}, kGold, 3);
  FillRoundedRect(seat, 116, 110, 30, 60, 6, {100, 50, 136, 255}, kGold, 3);
  FillRoundedRect(seat, 36, 130, 88, 30, 6, {132, 70, 170, 255}, kGold, 3);
  FillRoundedRect(seat, 20, 166, 120, 16, 4, Shade(kPurple, -20), kGold, 2);
  FillRoundedRect(seat, 8, 182, 144, 14, 4, Shade(kPurple, -30), kGold, 2);
  // Gold trim along the back.
  Stroke(seat, 30, 40, 80, 6, 28, kGold);
  Stroke(seat, 130, 40, 80, 6, 28, kGold);
  Dot(seat, 80, 12, 80, kGold);
  Outline(seat, kInk);
  image.Stamp(seat, 0, 0);
  if (withCrystal) {
    const Image gem = Crystal(56, 84);
    image.Stamp(gem, 80 - 28, 40);
  } else {
    Ellipse(image, 80, 80, 18, 26, {40, 18, 56, 255});  // the empty socket
  }
  return image;
}

}  // namespace

ART_SUBJECT(Finale) {
  out.AnimatedSheet("BetaCalm", WispSheet(), 4, 1, "0.15", true);
  out.Png("HintWalk", Plaque("Walk", WalkPicture));
  out.Png("HintAttack", Plaque("Attack", AttackPicture));
  out.Png("HintTether", Plaque("Stay bound together", TetherPicture));
  out.Png("HintSwap", Plaque("Step into the circle", SwapPicture));
  out.Png("SwapCircle", SwapCircle());
  out.Png("PureCrystal", Crystal(64, 96));
  out.Png("PureCrystalShard", Crystal(24, 36));
  out.Png("ShardSparkle", ShardSparkle());
  out.Png("LavaThroneRoom", Dais());
  out.Png("Throne", Throne(false));
  out.Png("ThroneWithCrystal", Throne(true));
}
