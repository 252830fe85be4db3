// The lava level's snail and fire golem built from their archetypes, as the heroes meet them: the
// snail rolls after a hero leaving fire that burns out, bursts after three blows a second apart;
// the golem charges on past the nearer hero.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/FireGolemLogic.h"
#include "enemies/SnailEnemyLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"

namespace {
Vec2 At(const Entity* entity) { return entity->Get<Transform>()->mPosition; }
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

TEST(LavaFoes, ASnailRollsAfterAHeroLeavingFireThatBurnsOutAndBurstsAfterThreeBlows) {
  GameWorld world("temple_1", 100);
  world.WaitForRelease();
  Entity* snail = SpawnAt("Snail", world.Position(1) + Vec2(-230, 100));
  snail->Get<SnailEnemyLogic>()->mHome = At(snail);
  const int id = snail->mId;
  const float before = Distance(At(snail), world.Position(1));
  std::set<int> trails;
  for (int frame = 0; frame < 18; ++frame) {
    world.Frame();
    for (Entity* trail : world.NewlySpawned("FireTrail")) trails.insert(trail->mId);
  }
  EXPECT_EQ(snail->Get<SnailEnemyLogic>()->mState, SnailEnemyLogic::Chasing);
  EXPECT_LT(Distance(At(snail), world.Position(1)), before - 60.0f) << "it rolls toward the hero";
  EXPECT_GE(trails.size(), 2u) << "fire every 0.45 s of the chase";
  // Three blows, a second and more apart: it bursts and is gone.
  for (int blow = 1; blow <= 3; ++blow) {
    StrikeAt(world.Hero(1), At(snail));
    world.Frame();
    EXPECT_EQ(snail->Get<SnailEnemyLogic>()->mHitPoints, 3 - blow);
    if (blow < 3) world.Frames(11);
  }
  for (int frame = 0; frame < 30 && FindEntityById("game", id) != nullptr; ++frame) world.Frame();
  EXPECT_EQ(FindEntityById("game", id), nullptr);
  // Its fire burns out: 2 s, then it shrinks away.
  auto burning = [&] {
    int left = 0;
    for (int trail : trails) left += FindEntityById("game", trail) != nullptr ? 1 : 0;
    return left;
  };
  for (int frame = 0; frame < 60 && burning() > 0; ++frame) world.Frame();
  EXPECT_EQ(burning(), 0);
}

TEST(LavaFoes, AFireGolemWalksToTheHeroesMiddleAndChargesOnPastTheNearerHero) {
  GameWorld world("temple_1", 100);
  world.WaitForRelease();
  const Vec2 middle = (world.Position(1) + world.Position(2)) * 0.5f;
  Entity* golem = SpawnAt("FireGolem", middle + Vec2(0, 160));
  golem->Get<FireGolemLogic>()->mHome = At(golem);
  bool charged = false;
  for (int frame = 0; frame < 20 && !charged; ++frame) {
    world.Frame();
    charged = golem->Get<FireGolemLogic>()->mState == FireGolemLogic::Charging;
  }
  ASSERT_TRUE(charged);
  EXPECT_LT(Distance(At(golem), middle), 40.0f) << "it charges from between the heroes";
}

TEST(LavaFoes, TheLavaHallsSnailsAndGolemsWaitAlongTheWayAndFightWhenTheHeroesCome) {
  GameWorld world("lava_1_fixed", 100);
  world.WaitForRelease();
  const EntityList snails = GetSpace("game")->mEntities.FindAllByName("Snail");
  const EntityList golems = GetSpace("game")->mEntities.FindAllByName("FireGolem");
  ASSERT_EQ(snails.Size(), 3u);
  ASSERT_EQ(golems.Size(), 2u);
  world.Frames(3);
  for (Entity* snail : snails) EXPECT_EQ(snail->Get<SnailEnemyLogic>()->mState, SnailEnemyLogic::Wandering);
  for (Entity* golem : golems) EXPECT_EQ(golem->Get<FireGolemLogic>()->mState, FireGolemLogic::Wandering);
  // The heroes walk up to the first snail and the first golem beyond it.
  Entity* snail = snails.At(0);
  for (int player = 1; player <= 2; ++player) {
    Transform* hero = world.Hero(player)->Get<Transform>();
    hero->mPosition = At(snail) + Vec2(player == 1 ? 150.0f : 230.0f, player == 1 ? 120.0f : 190.0f);
    hero->mDirty = true;
  }
  for (int frame = 0; frame < 16; ++frame) world.Frame();
  EXPECT_EQ(snail->Get<SnailEnemyLogic>()->mState, SnailEnemyLogic::Chasing);
  EXPECT_FALSE(world.NewlySpawned("FireTrail").empty()) << "it leaves fire behind";
  EXPECT_NE(golems.At(0)->Get<FireGolemLogic>()->mState, FireGolemLogic::Wandering) << "the golem comes too";
  SaveScreenshot(world.Picture(), "lava_fight.png");
}
