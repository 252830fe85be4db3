// The cutscenes and the credits. Each cutscene has three pictures, shown a little larger than the
// screen (880 x 550 UI units): a back picture (sky, distance and the place of the scene), a front
// picture (the two heroes on the near ground, transparent above it) and a text picture (the
// narration's words on a dark band). The story runs from the corrupted ruins to the purified
// throne, so the first scenes are sick and dark and the last ones clean and bright.
//
// Also the loading note, the credits (a tall
// picture: the title, who made it and the libraries and fonts used, with their licences) and the
// credits' background.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/Narration.h"
#include "tools/art/ArtLib.h"

using namespace art;

namespace {

// Back and front pictures: 1.2 pixels per unit. Text pictures: 1.5 pixels per unit, so the words
// stay sharp on the 1500 x 843 screen.
constexpr int kLayerW = 1056, kLayerH = 660;
constexpr int kTextW = 1320, kTextH = 825;

const Rgba kInk{12, 8, 18, 255};
const Rgba kCream{255, 246, 226, 255};
const Rgba kGoldText{240, 202, 112, 255};
const Rgba kHero1{232, 96, 44, 255};   // warm red-orange
const Rgba kHero2{60, 130, 236, 255};  // cool blue
const Rgba kTether{250, 236, 170, 255};

struct Palette {
  Rgba skyTop, skyBottom;  // the sky from its top to the horizon
  Rgba far, near;          // the distant ridge and the near ground
  Rgba glow;               // the light of the scene
  int glowX, glowY, glowR; // in pixels of the back picture
  uint32_t seed;
};

// 1D noise across x in -128..127, repeating every `period` cells.
int Wave1(int x, int cell, int period, uint32_t seed) { return PeriodicValueNoise(x, 0, cell, period, seed) - 128; }

void Sky(Image& image, const Palette& p, int horizon) {
  for (int y = 0; y < image.height; ++y) {
    const int t = std::min(256, y * 256 / std::max(1, horizon));
    for (int x = 0; x < image.width; ++x) {
      const int grain = (FractalNoise(x % 256, y % 256, 256, p.seed) - 128) / 10;
      image.At(x, y) = Shade(Mix(p.skyTop, p.skyBottom, t), grain);
    }
  }
}

// A soft round light: coverage falling off with the distance from its centre.
void Glow(Image& image, int cx, int cy, int radius, Rgba color, int strength) {
  const int x0 = std::max(0, cx - radius), x1 = std::min(image.width, cx + radius);
  const int y0 = std::max(0, cy - radius), y1 = std::min(image.height, cy + radius);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const long dx = x - cx, dy = y - cy;
      const long d2 = dx * dx + dy * dy, r2 = static_cast<long>(radius) * radius;
      if (d2 >= r2) continue;
      const int falloff = static_cast<int>(256 - d2 * 256 / r2);
      image.At(x, y) = Over(image.At(x, y), color, falloff * falloff / 256 * strength / 256);
    }
}

// A ridge: everything below a wavy line is painted, shaded darker toward the bottom.
void Ridge(Image& image, int baseY, int amplitude, int cell, Rgba color, uint32_t seed, bool jagged = false) {
  for (int x = 0; x < image.width; ++x) {
    int top = baseY + Wave1(x, cell, 64, seed) * amplitude / 128;
    if (jagged) top += Wave1(x, cell / 6 + 1, 64, seed + 5) * amplitude / 400;
    for (int y = std::max(0, top); y < image.height; ++y) {
      const int grain = (FractalNoise(x % 256, y % 256, 256, seed + 9) - 128) / 8;
      image.At(x, y) = Shade(color, grain - (y - top) / 12);
    }
  }
}

