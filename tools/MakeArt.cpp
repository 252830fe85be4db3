// MakeArt: draws the art the engine opens at start-up, the window icon, the sample sprite sheet and
// the pictures of the boot level, and writes them into a folder (the repository's art/ by default):
//   MakeArt [folder]
// Everything is computed in integers, so a run gives the same files byte for byte on any machine.
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
  int width;
  int height;
  std::vector<Rgba> pixels;
  Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// ---- Integer helpers ----------------------------------------------------------------------------

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Smoothstep weight of t in 0..256, in 0..256.
int Smooth(int t) { return (t * t * (768 - 2 * t)) >> 16; }

// Value noise in 0..255 whose lattice repeats every `period` cells, so the picture tiles when the
// image holds a whole number of periods.
int PeriodicValueNoise(int x, int y, int cellSize, int period, uint32_t seed) {
  const int cx = x / cellSize, cy = y / cellSize;
  const int tx = Smooth((x % cellSize) * 256 / cellSize), ty = Smooth((y % cellSize) * 256 / cellSize);
  auto lattice = [&](int i, int j) {
    return static_cast<int>(Hash(static_cast<uint32_t>(i % period), static_cast<uint32_t>(j % period), seed) & 255u);
  };
  const int top = lattice(cx, cy) * (256 - tx) + lattice(cx + 1, cy) * tx;
  const int bottom = lattice(cx, cy + 1) * (256 - tx) + lattice(cx + 1, cy + 1) * tx;
  return (top * (256 - ty) + bottom * ty) >> 16;
}

// Four octaves over a square image of `size` pixels; 0..255.
int FractalNoise(int x, int y, int size, uint32_t seed) {
  int sum = 0, weightSum = 0;
  int weight = 8;
  for (int cells = 4; cells <= 32; cells *= 2) {
    sum += PeriodicValueNoise(x, y, size / cells, cells, seed + static_cast<uint32_t>(cells)) * weight;
    weightSum += weight;
    weight /= 2;
  }
  return sum / weightSum;
}

// Coverage 0..255 of a disc of radius r16 centred on (cx16, cy16), all in 1/16 pixel, at pixel
// (x, y), with a one-pixel soft edge. A teardrop counts the part above the centre at half its
// height, so it reaches twice as far up.
int DiscCoverage(int x, int y, int cx16, int cy16, int r16, bool teardrop = false) {
  const long long dx = x * 16 + 8 - cx16;
  long long dy = y * 16 + 8 - cy16;
  if (teardrop && dy < 0) dy /= 2;
  const long long d2 = dx * dx + dy * dy;
  const long long inner = static_cast<long long>(r16 - 8) * (r16 - 8);
  const long long outer = static_cast<long long>(r16 + 8) * (r16 + 8);
  if (d2 <= inner) return 255;
  if (d2 >= outer) return 0;
  return static_cast<int>(255 * (outer - d2) / (outer - inner));
}

Rgba Blend(Rgba under, Rgba over, int coverage) {
  const int a = over.a * coverage / 255;
  auto mix = [a](int u, int o) { return static_cast<uint8_t>((u * (255 - a) + o * a) / 255); };
  return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b),
          static_cast<uint8_t>(Clamp255(under.a + a * (255 - under.a) / 255))};
}

// ---- The pictures -------------------------------------------------------------------------------

// Plain white: tinted by the sprites and lines that use it.
Image Blank() { return Image(8, 8, {255, 255, 255, 255}); }

// A worn stone slab with a darker rim, for tiles that have no texture chosen yet.
Image DefaultTileTexture() {
  const int size = 64;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int grain = FractalNoise(x, y, size, 7) - 128;
      const int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
      const int rim = edge < 2 ? -40 : (edge < 4 ? -18 : 0);
      const int v = Clamp255(118 + grain / 3 + rim);
      image.At(x, y) = {static_cast<uint8_t>(v), static_cast<uint8_t>(Clamp255(v + 4)),
                        static_cast<uint8_t>(Clamp255(v + 12)), 255};
    }
  return image;
}

// Four corner brackets around a transparent middle: the tile painter's hover mark.
Image TileSelector() {
  const int size = 64, arm = 18, thickness = 4;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int ex = std::min(x, size - 1 - x), ey = std::min(y, size - 1 - y);
      const bool bracket = (ex < thickness && ey < arm) || (ey < thickness && ex < arm);
      const bool outline = (ex < thickness + 1 && ey < arm + 1) || (ey < thickness + 1 && ex < arm + 1);
      if (bracket)
        image.At(x, y) = {255, 236, 140, 255};
      else if (outline)
        image.At(x, y) = {40, 30, 10, 200};
    }
  return image;
}

// Tileable grey noise that the corruption blend scrolls across the edge of the pure world.
Image Noise() {
  const int size = 256;
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const uint8_t v = static_cast<uint8_t>(FractalNoise(x, y, size, 1));
      image.At(x, y) = {v, v, v, 255};
    }
  return image;
}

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

