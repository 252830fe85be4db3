// The ordinary enemies of the temple: dark, corrupted bodies with glowing eyes, each kind its own
// silhouette.
// - The squirt: a squat clam of a creature, a ribbed shell dome over a slimy foot, a spout in front
//   and glowing eyes; calm it breathes ("SquirtIdle"), angry it raises spikes, gapes and its eyes
//   burn red ("SquirtAngry"); its dash leaves splats of slime ("SquirtDash", played once by each
//   "SquirtTrail"). Purple with sickly green; the blue squirt of the tutorial is deep indigo with
//   red eyes ("SquirtBlueIdle", "SquirtBlueAngry", "SquirtBlueDash").
// - The baby turtle: low and wide, a mossy shell blotched with purple, stubby legs walking
//   ("TurtleWalk").
// - The bug: a charcoal beetle seen from above, six spread legs twitching, antennae and mandibles,
//   red eyes ("BugIdle").
// Every enemy faces right (the engine mirrors it at a negative x scale) and stands on a shadow.
// Squirt cells are 128 pixels (drawn 100 units wide), turtle and bug cells 96 (64 units).
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/art/ArtLib.h"

using namespace art;
using namespace art::cell;

namespace {

const Rgba kEnemyInk{16, 10, 20, 255};

// ---- Shapes in whole pixels of a cell ----------------------------------------------------------




// A strip of `frames` cells across, each drawn by draw(frame).
template <typename DrawCell>
Image Strip(int cell, int frames, DrawCell draw) {
  return Sheet(cell, cell, frames, 1, frames, [&](Image& image, int left, int top, int f) {
    image.Stamp(draw(f), left, top);
  });
}

// ---- The squirt ---------------------------------------------------------------------------------

constexpr int kSquirtCell = 128;

struct SquirtLook {
  Rgba shell, rib, foot, lip, eye, angryEye, slime;
};
const SquirtLook kPurpleSquirt{{70, 34, 92, 255},  {112, 64, 138, 255}, {44, 24, 58, 255},  {122, 168, 58, 255},
                               {255, 212, 60, 255}, {255, 66, 40, 255},  {118, 160, 62, 255}};
const SquirtLook kBlueSquirt{{30, 38, 100, 255},  {72, 92, 168, 255},  {18, 22, 58, 255},  {96, 140, 84, 255},
                             {255, 84, 54, 255},  {255, 40, 40, 255},  {60, 78, 150, 255}};

// The ends of the shell's five ribs on the dome's rim, from the back to the front (x, y offsets
// from the dome's centre for a dome 30 wide and 22 high).
const int kRibEnds[5][2] = {{-26, -11}, {-15, -19}, {0, -22}, {15, -19}, {26, -11}};

Image SquirtFrame(const SquirtLook& look, int frame, bool angry) {
  Image c(kSquirtCell, kSquirtCell);
  const int breathe[4] = {0, 1, 2, 1};
  const int shake[4] = {-1, 1, -1, 1};
  const int b = angry ? 0 : breathe[frame];
  const int x = 62 + (angry ? shake[frame] : 0);
  const int domeY = 68 + b;
  // The slimy foot it slides on, and the dome of the shell.
  Ellipse(c, x + 2, 84, 34, 13, look.foot);
  Ellipse(c, x, domeY, 32, 24 - b / 2, look.shell);
  for (const auto& end : kRibEnds) Stroke(c, x, domeY + 16, x + end[0], domeY + end[1], 22, look.rib);
  Ellipse(c, x - 10, domeY - 12, 9, 5, WithAlpha(look.rib, 150));  // the shell's sheen
  if (angry) {
    // Spikes raised along the dome, longer every other frame.
    const int reach = frame % 2 == 0 ? 12 : 9;
    for (int i = 0; i < 5; ++i) {
      const int ex = x + kRibEnds[i][0], ey = domeY + kRibEnds[i][1];
      const int tipX = x + kRibEnds[i][0] * (22 + reach) / 22, tipY = domeY + kRibEnds[i][1] * (22 + reach) / 22;
      Shape(c, {ex - 4, ey + 2, ex + 4, ey + 2, tipX, tipY}, look.rib);
    }
  }
  // The lip where shell meets foot, open and glowing while angry.
  Stroke(c, x - 30, 80, x + 30, 80, angry ? 56 : 44, look.lip);
  if (angry) {
    Ellipse(c, x + 4, 81, 20, 3 + frame % 2, {20, 10, 24, 255});
    Ellipse(c, x + 4, 81, 14, 1 + frame % 2, WithAlpha(Shade(look.lip, 90), 230));
  }
  for (int drip = 0; drip < 3; ++drip) {
    const int dx = x - 18 + drip * 17;
    Stroke(c, dx, 81, dx, 86 + (drip + frame) % 3 * 2, 24, look.lip);
  }
  // The spout in front, and the eyes above it.
  Stroke(c, x + 24, domeY + 4, x + 40, domeY - 4, 72, look.shell);
  Dot(c, x + 40, domeY - 4, 80, angry ? look.angryEye : look.lip);
  const Rgba eye = angry ? look.angryEye : look.eye;
  const int eyeSize = angry ? 5 : 4;
  const bool blink = !angry && frame == 3;
  if (blink) {
    Stroke(c, x + 9, domeY - 8, x + 15, domeY - 8, 20, eye);
    Stroke(c, x + 19, domeY - 5, x + 25, domeY - 5, 20, eye);
  } else {
    GlowingEye(c, x + 12, domeY - 8, eyeSize, eye);
    GlowingEye(c, x + 22, domeY - 5, eyeSize, eye);
  }
  return OnShadow(c, 64, 98, 36, 7, kEnemyInk);
}

// A splat of slime left by a dash, spreading and fading over the frames.
Image SquirtSplat(const SquirtLook& look, int frame) {
  Image c(kSquirtCell, kSquirtCell);
  const int alpha = 210 - frame * 45;
  Ellipse(c, 64, 86, 24 + frame * 3, 8 + frame, WithAlpha(look.slime, alpha));
  Ellipse(c, 60, 84, 12 + frame * 2, 3 + frame / 2, WithAlpha(Shade(look.slime, 50), alpha));
  const int drops[4][2] = {{-30, -4}, {28, -6}, {-20, 8}, {34, 6}};
  for (const auto& drop : drops)
    Dot(c, 64 + drop[0] * (4 + frame) / 4, 86 + drop[1] * (4 + frame) / 4, 56 - frame * 8, WithAlpha(look.slime, alpha));
  return c;
}

void SquirtSheets(ArtWriter& out, const std::string& prefix, const SquirtLook& look) {
  out.AnimatedSheet(prefix + "Idle", Strip(kSquirtCell, 4, [&](int f) { return SquirtFrame(look, f, false); }), 4, 1,
                    "0.15", true);
  out.AnimatedSheet(prefix + "Angry", Strip(kSquirtCell, 4, [&](int f) { return SquirtFrame(look, f, true); }), 4, 1,
                    "0.06", true);
  out.AnimatedSheet(prefix + "Dash", Strip(kSquirtCell, 4, [&](int f) { return SquirtSplat(look, f); }), 4, 1,
                    "0.08", false);
}

// ---- The baby turtle ----------------------------------------------------------------------------

constexpr int kSmallCell = 96;

const Rgba kTurtleSkin{98, 124, 66, 255};
const Rgba kTurtleSkinDark{70, 90, 48, 255};
const Rgba kTurtleShell{72, 98, 46, 255};
const Rgba kTurtlePlate{48, 66, 32, 255};
const Rgba kTurtleRim{56, 74, 38, 255};
const Rgba kCorruption{124, 52, 146, 255};
const Rgba kTurtleEye{255, 214, 60, 255};

Image TurtleFrame(int frame) {
  Image c(kSmallCell, kSmallCell);
  const int bob = frame % 2;
  const int stride = frame < 2 ? 3 : -3;  // the legs swing in pairs
  // The far legs first, darker; then the tail, the near legs, the head and the shell.
  Ellipse(c, 34 - stride, 68, 5, 4, kTurtleSkinDark);
  Ellipse(c, 60 + stride, 68, 5, 4, kTurtleSkinDark);
  Shape(c, {20, 58 + bob, 10, 63, 20, 64 + bob}, kTurtleSkin);
  Ellipse(c, 28 + stride, 70, 6, 5, kTurtleSkin);
  Ellipse(c, 66 - stride, 70, 6, 5, kTurtleSkin);
  Ellipse(c, 76, 54 + bob, 10, 8, kTurtleSkin);
  Stroke(c, 82, 59 + bob, 86, 58 + bob, 16, kTurtleSkinDark);  // the beak
  Ellipse(c, 46, 54 + bob, 29, 17, kTurtleShell);
  Ellipse(c, 46, 50 + bob, 22, 11, Shade(kTurtleShell, 14));
  const int plates[5][2] = {{33, 52}, {46, 46}, {59, 52}, {40, 60}, {53, 60}};
  for (const auto& plate : plates) Ellipse(c, plate[0], plate[1] + bob, 6, 4, kTurtlePlate);
  const int blotches[4][2] = {{38, 47}, {55, 56}, {30, 58}, {62, 47}};
  for (const auto& blotch : blotches) Dot(c, blotch[0], blotch[1] + bob, 40, kCorruption);
  Stroke(c, 20, 64 + bob, 72, 64 + bob, 40, kTurtleRim);
  GlowingEye(c, 80, 51 + bob, 3, kTurtleEye);
  return OnShadow(c, 48, 76, 30, 6, kEnemyInk);
}

// ---- The bug ------------------------------------------------------------------------------------

const Rgba kBugShell{46, 42, 56, 255};
const Rgba kBugShellDark{24, 22, 30, 255};
const Rgba kBugSheen{96, 66, 126, 190};
const Rgba kBugLeg{32, 28, 36, 255};
const Rgba kBugEye{255, 58, 44, 255};

Image BugFrame(int frame) {
  Image c(kSmallCell, kSmallCell);
  const int twitch[4] = {0, -2, 0, 2};
  // Three legs a side, each with a knee, the sides twitching in turn.
  const int legs[3][6] = {{36, 44, 22, 38, 14, 30}, {34, 56, 18, 56, 9, 60}, {36, 68, 22, 74, 14, 82}};
  for (int side = -1; side <= 1; side += 2)
    for (const auto& leg : legs) {
      const int d = side < 0 ? twitch[frame] : -twitch[frame];
      const int ax = 48 + side * (48 - leg[0]), kx = 48 + side * (48 - leg[2]), fx = 48 + side * (48 - leg[4]);
      Stroke(c, ax, leg[1], kx, leg[3] + d, 28, kBugLeg);
      Stroke(c, kx, leg[3] + d, fx, leg[5] + d, 20, kBugLeg);
    }
  // Antennae and mandibles, then the carapace, split down the middle, and the head with its eyes.
  Stroke(c, 45, 24, 36, 10, 14, kBugLeg);
  Stroke(c, 36, 10, 29, 12 + twitch[frame] / 2, 14, kBugLeg);
  Stroke(c, 51, 24, 60, 10, 14, kBugLeg);
  Stroke(c, 60, 10, 67, 12 - twitch[frame] / 2, 14, kBugLeg);
  Shape(c, {42, 24, 38, 14, 44, 20}, kBugShellDark);
  Shape(c, {54, 24, 58, 14, 52, 20}, kBugShellDark);
  Ellipse(c, 48, 58, 20, 24, kBugShell);
  Ellipse(c, 41, 52, 6, 12, kBugSheen);
  Ellipse(c, 55, 52, 6, 12, kBugSheen);
  Stroke(c, 48, 38, 48, 81, 14, kBugShellDark);
  Ellipse(c, 48, 30, 12, 9, kBugShellDark);
  GlowingEye(c, 43, 28, 3, kBugEye);
  GlowingEye(c, 53, 28, 3, kBugEye);
  return OnShadow(c, 48, 84, 24, 6, kEnemyInk);
}

}  // namespace

ART_SUBJECT(Enemies) {
  SquirtSheets(out, "Squirt", kPurpleSquirt);
  SquirtSheets(out, "SquirtBlue", kBlueSquirt);
  out.AnimatedSheet("TurtleWalk", Strip(kSmallCell, 4, TurtleFrame), 4, 1, "0.12", true);
  out.AnimatedSheet("BugIdle", Strip(kSmallCell, 4, BugFrame), 4, 1, "0.1", true);
}