// Points of light: stars, embers or motes.
void Motes(Image& image, int count, int maxY, Rgba color, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(Hash(i, 1, seed) % static_cast<uint32_t>(image.width));
    const int y = static_cast<int>(Hash(i, 2, seed) % static_cast<uint32_t>(std::max(1, maxY)));
    const int r16 = 16 + static_cast<int>(Hash(i, 3, seed) % 24);
    FillDisc(image, x * 16, y * 16, r16, WithAlpha(color, 140 + static_cast<int>(Hash(i, 4, seed) % 110)));
  }
}

// A standing hero seen from behind at the foot (x, y), `h` pixels tall: a cloak, a head, a rim
// of light, and the hero's colour.
void Hero(Image& image, int x, int y, int h, Rgba color) {
  const int w = h * 40 / 100;
  FillEllipse(image, x * 16, (y - 2) * 16, w * 16 * 6 / 10, h * 16 / 14, WithAlpha(kInk, 120));  // shadow
  FillPolygon(image, {(x - w / 2) * 16, (x + w / 2) * 16, (x + w / 4) * 16, (x - w / 4) * 16},
              {y * 16, y * 16, (y - h * 70 / 100) * 16, (y - h * 70 / 100) * 16}, Shade(color, -40));
  FillPolygon(image, {(x - w / 3) * 16, (x + w / 3) * 16, (x + w / 5) * 16, (x - w / 5) * 16},
              {(y - h * 8 / 100) * 16, (y - h * 8 / 100) * 16, (y - h * 66 / 100) * 16, (y - h * 66 / 100) * 16},
              color);
  FillDisc(image, x * 16, (y - h * 80 / 100) * 16, h * 16 * 15 / 100, Shade(color, -20));
  FillDisc(image, (x - h / 30) * 16, (y - h * 82 / 100) * 16, h * 16 * 11 / 100, Shade(color, 30));
}

// The two heroes and the tether between them, on the near ground of a front picture.
void Heroes(Image& image, int x1, int x2, int y, int h) {
  const int handY = y - h * 45 / 100;
  for (int i = 0; i <= 12; ++i) {
    // The tether sags between the heroes: a chain of links along a shallow curve.
    const int t = i * 256 / 12;
    const int px = x1 + (x2 - x1) * t / 256;
    const int sag = (h / 5) * t * (256 - t) / (256 * 64);
    FillDisc(image, px * 16, (handY + sag) * 16, 16 * 4, WithAlpha(kTether, 230));
  }
  Hero(image, x1, y, h, kHero1);
  Hero(image, x2, y, h + h / 12, kHero2);
  // Hero 1's blade held out on the far side; hero 2's orbs circling above the hand.
  const int bx = x1 - h * 22 / 100, by = y - h * 40 / 100;
  FillSegment(image, bx * 16, by * 16, (bx - h / 5) * 16, (by - h / 2) * 16, 16 * 3, {230, 236, 244, 255});
  Glow(image, bx - h / 10, by - h / 4, h / 4, {255, 170, 90, 255}, 90);
  for (int k = 0; k < 3; ++k) {
    const int ox = x2 + h * 30 / 100 + (k - 1) * h / 8, oy = y - h * 62 / 100 - (k % 2) * h / 10;
    Glow(image, ox, oy, h / 9, {150, 210, 255, 255}, 200);
    FillDisc(image, ox * 16, oy * 16, 16 * h / 30, {220, 240, 255, 255});
  }
}

// The near ground of a front picture: a band across the bottom whose top edge waves.
Image FrontGround(const Palette& p, int top, uint32_t seed) {
  Image image(kLayerW, kLayerH);
  Ridge(image, top, 26, 90, p.near, seed, true);
  return image;
}

// ---- The six scenes ---------------------------------------------------------------------------

// 0: a sickness seeps from the ruins under a violet night.
const Palette kRuins{{18, 12, 34, 255}, {70, 40, 86, 255}, {40, 50, 44, 255}, {22, 30, 24, 255}, {170, 90, 220, 255},
                     760, 190, 240, 11};
