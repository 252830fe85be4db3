// The enemies of the temple's deeper rooms and of the lava level, each with a silhouette of its own:
// - The smoker: a tall, hunched, hooded brute of ash and violet, smoke curling off its hood, red
//   eyes, a chain coiled in its fist. It sways while it waits ("golem_walk3"); its throw
//   ("golem_throw3", 36 frames, six by six) winds the chain over its head (frames 0 to 14), hurls
//   it (15 to 21), hauls it back leaning away (22 to 32, the pose it holds while it drags) and
//   straightens (33 to 35). Its chain's links ("SmokerChainLink") are pale, for the particles to
//   tint.
// - The jockey: a small, big-eared imp, violet-black with a red grin; it hops in place
//   ("JockeyIdle"), runs on all fours ("JockeyRun") and clings with flailing arms ("JockeyRide").
// - The snail: a charcoal slug under a basalt spiral shell split by glowing orange cracks, eyes on
//   stalks; it bites ("SnailBite"), bites with a broken, dimmer shell ("SnailBiteBroken"), rolls
//   in its shell ("SnailSpin", and faster, smeared, when a blow sends it spinning: "TurtleSpin"),
//   and bursts into embers when it dies ("EnemyExplode", played once).
// - The fire golem: a broad basalt hulk with molten seams and a furnace mouth, stomping
//   ("FireGolemWalk").
// - The fire trail: a patch of low flames, hot orange to yellow ("FireTrail").
// The smoker and the jockey face right at a positive x scale; the snail and the golem face left.
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/art/ArtLib.h"

using namespace art;
using namespace art::cell;

