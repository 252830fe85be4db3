// The whole game played through as two players play it, from the boot screen to the credits and
// back to the main menu: the levels in the order of scripts/route.txt, each played by its script
// (scripts/<level>.txt, see PlayScript.h), with a scripted clock and the game's own random sequence,
// so the run is the same every time. Each level's first settled frame is written as
// play_<level>.png under the build folder, and each level left is summed up in one line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/Level.h"
#include "tests/play/PlayScript.h"
#include "tests/support/GameWorld.h"

namespace {
std::vector<std::string> Route() {
  std::vector<std::string> levels;
  std::ifstream in(PlayScriptFolder() + "route.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.find('#') != std::string::npos) line.erase(line.find('#'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) levels.push_back(line);
  }
  return levels;
}
}  // namespace

TEST(Playthrough, BothHeroesPlayTheGameFromTheBootScreenToTheEnd) {
  const std::vector<std::string> route = Route();
  ASSERT_GE(route.size(), 2u) << "scripts/route.txt lists the levels in order";
  GameWorld world(route.front());
  world.Pad(2);  // both controllers plugged in before the game starts
  PlayScriptRunner player(world);
  for (size_t i = 0; i < route.size(); ++i) {
    ASSERT_EQ(player.Level(), route[i]) << "the route goes on with " << route[i];
    const std::string file = route[i] + ".txt";
    // The last level of the route is where the run ends: it needs no script.
    if (i + 1 == route.size()) break;
    ASSERT_TRUE(player.Run(ReadPlayScript(PlayScriptFolder() + file), file)) << "in " << route[i];
    ASSERT_EQ(player.Level(), route[i + 1]) << "the script of " << route[i] << " ends in the next level";
  }
  player.SummariseCurrentLevel();
}
