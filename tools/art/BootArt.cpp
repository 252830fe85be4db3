// The pictures of the boot level.
#include <algorithm>
#include <cstdlib>

#include "tools/art/ArtLib.h"

using namespace art;

namespace {

// A flickering torch flame: 4 x 2 frames of 32 x 32, looping.
Image TorchSheet() {
  const int cell = 32, across = 4, down = 2;
  Image image(cell * across, cell * down);
  struct Layer {
    Rgba color;
    int radius16;
    int rise16;  // how far above the outer flame this layer sits
  };
  const Layer layers[] = {{{200, 40, 20, 220}, 7 * 16, 0}, {{250, 130, 30, 235}, 5 * 16, 24},
                          {{255, 236, 150, 255}, 3 * 16, 44}};
  for (int frame = 0; frame < across * down; ++frame) {
    const int ox = (frame % across) * cell, oy = (frame / across) * cell;
    for (int y = 20; y < 31; ++y)  // the handle, darker toward its end
      for (int x = 14; x < 18; ++x) image.At(ox + x, oy + y) = {static_cast<uint8_t>(92 - (y - 20) * 3), 58, 30, 255};
    // The flame sways and lifts a little from frame to frame.
    const int sway = static_cast<int>(Hash(static_cast<uint32_t>(frame), 3, 11) % 5) - 2;
    const int lift = static_cast<int>(Hash(static_cast<uint32_t>(frame), 5, 11) % 3);
    for (const Layer& layer : layers) {
      const int cx16 = (16 + sway) * 16 + layer.rise16 * sway / 8;
      const int cy16 = (14 - lift) * 16 - layer.rise16;
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          const int coverage = DiscCoverage(x, y, cx16, cy16, layer.radius16, true);
          if (coverage > 0) image.At(ox + x, oy + y) = Blend(image.At(ox + x, oy + y), layer.color, coverage);
        }
    }
  }
  return image;
}

// Cracked violet flagstones of the corrupted world; the tile repeats seamlessly.
Image BootFloorCorrupted() {
  const int size = 64;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int grain = FractalNoise(x, y, size, 21) - 128;
      const int vein = PeriodicValueNoise(x, y, 16, 4, 23) - 128;
      Rgba c = Shade({62, 44, 78, 255}, grain / 4);
      if (vein > -4 && vein < 4) c = Shade({96, 44, 108, 255}, grain / 6);  // faintly glowing cracks
      const int joint = std::min(x % 32, y % 32);
      if (joint == 0) c = Shade(c, -30);
      image.At(x, y) = c;
    }
  return image;
}

// Grass of the pure world with scattered flowers; the tile repeats seamlessly.
Image BootFloorPure() {
  const int size = 64;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int grain = FractalNoise(x, y, size, 31) - 128;
      Rgba c = Shade({78, 148, 64, 255}, grain / 3);
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 37);
      if (h % 97 == 0) c = {240, 236, 120, 255};
      else if (h % 89 == 0) c = {236, 240, 250, 255};
      image.At(x, y) = c;
    }
  return image;
}

// A round stone column with a wider cap and base, lit from the left.
Image BootPillar() {
  const int width = 48, height = 128;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool capOrBase = y < 12 || y >= height - 12;
      const int half = capOrBase ? 24 : 17;
      const int fromCentre = x * 2 + 1 - width;  // -47..47 in half pixels
      if (fromCentre < -half * 2 || fromCentre >= half * 2) continue;
      const int light = 40 - (fromCentre + half * 2) * 70 / (half * 4);  // bright left, dark right
      const int grain = (static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 41) & 15)) - 8;
      Rgba c = Shade({150, 146, 140, 255}, light + grain);
      if (y == 11 || y == height - 12) c = Shade(c, -40);
      image.At(x, y) = c;
    }
  return image;
}

// Trunk and branches: segments in 1/16 pixel {x0, y0, x1, y1, half-width}.
struct Limb {
  int x0, y0, x1, y1, r16;
};
const Limb kTreeLimbs[] = {{48 * 16, 127 * 16, 48 * 16, 70 * 16, 6 * 16}, {48 * 16, 80 * 16, 26 * 16, 52 * 16, 3 * 16},
                           {48 * 16, 72 * 16, 70 * 16, 44 * 16, 3 * 16}, {48 * 16, 70 * 16, 46 * 16, 34 * 16, 4 * 16},
                           {26 * 16, 52 * 16, 16 * 16, 40 * 16, 2 * 16}, {70 * 16, 44 * 16, 82 * 16, 36 * 16, 2 * 16}};