// 1: the sandstone temple at dusk, its gate lit from within.
const Palette kTemple{{60, 36, 52, 255}, {226, 140, 84, 255}, {150, 102, 66, 255}, {64, 44, 30, 255},
                      {255, 196, 120, 255}, 528, 330, 210, 23};
// 2: the knights' cold steel hall, the king's crown broken on the floor.
const Palette kHall{{14, 22, 40, 255}, {52, 78, 112, 255}, {40, 58, 84, 255}, {20, 28, 42, 255}, {150, 200, 255, 255},
                    528, 250, 260, 37};
// 3: below the temple the rock runs red; something vast wakes in the fire.
const Palette kLava{{30, 8, 6, 255}, {150, 44, 16, 255}, {26, 20, 20, 255}, {14, 10, 10, 255}, {255, 140, 40, 255},
                    528, 520, 300, 41};
// 4: the fire dies; where the ash settles, grass breaks through.
const Palette kDawn{{70, 96, 150, 255}, {250, 200, 150, 255}, {110, 120, 110, 255}, {60, 70, 50, 255},
                    {255, 236, 180, 255}, 820, 330, 240, 53};
// 5: the throne made pure, purple and gold in clean light.
const Palette kThrone{{56, 24, 90, 255}, {190, 130, 210, 255}, {96, 50, 120, 255}, {44, 20, 60, 255},
                      {255, 240, 200, 255}, 528, 250, 300, 67};

Image BackRuins() {
  const Palette& p = kRuins;
  Image image(kLayerW, kLayerH);
  Sky(image, p, 420);
  Motes(image, 120, 300, {220, 210, 255, 255}, p.seed);
  FillDisc(image, 760 * 16, 130 * 16, 44 * 16, {226, 214, 240, 255});  // the moon
  Glow(image, 760, 130, 170, p.glow, 120);
  Ridge(image, 400, 40, 140, p.far, p.seed);
  // Broken columns on the ridge.
  for (int i = 0; i < 7; ++i) {
    const int x = 90 + i * 140 + Wave1(i * 40, 8, 64, p.seed) / 2;
    const int h = 80 + static_cast<int>(Hash(i, 7, p.seed) % 90);
    FillRect(image, x, 420 - h, 26, h + 40, Shade(p.far, -12));
    FillRect(image, x - 6, 420 - h, 38, 10, Shade(p.far, 8));
  }
  // The blight rising from the ground.
  for (int i = 0; i < 9; ++i) Glow(image, 60 + i * 120, 470, 90, {120, 50, 150, 255}, 120);
  Ridge(image, 500, 24, 70, {30, 38, 30, 255}, p.seed + 2);
  return image;
}

Image BackTemple() {
  const Palette& p = kTemple;
  Image image(kLayerW, kLayerH);
  Sky(image, p, 440);
  Glow(image, 528, 420, 380, {255, 170, 90, 255}, 110);
  Ridge(image, 440, 20, 160, Shade(p.far, -30), p.seed);
  // A stepped temple: four tiers of sandstone slabs with a frieze, and the gate glowing.
  for (int tier = 0; tier < 4; ++tier) {
    const int w = 620 - tier * 120, h = 56, x = 528 - w / 2, y = 440 - (tier + 1) * h;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) {
        const int grain = (FractalNoise(px % 256, py % 256, 256, p.seed + tier) - 128) / 6;
        Rgba c = Shade(p.far, grain + (py - y < 8 ? 26 : 0));
        if ((px - x) % 64 < 2 || (py - y) == h - 1) c = Shade(c, -40);          // slab joints
        if (py - y > 18 && py - y < 28 && ((px / 12) % 2 == 0)) c = Shade(c, -22);  // the frieze
        image.At(px, py) = c;
      }
  }
  FillRect(image, 498, 326, 60, 114, {40, 20, 30, 255});
  Glow(image, 528, 380, 90, {190, 90, 220, 255}, 200);  // the corruption inside
  Ridge(image, 520, 18, 80, Shade(p.near, 10), p.seed + 3);
  return image;
}

