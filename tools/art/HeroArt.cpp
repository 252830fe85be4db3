// The two heroes and what their attacks show. Hero 1 fights in melee: a crimson-armoured sword
// fighter with an orange cape and gold trim. Hero 2 casts orbs: a blue-robed mage with a white-
// trimmed hood, glowing eyes and a crystal staff. For each hero seven sheets of 96 x 96 cells
// (walk and attack facing right, up and down, and idle; left is the right sheet mirrored by the
// engine), with their .anim files; hero 1's attack sheets hold one pose per combo step. Besides:
// the four lunge trail streaks, the orb, the shot, the reticle, the hit spark and the tether mote.
//
// Sections: the small painter; hero 1; hero 2; sheets; effects.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

constexpr int kCell = 96;
const Rgba kInk{22, 14, 26, 255};  // the outline of both heroes

// ---- The painter --------------------------------------------------------------------------------

// sin and cos of every multiple of 15 degrees, x 256.
int Sin15(int degrees) {
  static const int table[24] = {0,    66,   128,  181,  222,  247,  256,  247,  222,  181,  128,  66,
                                0,    -66,  -128, -181, -222, -247, -256, -247, -222, -181, -128, -66};
  int index = (degrees / 15) % 24;
  if (index < 0) index += 24;
  return table[index];
}
int Cos15(int degrees) { return Sin15(degrees + 90); }

int ISqrt(long long v) {
  if (v <= 0) return 0;
  long long r = 0;
  while ((r + 1) * (r + 1) <= v) ++r;
  return static_cast<int>(r);
}

// Shapes in whole pixels (radii and widths in 1/16 pixel) on one cell.
struct Canvas {
  Image image{kCell, kCell};
  void Disc(int x, int y, int r16, Rgba c) { FillDisc(image, x * 16 + 8, y * 16 + 8, r16, c); }
  void Oval(int x, int y, int rx16, int ry16, Rgba c) { FillEllipse(image, x * 16 + 8, y * 16 + 8, rx16, ry16, c); }
  void Line(int x0, int y0, int x1, int y1, int r16, Rgba c) {
    FillSegment(image, x0 * 16 + 8, y0 * 16 + 8, x1 * 16 + 8, y1 * 16 + 8, r16, c);
  }
  void Poly(std::initializer_list<int> xy, Rgba c) {
    std::vector<int> xs, ys;
    for (auto it = xy.begin(); it != xy.end(); it += 2) {
      xs.push_back(*it * 16 + 8);
      ys.push_back(*(it + 1) * 16 + 8);
    }
    FillPolygon(image, xs, ys, c);
  }
  // A point `length` pixels from (x, y) at `degrees` (0 right, 90 down).
  static int AlongX(int x, int degrees, int length) { return x + Cos15(degrees) * length / 256; }
  static int AlongY(int y, int degrees, int length) { return y + Sin15(degrees) * length / 256; }
};

// A translucent crescent: the ring between radii `inner` and `outer` around (cx, cy) from angle
// `from` to `to` (degrees, clockwise on screen, at most 180 apart), brightest in its middle.
void SlashArc(Image& image, int cx, int cy, int inner, int outer, int from, int to, Rgba color) {
  const int fx = Cos15(from), fy = Sin15(from), tx = Cos15(to), ty = Sin15(to);
  const int middle = (inner + outer) / 2, half = std::max(1, (outer - inner) / 2);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int dx = x - cx, dy = y - cy;
      if (fx * dy - fy * dx < 0 || dx * ty - dy * tx < 0) continue;
      const int r = ISqrt(static_cast<long long>(dx) * dx + static_cast<long long>(dy) * dy);
      const int off = std::abs(r - middle);
      if (off > half) continue;
      PaintOver(image, x, y, color, 255 - off * 255 / (half + 1));
    }
}

// A soft glow: `color` fading out from (cx, cy) over `radius` pixels, with a white core.
void Glow(Image& image, int cx, int cy, int radius, Rgba color) {
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const int d = ISqrt(static_cast<long long>(x - cx) * (x - cx) + static_cast<long long>(y - cy) * (y - cy));
      if (d >= radius) continue;
      const int t = (radius - d) * 255 / radius;
      PaintOver(image, x, y, color, t * t / 255);
      if (d * 3 < radius) PaintOver(image, x, y, {255, 255, 255, 255}, (radius - d * 3) * 255 / radius);
    }
}

