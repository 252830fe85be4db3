// The temple's enemies as the heroes meet them, built from their archetypes in the first room:
// squirts chase and dash, leaving splats that go away; a turtle runs; a bug stands; a hero's
// strikes hurt and kill a squirt.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/ai/AIController.h"
#include "enemies/ai/DecisionTree.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/support/GameWorld.h"

namespace {
Vec2 At(const Entity* entity) { return entity->Get<Transform>()->mPosition; }
float Distance(Vec2 a, Vec2 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

bool Charging(Entity* squirt) {
  const auto* dash = static_cast<const KinematicDashAction*>(squirt->Get<AIController>()->mActions[2]);
  return dash->mAimed;
}

// The one-shots of that path made since the id `firstId` was handed out (the registry deletes a
// finished one-shot only at the start of a frame, so those of the frame just run are all kept).
int SoundsSince(const char* path, unsigned firstId) {
  int count = 0;
  for (const auto& entry : SoundRegistry::OneShotSounds)
    count += entry.first >= firstId && entry.second->mEventPath == path ? 1 : 0;
  return count;
}
}  // namespace

TEST(TempleFight, SquirtsChaseAndDashLeavingSplatsThatGoTheTurtleRunsAndTheBugStands) {
  GameWorld world("temple_1", 100);
  world.WaitForRelease();
  Entity* left = SpawnAt("Squirt", world.Position(1) + Vec2(-210, -20));
  Entity* right = SpawnAt("Squirt", world.Position(2) + Vec2(220, 60));
  Entity* turtle = SpawnAt("BabyTurtle", Vec2(-280, 180));
  Entity* bug = SpawnAt("Bug", Vec2(0, -80));
  const int turtleId = turtle->mId;
  world.Frames(5);
  EXPECT_LT(Distance(At(left), world.Position(1)), 170.0f) << "the squirt chases the nearer hero";
  EXPECT_LT(Distance(At(right), world.Position(2)), 220.0f);
  EXPECT_EQ(At(turtle), Vec2(-280, 180)) << "no hero near it yet";

  // Within reach, a squirt swells and dashes: the picture of the fight is taken as one charges.
  std::set<int> splats;
  bool pictured = false;
  for (int frame = 0; frame < 30 && splats.empty(); ++frame) {
    world.Frame();
    if (!pictured && (Charging(left) || Charging(right))) {
      world.Frame();
      const Screenshot shot = world.Picture();
      ASSERT_FALSE(SaveScreenshot(shot, "temple_fight.png").empty());
      // The squirt reads dark purple, the bug charcoal, both unlike the sandstone floor.
      Entity* swelling = Charging(left) ? left : right;
      const Pixel shell = world.AtWorld(shot, At(swelling) + Vec2(-8, -4));
      EXPECT_GT(shell.b, shell.g + 15) << shell;
      EXPECT_LT(shell.r + shell.g + shell.b, 400) << shell;
      const Pixel carapace = world.AtWorld(shot, At(bug) + Vec2(0, 8));
      EXPECT_LT(carapace.r + carapace.g + carapace.b, 300) << carapace;
      pictured = true;
    }
    for (Entity* splat : world.NewlySpawned("SquirtTrail")) splats.insert(splat->mId);
  }
  ASSERT_TRUE(pictured);
  ASSERT_FALSE(splats.empty()) << "a dash leaves its splats";
  world.Frames(7);
  for (int id : splats) EXPECT_EQ(FindEntityById("game", id), nullptr) << "each splat removes itself";
  EXPECT_EQ(At(bug), Vec2(0, -80)) << "the bug never moves";

  // Hero 2 comes near the turtle: it runs.
  Transform* hero2 = world.Hero(2)->Get<Transform>();
  hero2->mPosition = At(turtle) + Vec2(120, -40);
  hero2->mDirty = true;
  const float before = Distance(At(turtle), world.Position(2));
  world.Frames(2);
  ASSERT_NE(FindEntityById("game", turtleId), nullptr);
  EXPECT_GT(Distance(At(turtle), world.Position(2)), before + 15.0f);
}

TEST(TempleFight, AHerosStrikeCostsASquirtAPointAndTheLastKillsIt) {
  GameWorld world;
  world.WaitForRelease();
  CinematicLock = true;  // the squirt holds still (it would dash at the hero)
  Entity* squirt = SpawnAt("Squirt", world.Position(1) + Vec2(90, 2));
  const int squirtId = squirt->mId;
  world.Frame();
  HealthLogic* health = squirt->Get<HealthLogic>();
  ASSERT_EQ(health->mCurrentHealth, 3);
  const unsigned firstSound = SoundRegistry::NextOneShotId;
  const Vec2 struck = At(squirt);
  world.HoldKey('f', 1);
  EXPECT_EQ(health->mCurrentHealth, 2);
  EXPECT_EQ(SoundsSince("event:/SFX/LandedHit", firstSound), 1);
  EXPECT_TRUE(health->mHitStopActive);
  EXPECT_TRUE(world.Hero(1)->Get<HealthLogic>()->mHitStopActive) << "the hero feels its hit land";
  EXPECT_TRUE(GetSpace("game")->mEntities.FindAllByName("pAttack").Empty()) << "the strike is spent";
  world.Frames(3);
  EXPECT_GT(At(squirt).x, struck.x + 15.0f) << "knocked away from the hero";

  // The last point: it shrinks away (death sound) and is gone.
  health->mCurrentHealth = 1;
  world.Frames(8);  // the combo window and the flinch are over
  const Transform* hero = world.Hero(1)->Get<Transform>();
  Transform* at = squirt->Get<Transform>();
  at->mPosition = hero->mPosition + Vec2(90, 2);
  at->mDirty = true;
  world.Frame();
  const unsigned lastSound = SoundRegistry::NextOneShotId;
  world.HoldKey('f', 1);
  EXPECT_LE(health->mCurrentHealth, 0);
  EXPECT_EQ(SoundsSince("event:/SFX/EnemyDeath", lastSound), 1);
  world.Frames(10);
  EXPECT_EQ(FindEntityById("game", squirtId), nullptr);
  CinematicLock = false;
}
