// Level changes against a bare parse. For every level in levels/, the milliseconds of a full level
// change (the old level unloaded, the file read, every entity built from its archetype and
// initialised, the music chosen; the textures already registered by a first visit, so warm), beside
// the milliseconds JsonCpp alone takes to read and parse the same files the same number of times:
// the level file and, for every entity it places, the archetype file that entity is built from
// (the engine reads an archetype again for every entity). The ratio is change / parse; the goal
// is at most 3. Run from anywhere: it works in the repository's bin/ as the game does.
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Window.h"

namespace {
constexpr int kRuns = 15;  // the fastest of these counts; a change and a parse take turns

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One reader for every file: the bare parse pays for nothing but reading and parsing.
bool Parse(const std::string& text, Json::Value& root) {
  static const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  std::string errors;
  return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}

// The files a change into `level` reads, in order: the level, then one archetype per entity.
std::vector<std::string> FilesRead(const std::string& level) {
  std::vector<std::string> files = {"../levels/" + level + ".lvl"};
  Json::Value root;
  if (!Parse(ReadFile(files[0]), root)) return files;
  const Json::Value& spaces = root["Spaces"];
  for (const std::string& space : spaces.getMemberNames())
    for (const Json::Value& element : spaces[space])
      if (element.isObject() && !element.empty()) files.push_back("../archetypes/" + element.getMemberNames()[0] + ".arc");
  return files;
}

double BareParse(const std::vector<std::string>& files) {
  const Clock::time_point start = Clock::now();
  size_t members = 0;
  for (const std::string& file : files) {
    Json::Value root;
    if (Parse(ReadFile(file), root)) members += root.size();
  }
  if (members == 0) std::printf("  (nothing parsed)\n");
  return Milliseconds(Clock::now() - start);
}

// Where the time of a level over the goal goes: its entities built again one by one as the level
// loader builds them (archetype read and built, then initialised), summed by archetype, the
// five costliest printed. The entities are deleted again without joining a space.
void PrintCostliest(const std::string& level) {
  Json::Value root;
  if (!Parse(ReadFile("../levels/" + level + ".lvl"), root)) return;
  std::map<std::string, std::pair<double, int>> byArchetype;
  const Json::Value& spaces = root["Spaces"];
  for (const std::string& space : spaces.getMemberNames())
    for (const Json::Value& element : spaces[space]) {
      if (!element.isObject() || element.empty()) continue;
      const std::string name = element.getMemberNames()[0];
      const Clock::time_point start = Clock::now();
      Entity* entity = CreateFromArchetype(name);
      const Clock::time_point built = Clock::now();
      entity->InitializeComponents();
      const Clock::time_point initialised = Clock::now();
      auto& build = byArchetype[name + " (build)"];
      build.first += Milliseconds(built - start);
      ++build.second;
      auto& init = byArchetype[name + " (initialise)"];
      init.first += Milliseconds(initialised - built);
      ++init.second;
      delete entity;
    }
  std::vector<std::pair<double, std::string>> costs;
  for (const auto& [name, cost] : byArchetype)
    costs.push_back({cost.first, name + " x" + std::to_string(cost.second)});
  std::sort(costs.rbegin(), costs.rend());
  for (size_t i = 0; i < costs.size() && i < 5; ++i) std::printf("    %8.2f ms  %s\n", costs[i].first, costs[i].second.c_str());
}

// One level change as the game makes it at the end of a frame.
double Change(const std::string& level) {
  CurrentLevel->mName = level;
  RequestedGameState = GameState::ChangeLevel;
  const Clock::time_point start = Clock::now();
  ApplyStateChange();
  return Milliseconds(Clock::now() - start);
}
}  // namespace

int main() {
  std::filesystem::current_path(std::string(TESSARYN_SOURCE_DIR) + "/bin");
  std::vector<std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator("../levels"))
    if (entry.path().extension() == ".lvl") levels.push_back(entry.path().stem().string());
  std::sort(levels.begin(), levels.end());

  InitWindow(843);
  InitEngine();
  // A first visit of every level registers its textures, animations and sounds' files.
  for (const std::string& level : levels) Change(level);
  RunFrame();

  std::printf("%-16s %9s %9s %12s %11s %7s\n", "level", "entities", "files", "change ms", "parse ms", "ratio");
  bool met = true;
  for (const std::string& level : levels) {
    const std::vector<std::string> files = FilesRead(level);
    double best = 1e30, parse = 1e30;
    size_t entities = 0;
    for (int run = 0; run < kRuns; ++run) {
      Change("BootLevel" == level ? "MainMenu" : "BootLevel");  // from another level, as in play
      best = std::min(best, Change(level));
      entities = 0;
      for (const Space* space : GetSpaceRegistry().Spaces()) entities += space->mEntities.Size();
      parse = std::min(parse, BareParse(files));
    }
    const double ratio = best / parse;
    met = met && ratio <= 3.0;
    std::printf("%-16s %9zu %9zu %12.2f %11.2f %7.2f\n", level.c_str(), entities, files.size(), best, parse, ratio);
    if (ratio > 3.0) PrintCostliest(level);
  }
  std::printf("goal (every level within 3 times its bare parse): %s\n", met ? "met" : "not met");
  ShutdownEngine();
  return 0;
}