// The finished cell: the figure outlined, over its shadow on the ground.
Image Finish(const Canvas& figure, int shadowY = 88) {
  Image outlined = figure.image;
  Outline(outlined, kInk);
  Image cell(kCell, kCell);
  FillEllipse(cell, 48 * 16 + 8, shadowY * 16 + 8, 19 * 16, 5 * 16, {0, 0, 0, 80});
  cell.Stamp(outlined, 0, 0);
  return cell;
}

enum HeroFacing { kUp, kDown, kRight };

struct Pose {
  HeroFacing facing = kDown;
  int step = -1;   // walk frame 0..3, or -1 standing
  int bob = 0;     // pixels the body sits lower
  int attack = -1; // hero 1: the combo step 0..2; hero 2: the cast frame 0..3
};

// Feet lifted and strides of a walk frame: frames 0 and 2 stride, 1 and 3 pass.
int LiftLeft(const Pose& p) { return p.step == 0 ? 3 : 0; }
int LiftRight(const Pose& p) { return p.step == 2 ? 3 : 0; }
int Stride(const Pose& p) { return p.step == 0 ? 8 : (p.step == 2 ? -8 : 0); }

// ---- Hero 1: crimson, orange and gold ------------------------------------------------------------

const Rgba kCrimson{178, 36, 46, 255};
const Rgba kCrimsonLight{214, 70, 68, 255};
const Rgba kCrimsonDark{124, 22, 34, 255};
const Rgba kCape{236, 114, 34, 255};
const Rgba kCapeDark{196, 80, 24, 255};
const Rgba kGold{244, 198, 70, 255};
const Rgba kGoldDark{190, 140, 40, 255};
const Rgba kSkin{238, 196, 160, 255};
const Rgba kTrousers{92, 26, 32, 255};
const Rgba kBoot{64, 38, 28, 255};
const Rgba kSteel{214, 222, 232, 255};
const Rgba kSteelDark{150, 160, 176, 255};
const Rgba kSlash{255, 240, 196, 190};

void Sword(Canvas& c, int hx, int hy, int degrees, int length) {
  const int ex = Canvas::AlongX(hx, degrees, length), ey = Canvas::AlongY(hy, degrees, length);
  c.Line(hx, hy, ex, ey, 40, kSteel);
  c.Line(hx, hy, (hx + ex) / 2, (hy + ey) / 2, 12, kSteelDark);  // the fuller
  const int gx = Canvas::AlongX(hx, degrees + 90, 5), gy = Canvas::AlongY(hy, degrees + 90, 5);
  const int gx2 = Canvas::AlongX(hx, degrees - 90, 5), gy2 = Canvas::AlongY(hy, degrees - 90, 5);
  c.Line(gx, gy, gx2, gy2, 24, kGold);  // the guard
  c.Disc(Canvas::AlongX(hx, degrees + 180, 4), Canvas::AlongY(hy, degrees + 180, 4), 32, kGold);
}

void Hero1Legs(Canvas& c, const Pose& p, int b) {
  if (p.facing == kRight) {
    const int s = Stride(p);
    c.Line(46, 64 + b, 46 - s, 84, 68, kCrimsonDark);  // the far leg, darker
    c.Oval(46 - s + 2, 85, 80, 40, kBoot);
    c.Line(50, 64 + b, 50 + s, 84, 72, kTrousers);
    c.Oval(50 + s + 2, 85, 88, 44, kBoot);
    return;
  }
  c.Poly({38, 62 + b, 46, 62 + b, 46, 84 - LiftLeft(p), 38, 84 - LiftLeft(p)}, kTrousers);
  c.Poly({50, 62 + b, 58, 62 + b, 58, 84 - LiftRight(p), 50, 84 - LiftRight(p)}, kTrousers);
  c.Poly({37, 78 - LiftLeft(p), 47, 78 - LiftLeft(p), 47, 87 - LiftLeft(p), 37, 87 - LiftLeft(p)}, kBoot);
  c.Poly({49, 78 - LiftRight(p), 59, 78 - LiftRight(p), 59, 87 - LiftRight(p), 49, 87 - LiftRight(p)}, kBoot);
}

