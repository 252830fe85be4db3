// The menus: the main menu's and the lose screen's pictures, the logo, the buttons of every menu
// (plain and selected; the option buttons also on and off), the pause panel, the quit dialog, the
// options screen with its volume track and knob, and the how-to-play picture. Gold on dark plum,
// text in DejaVu.
//
// Pictures are drawn at twice the size they are shown (in UI units, x 0..800 and y 0..500, or in
// world units at zoom 1), so their text stays sharp on the 1500 x 843 screen. The options picture
// is laid out in the same units as the archetypes that stand on it (tools/content/Menus.cpp): its
// rows, and the volume track under the knob, which the game places at x 475..565.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

const Rgba kPlumDeep{24, 17, 38, 255};
const Rgba kPlum{40, 29, 60, 255};
const Rgba kPlumLight{78, 54, 108, 255};
const Rgba kGold{214, 170, 70, 255};
const Rgba kGoldBright{255, 222, 136, 255};
const Rgba kGoldText{240, 202, 112, 255};
const Rgba kCream{255, 246, 222, 255};
const Rgba kInk{16, 10, 24, 255};
const Rgba kMuted{150, 128, 170, 255};

// A plate: a rounded rectangle with a rim, lighter toward its top.
void Plate(Image& image, int x, int y, int width, int height, int radius, Rgba fill, Rgba rim, int rimWidth) {
  FillRoundedRect(image, x, y, width, height, radius, fill, rim, rimWidth);
  for (int py = std::max(0, y); py < std::min(image.height, y + height); ++py) {
    const int lift = (height / 2 - (py - y)) * 24 / std::max(1, height);  // +12 at the top, -12 at the bottom
    for (int px = std::max(0, x); px < std::min(image.width, x + width); ++px) {
      Rgba& p = image.At(px, py);
      if (p.a != 0) p = WithAlpha(Shade(p, lift), p.a);
    }
  }
}

// A soft gold halo around a plate: the mark of the selected button.
void Halo(Image& image, int x, int y, int width, int height, int radius, int spread) {
  for (int ring = spread; ring > 0; --ring) {
    const int alpha = 90 * (spread - ring + 1) / spread / spread;
    FillRoundedRect(image, x - ring, y - ring, width + 2 * ring, height + 2 * ring, radius + ring,
                    WithAlpha(kGoldBright, alpha));
  }
}

// A small triangle pointing right (dir 1) or left (-1), centred on (cx, cy), in pixels.
void Chevron(Image& image, int cx, int cy, int size, int dir, Rgba color) {
  FillPolygon(image, {(cx - dir * size / 2) * 16, (cx + dir * size / 2) * 16, (cx - dir * size / 2) * 16},
              {(cy - size / 2) * 16, cy * 16, (cy + size / 2) * 16}, color);
}

// A menu button of width x height pixels with its label centred; the selected one glows and
// points at its label.
Image Button(int width, int height, const std::string& label, bool selected) {
  Image image(width, height);
  const int margin = height / 9, radius = height / 4;
  const int w = width - 2 * margin, h = height - 2 * margin;
  if (selected) Halo(image, margin, margin, w, h, radius, margin);
  Plate(image, margin, margin, w, h, radius, selected ? kPlumLight : kPlum, selected ? kGoldBright : kGold,
        selected ? height / 14 : height / 22);
  const int textPx = height * 38 / 100;
  const int baseline = height / 2 + textPx * 36 / 100;
  DrawTextCentred(image, width / 2 + 1, baseline + 2, label, textPx, WithAlpha(kInk, 200), Face::SansBold);
  DrawTextCentred(image, width / 2, baseline, label, textPx, selected ? kCream : kGoldText, Face::SansBold);
  if (selected) {
    const int half = TextWidth(label, textPx, Face::SansBold) / 2;
    Chevron(image, width / 2 - half - height / 4, height / 2, height / 6, 1, kGoldBright);
    Chevron(image, width / 2 + half + height / 4, height / 2, height / 6, -1, kGoldBright);
  }
  return image;
}

