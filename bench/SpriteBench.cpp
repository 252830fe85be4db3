// The sprite path against SDL2's own batched SDL_Renderer: N textured sprites of one sprite sheet
// scattered over the view, each showing one cell of it. Our path queues them (Sprite::Draw), sorts
// the draw list, cuts the batches and draws both world layers into their targets (normal, stencil,
// late and glow passes, the glow blur and the compose); SDL_Renderer draws the same sprites, in the
// same back-to-front order, into a target texture of the same size. Both are timed up to a read of
// one pixel of their target, so the GPU work is inside the time. Both sample the sheet linearly.
// The normal sprite passes of the two layers are also timed alone, to show how much of our time the
// rasteriser spends on the sprites themselves. The same sprites are then drawn at one pixel each,
// where the rasteriser idles and both paths are bound by their CPU side. Last, each full-screen pass
// of a frame is timed alone, and a frame without sprites, which is the fixed cost of every frame.
// Each figure is the fastest of its frames: the machine is shared, and the fastest is the
// repeatable one.
// Run with a display (Xvfb will do).
#include <GL/glew.h>
#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "render/Camera.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"
#include "render/Sprite.h"

namespace {
constexpr int kWarmUpFrames = 3;
constexpr int kFrames = 20;
constexpr float kSpriteSize = 16.0f;        // world units: 30 x 27 pixels of the 1500 x 843 target
constexpr float kPixelSize = 800.0f / 1500.0f;  // world units: one pixel of the target
constexpr int kAcross = 4, kDown = 2;       // the sheet's cells
const std::string kSheet = std::string(TESSARYN_SOURCE_DIR) + "/art/Torch.png";

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
float Between(float low, float high) { return low + (high - low) * static_cast<float>(Rand()) / 32767.0f; }

// Reading one pixel back waits until the GPU has finished drawing into the target.
void WaitForFramebuffer(unsigned int framebuffer) {
  unsigned char pixel[4];
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}
void WaitForTarget(const Framebuffer& target) { WaitForFramebuffer(target.mFramebuffer); }

// The fastest of `repeats` runs of a step, each waited for by reading back a pixel of `wait`.
template <typename Step>
double Fastest(int repeats, unsigned int wait, Step step) {
  double best = 1e30;
  for (int i = 0; i < repeats; ++i) {
    const Clock::time_point start = Clock::now();
    step();
    WaitForFramebuffer(wait);
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  return best;
}

struct Placed {
  Entity* entity;
  Sprite* sprite;
  SDL_Rect source;  // the cell, in sheet pixels
  SDL_FRect target;  // in target pixels
};

// N sprites over the 800 x 500 view of a camera at the origin, in both worlds.
std::vector<Placed> Scatter(int count, const Texture2D& sheet, float size) {
  std::vector<Placed> placed;
  const int cellW = sheet.mWidth / kAcross, cellH = sheet.mHeight / kDown;
  for (int i = 0; i < count; ++i) {
    Entity* e = new Entity();
    Sprite* sprite = e->AddComponent<Sprite>();
    Transform* transform = e->AddComponent<Transform>();
    transform->mPosition = Vec2(Between(-392, 392), Between(-242, 242));
    transform->mScale = Vec2(size, size);
    transform->Update();  // its corners are rebuilt on every Draw from now on
    sprite->mTexture = sheet;
    const int cell = Rand() % (kAcross * kDown);
    sprite->mIsAtlas = true;
    sprite->mAnimData.mXFrames = kAcross;
    sprite->mAnimData.mYFrames = kDown;
    sprite->mAnimData.mFrameDimensions = Vec2(1.0f / kAcross, 1.0f / kDown);
    sprite->mUVDimensions = sprite->mAnimData.mFrameDimensions;
    sprite->mUVCoords = sprite->FrameRectangle(cell);
    sprite->mAnimData.mCurrentFrame = cell;
    sprite->Update();  // its depth
    const float px = 1500.0f / 800.0f, py = 843.0f / 500.0f;
    Placed p{e, sprite, {(cell % kAcross) * cellW, (cell / kAcross) * cellH, cellW, cellH},
             {(transform->mPosition.x - size / 2 + 400) * px, (transform->mPosition.y - size / 2 + 250) * py,
              size * px, size * py}};
    placed.push_back(p);
  }
  // SDL_Renderer draws in the order it is given: back to front, as the draw list is sorted.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return a.entity->Get<Sprite>()->mZLayer > b.entity->Get<Sprite>()->mZLayer;
  });
  return placed;
}