// The window icon: two tethered orbs on white, which the window shows as transparent.
Image Icon() {
  const int size = 32;
  Image image(size, size, {255, 255, 255, 255});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Rgba& pixel = image.At(x, y);
      if (y >= 15 && y <= 16 && x >= 8 && x <= 23) pixel = {120, 90, 200, 255};  // the tether
      pixel = Blend(pixel, {60, 140, 230, 255}, DiscCoverage(x, y, 8 * 16, 16 * 16, 6 * 16));
      pixel = Blend(pixel, {230, 90, 60, 255}, DiscCoverage(x, y, 24 * 16, 16 * 16, 6 * 16));
    }
  return image;
}

// ---- The boot level's pictures ------------------------------------------------------------------

// Coverage 0..255 of a segment from (x0, y0) to (x1, y1) of half-width r, all in 1/16 pixel, at
// pixel (x, y), with a one-pixel soft edge.
int SegmentCoverage(int x, int y, int x0, int y0, int x1, int y1, int r16) {
  const long long px = x * 16 + 8 - x0, py = y * 16 + 8 - y0;
  const long long dx = x1 - x0, dy = y1 - y0;
  const long long length2 = dx * dx + dy * dy;
  long long t = length2 > 0 ? (px * dx + py * dy) * 256 / length2 : 0;  // 0..256 along the segment
  t = t < 0 ? 0 : (t > 256 ? 256 : t);
  const long long ex = px - dx * t / 256, ey = py - dy * t / 256;
  const long long d2 = ex * ex + ey * ey;
  const long long inner = static_cast<long long>(r16 - 8) * (r16 - 8);
  const long long outer = static_cast<long long>(r16 + 8) * (r16 + 8);
  if (d2 <= inner) return 255;
  if (d2 >= outer) return 0;
  return static_cast<int>(255 * (outer - d2) / (outer - inner));
}

Rgba Shade(Rgba c, int delta) {
  return {static_cast<uint8_t>(Clamp255(c.r + delta)), static_cast<uint8_t>(Clamp255(c.g + delta)),
          static_cast<uint8_t>(Clamp255(c.b + delta)), c.a};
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

// ---- Writers ------------------------------------------------------------------------------------

bool WritePng(const std::string& path, const Image& image) {
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

void Put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 255));
  out.push_back(static_cast<char>((v >> 8) & 255));
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// An uncompressed 24-bit BMP, rows bottom-up and padded to four bytes.
bool WriteBmp(const std::string& path, const Image& image) {
  const uint32_t rowBytes = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(image.height);
  std::string out;
  out += "BM";
  Put32(out, 54 + pixelBytes);  // file size
  Put32(out, 0);
  Put32(out, 54);  // pixel data offset
  Put32(out, 40);  // info header size
  Put32(out, static_cast<uint32_t>(image.width));
  Put32(out, static_cast<uint32_t>(image.height));
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.At(x, y);
      out.push_back(static_cast<char>(p.b));
      out.push_back(static_cast<char>(p.g));
      out.push_back(static_cast<char>(p.r));
    }
    for (uint32_t pad = static_cast<uint32_t>(image.width) * 3; pad < rowBytes; ++pad) out.push_back(0);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out;
  return file.good();
}

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return file.good();
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "art";
  if (!folder.empty() && folder.back() != '/') folder += '/';

  struct Png {
    const char* file;
    Image (*draw)();
  };
  const Png pngs[] = {{"blank.png", Blank},     {"DefaultTileTexture.png", DefaultTileTexture},
                      {"TileSelector.png", TileSelector}, {"Noise.png", Noise},
                      {"Torch.png", TorchSheet}, {"BootFloorCorrupted.png", BootFloorCorrupted},
                      {"BootFloorPure.png", BootFloorPure}, {"BootPillar.png", BootPillar},
                      {"BootTreeDead.png", BootTreeDead}, {"BootTreeLiving.png", BootTreeLiving},
                      {"BootCrystal.png", BootCrystal}, {"BootBanner.png", BootBanner}};
  bool ok = true;
  for (const Png& png : pngs) {
    const bool written = WritePng(folder + png.file, png.draw());
    std::cout << (written ? "wrote " : "could not write ") << folder << png.file << std::endl;
    ok = ok && written;
  }
  // Frames across, frames down, seconds per frame, sheet, looping.
  const bool anim = WriteText(folder + "Torch.anim", "4\n2\n0.1\nTorch.png\n1");
  std::cout << (anim ? "wrote " : "could not write ") << folder << "Torch.anim" << std::endl;
  const bool icon = WriteBmp(folder + "OrvaneIcon.bmp", Icon());
  std::cout << (icon ? "wrote " : "could not write ") << folder << "OrvaneIcon.bmp" << std::endl;
  return ok && anim && icon ? 0 : 1;
}
