// The heroes' attacks driven by keys and virtual controllers in the temple's first room: hero 1's
// lunge toward an enemy, hero 2's shots, reload and charged shot.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/BallzLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/heroes/ProjectileLogic.h"
#include "render/ParticleSystem.h"
#include "tests/support/GameWorld.h"

namespace {
// Something the attacks aim at: a box with an EnemyLogic.
Entity* AddTarget(Vec2 position) {
  Entity* target = new Entity();
  target->SetName("TestTarget");
  Transform* transform = target->AddComponent<Transform>();
  transform->mPosition = position;
  transform->mScale = Vec2(40, 40);
  target->AddComponent<SquareCollider>()->mStatic = true;
  target->AddComponent<EnemyLogic>();
  AddToSpace("game", target);
  return target;
}

std::vector<BallzLogic*> Orbs(const PlayerLogic& hero) {
  std::vector<BallzLogic*> orbs;
  for (int id : hero.mOrbs)
    if (Entity* orb = FindEntityById("game", id)) orbs.push_back(orb->Get<BallzLogic>());
  return orbs;
}

int LoadedOrbs(const PlayerLogic& hero) {
  int loaded = 0;
  for (BallzLogic* orb : Orbs(hero)) loaded += orb->mIsLoaded ? 1 : 0;
  return loaded;
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

TEST(HeroAttacks, AStrikeLungesTowardAnEnemyInFrontAndLeavesATrail) {
  GameWorld world;
  world.WaitForRelease();
  // An enemy 100 units to the right, inside the 160-unit reach; the hero faces right.
  const Vec2 start = world.Position(1);
  Entity* enemy = AddTarget(start + Vec2(100, 14));
  world.Frame();  // the enemy's box joins the collider list
  world.HoldKey('f', 1);
  const std::vector<Entity*> strikes = world.NewlySpawned("pAttack");
  ASSERT_EQ(strikes.size(), 1u);
  const Vec2 moved = world.Position(1) - start;
  EXPECT_GT(moved.x, 30.0f) << "lunged toward the enemy";
  EXPECT_NEAR(moved.y, 0.0f, 1.0f);
  // The box lands on the enemy's near edge (80 units out).
  const float boxX = strikes[0]->Get<Transform>()->mPosition.x;
  EXPECT_NEAR(boxX, enemy->Get<Transform>()->mPosition.x - 20.0f, 2.0f);
  const std::vector<Entity*> trails = world.NewlySpawned("Dash_Trail");
  ASSERT_EQ(trails.size(), 1u);
  const ParticleSystem* trail = trails[0]->Get<ParticleSystem>();
  EXPECT_EQ(trail->mTexture.mName, "Hero1TrailRight");
  EXPECT_FALSE(trail->mContinuous);
  EXPECT_FLOAT_EQ(trail->mStartingColor.a, 0.25f);
  EXPECT_EQ(trail->mLinePoint1, start);
  EXPECT_FALSE(trails[0]->mSaveToLevel);
}

TEST(HeroAttacks, HeroTwoShootsAnOrbAlongItsAimAndTheAttackKeyKeepsShooting) {
  GameWorld world;
  world.WaitForRelease();
  PlayerLogic& hero = world.Logic(2);
  ASSERT_EQ(hero.mLoadedCount, 6);
  ASSERT_EQ(LoadedOrbs(hero), 6);
  world.HoldKey('l', 1);  // aims right
  world.Press(';');
  std::vector<Entity*> shots;
  for (int frame = 0; frame < 12 && shots.empty(); ++frame) {
    world.Frame();
    shots = world.NewlySpawned("pAttackProjectile");
  }
  ASSERT_EQ(shots.size(), 1u) << "the shot leaves when the cast animation ends";
  Entity* shot = shots[0];
  EXPECT_EQ(shot->mParent, world.Hero(2));
  EXPECT_TRUE(shot->Get<SquareCollider>()->mGhost);
  EXPECT_NEAR(shot->Get<TimedDeath>()->mTimer, hero.mProjectileLifetime, 0.051f) << "its first frame has run";
  EXPECT_FALSE(shot->Get<TimedDeath>()->mPaused);
  EXPECT_EQ(hero.mLoadedCount, 5);
  EXPECT_EQ(LoadedOrbs(hero), 5);
  const Vec2 from = shot->Get<Transform>()->mPosition;
  world.Frame();
  const Vec2 flown = shot->Get<Transform>()->mPosition - from;
  EXPECT_NEAR(flown.x, 700.0f * 0.05f, 0.5f) << "straight along the aim, no enemy to bend it";
  EXPECT_NEAR(flown.y, 0.0f, 0.01f);
  // Held, the key keeps casting.
  int more = 0;
  for (int frame = 0; frame < 8; ++frame) {
    world.Frame();
    more += static_cast<int>(world.NewlySpawned("pAttackProjectile").size());
  }
  world.Release(';');
  EXPECT_GE(more, 1);
  EXPECT_EQ(hero.mLoadedCount, 5 - more);
}

TEST(HeroAttacks, TheXButtonEmptiesTheOrbsAndTheyReloadOneByOne) {
  GameWorld world;
  world.WaitForRelease();
  VirtualPad& pad = world.Pad(2);
  PlayerLogic& hero = world.Logic(2);
  pad.SetButton(SDL_CONTROLLER_BUTTON_X, true);
  world.Frame();
  pad.SetButton(SDL_CONTROLLER_BUTTON_X, false);
  EXPECT_TRUE(hero.mReloading);
  EXPECT_EQ(LoadedOrbs(hero), 1) << "orb 0 loads at once";
  // 1.2 s of reload in frames of 0.2 s: the count climbs, each counted orb loaded.
  int last = 0;
  for (int frame = 0; frame < 8 && hero.mReloading; ++frame) {
    world.FrameOf(200);
    EXPECT_GE(hero.mLoadedCount, last);
    last = hero.mLoadedCount;
    if (hero.mReloading) EXPECT_EQ(LoadedOrbs(hero), std::min(6, hero.mLoadedCount + 1));
  }
  EXPECT_FALSE(hero.mReloading);
  EXPECT_EQ(hero.mLoadedCount, 6);
  EXPECT_EQ(LoadedOrbs(hero), 6);
  EXPECT_FLOAT_EQ(hero.mReloadTimer, hero.mReloadTime);

  // A reload time of 0 reloads at once instead of dividing by it.
  hero.mReloadTime = 0.0f;
  hero.mReloadTimer = 0.0f;
  hero.UnloadOrbs();
  world.Frame();
  EXPECT_FALSE(hero.mReloading);
  EXPECT_EQ(hero.mLoadedCount, 6);
  EXPECT_EQ(LoadedOrbs(hero), 6);
}

TEST(HeroAttacks, TheChargedShotSendsEverySpunUpOrbOutwardWithTheChargeAsDamage) {
  GameWorld world;
  world.WaitForRelease();
  VirtualPad& pad = world.Pad(2);
  PlayerLogic& hero = world.Logic(2);
  // A short charge (spins at 6 or less) fires nothing, but still resets the spins.
  pad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  world.FrameOf(100);
  ASSERT_EQ(hero.mState.state, PlayerState::Charge);
  pad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  world.Frame();
  EXPECT_TRUE(world.NewlySpawned("pAttackProjectile").empty());
  for (BallzLogic* orb : Orbs(hero)) EXPECT_FLOAT_EQ(orb->mSpinSpeed, 1.0f);
  EXPECT_EQ(hero.mLoadedCount, 6);

  // A charge of 0.7 s spins the orbs past 6.
  world.FrameOf(300);  // the cooldown of the short charge passes
  pad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  for (int frame = 0; frame < 7; ++frame) world.FrameOf(100);
  ASSERT_EQ(hero.mState.state, PlayerState::Charge);
  const int charge = hero.mChargeLevel;
  EXPECT_GE(charge, 2);
  const Vec2 centre = world.Position(2);
  pad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  world.Frame();
  const std::vector<Entity*> shots = world.NewlySpawned("pAttackProjectile");
  ASSERT_EQ(shots.size(), 6u);
  for (Entity* shot : shots) {
    EXPECT_EQ(shot->Get<DamageLogic>()->mDamage, charge);
    const Vec2 out = shot->Get<Transform>()->mPosition - centre;
    EXPECT_GT(Dot(shot->Get<ProjectileLogic>()->mDirection, out), 0.0f) << "flies outward";
  }
  EXPECT_NE(hero.mState.state, PlayerState::Charge);
  EXPECT_TRUE(hero.mReloading) << "every orb was spent";
}