Image BackHall() {
  const Palette& p = kHall;
  Image image(kLayerW, kLayerH);
  Sky(image, p, 520);
  // Columns and arches of the cold hall, receding.
  for (int i = 0; i < 8; ++i) {
    const int x = 40 + i * 136;
    FillRect(image, x, 90, 40, 420, Shade(p.far, (i % 2) * 10));
    FillRect(image, x + 6, 90, 6, 420, Shade(p.far, 30));
    for (int a = 0; a < 136; a += 4) {
      const int t = a - 68;
      const int y = 90 + t * t / 70;
      FillRect(image, x + 40 + a, y - 60, 4, 14, Shade(p.far, 16));
    }
  }
  // The inlaid carpet running to the throne and the broken crown on it.
  FillPolygon(image, {480 * 16, 576 * 16, 760 * 16, 296 * 16}, {380 * 16, 380 * 16, 660 * 16, 660 * 16}, {92, 30, 44, 255});
  FillPolygon(image, {500 * 16, 556 * 16, 700 * 16, 356 * 16}, {380 * 16, 380 * 16, 660 * 16, 660 * 16}, {120, 44, 56, 255});
  Glow(image, 528, 470, 140, {255, 214, 120, 255}, 170);
  for (int k = 0; k < 5; ++k) {
    const int x = 470 + k * 28;
    FillPolygon(image, {x * 16, (x + 22) * 16, (x + 11) * 16}, {500 * 16, 500 * 16, (462 - (k % 2) * 16) * 16},
                {232, 186, 82, 255});
  }
  FillRect(image, 470, 498, 136, 14, {200, 150, 60, 255});
  FillPolygon(image, {608 * 16, 640 * 16, 626 * 16}, {512 * 16, 506 * 16, 480 * 16}, {232, 186, 82, 255});  // a shard
  Glow(image, p.glowX, p.glowY, p.glowR, p.glow, 60);
  return image;
}

Image BackLava() {
  const Palette& p = kLava;
  Image image(kLayerW, kLayerH);
  Sky(image, p, 560);
  Motes(image, 160, 560, {255, 170, 70, 255}, p.seed);  // embers
  // The waking giant: a dark mass with two burning eyes.
  FillEllipse(image, 528 * 16, 330 * 16, 260 * 16, 200 * 16, {24, 12, 12, 255});
  FillDisc(image, 470 * 16, 280 * 16, 14 * 16, {255, 220, 120, 255});
  FillDisc(image, 586 * 16, 280 * 16, 14 * 16, {255, 220, 120, 255});
  Glow(image, 470, 280, 60, {255, 120, 40, 255}, 200);
  Glow(image, 586, 280, 60, {255, 120, 40, 255}, 200);
  Ridge(image, 420, 50, 120, p.far, p.seed, true);
  // Glowing fissures across the basalt, winding down toward the viewer.
  for (int i = 0; i < 9; ++i) {
    int x = 40 + static_cast<int>(Hash(i, 9, p.seed) % 980), y = 450;
    for (int s = 0; s < 10; ++s) {
      const int nx = x + Wave1(i * 53 + s * 11, 3, 64, p.seed) / 6, ny = y + 22;
      FillSegment(image, x * 16, y * 16, nx * 16, ny * 16, 20 + s * 3, {255, 170, 60, 255});
      Glow(image, x, y, 18 + s, {255, 110, 30, 255}, 90);
      x = nx;
      y = ny;
    }
  }
  Glow(image, 528, 640, 400, p.glow, 110);
  return image;
}

