// The lava boss and its hazards.
// - The boss: a hulking basalt colossus, near-black stone with violet-edged shoulder plates, horns,
//   burning eyes, a molten heart in its chest and glowing magma seams; huge fists. It faces left
//   (the engine mirrors it at a negative x scale, where it faces right). Sheets of 256-pixel cells:
//   "LavaBossIdle" (breathing, the heart pulsing), "LavaBossIntro" (rising out of a molten
//   trapdoor, slamming its fists on frame 4), "LavaBossSmash" (fists raised, slammed down on
//   frame 4 with a burst of magma), "LavaBossSpike" (obsidian spikes burst from its back, the front
//   slam on frame 4), "LavaBossSpawn" (a roar), "LavaBossDeath" (seams blaze, it cracks and sinks
//   into a smouldering heap, 4.5 s).
// - Hazards, hot and glowing: "LavaPillar" (a basalt conduit with burning runes and a molten
//   crystal on top), "FireCross" (a bar of flame), "BossSpike" (an obsidian shard with a molten
//   tip), "SpikeShadow" (a red warning ring on the ground), "EmberSpark" (a soft hot particle) and
//   "ShieldSpark" (a bright golden particle of the boss's shield).
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/art/ArtLib.h"

using namespace art;
using namespace art::cell;

