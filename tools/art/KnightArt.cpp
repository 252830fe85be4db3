// The knight boss room's cast and its effects.
// - The sword knight ("Knight1*"): tall plate armour in dark gunmetal with a violet tabard, a red
//   plume and a burning red visor slit; a long pale blade. Its statue pose unsheathes the sword
//   ("Knight1Statue", frame 0 is the statue), it breathes with the sword raised ("Knight1Idle"),
//   winds up, holds overhead and cleaves down ("Knight1Swing", 20 frames: the hold on 9, the blow
//   from 10, the cut from 15), crouches, lunges and recovers ("Knight1Dash", 12 frames: the crouch
//   held on 3, the lunge held on 6).
// - The hammer knight ("Knight2*"): broader, blackened bronze with a crimson tabard, horned helm,
//   an orange visor and a great iron hammer with red runes. Its statue lifts the hammer from the
//   floor ("Knight2Statue"), rests it on its shoulder ("Knight2Idle"), raises and slams it
//   ("Knight2Smash", 16 frames: held high on 10, the blow on 14), whirls and throws it
//   ("Knight2Toss", 30 frames: released on 28, empty-handed after).
// - The king ("KingIdle"): a floating robed figure in violet and blood red under a gold crown,
//   its face a shadow with two red eyes, a sceptre with a violet gem.
// - Effects: the march trails ("Knight1Trail", "Knight2Trail": violet and crimson afterimages),
//   the sword's cut ("Knight1Slash", hot orange) and the dash's streak ("Knight1DashStreak"), the
//   thrown hammer ("Knight2Hammer") and the dark mark where it will land ("HammerShadow"), the
//   crystal the fallen king leaves ("BossCrystal": bright cyan and white, sparkling) and its
//   shards ("BossShard").
// Every figure faces left (the engine mirrors it at a negative x scale), as the bosses do, and stands
// right of its cell's middle, leaving the room in front for its weapon. Knight
// cells are 128 x 192 pixels (the figure in the lower 160), the king's 96 x 128.
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

const Rgba kInk{14, 10, 20, 255};
const Rgba kWhite{255, 255, 255, 255};

// ---- Integer geometry: angles in whole degrees, clockwise from straight up ---------------------

// sin of a multiple of 5 degrees, times 1024.
int Sin1024(int degrees) {
  static const int kQuarter[19] = {0, 89, 178, 265, 350, 433, 512, 587, 658, 724,
                                   784, 839, 887, 928, 962, 989, 1008, 1020, 1024};
  int d = ((degrees % 360) + 360) % 360;
  d = (d + 2) / 5 * 5 % 360;
  if (d <= 90) return kQuarter[d / 5];
  if (d <= 180) return kQuarter[(180 - d) / 5];
  if (d <= 270) return -kQuarter[(d - 180) / 5];
  return -kQuarter[(360 - d) / 5];
}
int Cos1024(int degrees) { return Sin1024(degrees + 90); }

struct Pt {
  int x, y;
};
// The point `length` pixels from `from` in the direction `degrees` (0 up, 90 right, 270 left).
Pt Along(Pt from, int degrees, int length) {
  return {from.x + Sin1024(degrees) * length / 1024, from.y - Cos1024(degrees) * length / 1024};
}

// How far down its cell a figure is drawn: the knights' cells leave room above the helmet for a
// raised weapon.
int gDrop = 0;
// How far right: the hammer knight stands back from the left edge its swings reach toward.
int gShift = 0;