// An option button: its label on the left and a box on the right, checked while the option is on.
Image OptionButton(int width, int height, const std::string& label, bool on, bool selected) {
  Image image(width, height);
  const int margin = height / 9, radius = height / 4;
  const int w = width - 2 * margin, h = height - 2 * margin;
  if (selected) Halo(image, margin, margin, w, h, radius, margin);
  Plate(image, margin, margin, w, h, radius, selected ? kPlumLight : kPlum, selected ? kGoldBright : kGold,
        selected ? height / 14 : height / 22);
  const int textPx = height * 46 / 100;
  DrawText(image, margin + height / 2, height / 2 + textPx * 36 / 100, label, textPx, selected ? kCream : kGoldText,
           Face::SansBold);
  const int box = h * 62 / 100, bx = width - margin - height / 3 - box, by = (height - box) / 2;
  FillRoundedRect(image, bx, by, box, box, box / 5, kPlumDeep, selected ? kGoldBright : kGold, std::max(2, box / 10));
  if (on) {
    // A check mark in the box.
    const int r16 = std::max(2, box / 10) * 16;
    FillSegment(image, (bx + box * 22 / 100) * 16, (by + box * 52 / 100) * 16, (bx + box * 42 / 100) * 16,
                (by + box * 74 / 100) * 16, r16, kGoldBright);
    FillSegment(image, (bx + box * 42 / 100) * 16, (by + box * 74 / 100) * 16, (bx + box * 80 / 100) * 16,
                (by + box * 28 / 100) * 16, r16, kGoldBright);
  }
  const char* state = on ? "on" : "off";
  const int statePx = textPx * 80 / 100;
  DrawText(image, bx - TextWidth(state, statePx, Face::Sans) - height / 4, height / 2 + statePx * 36 / 100, state,
           statePx, on ? kGoldText : kMuted, Face::Sans);
  return image;
}

// The volume knob: an upright gold bar with a plum groove.
Image SliderKnob(bool selected) {
  const int width = 48, height = 72;
  Image image(width, height);
  if (selected) Halo(image, 8, 6, width - 16, height - 12, 8, 6);
  FillRoundedRect(image, 8, 6, width - 16, height - 12, 8, selected ? kGoldBright : kGold, kInk, 2);
  FillRect(image, width / 2 - 2, 16, 4, height - 32, selected ? kGold : Shade(kGold, -50));
  return image;
}

// A panel with a gold rim over the whole image.
Image Panel(int width, int height, int radius, int rimWidth, int alpha) {
  Image image(width, height);
  Plate(image, 0, 0, width, height, radius, WithAlpha(kPlum, alpha), kGold, rimWidth);
  return image;
}

// A thin gold line with a diamond in its middle, under a heading.
void Divider(Image& image, int cx, int y, int halfWidth) {
  FillRect(image, cx - halfWidth, y - 1, 2 * halfWidth, 3, WithAlpha(kGold, 200));
  FillPolygon(image, {(cx - 9) * 16, cx * 16, (cx + 9) * 16, cx * 16}, {y * 16, (y - 9) * 16, y * 16, (y + 9) * 16},
              kGoldBright);
}

// Two orbs joined by a glowing tether: hero 1 warm, hero 2 cool.
void TetheredOrbs(Image& image, int x1, int x2, int y, int radius) {
  for (int w = 6; w >= 1; --w)
    FillSegment(image, x1 * 16, y * 16, x2 * 16, y * 16, w * 16, WithAlpha({190, 140, 255, 255}, 30 + (6 - w) * 30));
  FillDisc(image, x1 * 16, y * 16, (radius + 3) * 16, kInk);
  FillDisc(image, x1 * 16, y * 16, radius * 16, {226, 70, 48, 255});
  FillDisc(image, (x1 - radius / 3) * 16, (y - radius / 3) * 16, radius * 7, {255, 200, 110, 255});
  FillDisc(image, x2 * 16, y * 16, (radius + 3) * 16, kInk);
  FillDisc(image, x2 * 16, y * 16, radius * 16, {60, 150, 240, 255});
  FillDisc(image, (x2 - radius / 3) * 16, (y - radius / 3) * 16, radius * 7, {220, 245, 255, 255});
}

