// The tiles of "tutorial_1": mossy green ruins. The corrupted world's flagstones are grey with a
// sickly violet blight between them; the pure world's are overgrown with bright moss and flowers.
// The walls and the broken columns stand in both worlds.
#include <algorithm>
#include <cstdlib>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

// The joints of a flagstone floor: stones of 64 px, every other row shifted by half a stone.
bool OnJoint(int x, int y, int size) {
  const int row = y / 64;
  const int shifted = (x + (row % 2) * 32) % size;
  return y % 64 < 2 || shifted % 64 < 2;
}

// 128 px, repeating seamlessly.
Image FloorCorrupted() {
  const int size = 128;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int grain = FractalNoise(x, y, size, 101) - 128;
      const int moss = PeriodicValueNoise(x, y, 16, 8, 103);
      Rgba c = Shade({84, 90, 80, 255}, grain / 4);
      if (moss > 170) c = Mix(c, {56, 74, 44, 255}, (moss - 170) * 3);  // dull, dying moss
      if (OnJoint(x, y, size)) c = Mix(Shade(c, -40), {112, 52, 120, 255}, 110);  // blight in the joints
      image.At(x, y) = c;
    }
  return image;
}

Image FloorPure() {
  const int size = 128;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int grain = FractalNoise(x, y, size, 107) - 128;
      const int moss = PeriodicValueNoise(x, y, 16, 8, 109);
      Rgba c = Shade({120, 128, 110, 255}, grain / 4);
      if (moss > 120) c = Mix(c, {76, 156, 62, 255}, std::min(256, (moss - 120) * 3));
      if (OnJoint(x, y, size)) c = Shade({70, 140, 58, 255}, grain / 5);  // grass between the stones
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 111);
      if (h % 211 == 0) c = {250, 240, 130, 255};
      else if (h % 223 == 0) c = {246, 250, 255, 255};
      image.At(x, y) = c;
    }
  return image;
}

// A stretch of mossy wall seen from above its front: a lit cap, a shaded face of stone courses.
Image Wall(int width, int height, bool sideways) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int u = sideways ? y : x, v = sideways ? x : y;
      const int across = sideways ? width : height;
      const int grain = FractalNoise(x % 128, y % 128, 128, 113) - 128;
      const bool cap = v < across * 45 / 100;
      Rgba c = cap ? Shade({128, 132, 116, 255}, grain / 4) : Shade({82, 84, 74, 255}, grain / 4);
      // Stone courses on the face, blocks of 48 px.
      if (!cap && ((v - across * 45 / 100) % 16 == 0 || (u + ((v / 16) % 2) * 24) % 48 == 0)) c = Shade(c, -34);
      const int moss = PeriodicValueNoise(x, y, 12, 64, 115);
      if (moss > 150 && (cap || v < across * 60 / 100)) c = Mix(c, {70, 130, 52, 255}, std::min(256, (moss - 150) * 4));
      if (v == across * 45 / 100) c = Shade(c, -50);
      image.At(x, y) = c;
    }
  Outline(image, {20, 24, 18, 255});
  return image;
}

// A column broken off at its top, moss climbing its foot.
Image Column() {
  const int width = 64, height = 160;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int fromCentre = std::abs(x * 2 + 1 - width);
      const bool base = y >= height - 18;
      const int half = base ? 30 : 22;
      if (fromCentre >= half * 2) continue;
      // The broken top: a jagged edge.
      const int breakLine = 14 + static_cast<int>(Hash(static_cast<uint32_t>(x / 4), 1, 117) % 12);
      if (y < breakLine) continue;
      const int light = 30 - fromCentre * 60 / (half * 2) - (x > width / 2 ? 20 : 0);
      Rgba c = Shade({140, 142, 128, 255}, light + static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 119) % 10));
      const int moss = PeriodicValueNoise(x, y, 8, 64, 121);
      if (moss + (y - 60) > 220) c = Mix(c, {72, 136, 54, 255}, 170);
      if (y % 40 == 0) c = Shade(c, -30);
      image.At(x, y) = c;
    }
  Outline(image, {20, 24, 18, 255});
  return image;
}

}  // namespace

ART_SUBJECT(Tutorial) {
  out.Png("TutorialFloorCorrupted", FloorCorrupted());
  out.Png("TutorialFloorPure", FloorPure());
  out.Png("TutorialWall", Wall(256, 48, false));
  out.Png("TutorialWallSide", Wall(48, 256, true));
  out.Png("TutorialColumn", Column());
}
