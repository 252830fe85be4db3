// The temple's smoker and jockey as the heroes meet them, built from their archetypes in the first
// room: the smoker chains and drags a hero, sounding once a throw, lets go when it goes and stands
// its ground under blows; the jockey jumps a hero, rides it, and is hurt only then.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/JockeyLogic.h"
#include "enemies/SmokerLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"

namespace {
Vec2 At(const Entity* entity) { return entity->Get<Transform>()->mPosition; }
}  // namespace

TEST(TempleGrabbers, TheSmokerChainsAHeroDragsItSoundingOnceAndLetsGoWhenItIsGone) {
  GameWorld world("temple_1", 100);
  world.WaitForRelease();
  Entity* smoker = SpawnAt("Smoker", world.Position(1) + Vec2(-220, 0));
  const int smokerId = smoker->mId;
  const Vec2 start = world.Position(1);
  int sounds = 0;
  int frames = 0;
  for (; frames < 60 && smoker->Get<SmokerLogic>()->mHoldingPose == false; ++frames) {
    const unsigned first = SoundRegistry::NextOneShotId;
    world.Frame();
    for (const auto& entry : SoundRegistry::OneShotSounds)
      sounds += entry.first >= first && entry.second->mEventPath == "event:/SFX/Grapple" ? 1 : 0;
  }
  ASSERT_TRUE(smoker->Get<SmokerLogic>()->mHoldingPose) << "the throw reaches its held pose (frame 32)";
  EXPECT_EQ(sounds, 1);
  world.Frames(2);
  SaveScreenshot(world.Picture(), "temple_smoker.png");
  EXPECT_TRUE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);
  EXPECT_LT(world.Position(1).x, start.x - 5.0f) << "dragged toward the smoker, on its left";
  const Entity* chain = FindEntityById("game", smoker->Get<SmokerLogic>()->mChainId);
  ASSERT_NE(chain, nullptr);
  EXPECT_TRUE(chain->Get<ParticleSystem>()->mVisible);
  // The smoker is gone (killed): the hero walks again at once.
  MarkForDestroy("game", smoker);
  world.Frame();
  EXPECT_EQ(FindEntityById("game", smokerId), nullptr);
  EXPECT_FALSE(Player1Frozen);
  const Vec2 freed = world.Position(1);
  world.HoldKey('w', 3);
  EXPECT_LT(world.Position(1).y, freed.y - 20.0f) << "hero 1 walks up";
}

TEST(TempleGrabbers, TheSmokerStandsItsGroundUnderAHerosComboAndStaysInsideTheRoom) {
  // Its box is static, so nothing would push it back out of a wall a blow carried it into: a
  // combo from hero 1 (knockbacks of 500, 800 and 1100) must not move it toward the side wall.
  GameWorld world("temple_1", 50);
  world.WaitForRelease();
  Entity* smoker = SpawnAt("Smoker", world.Position(1) + Vec2(-150, 0));
  const Vec2 stands = At(smoker);
  const HealthLogic* health = smoker->Get<HealthLogic>();
  world.HoldKey('a', 1);  // hero 1 turns to it
  for (int blow = 0; blow < 3; ++blow) {
    world.HoldKey('f', 1);
    world.Frames(5);
  }
  world.Frames(10);
  EXPECT_LT(health->mCurrentHealth, health->mMaxHealth) << "the blows landed";
  EXPECT_NEAR(At(smoker).x, stands.x, 1.0f);
  EXPECT_NEAR(At(smoker).y, stands.y, 1.0f);
  EXPECT_GT(At(smoker).x, -360.0f) << "still inside the entry hall's left wall";
}

TEST(TempleGrabbers, TheJockeyRidesAHeroAndIsHurtOnlyWhileRiding) {
  GameWorld world("temple_1", 50);
  world.WaitForRelease();
  Entity* jockey = SpawnAt("Jockey", world.Position(2) + Vec2(200, 40));
  HealthLogic* health = jockey->Get<HealthLogic>();
  const int jockeyId = jockey->mId;
  world.Frame();
  StrikeAt(world.Hero(2), At(jockey));
  world.Frames(2);
  EXPECT_EQ(health->mCurrentHealth, health->mMaxHealth) << "not while it runs at the hero";
  for (int i = 0; i < 40 && jockey->Get<JockeyLogic>()->mState != JockeyLogic::Riding; ++i) world.Frame();
  ASSERT_EQ(jockey->Get<JockeyLogic>()->mState, JockeyLogic::Riding);
  world.Frames(2);
  EXPECT_TRUE(Player2Grabbed);
  EXPECT_FALSE(Player1Grabbed);
  SaveScreenshot(world.Picture(), "temple_jockey.png");
  world.Frames(8);  // the hit-stop and flinch of the strike it shrugged off are long over
  StrikeAt(world.Hero(2), At(jockey));
  world.Frames(2);
  EXPECT_EQ(health->mCurrentHealth, health->mMaxHealth - 1);
  health->mCurrentHealth = 0;  // the last blow
  world.Frame();
  EXPECT_FALSE(Player2Grabbed);
  world.Frames(10);
  EXPECT_EQ(FindEntityById("game", jockeyId), nullptr);
}

TEST(TempleGrabbers, AJockeyInTheCrystalHallAndASmokerInTheSanctumWakeWhenTheHeroesComeNear) {
  GameWorld world("temple_1", 100);
  world.WaitForRelease();
  Entity* smoker = FindEntity("Smoker", "game");
  Entity* jockey = FindEntity("Jockey", "game");
  ASSERT_NE(smoker, nullptr);
  ASSERT_NE(jockey, nullptr);
  EXPECT_LT(At(smoker).y, -1060.0f) << "in the sanctum";
  EXPECT_LT(At(jockey).y, -250.0f) << "beyond the entry hall";
  EXPECT_GT(At(jockey).y, -1060.0f) << "in the crystal hall";
  world.Frames(5);
  EXPECT_EQ(jockey->Get<JockeyLogic>()->mState, JockeyLogic::Wandering) << "the heroes start out of its reach";
  EXPECT_EQ(smoker->Get<SmokerLogic>()->mState, SmokerLogic::Searching);
  // Both heroes come up into the crystal hall, toward its switch.
  auto place = [&](Vec2 hero1, Vec2 hero2) {
    for (int player = 1; player <= 2; ++player) {
      Transform* hero = world.Hero(player)->Get<Transform>();
      hero->mPosition = player == 1 ? hero1 : hero2;
      hero->mDirty = true;
    }
  };
  place(Vec2(120, -600), Vec2(180, -560));
  for (int i = 0; i < 30 && jockey->Get<JockeyLogic>()->mState != JockeyLogic::Riding; ++i) world.Frame();
  EXPECT_EQ(jockey->Get<JockeyLogic>()->mState, JockeyLogic::Riding);
  world.Frames(3);
  SaveScreenshot(world.Picture(), "temple_crystal_hall.png");
  // On in the sanctum the smoker takes the first hero it sees.
  MarkForDestroy("game", jockey);
  place(Vec2(-100, -1160), Vec2(-20, -1120));
  for (int i = 0; i < 10 && smoker->Get<SmokerLogic>()->mState != SmokerLogic::Attacking; ++i) world.Frame();
  EXPECT_EQ(smoker->Get<SmokerLogic>()->mState, SmokerLogic::Attacking);
  for (int i = 0; i < 40 && !smoker->Get<SmokerLogic>()->mHoldingPose; ++i) world.Frame();
  EXPECT_TRUE(Player1Frozen || Player2Frozen);
  SaveScreenshot(world.Picture(), "temple_sanctum.png");
}
