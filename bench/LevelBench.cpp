// A real level's frame: the game started as the player starts it, the heaviest level loaded (the
// lava boss fight, "LavaBossRoom", with its boss, pillars and hazards), and the frame loop run on a
// scripted clock of 16 ms frames while the heroes stand where the level puts them. It prints the
// main thread's processor time of a frame by the frame loop's own sections (the profiler's
// "input", "audio", "level", "physics" and "rendering"), which leaves out the time the main thread
// waits for the rasteriser's threads and the window system; the wall-clock frame is printed beside.
// Run with a display (Xvfb will do) and SDL_AUDIODRIVER=dummy where there is no sound device.
#include <imgui.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/Profiler.h"
#include "engine/Collision.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "render/Renderer.h"

namespace fs = std::filesystem;

namespace {
const char* const kLevel = "LavaBossRoom";
constexpr int kFrameMs = 16;
constexpr int kSettleFrames = 240;  // the level's preload, its fade-in and the boss waking
constexpr int kFrames = 240;
const char* const kSections[] = {"input", "audio", "level", "physics", "rendering"};

uint32_t Ticks = 1000;
uint32_t ScriptedTicks() { return Ticks; }

using Clock = std::chrono::steady_clock;

// A private copy of the game's folders (linked, not copied) with its own bin/ as the working
// directory, so that nothing the game writes lands in the repository.
struct GameTree {
  std::string root;
  GameTree() {
    std::string pattern = (fs::temp_directory_path() / "tessaryn-levelbench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    root = mkdtemp(buffer.data());
    fs::create_directories(root + "/bin");
    for (const char* folder : {"art", "levels", "archetypes", "shaders", "fonts", "media", "TilePalettes"})
      fs::create_directory_symlink(fs::path(TESSARYN_SOURCE_DIR) / folder, root + "/" + folder);
    fs::current_path(root + "/bin");
  }
  ~GameTree() {
    std::error_code ignored;
    fs::current_path(TESSARYN_SOURCE_DIR, ignored);
    fs::remove_all(root, ignored);
  }
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
double Fastest(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}
}  // namespace

int main() {
  GameTree tree;
  SetTickSource(&ScriptedTicks);
  SeedRand(1);
  InitWindow(843);
  InitEngine();
  if (ImGui::GetCurrentContext() != nullptr) ImGui::GetIO().IniFilename = nullptr;

  CurrentLevel->mName = kLevel;
  RequestedGameState = GameState::ChangeLevel;
  for (int i = 0; i < kSettleFrames; ++i) {
    Ticks += kFrameMs;
    RunFrame();
  }

  std::map<std::string, std::vector<double>> cpu;
  std::vector<double> frameCpu, frameWall;
  size_t sprites = 0, entities = 0, colliders = 0;
  int playing = 0;
  for (int i = 0; i < kFrames; ++i) {
    Ticks += kFrameMs;
    const Clock::time_point start = Clock::now();
    RunFrame();
    BeginProfileSection("end");  // records the running "rendering" section
    frameWall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    double total = 0.0;
    std::map<std::string, double> frame;
    for (const ProfileSection& section : ProfileSections()) frame[section.name] += section.cpuMilliseconds;
    for (const char* name : kSections) {
      cpu[name].push_back(frame[name]);
      total += frame[name];
    }
    frameCpu.push_back(total);
    sprites = std::max(sprites, DrawList.size());
    const Space* game = GetSpaceRegistry().Find("game");
    if (game != nullptr) entities = std::max(entities, static_cast<size_t>(game->mEntities.Size()));
    if (game != nullptr && game->mPlaying) ++playing;
    colliders = std::max(colliders, ColliderList.size());
  }

  std::printf("Level \"%s\" (the current level after the change: \"%s\"): %zu entities in space \"game\", up to %zu "
              "sprites and %zu box colliders a frame; \"game\" played in %d of the %d frames\n",
              kLevel, CurrentLevel->mName.c_str(), entities, sprites, colliders, playing, kFrames);
  std::printf("main thread's processor time per frame by section, %d frames of %d ms after %d to settle\n", kFrames,
              kFrameMs, kSettleFrames);
  std::printf("%-12s %12s %12s\n", "section", "fastest", "median");
  for (const char* name : kSections)
    std::printf("%-12s %9.2f ms %9.2f ms\n", name, Fastest(cpu[name]), Median(cpu[name]));
  std::printf("%-12s %9.2f ms %9.2f ms   (goal: at most 4 ms)\n", "all", Fastest(frameCpu), Median(frameCpu));
  std::printf("%-12s %9.2f ms %9.2f ms   (wall clock, the waits for the rasteriser and the window included)\n",
              "frame", Fastest(frameWall), Median(frameWall));

  RequestedGameState = GameState::Quit;
  ApplyStateChange();
  ShutdownEngine();
  SetTickSource(nullptr);
  return 0;
}