namespace {

const Rgba kInk{12, 8, 14, 255};
const Rgba kBasalt{40, 32, 44, 255};
const Rgba kBasaltLight{62, 52, 68, 255};
const Rgba kBasaltDark{24, 18, 28, 255};
const Rgba kViolet{112, 54, 150, 255};
const Rgba kMagma{255, 110, 20, 255};
const Rgba kMagmaHot{255, 210, 80, 255};
const Rgba kMagmaDeep{200, 40, 16, 255};
const Rgba kWhiteHot{255, 246, 210, 255};

constexpr int kCell = 256;

// A glowing blob: wide faint halo, a brighter ring, the hot core.
void Glow(Image& image, int cx, int cy, int radius, Rgba color, int strength = 256) {
  for (int ring = 3; ring >= 1; --ring) {
    const int alpha = (ring == 3 ? 40 : ring == 2 ? 90 : 170) * strength / 256;
    for (int y = cy - radius * ring; y <= cy + radius * ring; ++y)
      for (int x = cx - radius * ring; x <= cx + radius * ring; ++x) {
        const int c = DiscCoverage(x, y, cx * 16 + 8, cy * 16 + 8, radius * ring * 16);
        if (c > 0) PaintOver(image, x, y, color, c * alpha / 255);
      }
  }
  Dot(image, cx, cy, radius * 10, Mix(color, kWhiteHot, 160));
}
// A magma seam: a glowing line with a hot core.
void Seam(Image& image, int x0, int y0, int x1, int y1, int heat) {
  Stroke(image, x0, y0, x1, y1, 56, WithAlpha(kMagmaDeep, Clamp255(90 * heat / 256)));
  Stroke(image, x0, y0, x1, y1, 26, Mix(kMagmaDeep, kMagma, heat));
  Stroke(image, x0, y0, x1, y1, 10, Mix(kMagma, kMagmaHot, heat));
}

// How the boss stands in one frame.
struct Pose {
  int bob = 0;        // pixels the body sinks (breathing, slam)
  int raise = 0;      // 0 fists at the sides .. 256 fists above the head
  bool slam = false;  // fists on the ground in front, with a burst
  int burst = 0;      // size of the magma burst at the fists, 0 none
  int spikes = 0;     // 0 none .. 256 back spikes fully out
  int heat = 128;     // glow of the seams, heart and eyes, 0..256
  int collapse = 0;   // 0 upright .. 256 a heap
  bool roar = false;  // mouth wide open
};

// The figure alone (no shadow, no effects that lie outside it), outlined.
Image BossFigure(const Pose& p) {
  Image c(kCell, kCell);
  const int sink = p.bob + p.collapse * 36 / 256;  // the whole upper body drops as it collapses
  const int lean = p.collapse * 20 / 256;           // and slumps forward (left)
  const int torsoY = 140 + sink;
  const int headX = 108 - lean, headY = 80 + sink + p.collapse * 20 / 256;
  // Back spikes, behind everything.
  if (p.spikes > 0) {
    const int spikes[5][3] = {{150, 96, 60}, {172, 106, 74}, {190, 124, 64}, {136, 92, 44}, {202, 146, 48}};
    for (const auto& s : spikes) {
      const int len = s[2] * p.spikes / 256;
      const int bx = s[0], by = s[1] + sink;
      const int tx = bx + len * 6 / 10, ty = by - len;
      Shape(c, {bx - 9, by + 6, bx + 9, by + 2, tx, ty}, kBasaltDark);
      Stroke(c, (bx + tx) / 2, (by + ty) / 2, tx, ty, 20, Mix(kMagma, kMagmaHot, p.spikes));
    }
  }
  // Legs: thick stumps, lower and spread as it collapses.
  const int legSpread = p.collapse * 14 / 256;
  Ellipse(c, 94 - legSpread, 208 + p.collapse * 8 / 256, 26, 26 - p.collapse * 10 / 256, kBasaltDark);
  Ellipse(c, 164 + legSpread, 208 + p.collapse * 8 / 256, 26, 26 - p.collapse * 10 / 256, kBasaltDark);
  // The far arm (right, behind the body).
  const int fistRaise = p.raise * 110 / 256;
  const int farFistX = p.slam ? 120 : 214, farFistY = p.slam ? 214 : 176 - fistRaise + sink;
  Stroke(c, 186, 108 + sink, farFistX, farFistY, 19 * 16, kBasaltDark);
  Ellipse(c, farFistX, farFistY, 28, 26, kBasaltDark);
  Shape(c, {farFistX - 20, farFistY - 14, farFistX - 8, farFistY - 22, farFistX - 18, farFistY - 38}, kBasaltDark);
  Shape(c, {farFistX + 2, farFistY - 24, farFistX + 16, farFistY - 18, farFistX + 12, farFistY - 42}, kBasaltDark);
  // Torso and belly.
  Ellipse(c, 128 - lean / 2, torsoY, 72, 64 - p.collapse * 12 / 256, kBasalt);
  Ellipse(c, 118 - lean / 2, torsoY + 20, 50, 34, kBasaltLight);
  // Shoulders with violet edges.
  for (int side = 0; side < 2; ++side) {
    const int sx = side == 0 ? 70 - lean : 186, sy = 104 + sink;
    // Jagged crystals jut from each shoulder: the silhouette's spikes.
    Shape(c, {sx - 20, sy - 10, sx - 6, sy - 16, sx - 22, sy - 44}, kViolet);
    Shape(c, {sx - 2, sy - 18, sx + 14, sy - 14, sx + 8, sy - 50}, kViolet);
    Shape(c, {sx + 14, sy - 10, sx + 28, sy - 2, sx + 36, sy - 30}, kViolet);
    Ellipse(c, sx, sy, 34, 26, kViolet);
    Ellipse(c, sx, sy + 2, 30, 22, kBasaltDark);
    Ellipse(c, sx - 6, sy - 6, 12, 7, kBasaltLight);
  }
  // Head with horns.
  Shape(c, {headX - 26, headY - 14, headX - 8, headY - 26, headX - 46, headY - 72}, kBasaltDark);
  Shape(c, {headX + 10, headY - 26, headX + 28, headY - 12, headX + 46, headY - 70}, kBasaltDark);
  Ellipse(c, headX, headY, 40, 32, kBasalt);
  Ellipse(c, headX - 6, headY + 16, 30, 15, kBasaltDark);  // the jaw
  Shape(c, {headX - 40, headY - 14, headX + 30, headY - 20, headX + 28, headY - 8, headX - 36, headY - 2}, kBasaltDark);  // the brow
  // The near arm (left, in front).
  const int nearFistX = p.slam ? 56 : 40 - lean, nearFistY = p.slam ? 214 : 176 - fistRaise + sink - p.collapse * 10 / 256;
  Stroke(c, 66 - lean, 110 + sink, nearFistX, nearFistY, 21 * 16, kBasalt);
  Ellipse(c, nearFistX, nearFistY, 32, 29, kBasalt);
  Shape(c, {nearFistX - 24, nearFistY - 14, nearFistX - 10, nearFistY - 24, nearFistX - 24, nearFistY - 44}, kBasalt);
  Shape(c, {nearFistX + 2, nearFistY - 28, nearFistX + 18, nearFistY - 20, nearFistX + 12, nearFistY - 48}, kBasalt);
  Ellipse(c, nearFistX - 8, nearFistY - 8, 12, 8, kBasaltLight);
  Outline(c, kInk);

  // What glows is drawn after the outline, so it burns over the stone.
  const int heat = p.heat;
  Seam(c, 96, torsoY - 30, 118, torsoY - 2, heat);
  Seam(c, 118, torsoY - 2, 108, torsoY + 36, heat);
  Seam(c, 150, torsoY - 40, 138, torsoY - 4, heat);
  Seam(c, 150, torsoY + 10, 176, torsoY + 30, heat);
  Seam(c, 84, torsoY + 10, 70, torsoY + 30, heat);
  Seam(c, nearFistX - 18, nearFistY - 4, nearFistX + 10, nearFistY + 10, heat);
  Seam(c, nearFistX - 6, nearFistY - 20, nearFistX + 2, nearFistY + 2, heat);
  Seam(c, farFistX - 10, farFistY - 6, farFistX + 12, farFistY + 6, heat * 3 / 4);
  Seam(c, 86, 196, 100, 220, heat * 3 / 4);
  Seam(c, 160, 192, 170, 220, heat * 3 / 4);
  if (p.collapse > 96) {
    // Breaking apart: wide fissures.
    Seam(c, 60, torsoY - 10, 190, torsoY + 4, 256);
    Seam(c, headX - 30, headY - 4, headX + 30, headY + 8, 256);
  }
  // The heart, its glow throbbing with the heat.
  Glow(c, 126, torsoY - 8, 9 + heat / 64, kMagma, 140 + heat / 2);
  // Eyes and mouth.
  const int eyeGlow = p.collapse > 200 ? 60 : 256;
  // Slanted, burning eye slits under the brow.
  for (int eye = 0; eye < 2; ++eye) {
    const int ex = headX - 22 + eye * 24, ey = headY - 2;
    Glow(c, ex, ey, 4, kMagma, eyeGlow / 2);
    Stroke(c, ex - 7, ey - 3 + eye * 5, ex + 7, ey + 2 - eye * 5, 40, Mix(kMagmaDeep, kMagmaHot, eyeGlow));
    Stroke(c, ex - 5, ey - 2 + eye * 4, ex + 5, ey + 1 - eye * 4, 16, WithAlpha(kWhiteHot, eyeGlow * 3 / 4));
  }
  if (p.roar) {
    Ellipse(c, headX - 8, headY + 16, 16, 9, kInk);
    Ellipse(c, headX - 8, headY + 16, 12, 6, kMagma);
  } else {
    Stroke(c, headX - 22, headY + 14, headX + 6, headY + 16, 24, Mix(kMagmaDeep, kMagma, heat));
  }
  return c;
}

// The full cell: shadow, figure, and the ground effects around its feet.
Image BossFrame(const Pose& p) {
  Image cell(kCell, kCell);
  Ellipse(cell, 128, 232, 100, 18, {0, 0, 0, 110});
  Ellipse(cell, 128, 232, 80, 12, WithAlpha(kMagmaDeep, 40 + p.heat / 8));
  cell.Stamp(BossFigure(p), 0, 0);
  if (p.burst > 0) {
    // Magma splashing out where the fists hit the ground.
    const int r = p.burst;
    Glow(cell, 84, 222, 8 + r / 32, kMagma);
    // Tongues of flame fanning up and out from the impact.
    const int tongues[7][2] = {{-70, -20}, {-52, -46}, {-24, -64}, {0, -72}, {26, -60}, {50, -40}, {66, -16}};
    for (const auto& t : tongues) {
      const int tx = 84 + t[0] * r / 256, ty = 222 + t[1] * r / 256;
      Shape(cell, {84 - 7, 224, 84 + 7, 224, tx, ty}, WithAlpha(kMagma, 220));
      Stroke(cell, 84, 222, (84 + tx) / 2, (222 + ty) / 2, 30, kMagmaHot);
    }
    Dot(cell, 84, 222, 90 + r / 8, kWhiteHot);
  }
  return cell;
}

template <typename DrawCell>
Image Strip(int frames, DrawCell draw) {
  const int across = frames < 4 ? frames : 4;
  const int down = (frames + across - 1) / across;
  return Sheet(kCell, kCell, across, down, frames, [&](Image& image, int left, int top, int f) {
    image.Stamp(draw(f), left, top);
  });
}

void BossSheet(ArtWriter& out, const std::string& name, int frames, const char* speed, bool loop, Image (*draw)(int)) {
  const int across = frames < 4 ? frames : 4;
  out.AnimatedSheet(name, Strip(frames, draw), across, (frames + across - 1) / across, speed, loop);
}

Image IdleFrame(int f) {
  Pose p;
  const int bob[4] = {0, 2, 4, 2};
  const int heat[4] = {120, 170, 220, 170};
  p.bob = bob[f];
  p.heat = heat[f];
  return BossFrame(p);
}

// Rising out of the trapdoor: the figure climbs from below the floor line, molten light below it.
Image IntroFrame(int f) {
  Pose p;
  p.heat = 120 + f * 16;
  if (f == 3) p.raise = 200;
  if (f == 4) {
    p.slam = true;
    p.burst = 200;
  }
  p.roar = f >= 4 && f <= 6;
  const int depth[8] = {190, 130, 70, 12, 0, 0, 0, 0};
  Image cell(kCell, kCell);
  // The open trapdoor: a molten slot in the floor.
  Ellipse(cell, 128, 232, 104, 20, kInk);
  Ellipse(cell, 128, 232, 94, 14, kMagmaDeep);
  Ellipse(cell, 128, 232, 78, 9, kMagma);
  Ellipse(cell, 128, 232, 50, 4, kMagmaHot);
  const Image figure = BossFigure(p);
  // Only what has risen above the floor line shows.
  const int floorLine = 236;
  for (int y = 0; y < kCell; ++y) {
    const int sy = y - depth[f];
    if (sy < 0 || y > floorLine) continue;
    for (int x = 0; x < kCell; ++x) {
      const Rgba px = figure.At(x, sy);
      if (px.a > 0) PaintOver(cell, x, y, px, px.a);
    }
  }
  if (p.burst > 0) {
    for (int k = 0; k < 9; ++k) Dot(cell, 40 + k * 22, 226 - (k % 3) * 8, 60, WithAlpha(kMagmaHot, 220));
  }
  // Sparks spat up by the rising body.
  for (int k = 0; k < 6; ++k) {
    const uint32_t h = Hash(static_cast<uint32_t>(k), static_cast<uint32_t>(f), 77u);
    Dot(cell, 60 + static_cast<int>(h % 140), 120 + static_cast<int>((h >> 8) % 100), 36, WithAlpha(kMagmaHot, 200));
  }
  return cell;
}

Image SmashFrame(int f) {
  Pose p;
  const int raise[8] = {60, 150, 230, 256, 0, 0, 0, 40};
  p.raise = raise[f];
  p.slam = f == 4 || f == 5 || f == 6;
  p.burst = f == 4 ? 256 : f == 5 ? 180 : 0;
  p.bob = f >= 4 && f <= 5 ? 10 : 0;
  p.heat = f >= 2 && f <= 5 ? 240 : 160;
  p.roar = f >= 2 && f <= 4;
  return BossFrame(p);
}

Image SpikeFrame(int f) {
  Pose p;
  const int spikes[6] = {60, 150, 230, 256, 256, 100};
  p.spikes = spikes[f];
  p.raise = f == 3 ? 180 : 0;
  p.slam = f == 4;
  p.burst = f == 4 ? 200 : 0;
  p.heat = 180 + f * 10;
  p.roar = f >= 1 && f <= 3;
  return BossFrame(p);
}

Image SpawnFrame(int f) {
  Pose p;
  p.roar = f == 1 || f == 2;
  p.heat = 180 + f * 16;
  p.bob = f == 2 ? 3 : 0;
  return BossFrame(p);
}

Image DeathFrame(int f) {
  Pose p;
  const int heat[10] = {256, 256, 256, 230, 200, 160, 120, 80, 50, 30};
  const int collapse[10] = {0, 10, 30, 60, 100, 140, 180, 220, 246, 256};
  p.heat = heat[f];
  p.collapse = collapse[f];
  p.roar = f < 4;
  Image cell = BossFrame(p);
  // Embers rising from the heap.
  for (int k = 0; k < 5 + f; ++k) {
    const uint32_t h = Hash(static_cast<uint32_t>(k), static_cast<uint32_t>(f), 91u);
    Dot(cell, 50 + static_cast<int>(h % 160), 60 + static_cast<int>((h >> 8) % 150), 30, WithAlpha(kMagma, 190));
  }
  return cell;
}

// ---- Hazards ----------------------------------------------------------------------------------

// A conduit: a tapering basalt obelisk with burning runes, a molten crystal at its top.
Image Pillar() {
  Image c(64, 192);
  Shape(c, {14, 186, 50, 186, 44, 40, 20, 40}, kBasalt);
  Shape(c, {8, 190, 56, 190, 52, 174, 12, 174}, kBasaltDark);   // the plinth
  Shape(c, {20, 44, 44, 44, 32, 6}, Mix(kMagmaDeep, kMagma, 128));  // the crystal
  Shape(c, {26, 40, 38, 40, 32, 14}, kMagmaHot);
  Stroke(c, 22, 60, 22, 170, 10, kBasaltLight);
  Outline(c, kInk);
  const int runes[5] = {64, 88, 112, 136, 158};
  for (int i = 0; i < 5; ++i) {
    const int y = runes[i];
    Stroke(c, 26, y, 38, y + (i % 2 == 0 ? 6 : -6), 20, kMagma);
    Stroke(c, 32, y - 6, 32, y + 8, 16, kMagmaHot);
  }
  Glow(c, 32, 26, 5, kMagmaHot);
  return c;
}

// A bar of flame, white-hot along its middle, fraying to red at its edges and ends.
Image FireCross() {
  const int w = 512, h = 48;
  Image c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = PeriodicValueNoise(x, y, 8, 64, 1234u);
      const int dy = y * 2 - h + 1;                       // -h..h
      const int across = 256 - (dy < 0 ? -dy : dy) * 256 / h;  // 0 at the edges, 256 in the middle
      const int endFade = x < 40 ? x * 256 / 40 : x > w - 40 ? (w - x) * 256 / 40 : 256;
      int heat = across + (n - 128) / 2;
      if (heat <= 0) continue;
      heat = heat > 256 ? 256 : heat;
      // Mostly orange and red flame; only the very middle burns yellow.
      const Rgba colour = heat > 210 ? Mix(kMagma, kMagmaHot, (heat - 210) * 256 / 46)
                          : heat > 90 ? Mix(kMagmaDeep, kMagma, (heat - 90) * 256 / 120)
                                      : Mix({120, 10, 6, 255}, kMagmaDeep, heat * 256 / 90);
      c.At(x, y) = WithAlpha(colour, Clamp255(heat * endFade / 256 + 20) * endFade / 256);
    }
  return c;
}