Image BackDawn() {
  const Palette& p = kDawn;
  Image image(kLayerW, kLayerH);
  Sky(image, p, 440);
  FillDisc(image, p.glowX * 16, p.glowY * 16, 50 * 16, {255, 244, 210, 255});  // the rising sun
  Glow(image, p.glowX, p.glowY, p.glowR, p.glow, 160);
  Ridge(image, 420, 36, 150, p.far, p.seed);
  // The near ground: grey ash on the left giving way to grass on the right, a path across.
  for (int y = 440; y < kLayerH; ++y)
    for (int x = 0; x < kLayerW; ++x) {
      const int grain = (FractalNoise(x % 256, y % 256, 256, p.seed + 4) - 128) / 6;
      const int t = std::min(256, std::max(0, (x - 300 + Wave1(y, 20, 64, p.seed) / 2) * 256 / 500));
      image.At(x, y) = Shade(Mix({96, 92, 90, 255}, {84, 150, 66, 255}, t), grain);
    }
  FillPolygon(image, {500 * 16, 556 * 16, 700 * 16, 360 * 16}, {440 * 16, 440 * 16, 660 * 16, 660 * 16}, {178, 150, 110, 255});
  for (int i = 0; i < 60; ++i) {
    // Flowers on the grass side.
    const int x = 640 + static_cast<int>(Hash(i, 5, p.seed) % 400), y = 460 + static_cast<int>(Hash(i, 6, p.seed) % 190);
    FillDisc(image, x * 16, y * 16, 40, (i % 2) ? Rgba{250, 240, 140, 255} : Rgba{250, 250, 255, 255});
  }
  return image;
}

Image BackThrone() {
  const Palette& p = kThrone;
  Image image(kLayerW, kLayerH);
  Sky(image, p, 520);
  // Rays of clean light from the crystal above the throne.
  for (int r = 0; r < 12; ++r) {
    const int ex = -200 + r * 130;
    FillPolygon(image, {520 * 16, 536 * 16, (ex + 40) * 16, ex * 16}, {200 * 16, 200 * 16, 660 * 16, 660 * 16},
                WithAlpha({255, 240, 210, 255}, 40));
  }
  // The throne: a tall gold back and seat.
  FillRoundedRect(image, 450, 220, 156, 260, 30, {120, 70, 150, 255}, {236, 196, 96, 255}, 8);
  FillRect(image, 420, 420, 216, 60, {236, 196, 96, 255});
  FillRect(image, 430, 430, 196, 40, {150, 90, 170, 255});
  // The purity crystal above it.
  FillPolygon(image, {528 * 16, 560 * 16, 528 * 16, 496 * 16}, {130 * 16, 190 * 16, 250 * 16, 190 * 16}, {220, 250, 255, 255});
  Glow(image, 528, 190, 200, {200, 250, 255, 255}, 220);
  Motes(image, 90, 600, {255, 250, 230, 255}, p.seed);
  // The gold-trimmed purple floor.
  for (int y = 480; y < kLayerH; ++y)
    for (int x = 0; x < kLayerW; ++x) {
      Rgba c = (y - 480) % 40 < 3 ? Rgba{220, 180, 90, 255} : Shade(p.near, (x / 48 + y / 40) % 2 * 14);
      image.At(x, y) = c;
    }
  return image;
}

// The front pictures: the heroes on the near ground, growing closer together scene by scene.
Image Front(int scene) {
  static const Palette* const palettes[6] = {&kRuins, &kTemple, &kHall, &kLava, &kDawn, &kThrone};
  const Palette& p = *palettes[scene];
  // The near ground lies under the words; the heroes stand above it, on the scene's own ground.
  Image image = FrontGround(p, 560, p.seed + 100);
  const int x1 = 330 + scene * 20, x2 = 720 - scene * 20;
  Heroes(image, x1, x2, 472, 200);
  if (scene == 3) {
    // Lava on the near rocks too.
    for (int i = 0; i < 5; ++i) Glow(image, 120 + i * 200, 640, 60, {255, 140, 40, 255}, 160);
  }
  if (scene == 5) Glow(image, (x1 + x2) / 2, 380, 240, {255, 240, 200, 255}, 80);
  return image;
}