struct Result {
  double oursMs = 1e30, drawMs = 1e30, sortMs = 1e30, buildMs = 1e30, listsMs = 1e30, passesMs = 1e30,
         sdlMs = 1e30;
  size_t batches = 0;
  int drawCalls = 0;
};

Result Run(int count, float size, const Texture2D& sheet, SDL_Renderer* renderer, SDL_Texture* sdlSheet,
           SDL_Texture* sdlTarget, SDL_Window* window, SDL_GLContext context) {
  std::vector<Placed> placed = Scatter(count, sheet, size);
  // The frame loop draws the sprites in the order of their space's entities, the order they were
  // made in, not in depth order.
  std::vector<Sprite*> made;
  for (const Placed& p : placed) made.push_back(p.sprite);
  std::sort(made.begin(), made.end(), [](const Sprite* a, const Sprite* b) {
    return a->mOwner->mId < b->mOwner->mId;
  });
  Result r;
  unsigned char pixel[4];
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    const bool measured = frame >= kWarmUpFrames;

    SDL_GL_MakeCurrent(window, context);
    const Clock::time_point frameStart = Clock::now();
    Clock::time_point start = frameStart;
    BeginRenderFrame();
    for (Sprite* sprite : made) sprite->Draw();
    const Clock::time_point drawn = Clock::now();
    SortDrawList();
    const Clock::time_point sorted = Clock::now();
    BuildSpriteBatches();
    const Clock::time_point built = Clock::now();
    const double lists = Milliseconds(built - start);
    RenderLayer(2);
    RenderLayer(4);
    WaitForTarget(PureTarget);
    const double ours = Milliseconds(Clock::now() - start);
    const int drawCalls = FrameDrawCalls;

    // The normal sprite pass of each world layer alone, over the batches just built: what the
    // rasteriser spends on the sprites themselves, without the lists, glow, compose and UI.
    start = Clock::now();
    for (int layer : {2, 4}) {
      BindAndClearTarget(SceneTarget);
      DrawSpriteBatches(false, layer, false, false);
    }
    WaitForTarget(SceneTarget);
    const double passes = Milliseconds(Clock::now() - start);

    start = Clock::now();
    SDL_SetRenderTarget(renderer, sdlTarget);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Placed& p : placed) SDL_RenderCopyF(renderer, sdlSheet, &p.source, &p.target);
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    const double sdl = Milliseconds(Clock::now() - start);

    if (!measured) continue;
    r.oursMs = std::min(r.oursMs, ours);
    r.drawMs = std::min(r.drawMs, Milliseconds(drawn - frameStart));
    r.sortMs = std::min(r.sortMs, Milliseconds(sorted - drawn));
    r.buildMs = std::min(r.buildMs, Milliseconds(built - sorted));
    r.listsMs = std::min(r.listsMs, lists);
    r.passesMs = std::min(r.passesMs, passes);
    r.sdlMs = std::min(r.sdlMs, sdl);
    r.batches = BatchList.size();
    r.drawCalls = drawCalls;
  }
  for (Placed& p : placed) delete p.entity;
  return r;
}
}  // namespace