namespace {

const Rgba kInk{16, 10, 20, 255};

// The picture mirrored left to right (for the kinds drawn facing left).
Image Mirrored(const Image& image) {
  Image out(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.At(image.width - 1 - x, y) = image.At(x, y);
  return out;
}
template <typename DrawCell>
Image Grid(int cell, int across, int down, int frames, DrawCell draw) {
  return Sheet(cell, cell, across, down, frames, [&](Image& image, int left, int top, int f) {
    image.Stamp(draw(f), left, top);
  });
}

// Sine and cosine of whole multiples of 15 degrees, times 1000.
int Sin15(int step) {
  static const int kQuarter[7] = {0, 259, 500, 707, 866, 966, 1000};
  step = ((step % 24) + 24) % 24;
  if (step <= 6) return kQuarter[step];
  if (step <= 12) return kQuarter[12 - step];
  if (step <= 18) return -kQuarter[step - 12];
  return -kQuarter[24 - step];
}
int Cos15(int step) { return Sin15(step + 6); }

// ---- The smoker ---------------------------------------------------------------------------------

constexpr int kSmokerCell = 128;
const Rgba kAsh{62, 58, 70, 255};
const Rgba kAshDark{36, 32, 44, 255};
const Rgba kRobe{66, 36, 88, 255};
const Rgba kRobeDark{42, 22, 58, 255};
const Rgba kSmoke{150, 140, 160, 110};
const Rgba kSmokerEye{255, 60, 40, 255};
const Rgba kIron{120, 118, 132, 255};

// A link of the chain around (x, y), long along the given 15-degree step.
void Link(Image& c, int x, int y, int step) {
  const int dx = Cos15(step) * 4 / 1000, dy = Sin15(step) * 4 / 1000;
  Stroke(c, x - dx, y - dy, x + dx, y + dy, 40, kIron);
  Stroke(c, x - dx, y - dy, x + dx, y + dy, 14, kAshDark);
}

// The smoker with its throwing arm at the given angle (15-degree steps, 0 pointing right, -6 up)
// and the chain's end whirled at `whirl` steps, leaning by `lean` pixels, `bob` lower.
Image SmokerFigure(int armStep, int lean, int bob, int smokePhase, bool chainInHand, int whirl) {
  Image c(kSmokerCell, kSmokerCell);
  const int hipX = 60 - lean / 2, hipY = 90 + bob;
  const int headX = 62 + lean, headY = 34 + bob;
  // Legs under the robe, the robe, the hunched back and the hood.
  Stroke(c, hipX - 10, hipY, hipX - 14, 110, 70, kAshDark);
  Stroke(c, hipX + 10, hipY, hipX + 14, 110, 70, kAshDark);
  Shape(c, {hipX - 26, 104, hipX + 26, 104, headX + 20, headY + 24, headX - 24, headY + 20}, kRobe);
  Ellipse(c, headX - 6, headY + 22, 24, 16, kRobeDark);  // the hunch
  Ellipse(c, headX + 2, headY + 4, 15, 15, kRobeDark);   // the hood
  Ellipse(c, headX + 6, headY + 7, 9, 9, {14, 8, 18, 255});
  GlowingEye(c, headX + 3, headY + 6, 2, kSmokerEye);
  GlowingEye(c, headX + 10, headY + 6, 2, kSmokerEye);
  // Smoke curling up off the hood.
  for (int puff = 0; puff < 3; ++puff) {
    const int rise = (smokePhase * 5 + puff * 12) % 36;
    Dot(c, headX - 4 + puff * 5 + (rise / 6) % 3 - 1, headY - 12 - rise, 70 - rise, kSmoke);
  }
  // The free arm hangs; the throwing arm from the shoulder at its angle.
  Stroke(c, headX - 14, headY + 26, headX - 18, headY + 52, 60, kAsh);
  const int shoulderX = headX + 10, shoulderY = headY + 24;
  const int handX = shoulderX + Cos15(armStep) * 34 / 1000, handY = shoulderY + Sin15(armStep) * 34 / 1000;
  Stroke(c, shoulderX, shoulderY, handX, handY, 64, kAsh);
  Dot(c, handX, handY, 120, kAshDark);
  if (chainInHand) {
    // The chain whirled around the fist: a ring of links, its end at `whirl`.
    for (int i = 0; i < 6; ++i) {
      const int s = whirl - i * 3;
      Link(c, handX + Cos15(s) * 16 / 1000, handY + Sin15(s) * 10 / 1000, s + 6);
    }
  } else {
    // Thrown: a few links trail from the fist toward where the chain went.
    for (int i = 1; i <= 3; ++i)
      Link(c, handX + Cos15(armStep) * i * 7 / 1000, handY + Sin15(armStep) * i * 7 / 1000, armStep);
  }
  return OnShadow(c, 62, 112, 34, 7, kInk);
}

Image SmokerWalk(int frame) {
  const int bob[4] = {0, 1, 2, 1};
  return SmokerFigure(3, 0, bob[frame], frame, true, frame * 6);
}

Image SmokerThrow(int frame) {
  if (frame <= 14) {
    // Winding up: the arm rises over the head and the chain whirls faster.
    const int arm = 3 - frame * 9 / 14;  // from down-right to up
    return SmokerFigure(arm, -frame / 3, 0, frame, true, frame * (4 + frame / 4));
  }
  if (frame <= 21) {
    const int arm = -6 + (frame - 15) * 6 / 6;  // the arm swings forward to point ahead
    return SmokerFigure(arm, (frame - 15) * 2, 0, frame, false, 0);
  }
  if (frame <= 32) {
    // Hauling: the arm comes back in, the body leans away.
    const int pull = frame - 22;
    return SmokerFigure(pull / 4, 12 - pull * 2, pull / 5, frame, false, 0);
  }
  return SmokerFigure(3 - (35 - frame), -8 + (frame - 33) * 3, 1, frame, true, frame * 6);
}

Image ChainLink() {
  Image c(32, 32);
  Ellipse(c, 16, 16, 12, 7, {235, 230, 240, 255});
  Ellipse(c, 16, 16, 7, 3, {0, 0, 0, 0});
  // The hole: cut out.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int dx = x - 16, dy = y - 16;
      if (dx * dx * 9 + dy * dy * 49 < 441) c.At(x, y) = {0, 0, 0, 0};
    }
  return c;
}

// ---- The jockey ---------------------------------------------------------------------------------

constexpr int kJockeyCell = 96;
const Rgba kImpSkin{58, 34, 74, 255};
const Rgba kImpSkinDark{36, 20, 48, 255};
const Rgba kImpEye{255, 70, 50, 255};
const Rgba kImpGrin{200, 40, 60, 255};

Image JockeyFigure(int frame, int mode) {  // mode 0 idle, 1 run, 2 ride
  Image c(kJockeyCell, kJockeyCell);
  const int hop = mode == 0 ? (frame == 1 ? -4 : frame == 2 ? -6 : frame == 3 ? -3 : 0) : (frame % 2) * -2;
  const int bodyX = 46, bodyY = 58 + hop;
  const int swing = frame < 2 ? 6 : -6;
  // Legs: crouched, or running, or wrapped round (riding).
  if (mode == 1) {
    Stroke(c, bodyX - 6, bodyY + 8, bodyX - 14 + swing, bodyY + 22, 40, kImpSkinDark);
    Stroke(c, bodyX + 6, bodyY + 8, bodyX + 14 - swing, bodyY + 22, 40, kImpSkinDark);
  } else if (mode == 2) {
    Stroke(c, bodyX - 8, bodyY + 8, bodyX - 16, bodyY + 16, 40, kImpSkinDark);
    Stroke(c, bodyX + 8, bodyY + 8, bodyX + 16, bodyY + 16, 40, kImpSkinDark);
  } else {
    Stroke(c, bodyX - 7, bodyY + 8, bodyX - 10, bodyY + 20 - hop, 40, kImpSkinDark);
    Stroke(c, bodyX + 7, bodyY + 8, bodyX + 10, bodyY + 20 - hop, 40, kImpSkinDark);
  }
  Ellipse(c, bodyX, bodyY, 13, 12, kImpSkin);
  // Long arms: hanging, reaching forward, or flailing up.
  const int armUp = mode == 2 ? (frame % 2 == 0 ? -20 : -12) : mode == 1 ? 4 : 8;
  Stroke(c, bodyX - 10, bodyY - 4, bodyX - 20, bodyY + armUp, 30, kImpSkin);
  Stroke(c, bodyX + 10, bodyY - 4, bodyX + 22 + (mode == 1 ? 6 : 0), bodyY + armUp + (mode == 2 ? 4 : 0), 30, kImpSkin);
  // The big head with its ears, eyes and grin.
  const int headX = bodyX + 4, headY = bodyY - 20;
  Shape(c, {headX - 12, headY - 2, headX - 28, headY - 12 - (frame % 2) * 2, headX - 8, headY - 8}, kImpSkinDark);
  Shape(c, {headX + 12, headY - 2, headX + 28, headY - 12 - (frame % 2) * 2, headX + 8, headY - 8}, kImpSkinDark);
  Ellipse(c, headX, headY, 14, 12, kImpSkin);
  GlowingEye(c, headX - 5, headY - 2, 2, kImpEye);
  GlowingEye(c, headX + 6, headY - 2, 2, kImpEye);
  Stroke(c, headX - 6, headY + 6, headX + 7, headY + 5, 22, kImpGrin);
  Dot(c, headX - 2, headY + 7, 12, {240, 230, 220, 255});
  Dot(c, headX + 3, headY + 7, 12, {240, 230, 220, 255});
  return OnShadow(c, 46, 82, 18, 4, kInk);
}

// ---- The snail ----------------------------------------------------------------------------------

constexpr int kSnailCell = 128;
const Rgba kSlug{44, 40, 48, 255};
const Rgba kSlugDark{26, 22, 30, 255};
const Rgba kBasalt{40, 34, 38, 255};
const Rgba kBasaltLight{70, 60, 62, 255};
const Rgba kMagma{255, 120, 30, 255};
const Rgba kMagmaHot{255, 214, 90, 255};
const Rgba kSnailEye{255, 220, 60, 255};

// The spiral shell around (cx, cy) of radius r, its cracks turned by `turn` steps and glowing by
// `glow` (0..256).
void Shell(Image& c, int cx, int cy, int r, int turn, int glow, bool broken) {
  Dot(c, cx, cy, r * 16 + 40, WithAlpha(kMagma, glow / 5));  // the heat around it
  Dot(c, cx, cy, r * 16, kBasalt);
  for (int ring = 0; ring < 3; ++ring) {
    const int rr = r - 5 - ring * (r / 4);
    for (int s = 0; s < 24; s += 2) {
      const int a = s + turn + ring * 3;
      const int x0 = cx + Cos15(a) * rr / 1000, y0 = cy + Sin15(a) * rr / 1000;
      const int x1 = cx + Cos15(a + 2) * (rr - 3) / 1000, y1 = cy + Sin15(a + 2) * (rr - 3) / 1000;
      Stroke(c, x0, y0, x1, y1, 20, kBasaltLight);
    }
  }
  // The cracks, molten.
  const Rgba crack = Mix(Shade(kMagma, -90), kMagmaHot, glow);
  for (int k = 0; k < (broken ? 5 : 3); ++k) {
    const int a = turn + k * (broken ? 5 : 8);
    Stroke(c, cx + Cos15(a) * (r / 4) / 1000, cy + Sin15(a) * (r / 4) / 1000, cx + Cos15(a + 1) * (r - 2) / 1000,
           cy + Sin15(a + 1) * (r - 2) / 1000, broken ? 26 : 20, crack);
  }
  if (broken) Shape(c, {cx - r / 2, cy - r + 2, cx - r / 6, cy - r / 3, cx - r / 6 + 6, cy - r + 4}, {0, 0, 0, 0});
}

// Facing right as drawn; the sheets mirror it (the snail faces left at a positive x scale).
Image SnailBiteFrame(int frame, bool broken) {
  Image c(kSnailCell, kSnailCell);
  const int lunge[4] = {0, 4, 8, 3};
  const int l = lunge[frame];
  Shape(c, {24, 96, 90 + l, 96, 100 + l, 84, 36, 84}, kSlug);          // the foot
  Ellipse(c, 92 + l, 78, 12, 12, kSlug);                                 // the head
  Stroke(c, 94 + l, 70, 100 + l, 52, 18, kSlugDark);                     // eye stalks
  Stroke(c, 88 + l, 70, 90 + l, 54, 18, kSlugDark);
  GlowingEye(c, 100 + l, 51, 3, kSnailEye);
  GlowingEye(c, 90 + l, 53, 3, kSnailEye);
  Ellipse(c, 100 + l, 84, 6, 2 + l / 3, {120, 20, 30, 255});             // the open mouth
  Shell(c, 54, 62, 30, frame, broken ? 120 : 230, broken);
  return Mirrored(OnShadow(c, 62, 100, 40, 7, kInk));
}

Image SnailSpinFrame(int frame, bool smeared) {
  Image c(kSnailCell, kSnailCell);
  if (smeared)
    for (int i = 1; i <= 3; ++i) Dot(c, 64 - i * 10, 66, 34 * 16 - i * 60, WithAlpha(kMagma, 60 - i * 15));
  Shell(c, 64, 66, 34, frame * (smeared ? 6 : 3), 256, false);
  return Mirrored(OnShadow(c, 64, 102, 34, 6, kInk));
}

Image ExplodeFrame(int frame) {
  Image c(kSnailCell, kSnailCell);
  const int spread = 8 + frame * 7;
  const int alpha = 255 - frame * 28;
  Dot(c, 64, 64, (20 + frame * 5) * 16, WithAlpha(kMagmaHot, alpha / 2 + 20));
  Dot(c, 64, 64, (12 + frame * 3) * 16, WithAlpha({255, 250, 220, 255}, frame < 4 ? alpha : alpha / 3));
  for (int s = 0; s < 24; s += 2) {
    const int d = spread + (s * 7) % 11;
    const int x = 64 + Cos15(s) * d / 1000, y = 64 + Sin15(s) * d / 1000;
    Dot(c, x, y, 60 - frame * 4, WithAlpha(s % 4 == 0 ? kBasaltLight : kMagma, alpha));
  }
  return c;
}

// ---- The fire golem -----------------------------------------------------------------------------

constexpr int kGolemCell = 128;
const Rgba kGolemRock{46, 40, 44, 255};
const Rgba kGolemRockLight{76, 66, 68, 255};

// Facing right as drawn; the sheet mirrors it.
Image GolemFrame(int frame) {
  Image c(kGolemCell, kGolemCell);
  const int stomp[4] = {0, 3, 0, 3};
  const int b = stomp[frame];
  const int stride = frame < 2 ? 6 : -6;
  // Legs, the great body, the arms and the head sunk between the shoulders.
  Stroke(c, 52, 86 + b, 48 - stride, 112, 110, kGolemRock);
  Stroke(c, 76, 86 + b, 80 + stride, 112, 110, kGolemRock);
  Ellipse(c, 64, 66 + b, 34, 28, kGolemRock);
  Ellipse(c, 58, 58 + b, 22, 14, kGolemRockLight);
  Stroke(c, 32, 54 + b, 26 + stride / 2, 92 + b, 100, kGolemRock);
  Stroke(c, 96, 54 + b, 104 - stride / 2, 92 + b, 100, kGolemRock);
  Ellipse(c, 26 + stride / 2, 96 + b, 9, 8, kGolemRockLight);
  Ellipse(c, 104 - stride / 2, 96 + b, 9, 8, kGolemRockLight);
  Ellipse(c, 70, 36 + b, 15, 12, kGolemRock);
  // Molten seams, the furnace mouth and the eyes.
  const Rgba seam = frame % 2 == 0 ? kMagma : kMagmaHot;
  Stroke(c, 50, 52 + b, 60, 72 + b, 22, seam);
  Stroke(c, 60, 72 + b, 54, 86 + b, 22, seam);
  Stroke(c, 78, 56 + b, 72, 76 + b, 22, seam);
  Stroke(c, 34, 64 + b, 30, 80 + b, 18, seam);
  Stroke(c, 98, 62 + b, 102, 80 + b, 18, seam);
  Ellipse(c, 76, 42 + b, 6, 2 + frame % 2, kMagmaHot);
  GlowingEye(c, 68, 32 + b, 3, kMagmaHot);
  GlowingEye(c, 79, 32 + b, 3, kMagmaHot);
  return Mirrored(OnShadow(c, 64, 114, 40, 8, kInk));
}

// ---- The fire trail -----------------------------------------------------------------------------

Image FlameFrame(int frame) {
  Image c(64, 64);
  Ellipse(c, 32, 46, 26, 10, WithAlpha(kMagma, 90));  // the glowing ground
  const int tongues[5][2] = {{14, 18}, {23, 26}, {32, 30}, {41, 24}, {50, 16}};
  for (int i = 0; i < 5; ++i) {
    const int h = tongues[i][1] - ((frame + i) % 4) * 3;
    const int x = tongues[i][0];
    Shape(c, {x - 6, 50, x + 6, 50, x + ((frame + i) % 3) - 1, 50 - h}, WithAlpha(kMagma, 230));
    Shape(c, {x - 3, 50, x + 3, 50, x + ((frame + i) % 3) - 1, 52 - h * 2 / 3}, WithAlpha(kMagmaHot, 240));
  }
  Ellipse(c, 32, 50, 18, 4, WithAlpha({255, 245, 200, 255}, 200));
  return c;
}

}  // namespace