// The narration's words on a dark band across the lower part of the screen.
Image Text(const std::string& words) {
  Image image(kTextW, kTextH);
  // The visible screen lies 40 x 25 units inside the picture: 60 x 37 pixels.
  const int bandX = 60 + 90, bandW = kTextW - 2 * 150, bandY = 590, bandH = 170;
  FillRoundedRect(image, bandX, bandY, bandW, bandH, 24, WithAlpha(kInk, 190), WithAlpha(kGoldText, 160), 3);
  DrawParagraph(image, bandX + 40, bandY + 62, bandW - 80, words, 38, 50, kCream, Face::Serif, true);
  return image;
}

// ---- The loading note, the gate and the credits ------------------------------------------------

Image Loading() {
  Image image(360, 72);
  FillRoundedRect(image, 0, 0, 360, 72, 20, WithAlpha(kInk, 170), WithAlpha(kGoldText, 140), 2);
  DrawTextCentred(image, 180, 48, "Loading ...", 34, kGoldText, Face::SansBold);
  return image;
}

Image CreditsBackground() {
  Image image(400, 250);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) image.At(x, y) = Mix({26, 14, 40, 255}, {8, 6, 14, 255}, y * 256 / image.height);
  return image;
}

// 1000 x 3200 pixels for 500 x 1600 units.
Image Credits() {
  Image image(1000, 3200);
  int y = 300;
  auto centred = [&](const std::string& text, int px, Rgba color, Face face, int after) {
    DrawTextCentred(image, 500, y, text, px, color, face);
    y += after;
  };
  centred("TESSARYN", 120, kGoldText, Face::SerifBold, 110);
  centred("a tale of two tethered heroes", 40, kCream, Face::Serif, 240);
  centred("Made by", 44, kGoldText, Face::SansBold, 70);
  centred("the Tessaryn project", 52, kCream, Face::Serif, 240);
  centred("Built with", 44, kGoldText, Face::SansBold, 90);
  const char* const libraries[][2] = {
      {"SDL2", "zlib licence"},
      {"GLEW", "modified BSD and MIT licences"},
      {"Dear ImGui", "MIT licence"},
      {"JsonCpp", "MIT licence or public domain"},
      {"stb", "public domain or MIT licence"},
      {"GoogleTest", "BSD 3-clause licence"},
  };
  for (const auto& library : libraries) {
    centred(library[0], 46, kCream, Face::SansBold, 56);
    centred(library[1], 34, {190, 170, 210, 255}, Face::Sans, 100);
  }
  y += 80;
  centred("Fonts", 44, kGoldText, Face::SansBold, 90);
  centred("DejaVu fonts", 46, kCream, Face::SansBold, 56);
  centred("DejaVu fonts licence (Bitstream Vera", 34, {190, 170, 210, 255}, Face::Sans, 44);
  centred("and Arev fonts licences)", 34, {190, 170, 210, 255}, Face::Sans, 180);
  centred("Voices", 44, kGoldText, Face::SansBold, 90);
  centred("espeak-ng, GPL version 3", 40, kCream, Face::SansBold, 56);
  centred("used only to make the narration files", 34, {190, 170, 210, 255}, Face::Sans, 320);
  centred("Thank you for playing", 56, kGoldText, Face::Serif, 0);
  return image;
}


}  // namespace

ART_SUBJECT(Cutscenes) {
  Image (*const backs[6])() = {BackRuins, BackTemple, BackHall, BackLava, BackDawn, BackThrone};
  static_assert(narration::kCount == 6, "one picture set per narration");
  for (int i = 0; i < 6; ++i) {
    const std::string n = "Cutscene" + std::to_string(i);
    out.Png(n + "Back", backs[i]());
    out.Png(n + "Front", Front(i));
    out.Png(n + "Text", Text(narration::kWords[i]));
  }
  out.Png("CutsceneLoading", Loading());
  out.Png("credits", Credits());
  out.Png("CreditsBackground", CreditsBackground());
}