// "SpriteBench lists": only the CPU side of the sprite path (Draw, sort, batches and upload) at
// 50,000 sprites, for a few frames; small enough to count its instructions under callgrind.
void ListsOnly(const Texture2D& sheet) {
  std::vector<Placed> placed = Scatter(50000, sheet, kSpriteSize);
  std::vector<Sprite*> made;
  for (const Placed& p : placed) made.push_back(p.sprite);
  std::sort(made.begin(), made.end(), [](const Sprite* a, const Sprite* b) { return a->mOwner->mId < b->mOwner->mId; });
  double best = 1e30;
  for (int frame = 0; frame < 5; ++frame) {
    const Clock::time_point start = Clock::now();
    BeginRenderFrame();
    for (Sprite* sprite : made) sprite->Draw();
    SortDrawList();
    BuildSpriteBatches();
    best = std::min(best, Milliseconds(Clock::now() - start));
  }
  std::printf("lists+sort at 50000 sprites: %.2f ms (fastest of 5)\n", best);
  for (Placed& p : placed) delete p.entity;
}

// The frame loop clears the window (colour, depth and stencil) before the lists are filled; the
// present, drawn with the depth test on, needs its depth cleared.
void ClearWindowAsAFrameDoes() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, WindowWidth, WindowHeight);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearStencil(-1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
}

// One full-screen pass, repeated; a function of its own so that callgrind can cut its profile at
// each one (--dump-after=TimePass).
__attribute__((noinline)) double TimePass(int repeats, unsigned int wait, void (*step)()) {
  return Fastest(repeats, wait, step);
}