ART_SUBJECT(Enemies2) {
  out.AnimatedSheet("golem_walk3", Grid(kSmokerCell, 4, 1, 4, SmokerWalk), 4, 1, "0.15", true);
  out.AnimatedSheet("golem_throw3", Grid(kSmokerCell, 6, 6, 36, SmokerThrow), 6, 6, "0.05", false);
  out.Png("SmokerChainLink", ChainLink());

  out.AnimatedSheet("JockeyIdle", Grid(kJockeyCell, 4, 1, 4, [](int f) { return JockeyFigure(f, 0); }), 4, 1, "0.12",
                    true);
  out.AnimatedSheet("JockeyRun", Grid(kJockeyCell, 4, 1, 4, [](int f) { return JockeyFigure(f, 1); }), 4, 1, "0.07",
                    true);
  out.AnimatedSheet("JockeyRide", Grid(kJockeyCell, 4, 1, 4, [](int f) { return JockeyFigure(f, 2); }), 4, 1, "0.09",
                    true);

  out.AnimatedSheet("SnailBite", Grid(kSnailCell, 4, 1, 4, [](int f) { return SnailBiteFrame(f, false); }), 4, 1,
                    "0.14", true);
  out.AnimatedSheet("SnailBiteBroken", Grid(kSnailCell, 4, 1, 4, [](int f) { return SnailBiteFrame(f, true); }), 4, 1,
                    "0.16", true);
  out.AnimatedSheet("SnailSpin", Grid(kSnailCell, 4, 1, 4, [](int f) { return SnailSpinFrame(f, false); }), 4, 1,
                    "0.06", true);
  out.AnimatedSheet("TurtleSpin", Grid(kSnailCell, 4, 1, 4, [](int f) { return SnailSpinFrame(f, true); }), 4, 1,
                    "0.04", true);
  out.AnimatedSheet("EnemyExplode", Grid(kSnailCell, 4, 2, 8, ExplodeFrame), 4, 2, "0.06", false);

  out.AnimatedSheet("FireGolemWalk", Grid(kGolemCell, 4, 1, 4, GolemFrame), 4, 1, "0.18", true);
  out.AnimatedSheet("FireTrail", Grid(64, 4, 1, 4, FlameFrame), 4, 1, "0.08", true);
}
