// The bug: a stationary enemy with its own reaction to hero attacks.
#include "enemies/BugEnemy1Logic.h"

#include <gtest/gtest.h>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "tests/support/EnemyArena.h"

namespace {
// Puts a bug in an EnemyArena, lets attacks overlap it for one frame, and reads the result from
// the HealthLogic of both the bug and the hero. Further checks cover its home position and its
// saved keys. MakeBug gives it 3 health, from which the lost points are counted.
Entity* MakeBug() {
  Entity* bug = NewEntityWithTransform("TestBug", Vec2(60, 60));
  bug->AddComponent<SquareCollider>()->mGhost = true;
  bug->AddComponent<BugEnemy1Logic>();
  HealthLogic* health = bug->AddComponent<HealthLogic>();
  health->mMaxHealth = 3;
  health->mFlinchTime = 0.5f;
  return bug;
}
}  // namespace

TEST(BugEnemy1Logic, AHeroAttackCostsAPointAndAnyAttackNamedSoIsRemoved) {
  EnemyArena arena;
  arena.ArmHero(1, 3);  // the third strike: 0.12 s of hit-stop
  arena.PlaceHero(1, Vec2(-100, 0));
  Entity* stranger = NewEntityWithTransform("Stranger", Vec2(10, 10));
  arena.Add(stranger, Vec2(0, 900));
  struct Case {
    const char* what;
    const char* name;
    Entity* parent;
    int lost;
    bool removed;
  };
  // Two things are decided apart: the name and the presence of a parent settle whether the attack
  // is removed, while damage also needs that parent to be a hero. Hence the stranger's strike
  // vanishes but costs nothing.
  const Case cases[] = {
      {"a strike", "pAttack", arena.Hero(1), 1, true},
      {"a shot", "pAttackProjectile", arena.Hero(1), 1, true},
      {"a strike of no hero", "pAttack", stranger, 0, true},
      {"a strike without a parent", "pAttack", nullptr, 0, false},
      {"something else a hero made", "HitSparks", arena.Hero(1), 0, false},
  };
  for (const Case& c : cases) {
    Entity* bug = arena.Add(MakeBug(), Vec2(0, 0));
    HealthLogic* heroHealth = arena.Hero(1)->Get<HealthLogic>();
    // An earlier case's hit may have left this flag set, and the check after the frame would then
    // pass without a new hit.
    heroHealth->mHitStopActive = false;
    // The id is kept instead of the pointer, because the attack may be destroyed during the frame;
    // a later lookup that gives null means it was removed.
    const int attackId = arena.Add(NewHeroAttack(c.name, c.parent), Vec2(10, 0))->mId;
    arena.Frame();
    HealthLogic* health = bug->Get<HealthLogic>();
    EXPECT_EQ(3 - health->mCurrentHealth, c.lost) << c.what;
    EXPECT_EQ(FindEntityById("game", attackId) == nullptr, c.removed) << c.what;
    if (c.lost > 0) {
      EXPECT_FLOAT_EQ(health->mHitStopTimer, 0.12f) << c.what;
      EXPECT_TRUE(heroHealth->mHitStopActive) << c.what;
      EXPECT_FLOAT_EQ(heroHealth->mHitStopTimer, 0.12f) << c.what;
      // The hero stands at (-100, 0) and the bug at the origin, which gives (1, 0). The attack
      // lies at (10, 0), so a direction taken from the attack would point the other way.
      EXPECT_EQ(health->mKnockbackDirection, Vec2(1, 0)) << c.what << ": away from the hero";
      EXPECT_FLOAT_EQ(health->mKnockbackMagnitude, 1.0f) << c.what;
    }
    // An attack that was not removed would still lie where the next case puts its bug.
    if (Entity* attack = FindEntityById("game", attackId)) MarkForDestroy("game", attack);
    MarkForDestroy("game", bug);
    arena.Frame();
  }
}

TEST(BugEnemy1Logic, ItNeverMovesAndItsHomeIsWhereItStartsUnlessGiven) {
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(20, 0));
  Entity* bug = arena.Add(MakeBug(), Vec2(300, -40));
  EXPECT_EQ(bug->Get<BugEnemy1Logic>()->mHomeCenter, Vec2(300, -40));
  arena.Frames(10);
  EXPECT_EQ(PositionOf(bug), Vec2(300, -40));
  Entity* placed = MakeBug();
  // The home is set before the bug is added, since adding is when an unset home takes the bug's
  // position.
  placed->Get<BugEnemy1Logic>()->mHomeCenter = Vec2(5, 5);
  arena.Add(placed, Vec2(600, 0));
  EXPECT_EQ(placed->Get<BugEnemy1Logic>()->mHomeCenter, Vec2(5, 5));

  // Its four keys go out and come back; a key missing from a file reads as 0 or false.
  BugEnemy1Logic* logic = placed->Get<BugEnemy1Logic>();
  logic->mIsWalkingLeft = false;
  logic->mWalkDistance = 42.0f;
  SerialNode written;
  logic->Serialize(written);
  SerialNode node;
  ASSERT_TRUE(node.Load(written.value, "BugEnemy1Logic"));
  BugEnemy1Logic copy;
  copy.Deserialize(node);
  EXPECT_EQ(copy.mHomeCenter, Vec2(5, 5));
  EXPECT_FALSE(copy.mIsWalkingLeft);
  EXPECT_EQ(copy.mWalkDistance, 42.0f);
  // Nothing set the speed in this test, so 70 is the default passing through the file.
  EXPECT_EQ(copy.mWalkSpeed, 70.0f);
  node.value.removeMember("mWalkSpeed");
  node.value.removeMember("mIsWalkingLeft");
  BugEnemy1Logic sparse;
  sparse.Deserialize(node);
  // The missing key gives 0, not the default 70, so a file has to carry the speed.
  EXPECT_EQ(sparse.mWalkSpeed, 0.0f);
  EXPECT_FALSE(sparse.mIsWalkingLeft);
}
