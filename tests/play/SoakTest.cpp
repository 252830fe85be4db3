// The soak: every committed level played for 2,000 frames with both heroes wandering about their
// starting points on their controllers and striking all the while (god mode on, so nobody dies),
// under the sanitizers of the test build. Every frame is checked for GL errors and the entities of
// each space are counted: the second thousand frames may not hold many more than the first did
// (nothing piles up). One test a level, so that the levels soak side by side; the leak check at
// each one's exit finds what a level's frames lose.
// The memory check is one process that visits every level in turn (a shorter stay in each, the
// same play): what it looks for is memory that a level change or a level keeps after it is left,
// which shows only across levels in one process, and twenty thousand frames in one process would
// be the one long pole of the suite. It runs with a small allocator quarantine (tests/CMakeLists),
// since the sanitizer's quarantine of freed blocks otherwise fills for a long while and reads as
// growth.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/play/PlayScript.h"
#include "tests/support/GameWorld.h"

namespace {
constexpr int kSoakFrames = 2000;
constexpr int kMemoryStayFrames = 400;  // a level's stay in the memory check
constexpr float kWanderRadius = 260.0f;  // how far from its start a hero wanders
constexpr int kNewTargetEvery = 40;      // frames between two wander targets
// Entities that may come and go at once (strikes, shots, splats, particles, enemies' attacks):
// the second half's peak in a space may exceed the first half's by this much.
constexpr size_t kSpawnSlack = 60;

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double MiB(size_t bytes) { return static_cast<double>(bytes) / 1048576.0; }

Sint16 Axis(float unit) { return static_cast<Sint16>(std::lround(unit * 32000.0f)); }

// Both heroes wander: each walks on its controller's left stick toward a point picked with the
// game's own random sequence around where it started, a new one every kNewTargetEvery frames;
// hero 1 strikes with its key, hero 2 with its right trigger, and now and then hero 2 charges a
// shot with its left trigger and both dash with a shoulder button.
class Wanderers {
 public:
  explicit Wanderers(GameWorld& world) : mWorld(world) {
    for (int who = 1; who <= 2; ++who) mHome[who - 1] = world.Hero(who) != nullptr ? world.Position(who) : Vec2();
  }

  void Frame(int frame) {
    for (int who = 1; who <= 2; ++who) {
      VirtualPad& pad = mWorld.Pad(who);
      Vec2& target = mTarget[who - 1];
      if (frame % kNewTargetEvery == 0) {
        const float angle = static_cast<float>(Rand()) / 32767.0f * 6.2831853f;
        const float radius = static_cast<float>(Rand()) / 32767.0f * kWanderRadius;
        target = mHome[who - 1] + Vec2(std::cos(angle) * radius, std::sin(angle) * radius);
      }
      Vec2 to = mWorld.Hero(who) != nullptr ? target - mWorld.Position(who) : Vec2();
      const float distance = std::hypot(to.x, to.y);
      to = distance > 16.0f ? to * (1.0f / distance) : Vec2();
      pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, Axis(to.x));
      pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, Axis(to.y));
      pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, Axis(to.x));
      pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, Axis(to.y));
      pad.SetButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, frame % 150 == 75);
    }
    if (frame % 8 == 0) mWorld.Press('f');
    if (frame % 8 == 1) mWorld.Release('f');
    const int charge = frame % 120;  // hero 2 holds its charge for 20 frames, strikes otherwise
    mWorld.Pad(2).SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, charge >= 60 && charge < 80 ? 32767 : 0);
    mWorld.Pad(2).SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, charge < 60 && frame % 6 == 0 ? 32767 : 0);
  }

  void Stop() {
    for (int who = 1; who <= 2; ++who) mWorld.Pad(who).Reset();
    mWorld.Release('f');
  }

 private:
  GameWorld& mWorld;
  Vec2 mHome[2];
  Vec2 mTarget[2];
};