void Ellipse(Image& image, int cx, int cy, int rx, int ry, Rgba color) {
  FillEllipse(image, (cx + gShift) * 16 + 8, (cy + gDrop) * 16 + 8, rx * 16, ry * 16, color);
}
void Dot(Image& image, int cx, int cy, int r16, Rgba color) {
  FillDisc(image, (cx + gShift) * 16 + 8, (cy + gDrop) * 16 + 8, r16, color);
}
void Stroke(Image& image, Pt a, Pt b, int r16, Rgba color) {
  FillSegment(image, (a.x + gShift) * 16 + 8, (a.y + gDrop) * 16 + 8, (b.x + gShift) * 16 + 8, (b.y + gDrop) * 16 + 8,
              r16, color);
}
void Shape(Image& image, std::initializer_list<Pt> points, Rgba color) {
  std::vector<int> xs, ys;
  for (const Pt& p : points) {
    xs.push_back((p.x + gShift) * 16 + 8);
    ys.push_back((p.y + gDrop) * 16 + 8);
  }
  FillPolygon(image, xs, ys, color);
}
void RoundedRect(Image& image, int x, int y, int w, int h, int radius, Rgba color) {
  FillRoundedRect(image, x + gShift, y + gDrop, w, h, radius, color);
}
void GlowDot(Image& image, int cx, int cy, int radius, Rgba color) {
  Dot(image, cx, cy, radius * 16 + 48, WithAlpha(color, 70));
  Dot(image, cx, cy, radius * 16, color);
  Dot(image, cx, cy, radius * 6, Mix(color, kWhite, 170));
}

Image WithShadow(Image figure, int cx, int cy, int rx, int ry) {
  Outline(figure, kInk);
  Image cell(figure.width, figure.height);
  Ellipse(cell, cx, cy, rx, ry, {0, 0, 0, 90});
  cell.Stamp(figure, 0, 0);
  return cell;
}

template <typename DrawCell>
Image Grid(int cellWidth, int cellHeight, int across, int frames, DrawCell draw) {
  const int down = (frames + across - 1) / across;
  return Sheet(cellWidth, cellHeight, across, down, frames,
               [&](Image& image, int left, int top, int f) { image.Stamp(draw(f), left, top); });
}

// ---- The knights' shared body -------------------------------------------------------------------

constexpr int kKnightW = 128, kKnightH = 192, kKnightDrop = 32;

struct KnightLook {
  Rgba plate, light, dark, tabard, plume, visor;
  int bulk;  // extra half-width of the hammer knight
  bool horns;
};
const KnightLook kSwordKnight{{60, 64, 88, 255},  {120, 128, 164, 255}, {34, 36, 52, 255},
                              {98, 36, 132, 255}, {196, 30, 48, 255},   {255, 70, 56, 255}, 0, false};
const KnightLook kHammerKnight{{70, 52, 50, 255}, {134, 104, 88, 255},  {38, 28, 28, 255},
                               {142, 22, 42, 255}, {90, 20, 30, 255},   {255, 130, 40, 255}, 6, true};