void Hero1Helmet(Canvas& c, int x, int y, HeroFacing facing) {
  c.Disc(x, y, 12 * 16, kCrimson);
  c.Line(x - 11, y - 2, x + 11, y - 2, 26, kGold);  // the band
  c.Line(x, y - 18, x, y - 9, 40, kGold);           // the crest
  c.Disc(x, y - 18, 40, kGoldDark);
  if (facing == kDown) {
    c.Oval(x, y + 4, 8 * 16, 7 * 16, kSkin);
    c.Disc(x - 4, y + 3, 24, kInk);
    c.Disc(x + 4, y + 3, 24, kInk);
    c.Line(x - 7, y - 1, x + 7, y - 1, 20, kGoldDark);  // the brow of the visor
  } else if (facing == kRight) {
    c.Oval(x + 5, y + 4, 6 * 16, 7 * 16, kSkin);
    c.Disc(x + 7, y + 3, 24, kInk);
  }
}

// The sword's angle and the slash of each combo step, by facing: {sword degrees, arc from, arc to}.
struct Strike {
  int sword, from, to;
};
Strike StrikeOf(HeroFacing facing, int step) {
  // Right: a rising cut, a falling backhand, then a straight thrust with a wide arc.
  const Strike right[3] = {{-30, -90, 15}, {30, -15, 90}, {0, -60, 60}};
  const int turn = facing == kRight ? 0 : (facing == kDown ? 90 : -90);
  const Strike s = right[step];
  return {s.sword + turn, s.from + turn, s.to + turn};
}

Image Hero1(const Pose& p) {
  Canvas c;
  const int b = p.bob + (p.step == 1 || p.step == 3 ? 1 : 0);
  const bool attacking = p.attack >= 0;
  const Strike strike = attacking ? StrikeOf(p.facing, p.attack) : Strike{0, 0, 0};
  if (p.facing == kRight) {
    c.Poly({38, 40 + b, 50, 40 + b, 44, 82, 26, 80}, kCape);
    c.Line(27, 80, 44, 82, 24, kGold);
    Hero1Legs(c, p, b);
    FillRoundedRect(c.image, 39, 40 + b, 20, 28, 6, kCrimson);
    c.Oval(50, 50 + b, 6 * 16, 7 * 16, kCrimsonLight);
    c.Poly({39, 61 + b, 59, 61 + b, 59, 64 + b, 39, 64 + b}, kGold);
    Hero1Helmet(c, 49, 28 + b, kRight);
    const int sx = 48, sy = 46 + b;
    const int hand = attacking ? strike.sword : 60;
    const int hx = Canvas::AlongX(sx, hand, 16), hy = Canvas::AlongY(sy, hand, 16);
    c.Oval(47, 44 + b, 7 * 16, 5 * 16, kGold);
    c.Line(sx, sy, hx, hy, 72, kCrimsonDark);
    Sword(c, hx, hy, attacking ? strike.sword : 40, attacking ? 30 : 24);
    c.Disc(hx, hy, 52, kSkin);
  } else {
    const bool back = p.facing == kUp;
    if (!back) {
      c.Poly({33, 41 + b, 63, 41 + b, 68, 80, 28, 80}, kCapeDark);
      c.Line(29, 80, 67, 80, 24, kGold);
    }
    Hero1Legs(c, p, b);
    FillRoundedRect(c.image, 35, 40 + b, 26, 28, 6, kCrimson);
    if (!back) {
      c.Oval(48, 50 + b, 8 * 16, 7 * 16, kCrimsonLight);
      c.Poly({35, 61 + b, 61, 61 + b, 61, 64 + b, 35, 64 + b}, kGold);
      c.Poly({46, 60 + b, 50, 60 + b, 50, 65 + b, 46, 65 + b}, kGoldDark);
    }
    // The sword arm is the hero's right: the viewer's left when it faces up, right when down.
    const int side = back ? -1 : 1;
    const int swordShoulderX = 48 + 12 * side, otherShoulderX = 48 - 12 * side, sy = 45 + b;
    const int rest = back ? 100 : 80;
    const int hand = attacking ? strike.sword : rest;
    const int hx = Canvas::AlongX(swordShoulderX, hand, 16), hy = Canvas::AlongY(sy, hand, 16);
    c.Line(otherShoulderX, sy, otherShoulderX - 4 * side, 62 + b, 72, kCrimsonDark);
    c.Disc(otherShoulderX - 4 * side, 63 + b, 52, kSkin);
    if (back) {
      // The cape covers the back, with the gold hem and a crimson emblem.
      c.Poly({34, 40 + b, 62, 40 + b, 67, 82, 29, 82}, kCape);
      c.Line(30, 81, 66, 81, 28, kGold);
      c.Poly({48, 52 + b, 53, 58 + b, 48, 64 + b, 43, 58 + b}, kCrimson);
    }
    c.Oval(36, 43 + b, 7 * 16, 5 * 16, kGold);
    c.Oval(60, 43 + b, 7 * 16, 5 * 16, kGold);
    Hero1Helmet(c, 48, 27 + b, p.facing);
    const bool swordBehind = back && !attacking;
    if (!swordBehind) {
      c.Line(swordShoulderX, sy, hx, hy, 72, kCrimsonDark);
      Sword(c, hx, hy, attacking ? strike.sword : (back ? 110 : 70), attacking ? 30 : 24);
      c.Disc(hx, hy, 52, kSkin);
    } else {
      c.Line(swordShoulderX, sy, hx, hy, 72, kCrimsonDark);
      c.Disc(hx, hy, 52, kSkin);
    }
  }
  Image cell = Finish(c);
  if (attacking) {
    const int cx = 48, cy = p.facing == kUp ? 42 : (p.facing == kDown ? 56 : 52);
    const int outer = p.attack == 2 ? 46 : 42;
    SlashArc(cell, cx, cy, outer - 12, outer, strike.from, strike.to, kSlash);
    SlashArc(cell, cx, cy, outer - 5, outer - 1, strike.from + 15, strike.to - 15, {255, 255, 255, 230});
  }
  return cell;
}