// The game's title over a tether between the two heroes' orbs.
Image Logo() {
  const int width = 640, height = 200;
  Image image(width, height);
  TetheredOrbs(image, 60, width - 60, 150, 20);
  const std::string title = "TESSARYN";
  const int px = 104;
  const int x = width / 2 - TextWidth(title, px, Face::SerifBold) / 2;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx)
      if (dx * dx + dy * dy <= 10) DrawText(image, x + dx, 112 + dy, title, px, kInk, Face::SerifBold);
  DrawText(image, x, 112, title, px, kGold, Face::SerifBold);
  // A lighter top half on the letters.
  for (int y = 0; y < 70; ++y)
    for (int xx = 0; xx < width; ++xx) {
      Rgba& p = image.At(xx, y);
      if (p.a > 0 && p.r > 150) p = WithAlpha(Mix(p, kGoldBright, 120), p.a);
    }
  return image;
}

// A night over ruined columns: the main menu's picture (800 x 500 units, drawn 1:1).
Image MainMenuBackground() {
  const int width = 800, height = 500;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgba sky = Mix({20, 14, 40, 255}, {70, 40, 86, 255}, y * 256 / height);
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 71);
      if (y < 300 && h % 613 == 0) sky = Mix(sky, {240, 230, 255, 255}, 120 + static_cast<int>(h % 120));
      image.At(x, y) = sky;
    }
  // A pale moon behind the ruins, to the right.
  FillDisc(image, 600 * 16, 120 * 16, 70 * 16, {200, 186, 230, 60});
  FillDisc(image, 600 * 16, 120 * 16, 52 * 16, {236, 226, 250, 255});
  // Ruined columns, broken at different heights, and the ground.
  const int columns[][3] = {{430, 60, 240}, {520, 70, 160}, {640, 64, 210}, {740, 58, 120}, {360, 50, 300}};
  for (const auto& c : columns) {
    const int left = c[0] - c[1] / 2;
    FillRect(image, left, c[2], c[1], 400 - c[2], {34, 24, 46, 255});
    FillRect(image, left - 6, c[2] - 10, c[1] + 12, 12, {40, 28, 54, 255});
    for (int y = c[2]; y < 400; y += 26) FillRect(image, left, y, c[1], 2, {26, 18, 36, 255});
  }
  for (int y = 380; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int grain = static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 73) % 20) - 10;
      const int ridge = 380 + (PeriodicValueNoise(x, 0, 40, 20, 75) - 128) / 12;
      if (y >= ridge) image.At(x, y) = Shade({30, 44, 36, 255}, grain - (y - 380) / 8);
    }
  // The two heroes' orbs, tethered, on the ground in front of the ruins.
  TetheredOrbs(image, 520, 660, 420, 14);
  return image;
}

// The lose screen: a broken tether over ash, and its heading.
Image LoseBackground() {
  const int width = 800, height = 500;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int grain = FractalNoise(x % 256, y % 256, 256, 81) - 128;
      image.At(x, y) = Shade(Mix({46, 20, 26, 255}, {18, 12, 18, 255}, y * 256 / height), grain / 10);
    }
  // The tether, snapped in the middle, its ends still glowing.
  for (int w = 5; w >= 1; --w) {
    const Rgba glow = WithAlpha({255, 120, 90, 255}, 40 + (5 - w) * 40);
    FillSegment(image, 230 * 16, 190 * 16, 372 * 16, 204 * 16, w * 16, glow);
    FillSegment(image, 428 * 16, 214 * 16, 570 * 16, 190 * 16, w * 16, glow);
  }
  FillDisc(image, 230 * 16, 190 * 16, 22 * 16, {120, 40, 34, 255});
  FillDisc(image, 570 * 16, 190 * 16, 22 * 16, {40, 70, 120, 255});
  DrawTextCentred(image, 400, 112, "The tether is broken", 52, kInk, Face::SerifBold);
  DrawTextCentred(image, 400, 108, "The tether is broken", 52, {236, 110, 84, 255}, Face::SerifBold);
  DrawTextCentred(image, 400, 262, "Both heroes have fallen.", 24, {210, 170, 160, 255}, Face::Sans);
  return image;
}