// The body without the weapon arm: legs, tabard, breastplate, pauldrons, helmet. `crouch` lowers
// the upper body, `lean` shifts it forward (to the left).
void KnightBody(Image& c, const KnightLook& k, int crouch, int lean, int breathe, bool glow) {
  const int b = k.bulk;
  const int top = crouch + breathe;
  // Legs apart, greaves and sabatons pointing left.
  for (int side : {-1, 1}) {
    const int x = 64 + side * (9 + b / 2) - lean / 3;
    Shape(c, {{x - 7, 112 + crouch / 2}, {x + 7, 112 + crouch / 2}, {x + 6, 146}, {x - 6, 146}}, k.plate);
    Shape(c, {{x - 13, 142}, {x + 6, 142}, {x + 7, 150}, {x - 15, 150}}, k.dark);
    Stroke(c, {x - 3, 118 + crouch / 2}, {x - 3, 140}, 18, k.light);
  }
  const int cx = 64 - lean;
  // The tabard hangs between the legs.
  Shape(c, {{cx - 18 - b, 94 + top}, {cx + 18 + b, 94 + top}, {cx + 14 + b, 132}, {cx - 16 - b, 132}}, k.tabard);
  Stroke(c, {cx - 2, 98 + top}, {cx - 2, 128}, 20, Shade(k.tabard, 40));
  // Breastplate and belt.
  Shape(c, {{cx - 22 - b, 58 + top}, {cx + 22 + b, 58 + top}, {cx + 18 + b, 98 + top}, {cx - 18 - b, 98 + top}}, k.plate);
  Shape(c, {{cx - 14 - b, 62 + top}, {cx + 2, 62 + top}, {cx - 2, 92 + top}, {cx - 12 - b, 92 + top}}, k.light);
  Stroke(c, {cx - 19 - b, 96 + top}, {cx + 19 + b, 96 + top}, 40, k.dark);
  // Pauldrons, the far one darker.
  Ellipse(c, cx + 22 + b, 64 + top, 12 + b / 2, 10, k.dark);
  Ellipse(c, cx - 22 - b, 64 + top, 13 + b / 2, 10, k.plate);
  Ellipse(c, cx - 25 - b, 61 + top, 7, 4, k.light);
  // The helmet with its visor slit looking left, a plume or horns.
  const int hx = cx - 4, hy = 40 + top;
  if (k.horns) {
    Shape(c, {{hx + 8, hy - 10}, {hx + 14, hy - 12}, {hx + 26, hy - 30}, {hx + 18, hy - 14}}, {200, 184, 150, 255});
    Shape(c, {{hx - 12, hy - 10}, {hx - 6, hy - 12}, {hx - 22, hy - 30}, {hx - 14, hy - 14}}, {200, 184, 150, 255});
  } else {
    Shape(c, {{hx - 2, hy - 16}, {hx + 6, hy - 18}, {hx + 26, hy - 8}, {hx + 22, hy}}, k.plume);
  }
  RoundedRect(c, hx - 13, hy - 16, 26, 32, 9, k.plate);
  RoundedRect(c, hx - 11, hy - 14, 9, 24, 4, k.light);
  Stroke(c, {hx - 12, hy - 1}, {hx + 4, hy - 1}, 30, kInk);
  const Rgba visor = glow ? k.visor : Shade(k.visor, -60);
  Stroke(c, {hx - 11, hy - 1}, {hx + 2, hy - 1}, 14, visor);
  if (glow) GlowDot(c, hx - 8, hy - 1, 2, k.visor);
  Stroke(c, {hx - 13, hy + 8}, {hx + 12, hy + 8}, 16, k.dark);
}

// The weapon arm from the near shoulder to the hands, `reach` pixels toward `degrees`.
Pt KnightArm(Image& c, const KnightLook& k, int crouch, int lean, int breathe, int degrees, int reach) {
  const Pt shoulder{64 - lean - 22 - k.bulk, 66 + crouch + breathe};
  const Pt hand = Along(shoulder, degrees, reach);
  Stroke(c, shoulder, hand, 90 + k.bulk * 8, k.plate);
  Stroke(c, shoulder, hand, 36, k.light);
  Dot(c, hand.x, hand.y, 110 + k.bulk * 6, k.dark);
  return hand;
}

// ---- The sword knight --------------------------------------------------------------------------

struct SwordPose {
  int crouch = 0, lean = 0, breathe = 0;
  int arm = 300;       // direction of the arm
  int reach = 22;
  int blade = 300;     // direction of the blade
  int length = 68;     // 0: sheathed
  int slash = 0;       // 0..255: a cut arc in front
  bool glow = true;
};

void Sword(Image& c, Pt hand, int degrees, int length) {
  const Rgba steel{206, 214, 236, 255};
  const Pt pommel = Along(hand, degrees + 180, 10);
  const Pt tip = Along(hand, degrees, length);
  Stroke(c, pommel, hand, 40, {130, 96, 56, 255});
  Stroke(c, Along(hand, degrees + 90, 11), Along(hand, degrees - 90, 11), 36, {172, 130, 70, 255});
  if (length <= 0) return;
  Stroke(c, Along(hand, degrees, 4), tip, 62, WithAlpha({170, 120, 255, 255}, 110));
  Stroke(c, Along(hand, degrees, 4), tip, 42, steel);
  Stroke(c, Along(hand, degrees, 6), Along(hand, degrees, length - 6), 12, kWhite);
}