// ---- Hero 2: blue, cyan and white ----------------------------------------------------------------

const Rgba kRobe{44, 88, 198, 255};
const Rgba kRobeLight{76, 124, 226, 255};
const Rgba kRobeDark{30, 60, 150, 255};
const Rgba kCyan{84, 224, 244, 255};
const Rgba kWhite{242, 248, 255, 255};
const Rgba kFaceShadow{18, 26, 66, 255};
const Rgba kEyes{176, 252, 255, 255};
const Rgba kHand{232, 214, 200, 255};
const Rgba kStaff{226, 232, 240, 255};
const Rgba kGlowCyan{90, 230, 255, 255};

void Hero2Hood(Canvas& c, int x, int y, HeroFacing facing) {
  c.Poly({x, y - 17, x - 8, y - 8, x + 8, y - 8}, kRobe);  // the hood's point
  c.Disc(x, y, 14 * 16, kWhite);
  c.Disc(x, y, 12 * 16 + 8, kRobe);
  c.Disc(x - 3, y - 4, 5 * 16, kRobeLight);
  if (facing == kDown) {
    c.Oval(x, y + 3, 8 * 16, 8 * 16, kFaceShadow);
    c.Disc(x - 3, y + 3, 28, kEyes);
    c.Disc(x + 4, y + 3, 28, kEyes);
  } else if (facing == kRight) {
    c.Oval(x + 6, y + 3, 5 * 16, 8 * 16, kFaceShadow);
    c.Disc(x + 7, y + 2, 28, kEyes);
  }
}

void Hero2Feet(Canvas& c, const Pose& p) {
  if (p.facing == kRight) {
    const int s = Stride(p) / 2;
    c.Oval(45 - s, 86, 5 * 16, 40, kRobeDark);
    c.Oval(52 + s, 86, 5 * 16, 40, kFaceShadow);
    return;
  }
  c.Oval(41, 86 - LiftLeft(p), 4 * 16, 40, kFaceShadow);
  c.Oval(55, 86 - LiftRight(p), 4 * 16, 40, kFaceShadow);
}

// The staff from the hand toward `degrees`, crystal at its tip; returns the tip.
void Staff(Canvas& c, int hx, int hy, int degrees, int up, int down, int& tipX, int& tipY) {
  tipX = Canvas::AlongX(hx, degrees, up);
  tipY = Canvas::AlongY(hy, degrees, up);
  const int endX = Canvas::AlongX(hx, degrees + 180, down), endY = Canvas::AlongY(hy, degrees + 180, down);
  c.Line(tipX, tipY, endX, endY, 24, kStaff);
  c.Poly({tipX, tipY - 6, tipX + 4, tipY, tipX, tipY + 5, tipX - 4, tipY}, kCyan);
  c.Disc(tipX - 1, tipY - 1, 20, kWhite);
}

