// An enemy's standard reaction to a hero's attack, in the temple's first room with both heroes:
// the attack entities are placed on the enemy as a strike or a shot would land there.
#include "enemies/common/EnemyLogic.h"

#include <gtest/gtest.h>

#include "enemies/ai/Steering.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/GameWorld.h"

namespace {
struct EnemyFlags {
  bool eventHandler = true;
  bool paused = false;
  bool ignoreCollisions = false;
  bool ignoreKnockback = false;
};

Entity* AddEnemy(Vec2 position, const EnemyFlags& flags) {
  Entity* enemy = NewEntityWithTransform("TestEnemy", Vec2(40, 40));
  enemy->Get<Transform>()->mPosition = position;
  enemy->AddComponent<SquareCollider>()->mGhost = true;
  if (flags.eventHandler) enemy->AddComponent<EventHandler>();
  EnemyLogic* logic = enemy->AddComponent<EnemyLogic>();
  logic->mPaused = flags.paused;
  logic->mIgnoreCollisions = flags.ignoreCollisions;
  logic->mIgnoreKnockback = flags.ignoreKnockback;
  HealthLogic* health = enemy->AddComponent<HealthLogic>();
  health->mMaxHealth = 20;
  health->mFlinchTime = 0.5f;
  enemy->InitializeComponents();
  AddToSpace("game", enemy);
  return enemy;
}

// An attack entity as the heroes spawn them, lying on `position`; `damage` < 0 leaves out its
// DamageLogic.
Entity* AddAttack(const char* name, Entity* parent, Vec2 position, int damage, bool canKnockback) {
  Entity* attack = NewEntityWithTransform(name, Vec2(30, 30));
  attack->Get<Transform>()->mPosition = position;
  attack->AddComponent<SquareCollider>()->mGhost = true;
  if (damage >= 0) {
    DamageLogic* hit = attack->AddComponent<DamageLogic>();
    hit->mDamage = damage;
    hit->mActive = true;
    hit->mCanKnockback = canKnockback;
    hit->mKnockbackPower = 600.0f;
  }
  attack->mParent = parent;
  AddToSpace("game", attack);
  return attack;
}

// The landed-hit one-shots made since the one-shot id `firstId` was handed out. A one-shot is only
// deleted by the registry's update at the start of a frame, so those made during the frame just
// run are all still kept, however far a slow frame let the mixer play them.
int LandedHitSoundsSince(unsigned firstId) {
  int count = 0;
  for (const auto& entry : SoundRegistry::OneShotSounds)
    if (entry.first >= firstId && entry.second->mEventPath == "event:/SFX/LandedHit") ++count;
  return count;
}
}  // namespace

TEST(EnemyLogic, AHeroAttackCostsAPointWithKnockbackAndHitStopOnBothSidesAndIsRemoved) {
  GameWorld world;
  world.WaitForRelease();
  world.Logic(1).mComboStep = 2;  // the second strike: its pause time is the hit-stop
  const float pause = world.Logic(1).mPauseTime_2;
  ASSERT_GT(pause, 0.0f);
  struct Case {
    const char* what;
    EnemyFlags flags;
    const char* attackName;
    bool heroParent;
    int damage;  // of the attack's DamageLogic; -1: none
    bool godMode;
    int lost;
    bool removed;
    bool sound;
  };
  EnemyFlags plain, noHandler, paused, ignoring, steadfast;
  noHandler.eventHandler = false;
  paused.paused = true;
  ignoring.ignoreCollisions = true;
  steadfast.ignoreKnockback = true;
  const Case cases[] = {
      {"a strike", plain, "pAttack", true, 1, false, 1, true, true},
      {"a shot of any name", plain, "SomeShot", true, 3, false, 1, true, true},
      {"an enemy without an EventHandler", noHandler, "pAttack", true, 1, false, 0, false, false},
      {"a paused enemy", paused, "pAttack", true, 1, false, 0, false, false},
      {"an enemy ignoring hits", ignoring, "pAttack", true, 1, false, 0, false, false},
      {"an enemy that is never pushed", steadfast, "pAttack", true, 1, false, 1, true, true},
      {"an attack without its damage record", plain, "pAttack", true, -1, false, 0, false, true},
      {"an attack of no hero", plain, "pAttack", false, 1, false, 0, false, false},
      {"god mode", plain, "pAttack", true, 3, true, 10, true, true},
      {"god mode, an attack of no damage", plain, "pAttack", true, 0, true, 1, true, true},
  };
  float x = -300.0f;
  for (const Case& c : cases) {
    GodModeFlag = c.godMode;
    const Vec2 at(x, 180);
    x += 70.0f;
    Entity* enemy = AddEnemy(at, c.flags);
    Entity* parent = c.heroParent ? world.Hero(1) : FindEntity("gameEntity", "game");
    const int attackId = AddAttack(c.attackName, parent, at + Vec2(10, 0), c.damage, true)->mId;
    HealthLogic* heroHealth = world.Hero(1)->Get<HealthLogic>();
    heroHealth->mHitStopActive = false;
    heroHealth->mHitStopTimer = 0.0f;
    const unsigned firstSound = SoundRegistry::NextOneShotId;
    world.Frame();
    HealthLogic* health = enemy->Get<HealthLogic>();
    EXPECT_EQ(20 - health->mCurrentHealth, c.lost) << c.what;
    EXPECT_EQ(FindEntityById("game", attackId) == nullptr, c.removed) << c.what;
    // Once per hit landed; an attack that stays (no damage record) sounds on every contact.
    const int sounds = LandedHitSoundsSince(firstSound);
    if (!c.sound) EXPECT_EQ(sounds, 0) << c.what;
    else if (c.removed) EXPECT_EQ(sounds, 1) << c.what;
    else EXPECT_GE(sounds, 1) << c.what;
    if (c.lost > 0) {
      EXPECT_TRUE(heroHealth->mHitStopActive) << c.what;
      EXPECT_FLOAT_EQ(heroHealth->mHitStopTimer, pause) << c.what;
      EXPECT_TRUE(health->mHitStopActive) << c.what;
      EXPECT_FLOAT_EQ(health->mHitStopTimer, pause) << c.what;
      // Pushed away from the hero (the attack's parent), unless it is never pushed.
      const Vec2 away = health->mKnockbackDirection;
      const Vec2 fromHero = DirectionTo(world.Position(1), at);
      if (c.flags.ignoreKnockback) EXPECT_EQ(away, Vec2(0, 0)) << c.what;
      else EXPECT_GT(away.x * fromHero.x + away.y * fromHero.y, 0.99f) << c.what;
    }
    MarkForDestroy("game", enemy);
    if (Entity* attack = FindEntityById("game", attackId)) MarkForDestroy("game", attack);
    world.Frame();
  }
  GodModeFlag = false;
}

TEST(EnemyLogic, BuildingAnEnemyLeavesTheCinematicLockAndALevelChangeClearsIt) {
  GameWorld world;
  world.WaitForRelease();
  CinematicLock = true;  // a door or the heroes' death holds the enemies
  AddEnemy(Vec2(0, 180), EnemyFlags());
  world.Frame();
  EXPECT_TRUE(CinematicLock);
  EnemyFlags paused;
  paused.paused = true;
  EXPECT_TRUE(IsEnemyPaused(AddEnemy(Vec2(60, 180), paused)));
  EXPECT_FALSE(IsEnemyPaused(world.Hero(1)));
  RequestedGameState = GameState::ChangeLevel;  // the level starts again
  world.Frame();
  EXPECT_FALSE(CinematicLock);
}