Image SwordKnightFrame(const SwordPose& p) {
  Image c(kKnightW, kKnightH);
  const KnightLook& k = kSwordKnight;
  // The scabbard at the hip.
  Stroke(c, {86 - p.lean, 96 + p.crouch}, {104 - p.lean, 138}, 44, k.dark);
  KnightBody(c, k, p.crouch, p.lean, p.breathe, p.glow);
  const Pt hand = KnightArm(c, k, p.crouch, p.lean, p.breathe, p.arm, p.reach);
  Sword(c, hand, p.blade, p.length);
  if (p.slash > 0) {
    // The cut: a hot arc sweeping down in front.
    for (int a = 210; a < 330; a += 5) {
      const Pt from = Along({60 - p.lean, 84}, a, 54);
      const Pt to = Along({60 - p.lean, 84}, a + 5, 54);
      Stroke(c, from, to, 70, WithAlpha({255, 150, 40, 255}, p.slash * 2 / 3));
      Stroke(c, from, to, 28, WithAlpha({255, 236, 160, 255}, p.slash));
    }
  }
  return WithShadow(c, 62, 150, 40, 8);
}

SwordPose SwordStatue(int f) {
  // Frame 0 the statue: both hands on the sheathed hilt at the hip. Then the sword is drawn up.
  SwordPose p;
  const int t = f * 256 / 7;
  p.arm = 160 - 140 * t / 256;
  p.blade = 160 - 160 * t / 256 + 300 * t / 256;
  if (p.blade >= 360) p.blade -= 360;
  p.length = 68 * t / 256;
  p.glow = f > 2;
  return p;
}

SwordPose SwordIdle(int f) {
  SwordPose p;
  const int b[4] = {0, 1, 2, 1};
  p.breathe = b[f];
  p.arm = 250;
  p.blade = 315;
  return p;
}

SwordPose SwordSwing(int f) {
  SwordPose p;
  if (f <= 9) {
    // The wind-up: the blade goes up and back over the head.
    p.arm = 250 + 110 * f / 9;
    if (p.arm >= 360) p.arm -= 360;
    p.blade = 315 + 85 * f / 9;
    if (p.blade >= 360) p.blade -= 360;
    p.lean = -f / 2;
  } else if (f <= 14) {
    // The blow: over and down in front.
    const int s = f - 9;
    p.arm = 0 - 26 * s;
    p.blade = 40 - 38 * s;
    p.lean = 4 * s;
    p.crouch = s;
    p.slash = s >= 3 ? 255 : 120;
  } else {
    // The cut and the follow-through, rising back up.
    const int s = f - 14;
    p.arm = 230 + 4 * s;
    p.blade = 210 + 20 * s;
    p.lean = 20 - 3 * s;
    p.crouch = 5 - s;
    p.slash = 255 - 50 * s;
  }
  if (p.arm < 0) p.arm += 360;
  if (p.blade < 0) p.blade += 360;
  return p;
}

SwordPose SwordDash(int f) {
  SwordPose p;
  if (f <= 3) {
    p.crouch = 3 * f;
    p.lean = -2 * f;
    p.arm = 250 - 40 * f;
    p.blade = 315 - 80 * f;
  } else if (f <= 7) {
    // The lunge: low and far forward, the blade level.
    p.crouch = 8;
    p.lean = 12;
    p.arm = 270;
    p.reach = 24;
    p.blade = 270;
  } else {
    const int s = f - 7;
    p.crouch = 8 - 2 * s;
    p.lean = 12 - 3 * s;
    p.arm = 270 - 4 * s;
    p.blade = 270 + 11 * s;
  }
  if (p.blade < 0) p.blade += 360;
  return p;
}

// ---- The hammer knight -------------------------------------------------------------------------