// The pause menu's panel behind its buttons.
Image PausePanel() { return Panel(290, 470, 26, 4, 235); }

// The screen dimmed behind the options and how-to-play screens.
Image DimmedScreen() {
  const int width = 200, height = 125;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int dx = x - width / 2, dy = (y - height / 2) * 8 / 5;
      const int edge = std::min(255, (dx * dx + dy * dy) * 255 / (100 * 100));
      image.At(x, y) = WithAlpha(Mix({22, 20, 52, 255}, {10, 8, 24, 255}, edge), 200 + edge / 8);
    }
  return image;
}

// The quit dialog's panel: drawn at 2x of its 440 x 240 units; the buttons stand in its lower part.
Image QuitPanel() {
  Image image = Panel(880, 480, 40, 6, 245);
  DrawTextCentred(image, 440, 150, "Are you sure?", 76, kGoldText, Face::SerifBold);
  Divider(image, 440, 196, 220);
  return image;
}

// The options picture, 520 x 460 units standing at (400, 250): its left edge lies at x 140 and
// its top at y 20 of the UI, drawn at 2x.
constexpr int kOptionsLeft = 140, kOptionsTop = 20, kOptionsScale = 2;
int OptionsX(int uiX) { return (uiX - kOptionsLeft) * kOptionsScale; }
int OptionsY(int uiY) { return (uiY - kOptionsTop) * kOptionsScale; }

Image OptionsPicture() {
  Image image = Panel(520 * kOptionsScale, 460 * kOptionsScale, 48, 6, 250);
  DrawTextCentred(image, OptionsX(400), OptionsY(68), "Options", 72, kGoldText, Face::SerifBold);
  Divider(image, OptionsX(400), OptionsY(84), 260);
  // The volume track, in the row of the volume button (y 265): the knob stands at 475..565.
  const int y = OptionsY(265), left = OptionsX(470), right = OptionsX(570);
  FillRoundedRect(image, left, y - 7, right - left, 14, 7, kPlumDeep, kGold, 3);
  for (int tick = 0; tick <= 4; ++tick) {
    const int x = OptionsX(475) + tick * (OptionsX(565) - OptionsX(475)) / 4;
    FillRect(image, x - 1, y + 14, 3, 10, WithAlpha(kGold, 180));
  }
  DrawTextCentred(image, OptionsX(475), y + 52, "0", 24, kMuted, Face::Sans);
  DrawTextCentred(image, OptionsX(565), y + 52, "100", 24, kMuted, Face::Sans);
  DrawTextCentred(image, OptionsX(400), OptionsY(468), "Arrows or stick: choose   Return or A: change   Backspace or B: back", 20,
                  kMuted, Face::Sans);
  return image;
}

