// A healing crystal in play: hero 1's sword combo breaks the game's "Crystal" and its shards come
// back to heal the hurt hero, as a player sees it in the temple.
#include <gtest/gtest.h>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/CrystalLogic.h"
#include "game/world/CrystalShardLogic.h"
#include "tests/support/GameWorld.h"

namespace {
int ShardsInPlay() {
  int count = 0;
  for (Entity* entity : GetSpace("game")->mEntities) count += entity->Get<CrystalShardLogic>() != nullptr ? 1 : 0;
  return count;
}
}  // namespace

TEST(CrystalInPlay, ThreeSwordStrikesBreakTheCrystalAndItsShardsHealTheHurtHero) {
  GameWorld world("temple_1", 125);
  world.WaitForRelease();
  // A crystal just in front of hero 1, who faces right at the start.
  Entity* crystal = CreateFromArchetype("Crystal");
  Transform* at = crystal->Get<Transform>();
  at->mPosition = world.Position(1) + Vec2(60, 4);
  at->mDirty = true;
  crystal->InitializeComponents();
  AddToSpace("game", crystal);
  const int id = crystal->mId;
  HealthLogic* health = world.Hero(1)->Get<HealthLogic>();
  health->mCurrentHealth = 60;
  // Hero 2 stands back, out of the shards' way (it would pick up those that arm near it).
  Transform* partner = world.Hero(2)->Get<Transform>();
  partner->mPosition = world.Position(1) + Vec2(-150, 0);
  partner->mDirty = true;
  // It reads as a pickup: bright cyan against the sandstone.
  world.Frame();
  const Screenshot standing = world.Picture();
  ASSERT_FALSE(SaveScreenshot(standing, "crystal_standing.png").empty());
  const Pixel ice = world.AtWorld(standing, at->mPosition + Vec2(-6, 10));
  EXPECT_GT(ice.b, ice.r + 40) << ice;
  EXPECT_GT(ice.g, ice.r) << ice;

  world.Press('f');
  for (int frame = 0; frame < 12 && FindEntityById("game", id) != nullptr; ++frame) world.Frame();
  world.Release('f');
  ASSERT_EQ(FindEntityById("game", id), nullptr) << "three strikes break it";
  ASSERT_EQ(ShardsInPlay(), 6);
  const Screenshot shot = world.Picture();
  ASSERT_FALSE(SaveScreenshot(shot, "crystal_burst.png").empty());

  // The shards fly out, turn and come back to hero 1; each one that reaches it heals it (a heal is
  // refused while it still flinches from the last) and is used up.
  for (int frame = 0; frame < 40 && ShardsInPlay() > 0; ++frame) world.Frame();
  EXPECT_EQ(ShardsInPlay(), 0) << "every shard comes back and is used up";
  EXPECT_GT(health->mCurrentHealth, 60);
  EXPECT_LE(health->mCurrentHealth, 90);
}