struct HammerPose {
  int crouch = 0, lean = 0, breathe = 0;
  int arm = 20;
  int reach = 22;
  int haft = 20;   // direction from the hands to the head
  bool held = true;
  int impact = 0;  // 0..255: the shock on the floor in front
  bool glow = true;
};

const Rgba kIron{70, 72, 84, 255};
const Rgba kIronLight{128, 130, 146, 255};
const Rgba kRune{255, 60, 50, 255};

void HammerHead(Image& c, Pt end, int degrees, int scale) {
  // A block across the haft, runes glowing on its face.
  const Pt a = Along(end, degrees + 90, 16 * scale / 16), b = Along(end, degrees - 90, 16 * scale / 16);
  const Pt a2 = Along(a, degrees, 14 * scale / 16), b2 = Along(b, degrees, 14 * scale / 16);
  Shape(c, {a, b, b2, a2}, kIron);
  Stroke(c, Along(a, degrees, 2), Along(b, degrees, 2), 20, kIronLight);
  const Pt middle = Along(end, degrees, 7 * scale / 16);
  GlowDot(c, middle.x, middle.y, 2, kRune);
}

void Hammer(Image& c, Pt hand, int degrees) {
  const Pt butt = Along(hand, degrees + 180, 12);
  const Pt end = Along(hand, degrees, 44);
  Stroke(c, butt, end, 34, {96, 66, 40, 255});
  HammerHead(c, end, degrees, 16);
}

Image HammerKnightFrame(const HammerPose& p) {
  Image c(kKnightW, kKnightH);
  const KnightLook& k = kHammerKnight;
  if (p.impact > 0) {
    Ellipse(c, 24, 146, 26 * p.impact / 255 + 8, 8, WithAlpha({255, 120, 40, 255}, p.impact / 2));
    Ellipse(c, 24, 146, 16 * p.impact / 255 + 4, 4, WithAlpha({255, 230, 150, 255}, p.impact));
  }
  KnightBody(c, k, p.crouch, p.lean, p.breathe, p.glow);
  const Pt hand = KnightArm(c, k, p.crouch, p.lean, p.breathe, p.arm, p.reach);
  if (p.held) Hammer(c, hand, p.haft);
  return WithShadow(c, 62, 150, 44, 9);
}

HammerPose HammerStatue(int f) {
  // Frame 0 the statue: leaning on the hammer, head down on the floor. Then it lifts it up.
  HammerPose p;
  const int t = f * 256 / 7;
  p.arm = 200 + 10 * t / 256;
  p.haft = 180 + 190 * t / 256;
  if (p.haft >= 360) p.haft -= 360;
  p.glow = f > 2;
  return p;
}

HammerPose HammerIdle(int f) {
  // The hand low in front, the hammer resting up against the shoulder.
  HammerPose p;
  const int b[4] = {0, 1, 2, 1};
  p.breathe = b[f];
  p.arm = 210;
  p.haft = 10;
  return p;
}

HammerPose HammerSmash(int f) {
  HammerPose p;
  if (f <= 10) {
    // Raised high over the head, leaning back.
    p.arm = 20 - 2 * f;
    p.haft = 20 - 2 * f;
    p.lean = -f / 2;
    p.reach = 22 + f / 2;
  } else if (f <= 14) {
    const int s = f - 10;
    p.arm = 360 - 30 * s;
    p.haft = 360 - 45 * s;
    p.lean = 5 * s;
    p.crouch = 2 * s;
    p.impact = s == 4 ? 255 : 0;
  } else {
    p.arm = 250;
    p.haft = 190;
    p.lean = 16;
    p.crouch = 6;
    p.impact = 150;
  }
  if (p.arm >= 360) p.arm -= 360;
  if (p.haft >= 360) p.haft -= 360;
  return p;
}

