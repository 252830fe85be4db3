// The lava room's minion: hits, flinch and knockback, and its turn toward the boss.
#include "enemies/lava_boss/BossEnemyLogic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/lava_boss/LavaBossLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Sprite.h"
#include "tests/enemies/lava_boss/LavaBossArena.h"

namespace {
// Returns an entity that is in no space yet; the caller hands it to the arena's Add. With 2 hit
// points the first hit leaves 1 and the second kills, and the flinch of 0.25 s spans four arena
// frames of 1/16 s.
Entity* MakeMinion() {
  Entity* minion = NewEntityWithTransform("BossMinion", Vec2(50, 50));
  minion->AddComponent<Sprite>();
  minion->AddComponent<SquareCollider>()->mGhost = true;
  BossEnemyLogic* logic = minion->AddComponent<BossEnemyLogic>();
  logic->mHP = 2;
  logic->mFlinchTime = 0.25f;
  logic->mKnockbackDistance = 160.0f;
  return minion;
}
}  // namespace

TEST(BossEnemyLogic, AHitPushesItAwayFromTheHeroSidewaysAndNeverByANonsenseVector) {
  struct Case {
    const char* what;
    Vec2 hero;       // where the hitting hero stands (the minion stands at (0, 0) of its own)
    bool parented;   // the attack came from a hero
    float velocityX; // the knockback
  };
  const Case cases[] = {
      {"hero to the left", Vec2(-60, 30), true, 160.0f * 60.0f / std::sqrt(60.0f * 60.0f + 30.0f * 30.0f)},
      {"hero to the right", Vec2(80, 0), true, -160.0f},
      {"hero right on it", Vec2(0, 0), true, 0.0f},
      {"a stray projectile", Vec2(-60, 0), false, 0.0f},
  };
  // The expected push is 160 times the sideways share of the unit vector from hero to minion. For
  // the hero at (-60, 30) the distance is about 67.08, so x is 160 * 60 / 67.08, about 143.1, and
  // the vertical share is dropped.
  for (const Case& c : cases) {
    LavaBossArena fight(false);
    Entity* minion = fight.Arena().Add(MakeMinion(), Vec2(500, 500));
    fight.Arena().PlaceHero(1, Vec2(500, 500) + c.hero);
    Entity* attack = NewHeroAttack("pAttackProjectile", c.parented ? fight.Arena().Hero(1) : nullptr);
    attack->Get<Transform>()->mScale = Vec2(4, 4);
    // The attack sits exactly on the minion, so its own position gives no direction; the expected
    // push can come only from where the parent hero stands.
    fight.Arena().Add(attack, Vec2(500, 500));
    fight.Frame();
    BossEnemyLogic& logic = *minion->Get<BossEnemyLogic>();
    EXPECT_EQ(logic.mHP, 1) << c.what;
    EXPECT_NEAR(logic.mVelocity.x, c.velocityX, 0.01f) << c.what;
    EXPECT_EQ(logic.mVelocity.y, 0.0f) << c.what;
    // With the hero on the same spot the direction has length zero, and normalizing it would
    // divide zero by zero and spread NaN into the position.
    EXPECT_FALSE(std::isnan(minion->Get<Transform>()->mPosition.x)) << c.what;
    EXPECT_EQ(minion->Get<Sprite>()->mColor, Color(1, 0, 0, 1)) << c.what;
    EXPECT_EQ(fight.Count("spellParticles"), 1) << c.what << ": a projectile leaves its sparks";
  }
}

TEST(BossEnemyLogic, ItTurnsOnceTowardTheBossAndASecondHitAfterTheFlinchKillsIt) {
  LavaBossArena fight;
  fight.SkipToFight();
  Entity* minion = fight.Arena().Add(MakeMinion(), Vec2(-500, 200));
  fight.Frame();
  EXPECT_LT(minion->Get<Transform>()->mScale.x, 0.0f) << "the boss lies to its right";
  EXPECT_EQ(minion->Get<SquareCollider>()->mOffset.x, -25.0f);
  fight.Frames(3);
  EXPECT_EQ(minion->Get<SquareCollider>()->mOffset.x, -25.0f) << "once";
  // The id is kept because the pointer dangles once the minion is removed; a lookup by id then
  // gives null.
  const int id = minion->mId;
  fight.Hit(minion);
  fight.Frame();
  fight.Hit(minion);
  fight.Frame();
  EXPECT_NE(FindEntityById("game", id), nullptr) << "the flinch keeps it from a second hit";
  // Five frames are 0.3125 s, just past the 0.25 s flinch, so the third attack takes the last hit
  // point.
  fight.Frames(5);
  fight.Hit(minion);
  fight.Frames(2);
  EXPECT_EQ(FindEntityById("game", id), nullptr);
}