Image TreeTrunk(Rgba bark) {
  Image image(96, 128);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (const Limb& limb : kTreeLimbs) {
        const int coverage = SegmentCoverage(x, y, limb.x0, limb.y0, limb.x1, limb.y1, limb.r16);
        if (coverage > 0) image.At(x, y) = Blend(image.At(x, y), Shade(bark, (x % 5 == 0) ? -14 : 0), coverage);
      }
  return image;
}

// A leafless, blackened tree of the corrupted world.
Image BootTreeDead() { return TreeTrunk({58, 48, 60, 255}); }

// The same tree alive in the pure world: a brown trunk under a round green crown.
Image BootTreeLiving() {
  Image image = TreeTrunk({112, 78, 46, 255});
  const int crowns[][3] = {{48, 40, 30}, {28, 50, 20}, {70, 48, 22}, {48, 22, 20}};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (const auto& crown : crowns) {
        const int coverage = DiscCoverage(x, y, crown[0] * 16, crown[1] * 16, crown[2] * 16);
        const int grain = static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 43) % 24) - 12;
        const int light = (crown[1] - y) / 2;  // lighter toward the top
        if (coverage > 0) image.At(x, y) = Blend(image.At(x, y), Shade({62, 150, 58, 255}, grain + light), coverage);
      }
  return image;
}

// A cyan crystal with a white core, bright enough to glow.
Image BootCrystal() {
  const int width = 48, height = 64;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // A diamond: |dx| / 22 + |dy| / 30 < 1, in 1/16 pixel.
      const int dx = std::abs(x * 16 + 8 - 24 * 16), dy = std::abs(y * 16 + 8 - 32 * 16);
      const int edge = dx * 30 + dy * 22;  // below 22 * 30 * 16 inside
      const int limit = 22 * 30 * 16;
      if (edge >= limit) continue;
      const int depth = (limit - edge) * 255 / limit;  // 0 at the rim, 255 in the middle
      const bool leftFacet = x < 24;
      Rgba c = leftFacet ? Rgba{90, 220, 240, 255} : Rgba{50, 170, 210, 255};
      c = Blend(c, {255, 255, 255, 255}, depth > 150 ? (depth - 150) * 255 / 105 : 0);
      c.a = static_cast<uint8_t>(std::min(255, 60 + depth * 4));
      image.At(x, y) = c;
    }
  return image;
}

// The boot screen's title bar: a dark plate with a gold rim and rounded corners.
Image BootBanner() {
  const int width = 256, height = 48, radius = 12;
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int cx = std::max(radius, std::min(x, width - 1 - radius));
      const int cy = std::max(radius, std::min(y, height - 1 - radius));
      const int coverage = DiscCoverage(x, y, cx * 16 + 8, cy * 16 + 8, radius * 16);
      if (coverage == 0) continue;
      const int rim = DiscCoverage(x, y, cx * 16 + 8, cy * 16 + 8, (radius - 3) * 16);
      Rgba plate = Shade({34, 26, 52, 255}, (height / 2 - std::abs(y - height / 2)) * 2);
      Rgba c = Blend({214, 170, 70, 255}, plate, rim);
      c.a = static_cast<uint8_t>(coverage);
      image.At(x, y) = c;
    }
  return image;
}

}  // namespace

ART_SUBJECT(BootLevel) {
  out.Png("Torch", TorchSheet());
  out.Anim("Torch", 4, 2, "0.1", true);
  out.Png("BootFloorCorrupted", BootFloorCorrupted());
  out.Png("BootFloorPure", BootFloorPure());
  out.Png("BootPillar", BootPillar());
  out.Png("BootTreeDead", BootTreeDead());
  out.Png("BootTreeLiving", BootTreeLiving());
  out.Png("BootCrystal", BootCrystal());
  out.Png("BootBanner", BootBanner());
}