HammerPose HammerToss(int f) {
  HammerPose p;
  if (f < 28) {
    // Whirling it round, faster and wider.
    p.arm = (20 + f * (f + 10)) % 360;
    p.haft = p.arm;
    p.reach = 16;
    p.lean = (f % 4) - 2;
  } else {
    // Released: arms flung out toward the heroes, the hands empty.
    p.arm = 260;
    p.reach = 30;
    p.lean = 12;
    p.held = false;
  }
  return p;
}

// ---- The king ----------------------------------------------------------------------------------

Image KingFrame(int f) {
  Image c(96, 128);
  const int bob[4] = {0, 2, 3, 1};
  const int y = bob[f];
  const Rgba robe{88, 26, 110, 255}, trim{180, 24, 44, 255}, gold{232, 188, 72, 255};
  // A robe flaring to the floor, open over a blood-red inner robe.
  Shape(c, {{36, 40 + y}, {60, 40 + y}, {78, 112 + y}, {18, 112 + y}}, robe);
  Shape(c, {{44, 52 + y}, {52, 52 + y}, {60, 112 + y}, {36, 112 + y}}, trim);
  Stroke(c, {18, 111 + y}, {78, 111 + y}, 40, gold);
  // Shoulders with a fur mantle, the hood's shadow and two red eyes.
  Ellipse(c, 48, 44 + y, 22, 10, {230, 224, 232, 255});
  for (int i = 0; i < 6; ++i) Dot(c, 30 + i * 7, 46 + y, 20, {30, 24, 34, 255});
  Ellipse(c, 48, 28 + y, 13, 15, {22, 14, 28, 255});
  GlowDot(c, 43, 28 + y, 2, {255, 50, 40, 255});
  GlowDot(c, 52, 28 + y, 2, {255, 50, 40, 255});
  // The crown.
  Shape(c, {{34, 16 + y}, {62, 16 + y}, {60, 8 + y}, {55, 13 + y}, {48, 4 + y}, {41, 13 + y}, {36, 8 + y}}, gold);
  Dot(c, 48, 12 + y, 30, {180, 24, 44, 255});
  // The sceptre held forward with its violet gem.
  Stroke(c, {26, 58 + y}, {20, 100 + y}, 24, gold);
  GlowDot(c, 27, 54 + y, 4, {196, 96, 255, 255});
  return WithShadow(c, 48, 122, 24, 5);
}

// ---- Effects -----------------------------------------------------------------------------------

// A faded afterimage of a marching knight.
Image Trail(const Rgba& tint) {
  Image c(96, 128);
  Ellipse(c, 48, 64, 26, 48, WithAlpha(tint, 70));
  Ellipse(c, 48, 60, 16, 34, WithAlpha(Shade(tint, 40), 90));
  Ellipse(c, 48, 118, 30, 6, {0, 0, 0, 60});
  return c;
}

Image Slash() {
  Image c(128, 64);
  for (int a = 200; a <= 340; a += 5) {
    const Pt from = Along({64, 64}, a, 56), to = Along({64, 64}, a + 5, 56);
    Stroke(c, from, to, 100, WithAlpha({255, 120, 30, 255}, 120));
    Stroke(c, from, to, 44, {255, 200, 90, 255});
    Stroke(c, from, to, 16, {255, 250, 220, 255});
  }
  return c;
}

Image DashStreak() {
  Image c(96, 32);
  for (int x = 0; x < 96; ++x) {
    const int alpha = 40 + x * 2;
    Stroke(c, {x, 16}, {x, 16}, 40 + x / 3, WithAlpha({200, 120, 255, 255}, alpha * 2 / 3));
  }
  Stroke(c, {4, 16}, {92, 16}, 14, {255, 230, 255, 255});
  return c;
}

Image ThrownHammer() {
  Image c(80, 80);
  Stroke(c, {40, 74}, {40, 22}, 40, {96, 66, 40, 255});
  HammerHead(c, {40, 30}, 0, 22);
  Outline(c, kInk);
  return c;
}