// An obsidian shard falling point first, its tip molten.
Image Spike() {
  Image c(48, 128);
  Shape(c, {10, 4, 38, 4, 30, 80, 24, 124, 18, 80}, kBasaltDark);
  Shape(c, {16, 8, 26, 8, 24, 90}, kBasaltLight);
  Outline(c, kInk);
  Shape(c, {20, 84, 28, 84, 24, 120}, kMagma);
  Stroke(c, 24, 92, 24, 116, 10, kMagmaHot);
  Glow(c, 24, 112, 3, kMagmaHot);
  return c;
}

// Where a spike will land: a dark spot inside a glowing red warning ring.
Image SpikeShadow() {
  Image c(96, 48);
  Ellipse(c, 47, 23, 44, 20, WithAlpha(kMagmaDeep, 120));
  Ellipse(c, 47, 23, 38, 16, {20, 6, 8, 200});
  Ellipse(c, 47, 23, 22, 9, {0, 0, 0, 220});
  return c;
}

// A soft round particle, white in the middle (the systems tint it).
Image Spark(int size, int core) {
  Image c(size, size);
  const int r = size / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int dx = x * 2 + 1 - size, dy = y * 2 + 1 - size;
      const int d2 = (dx * dx + dy * dy) / 4;
      if (d2 >= r * r) continue;
      const int t = 256 - d2 * 256 / (r * r);  // 256 in the middle, 0 at the rim
      const int alpha = Clamp255(t * t / 256 + (t > core ? 60 : 0));
      c.At(x, y) = {255, 255, 255, static_cast<uint8_t>(alpha)};
    }
  return c;
}

}  // namespace

ART_SUBJECT(LavaBoss) {
  BossSheet(out, "LavaBossIdle", 4, "0.2", true, IdleFrame);
  BossSheet(out, "LavaBossIntro", 8, "0.35", false, IntroFrame);
  BossSheet(out, "LavaBossSmash", 8, "0.11", false, SmashFrame);
  BossSheet(out, "LavaBossSpike", 6, "0.13", false, SpikeFrame);
  BossSheet(out, "LavaBossSpawn", 4, "0.15", false, SpawnFrame);
  BossSheet(out, "LavaBossDeath", 10, "0.45", false, DeathFrame);
  out.Png("LavaPillar", Pillar());
  out.Png("FireCross", FireCross());
  out.Png("BossSpike", Spike());
  out.Png("SpikeShadow", SpikeShadow());
  out.Png("EmberSpark", Spark(32, 200));
  out.Png("ShieldSpark", Spark(24, 150));
}