// The how-to-play picture: 700 x 380 units, drawn at 2x.
Image HowToPlayPicture() {
  const int width = 1400, height = 760;
  Image image = Panel(width, height, 48, 6, 250);
  DrawTextCentred(image, width / 2, 92, "How to play", 72, kGoldText, Face::SerifBold);
  Divider(image, width / 2, 124, 300);
  DrawParagraph(image, 120, 186, width - 240,
                "Two heroes, one tether. Stay close: stretched too far the tether snaps and hurts you both "
                "until you touch again to mend it. Fight through the ruins together.",
                30, 42, kCream, Face::Sans, true);

  struct Column {
    const char* title;
    Rgba color;
    std::vector<std::string> lines;
  };
  const Column columns[] = {
      {"Hero 1  -  the blade", {240, 120, 80, 255},
       {"Move: W A S D   or left stick", "Strike: F   or right trigger", "Dash: shoulder button",
        "Three quick strikes make a combo."}},
      {"Hero 2  -  the orbs", {110, 190, 250, 255},
       {"Move: I J K L   or left stick", "Shoot: ;   or right trigger", "Aim: right stick",
        "Charged shot: hold left trigger", "Reload: X   Dash: shoulder button"}},
  };
  for (int c = 0; c < 2; ++c) {
    const int left = 110 + c * 610;
    FillRoundedRect(image, left, 330, 570, 300, 24, WithAlpha(kPlumDeep, 220), WithAlpha(columns[c].color, 255), 3);
    DrawText(image, left + 32, 384, columns[c].title, 34, columns[c].color, Face::SansBold);
    for (size_t i = 0; i < columns[c].lines.size(); ++i)
      DrawText(image, left + 32, 440 + static_cast<int>(i) * 40, columns[c].lines[i], 27, kCream, Face::Sans);
  }
  DrawTextCentred(image, width / 2, 690, "Escape or Start: pause      Space: restart the room", 28, kGoldText,
                  Face::Sans);
  return image;
}

// Button art at twice the units the buttons are shown at.
struct ButtonLabel {
  const char* name;
  const char* label;
};

}  // namespace

ART_SUBJECT(Menus) {
  out.Png("OrvaneLogo", Logo());
  out.Png("MainMenuBackground", MainMenuBackground());
  out.Png("LoseBackground", LoseBackground());
  out.Png("ButtonBackground", PausePanel());
  out.Png("BlueMenuBackground", DimmedScreen());
  out.Png("QuitText", QuitPanel());
  out.Png("Options_Image", OptionsPicture());
  out.Png("HowtoplayMenuImage", HowToPlayPicture());

  // The main menu, pause and lose buttons: 205 x 71 units.
  const ButtonLabel menuButtons[] = {{"Start", "Start"},   {"Options", "Options"}, {"HowToPlay", "How to play"},
                                     {"Credits", "Credits"}, {"Quit", "Quit"},     {"Resume", "Resume"},
                                     {"Restart", "Restart"}, {"Retry", "Retry"}};
  for (const ButtonLabel& b : menuButtons) {
    out.Png(std::string("Button") + b.name, Button(410, 142, b.label, false));
    out.Png(std::string("Button") + b.name + "Selected", Button(410, 142, b.label, true));
  }
  // The quit dialog's answers: 140 x 56 units.
  for (const ButtonLabel& b : {ButtonLabel{"Yes", "Yes"}, ButtonLabel{"No", "No"}}) {
    out.Png(std::string("Button") + b.name, Button(280, 112, b.label, false));
    out.Png(std::string("Button") + b.name + "Selected", Button(280, 112, b.label, true));
  }
  // The options: 300 x 42 units, each on and off.
  const ButtonLabel options[] = {{"Sound", "Sound"},        {"Music", "Music"},          {"Fullscreen", "Full screen"},
                                 {"RumbleP1", "Rumble P1"}, {"RumbleP2", "Rumble P2"}};
  for (const ButtonLabel& b : options) {
    const std::string base = std::string("Option") + b.name;
    out.Png(base + "On", OptionButton(600, 84, b.label, true, false));
    out.Png(base + "OnSelected", OptionButton(600, 84, b.label, true, true));
    out.Png(base + "Off", OptionButton(600, 84, b.label, false, false));
    out.Png(base + "OffSelected", OptionButton(600, 84, b.label, false, true));
  }
  // The volume button (200 x 42), the knob (24 x 36) and back (180 x 48).
  out.Png("OptionVolume", Button(400, 84, "Volume", false));
  out.Png("OptionVolumeSelected", Button(400, 84, "Volume", true));
  out.Png("SliderKnob", SliderKnob(false));
  out.Png("SliderKnobSelected", SliderKnob(true));
  out.Png("ButtonBack", Button(360, 96, "Back", false));
  out.Png("ButtonBackSelected", Button(360, 96, "Back", true));
}