Image Shadow() {
  Image c(96, 40);
  Ellipse(c, 48, 20, 44, 16, {0, 0, 0, 70});
  Ellipse(c, 48, 20, 30, 10, {40, 0, 10, 110});
  Ellipse(c, 48, 20, 44, 16, WithAlpha({255, 60, 40, 255}, 30));
  return c;
}

Image Crystal() {
  Image c(96, 144);
  const Rgba deep{40, 190, 230, 255}, bright{150, 240, 255, 255};
  Ellipse(c, 48, 72, 40, 64, WithAlpha(bright, 50));
  Shape(c, {{48, 8}, {76, 56}, {64, 132}, {32, 132}, {20, 56}}, deep);
  Shape(c, {{48, 8}, {58, 56}, {48, 132}, {32, 132}, {20, 56}}, bright);
  Shape(c, {{48, 8}, {52, 56}, {48, 120}, {40, 56}}, {230, 255, 255, 255});
  for (Pt sparkle : {Pt{30, 40}, Pt{66, 70}, Pt{44, 104}}) {
    Stroke(c, {sparkle.x - 6, sparkle.y}, {sparkle.x + 6, sparkle.y}, 10, kWhite);
    Stroke(c, {sparkle.x, sparkle.y - 6}, {sparkle.x, sparkle.y + 6}, 10, kWhite);
  }
  return c;
}

Image Shard() {
  Image c(32, 32);
  Dot(c, 16, 16, 200, WithAlpha({150, 240, 255, 255}, 60));
  Shape(c, {{16, 3}, {24, 16}, {16, 29}, {8, 16}}, {110, 230, 255, 255});
  Shape(c, {{16, 3}, {18, 16}, {16, 29}, {12, 16}}, {230, 255, 255, 255});
  return c;
}

template <typename Pose, typename Draw>
Image KnightSheet(int frames, int across, Pose pose, Draw draw) {
  gDrop = kKnightDrop;
  Image sheet = Grid(kKnightW, kKnightH, across, frames, [&](int f) { return draw(pose(f)); });
  gDrop = 0;
  return sheet;
}

}  // namespace

ART_SUBJECT(Knights) {
  gShift = 14;
  out.AnimatedSheet("Knight1Statue", KnightSheet(8, 8, SwordStatue, SwordKnightFrame), 8, 1, "0.1", false);
  out.AnimatedSheet("Knight1Idle", KnightSheet(4, 4, SwordIdle, SwordKnightFrame), 4, 1, "0.15", true);
  out.AnimatedSheet("Knight1Swing", KnightSheet(20, 10, SwordSwing, SwordKnightFrame), 10, 2, "0.05", false);
  out.AnimatedSheet("Knight1Dash", KnightSheet(12, 6, SwordDash, SwordKnightFrame), 6, 2, "0.06", false);
  gShift = 12;
  out.AnimatedSheet("Knight2Statue", KnightSheet(8, 8, HammerStatue, HammerKnightFrame), 8, 1, "0.1", false);
  out.AnimatedSheet("Knight2Idle", KnightSheet(4, 4, HammerIdle, HammerKnightFrame), 4, 1, "0.15", true);
  out.AnimatedSheet("Knight2Smash", KnightSheet(16, 8, HammerSmash, HammerKnightFrame), 8, 2, "0.06", false);
  out.AnimatedSheet("Knight2Toss", KnightSheet(30, 10, HammerToss, HammerKnightFrame), 10, 3, "0.04", false);
  gShift = 0;
  out.AnimatedSheet("KingIdle", Grid(96, 128, 4, 4, KingFrame), 4, 1, "0.18", true);
  out.Png("Knight1Trail", Trail({150, 80, 220, 255}));
  out.Png("Knight2Trail", Trail({220, 50, 60, 255}));
  out.Png("Knight1Slash", Slash());
  out.Png("Knight1DashStreak", DashStreak());
  out.Png("Knight2Hammer", ThrownHammer());
  out.Png("HammerShadow", Shadow());
  out.Png("BossCrystal", Crystal());
  out.Png("BossShard", Shard());
}