Image Hero2(const Pose& p) {
  Canvas c;
  const int b = p.bob + (p.step == 1 || p.step == 3 ? 1 : 0);
  const bool casting = p.attack >= 0;
  // The cast raises the staff toward the facing, then holds it there.
  const int raise = casting ? std::min(p.attack, 2) : 0;
  int tipX = 0, tipY = 0;
  Hero2Feet(c, p);
  if (p.facing == kRight) {
    c.Poly({41, 40 + b, 56, 40 + b, 62, 85, 32, 85}, kRobe);
    c.Poly({41, 40 + b, 47, 40 + b, 40, 85, 32, 85}, kRobeDark);
    c.Line(33, 84, 61, 84, 32, kWhite);
    c.Line(52, 44 + b, 56, 83, 20, kCyan);
    Hero2Hood(c, 49, 27 + b, kRight);
    const int hand = casting ? -15 * raise + 30 : 60;
    const int hx = Canvas::AlongX(50, hand, 14), hy = Canvas::AlongY(46 + b, hand, 14);
    Staff(c, hx, hy, casting ? -60 + 15 * raise : -90, 26, 22, tipX, tipY);
    c.Line(50, 46 + b, hx, hy, 88, kRobeDark);
    c.Disc(hx, hy, 60, kWhite);
    c.Disc(hx + 1, hy, 44, kHand);
  } else {
    const bool back = p.facing == kUp;
    c.Poly({38, 40 + b, 58, 40 + b, 66, 85, 30, 85}, kRobe);
    c.Poly({52, 40 + b, 58, 40 + b, 66, 85, 56, 85}, kRobeDark);
    c.Line(31, 84, 65, 84, 32, kWhite);
    c.Line(48, 44 + b, 48, 82, 24, kCyan);
    if (!back) {
      c.Line(40, 42 + b, 56, 42 + b, 28, kWhite);  // the collar
      c.Disc(48, 49 + b, 56, kCyan);
      c.Disc(48, 49 + b, 24, kWhite);
    }
    const int side = back ? -1 : 1;
    const int staffShoulderX = 48 + 11 * side, otherShoulderX = 48 - 11 * side, sy = 45 + b;
    c.Line(otherShoulderX, sy, otherShoulderX - 5 * side, 62 + b, 88, kRobeDark);
    c.Disc(otherShoulderX - 5 * side, 63 + b, 60, kWhite);
    c.Disc(otherShoulderX - 5 * side, 65 + b, 44, kHand);
    Hero2Hood(c, 48, 27 + b, p.facing);
    const int handX = staffShoulderX + 6 * side, handY = casting ? 56 + b - 6 * raise : 60 + b;
    Staff(c, handX, handY, casting ? -90 + 15 * raise * side : -90, 28 + 4 * raise, 22, tipX, tipY);
    c.Line(staffShoulderX, sy, handX, handY, 88, kRobeDark);
    c.Disc(handX, handY, 60, kWhite);
    c.Disc(handX, handY + 1, 44, kHand);
  }
  Image cell = Finish(c);
  // The crystal glows; while casting the glow swells and bursts.
  const int glow[4] = {9, 13, 17, 11};
  Glow(cell, tipX, tipY, casting ? glow[p.attack] : 6, kGlowCyan);
  if (casting && p.attack == 3) SlashArc(cell, tipX, tipY, 12, 16, 0, 180, {160, 245, 255, 150});
  if (casting && p.attack == 3) SlashArc(cell, tipX, tipY, 12, 16, 180, 360, {160, 245, 255, 150});
  return cell;
}

// ---- Sheets -------------------------------------------------------------------------------------

template <typename DrawHero>
Image HeroSheet(DrawHero draw, int frames, Pose base, bool walk, bool attack, const int* bobs = nullptr) {
  return Sheet(kCell, kCell, frames, 1, frames, [&](Image& image, int left, int top, int f) {
    Pose pose = base;
    if (walk) pose.step = f;
    if (attack) pose.attack = f;
    if (bobs != nullptr) pose.bob = bobs[f];
    image.Stamp(draw(pose), left, top);
  });
}