// The peaks of each space's entity count in the first and the second half of a level's frames.
struct SpaceCounts {
  std::map<std::string, size_t> firstHalf, secondHalf;
  void Count(bool second) {
    for (const Space* space : GetSpaceRegistry().Spaces()) {
      size_t& peak = (second ? secondHalf : firstHalf)[space->mName];
      peak = std::max(peak, space->mEntities.Size());
    }
  }
  void ExpectBounded(const std::string& level) const {
    for (const auto& [space, peak] : secondHalf) {
      const auto first = firstHalf.find(space);
      const size_t before = first != firstHalf.end() ? first->second : 0;
      EXPECT_LE(peak, before + kSpawnSlack) << "entities pile up in space " << space << " of " << level;
    }
  }
  std::string Peaks() const {
    std::string text;
    for (const auto& [space, peak] : secondHalf) {
      const auto first = firstHalf.find(space);
      text += " " + space + " " + std::to_string(first != firstHalf.end() ? first->second : 0) + "/" +
              std::to_string(peak);
    }
    return text;
  }
};

// Frames until `level` is on with its fade-in over (a level change through the fade).
void Enter(GameWorld& world, const std::string& level) {
  if (CurrentLevel->mName != level) GoToLevel(level);
  for (int frame = 0; frame < 200; ++frame) {
    if (CurrentLevel->mName == level && !FadeOutActive && !FadeInRequest && !FadeInActive) return;
    world.Frame();
  }
  ADD_FAILURE() << "could not enter " << level;
}

// Soaks the level the game is in: god mode, then kSoakFrames frames of wandering and striking.
void Soak(GameWorld& world, const std::string& level, int frames) {
  world.Tap('c', SDL_SCANCODE_C);
  Wanderers heroes(world);
  SpaceCounts counts;
  int glErrors = 0;
  for (int frame = 0; frame < frames; ++frame) {
    heroes.Frame(frame);
    world.Frame();
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
      if (glErrors++ < 5) ADD_FAILURE() << "GL error " << error << " in " << level << " at frame " << frame;
    counts.Count(frame >= frames / 2);
  }
  heroes.Stop();
  world.Tap('c', SDL_SCANCODE_C);
  counts.ExpectBounded(level);
  std::printf("soak: %-14s %d frames, ended in %s, entities alive %zu, peaks (first/second half)%s, resident %.1f MiB\n",
              level.c_str(), frames, CurrentLevel->mName.c_str(), EntitiesAlive(), counts.Peaks().c_str(),
              MiB(ResidentBytes()));
  std::fflush(stdout);
}

class SoakLevel : public testing::TestWithParam<std::string> {};
}  // namespace

TEST_P(SoakLevel, BothHeroesWanderAndStrikeFor2000FramesWithoutAGLErrorOrAPileUp) {
  GameWorld world(GetParam());
  world.Pad(2);
  Enter(world, GetParam());
  Soak(world, GetParam(), kSoakFrames);
}

INSTANTIATE_TEST_SUITE_P(Committed, SoakLevel, testing::ValuesIn(CommittedLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Frames of the warming round, enough for each level to load and spawn what it spawns at first.
constexpr int kWarmFrames = 60;

TEST(SoakMemory, EveryLevelInTurnInOneProcessEndsWithinATenthOfTheMemoryAfterTheFirst) {
  const std::vector<std::string> levels = CommittedLevels();
  GameWorld world(levels.front());
  world.Pad(2);
  // A level's pictures, sheets and sounds stay in the asset registries once loaded, so the first
  // visit to each level grows the process by what it brings; a short first round over every level
  // warms them all, and what the soak round adds after it is what piles up.
  for (const std::string& level : levels) {
    Enter(world, level);
    Soak(world, level, kWarmFrames);
  }
  size_t afterFirst = 0;
  for (const std::string& level : levels) {
    Enter(world, level);
    Soak(world, level, kMemoryStayFrames);
    if (afterFirst == 0) afterFirst = ResidentBytes();
  }
  const size_t afterLast = ResidentBytes();
  std::printf("soak memory: %.1f MiB after the first level, %.1f MiB after the last\n", MiB(afterFirst), MiB(afterLast));
  EXPECT_LE(static_cast<double>(afterLast), static_cast<double>(afterFirst) * 1.1);
}