int main(int argc, char** argv) {
  InitWindow(843);
  SDL_Window* window = MainWindow;
  SDL_GLContext context = SDL_GL_GetCurrentContext();
  LoadAllShaders(std::string(TESSARYN_SOURCE_DIR) + "/shaders/");
  CreatePostProcessing();
  ResizeSpriteVertexArray();
  InitRenderer();
  const Texture2D sheet = LoadTexture("Torch", kSheet, true);
  if (argc > 1 && std::string(argv[1]) == "lists") {
    ListsOnly(sheet);
    return 0;
  }
  // "SpriteBench passes": only the table of full-screen passes, each run three times; under
// callgrind (LP_NUM_THREADS=0 valgrind --tool=callgrind --dump-after=TimePass SpriteBench passes)
// each pass's instructions, the rasteriser's included, land in a profile part of their own.
  const bool passesOnly = argc > 1 && std::string(argv[1]) == "passes";
  Camera camera;  // at the origin, zoom 1, active: it uploads its matrix
  camera.mViewPosition = Vec2(-800, -500);
  camera.UpdateMatrices();

  // SDL_Renderer on a hidden window of its own, with its own GL context.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as our textures sample
  SDL_Window* sdlWindow = SDL_CreateWindow("SpriteBench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer == nullptr) {
    std::printf("SDL_Renderer could not be made: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(kSheet.c_str(), &w, &h, &channels, 4);
  if (pixels == nullptr || sheet.mId == 0) {
    std::printf("Could not read %s\n", kSheet.c_str());
    return 1;
  }
  SDL_Texture* sdlSheet = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(sdlSheet, nullptr, pixels, w * 4);
  SDL_SetTextureBlendMode(sdlSheet, SDL_BLENDMODE_BLEND);
  stbi_image_free(pixels);
  SDL_Texture* sdlTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             static_cast<int>(PureTarget.mWidth), static_cast<int>(PureTarget.mHeight));

  std::printf("N textured sprites of one sheet into %gx%g targets; fastest of %d frames\n", PureTarget.mWidth,
              PureTarget.mHeight, kFrames);
  std::printf("ours: draw list, sort, batches and both world layers; SDL_Renderer (%s): one target\n", info.name);
  std::printf("lists+sort = Sprite::Draw + SortDrawList + BuildSpriteBatches (its upload included)\n");
  struct Size {
    const char* name;
    float units;
  };
  for (const Size& size : {Size{"16x16 world units (30x27 pixels)", kSpriteSize}, Size{"one pixel", kPixelSize}}) {
    if (passesOnly) break;
    std::printf("\nsprites of %s\n", size.name);
    std::printf("%7s %11s %12s %9s %9s %9s %16s %14s %9s %8s %6s\n", "N", "ours", "lists+sort", "Draw", "sort",
                "build", "sprite passes", "SDL_Renderer", "ours/SDL", "passes/", "draw");
    std::printf("%7s %11s %12s %9s %9s %9s %16s %14s %9s %8s %6s\n", "", "", "", "", "", "", "alone", "", "", "SDL",
                "calls");
    for (int count : {1000, 10000, 50000}) {
      const Result r = Run(count, size.units, sheet, renderer, sdlSheet, sdlTarget, window, context);
      std::printf("%7d %8.2f ms %9.2f ms %6.2f ms %6.2f ms %6.2f ms %13.2f ms %11.2f ms %9.2f %8.2f %6d\n", count,
                  r.oursMs, r.listsMs, r.drawMs, r.sortMs, r.buildMs, r.passesMs, r.sdlMs, r.oursMs / r.sdlMs,
                  r.passesMs / r.sdlMs, r.drawCalls);
    }
  }

  // The full-screen passes of a frame, each alone, and a frame without sprites.
  SDL_GL_MakeCurrent(window, context);
  BeginRenderFrame();
  SortDrawList();
  BuildSpriteBatches();
  const int kRepeats = passesOnly ? 3 : 30;
  const double readBack = Fastest(kRepeats, PureTarget.mFramebuffer, [] {});
  struct Pass {
    const char* name;
    unsigned int wait;
    void (*step)();
  };
  const Pass passes[] = {
      {"clear of the SceneTarget (colour, depth, stencil)", SceneTarget.mFramebuffer,
       [] { BindAndClearTarget(SceneTarget); }},
      {"clear of the GlowTarget", GlowTarget.mFramebuffer, [] { BindAndClearTarget(GlowTarget); }},
      {"glow blur: GlowTarget to GlowBlurredTarget, 5 rounds", GlowBlurredTarget.mFramebuffer,
       [] { BlurPass(kBlurRounds, GlowTarget, GlowBlurredTarget); }},
      {"compose into the PureTarget", PureTarget.mFramebuffer, [] { ComposePass(PureTarget); }},
      {"pause blur of the PureTarget in place", PureTarget.mFramebuffer,
       [] { BlurPass(kBlurRounds, PureTarget, PureTarget); }},
      {"corruption blend into the FinalTarget", FinalTarget.mFramebuffer, [] { CorruptionBlendPass(); }},
      {"present to the window (cleared first, as every frame)", 0,
       [] {
         ClearWindowAsAFrameDoes();
         PresentToScreen();
       }},
      {"one world layer without sprites (RenderLayer)", PureTarget.mFramebuffer, [] { RenderLayer(4); }},
      {"an empty frame: window clear, lists, both layers, blend, present", 0,
       [] {
         ClearWindowAsAFrameDoes();
         BeginRenderFrame();
         SortDrawList();
         BuildSpriteBatches();
         RenderLayer(2);
         RenderLayer(4);
         CorruptionBlendPass();
         PresentToScreen();
       }},
  };
  std::printf("\nfull-screen work at %gx%g, each alone, fastest of %d (one pixel's read-back, %.2f ms, taken off)\n",
              PureTarget.mWidth, PureTarget.mHeight, kRepeats, readBack);
  // Once each first: the rasteriser compiles its code for a new combination of state on first use.
  for (const Pass& pass : passes) {
    pass.step();
    WaitForFramebuffer(pass.wait);
  }
  for (const Pass& pass : passes)
    std::printf("  %-55s %7.2f ms\n", pass.name, TimePass(kRepeats, pass.wait, pass.step) - readBack);

  SDL_DestroyTexture(sdlTarget);
  SDL_DestroyTexture(sdlSheet);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(sdlWindow);
  SDL_GL_MakeCurrent(window, context);
  UnloadAllAssets();
  ShutdownRenderer();
  DestroyPostProcessing();
  DestroyWindow();
  SDL_Quit();
  return 0;
}