template <typename DrawHero>
void HeroSheets(ArtWriter& out, const std::string& prefix, DrawHero draw, int attackFrames,
                const std::string& attackSeconds) {
  const HeroFacing facings[3] = {kRight, kUp, kDown};
  const char* names[3] = {"Right", "Up", "Down"};
  for (int i = 0; i < 3; ++i) {
    Pose pose;
    pose.facing = facings[i];
    out.AnimatedSheet(prefix + "Walk" + names[i], HeroSheet(draw, 4, pose, true, false), 4, 1, "0.12", true);
    out.AnimatedSheet(prefix + "Attack" + names[i], HeroSheet(draw, attackFrames, pose, false, true), attackFrames, 1,
                      attackSeconds, false);
  }
  const int breathe[4] = {0, 0, 1, 1};
  out.AnimatedSheet(prefix + "Idle", HeroSheet(draw, 4, Pose{}, false, false, breathe), 4, 1, "0.2", true);
}

// ---- Effects ------------------------------------------------------------------------------------

// A streak of hero 1's lunge, long along its direction (dx, dy one of the four axes).
Image TrailStreak(int dx, int dy) {
  const int size = 32;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Along the direction the streak tapers from a bright head to a faint tail.
      const int along = (x - 16) * dx + (y - 16) * dy;     // -16..15, head at +
      const int across = std::abs((x - 16) * dy - (y - 16) * dx);
      const int halfWidth = 2 + (along + 16) * 5 / 32;       // 2 at the tail, 7 at the head
      if (across > halfWidth || along < -15 || along > 14) continue;
      const int edge = 255 - across * 255 / (halfWidth + 1);
      const int fade = (along + 16) * 255 / 31;
      const Rgba c = Mix({236, 110, 40, 255}, {255, 236, 190, 255}, fade);
      PaintOver(image, x, y, c, edge * (64 + fade * 3 / 4) / 255);
    }
  return image;
}

Image GlowBall(int size, Rgba color, int coreRadius) {
  Image image(size, size);
  Glow(image, size / 2, size / 2, size / 2, color);
  FillDisc(image, size * 8, size * 8, coreRadius * 16, {255, 255, 255, 255});
  return image;
}

// A ring with four ticks, cyan with a dark edge, readable on any floor.
Image Reticle() {
  const int size = 48;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int d = ISqrt(static_cast<long long>(x * 2 + 1 - size) * (x * 2 + 1 - size) +
                          static_cast<long long>(y * 2 + 1 - size) * (y * 2 + 1 - size));  // in half pixels
      const int ring = std::abs(d - 34);
      if (ring <= 3) PaintOver(image, x, y, {120, 240, 255, 255}, 255 - ring * 50);
      const bool tick = (std::abs(x * 2 + 1 - size) <= 3 && (y < 9 || y >= size - 9)) ||
                        (std::abs(y * 2 + 1 - size) <= 3 && (x < 9 || x >= size - 9));
      if (tick) image.Paint(x, y, {236, 252, 255, 255});
    }
  Outline(image, {10, 30, 50, 255});
  FillDisc(image, size * 8, size * 8, 32, {255, 255, 255, 255});
  return image;
}

// A four-pointed white spark.
Image HitSpark() {
  const int size = 16;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int dx = std::abs(x * 2 + 1 - size), dy = std::abs(y * 2 + 1 - size);  // half pixels
      const int star = std::min(dx, dy) * 6 + std::max(dx, dy);  // small along the two axes
      if (star < 18) PaintOver(image, x, y, {255, 255, 255, 255}, 255 - star * 14);
    }
  return image;
}

}  // namespace

ART_SUBJECT(Heroes) {
  HeroSheets(out, "Hero1", Hero1, 3, "0.1");
  HeroSheets(out, "Hero2", Hero2, 4, "0.05");
  out.Png("Hero1TrailRight", TrailStreak(1, 0));
  out.Png("Hero1TrailLeft", TrailStreak(-1, 0));
  out.Png("Hero1TrailDown", TrailStreak(0, 1));
  out.Png("Hero1TrailUp", TrailStreak(0, -1));
  out.Png("Hero2Orb", GlowBall(32, {80, 220, 255, 255}, 5));
  out.Png("Hero2Bolt", GlowBall(24, {150, 240, 255, 255}, 5));
  out.Png("Hero2Reticle", Reticle());
  out.Png("HitSpark", HitSpark());
  out.Png("TetherMote", GlowBall(16, {230, 220, 255, 255}, 2));
}
