// The decision-tree enemy: which action the nearer hero's distance picks, the dash cycle and its
// lock, the cinematic lock, wandering around home, hits taken, and the tree's ownership.
#include "enemies/ai/AIController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/ai/DecisionTree.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "tests/support/EnemyArena.h"

namespace {
// An AI enemy as the squirt archetypes make one: drawn 100 units wide, a 50-unit box, contact
// damage 10, five hit points.
Entity* MakeAIEnemy() {
  Entity* enemy = NewEntityWithTransform("TestSquirt", Vec2(100, 100));
  enemy->AddComponent<Sprite>();
  SquareCollider* box = enemy->AddComponent<SquareCollider>();
  box->mUseTransformDimentions = false;
  box->mWidth = 50.0f;
  box->mHeight = 50.0f;
  box->mGhost = true;  // nothing pushes it: the tests measure its own steps
  DamageLogic* touch = enemy->AddComponent<DamageLogic>();
  touch->mDamage = 10;
  touch->mActive = true;
  enemy->AddComponent<HealthLogic>()->mMaxHealth = 5;
  enemy->AddComponent<AIController>();
  return enemy;
}

AIController& AI(Entity* enemy) { return *enemy->Get<AIController>(); }

// The action the tree picks now, by type name ("" for none).
std::string Picked(Entity* enemy) {
  DecisionTreeNode* action = AI(enemy).mRoot->MakeDecision();
  return action != nullptr ? action->mTypeName : "";
}

KinematicDashAction& Dash(Entity* enemy) { return *static_cast<KinematicDashAction*>(AI(enemy).mActions[2]); }
WanderAction& WanderOf(Entity* enemy) { return *static_cast<WanderAction*>(AI(enemy).mActions[1]); }

int Count(const char* name) { return static_cast<int>(GetSpace("game")->mEntities.FindAllByName(name).Size()); }
}  // namespace

TEST(AIController, TheNearerHerosDistancePicksWanderSeekOrDashBothRangesInclusive) {
  EnemyArena arena;
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  struct Case {
    float distance;
    const char* action;
  };
  const Case cases[] = {{301.0f, "Wander"}, {300.0f, "Seek"}, {150.0f, "Seek"},
                        {100.5f, "Seek"},   {100.0f, "Dash"}, {0.0f, "Dash"}};
  for (const Case& c : cases) {
    arena.PlaceHero(1, Vec2(c.distance, 0));
    EXPECT_EQ(Picked(enemy), c.action) << c.distance;
  }
  // One hero gone: the other decides. None: nothing is in range (it wanders).
  arena.PlaceHero(2, Vec2(0, 250));
  arena.RemoveHero(1);
  EXPECT_EQ(Picked(enemy), "Seek");
  arena.RemoveHero(2);
  EXPECT_EQ(Picked(enemy), "Wander");
  arena.Frames(3);  // and runs without a hero
  EXPECT_FALSE(AI(enemy).mLocked);
}

TEST(AIController, SeekWalksTowardTheNearerHeroFacingItAndStopsOnIt) {
  EnemyArena arena;
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(-200, 0));
  arena.Frame();
  EXPECT_NEAR(PositionOf(enemy).x, -6.25f, 1e-4f) << "100 units a second";
  EXPECT_EQ(enemy->Get<Transform>()->mScale, Vec2(-100, 100)) << "facing left";
  EXPECT_FALSE(enemy->Get<DamageLogic>()->mDamageOnCollide);
  // A frame long enough to pass the hero ends on it (a hero at 150 is still only sought).
  arena.PlaceHero(1, Vec2(150, 0));
  arena.FrameOf(5.0f);
  EXPECT_EQ(PositionOf(enemy), Vec2(150, 0));
  EXPECT_EQ(enemy->Get<Transform>()->mScale, Vec2(100, 100)) << "facing right";
}

TEST(AIController, ADashWaitsChargesAndDashesLockedUntilItsResetFrameWhereverTheHeroGoes) {
  EnemyArena arena;  // frames of 1/16 s
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(80, 0));
  arena.Frame();
  ASSERT_TRUE(AI(enemy).mLocked);
  // The hero walks away at once, out of every range: the enemy stays on its dash.
  arena.PlaceHero(1, Vec2(0, 600));
  // Waiting: 0.8 s (13 frames of 1/16 s in all) without moving or swelling.
  for (int frame = 2; frame <= 13; ++frame) {
    arena.Frame();
    ASSERT_TRUE(AI(enemy).mLocked) << frame;
    EXPECT_EQ(PositionOf(enemy), Vec2(0, 0)) << frame;
    EXPECT_EQ(enemy->Get<Transform>()->mScale, Vec2(100, 100)) << frame;
  }
  // Charging: 0.3 s (5 frames), aimed on its first frame at where the hero stands now, swelling by
  // 50 units a second.
  arena.Frame();
  EXPECT_TRUE(Dash(enemy).mAimed);
  EXPECT_NEAR(Dash(enemy).mDashDirection.y, 1.0f, 1e-6f);
  arena.Frames(4);
  EXPECT_EQ(PositionOf(enemy), Vec2(0, 0));
  EXPECT_NEAR(enemy->Get<Transform>()->mScale.x, 100.0f + 5 * 50.0f / 16.0f, 1e-3f);
  EXPECT_EQ(Count("SquirtTrail"), 0);
  EXPECT_FALSE(enemy->Get<DamageLogic>()->mDamageOnCollide);
  // Dashing: 100 units toward the aim in 0.1 s, contact damage on, a trail per frame.
  arena.Frame();
  EXPECT_TRUE(enemy->Get<DamageLogic>()->mDamageOnCollide);
  EXPECT_EQ(enemy->Get<Transform>()->mScale, Vec2(100, 100)) << "back to its size";
  arena.Frame();
  EXPECT_NEAR(PositionOf(enemy).y, 100.0f, 1e-3f);
  EXPECT_NEAR(PositionOf(enemy).x, 0.0f, 1e-3f);
  EXPECT_EQ(Count("SquirtTrail"), 2);
  EXPECT_TRUE(AI(enemy).mLocked);
  // The reset frame unlocks it; the hero, now 500 away, is out of range: it wanders.
  arena.Frame();
  EXPECT_FALSE(AI(enemy).mLocked);
  EXPECT_FALSE(enemy->Get<DamageLogic>()->mDamageOnCollide);
  EXPECT_EQ(Picked(enemy), "Wander");
}

TEST(AIController, ALongFrameNeitherLengthensNorShortensTheDash) {
  EnemyArena arena;
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(-60, 0));
  arena.Frames(18);  // waiting and charging, aimed left
  ASSERT_TRUE(Dash(enemy).mAimed);
  ASSERT_LE(Dash(enemy).mChargeTimer, 0.0f);
  EXPECT_LT(enemy->Get<Transform>()->mScale.x, 0.0f) << "facing its dash";
  arena.PlaceHero(1, Vec2(-1000, 0));  // out of the way of the dash
  arena.FrameOf(0.5f);
  EXPECT_NEAR(PositionOf(enemy).x, -100.0f, 1e-3f) << "the dash's length, not five times it";
  arena.Frame();  // the reset frame
  EXPECT_FALSE(AI(enemy).mLocked);
}

TEST(AIController, CinematicLockHoldsSeekAndDashButNotWander) {
  EnemyArena arena;
  Entity* chaser = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  Entity* dasher = arena.Add(MakeAIEnemy(), Vec2(0, 400));
  Entity* wanderer = arena.Add(MakeAIEnemy(), Vec2(2000, 2000));
  arena.PlaceHero(1, Vec2(200, 0));    // the chaser seeks
  arena.PlaceHero(2, Vec2(50, 400));   // the dasher dashes
  arena.Frames(5);
  ASSERT_TRUE(AI(dasher).mLocked);
  const Vec2 chaserAt = PositionOf(chaser);
  const float coolDown = Dash(dasher).mCoolDownTimer;
  CinematicLock = true;
  arena.Frames(40);  // 2.5 s: the wanderer makes its first pick
  EXPECT_EQ(PositionOf(chaser), chaserAt);
  EXPECT_EQ(Dash(dasher).mCoolDownTimer, coolDown) << "the dash's timers stand still";
  EXPECT_EQ(PositionOf(dasher), Vec2(0, 400));
  EXPECT_NE(PositionOf(wanderer), Vec2(2000, 2000)) << "wandering goes on";
  CinematicLock = false;
  arena.Frame();
  EXPECT_NE(PositionOf(chaser), chaserAt);
  EXPECT_LT(Dash(dasher).mCoolDownTimer, coolDown);
}

TEST(AIController, AWandererStaysHomeUntilItsFirstPickThenRoamsAroundHome) {
  EnemyArena arena;
  const Vec2 home(3000, -2000);  // far from the world origin
  Entity* enemy = arena.Add(MakeAIEnemy(), home);
  arena.Frames(32);  // 2 s: the first pick comes once the timer is below zero
  EXPECT_EQ(PositionOf(enemy), home) << "it does not set off for the origin";
  int awayFromHome = 0;
  Vec2 lastTarget = home;
  for (int frame = 0; frame < 400; ++frame) {
    arena.Frame();
    const float dx = PositionOf(enemy).x - home.x, dy = PositionOf(enemy).y - home.y;
    ASSERT_LE(dx * dx + dy * dy, 200.0f * 200.0f + 1.0f) << frame;
    const Vec2 target = WanderOf(enemy).mTarget;
    if (target != lastTarget && target != home) ++awayFromHome;
    lastTarget = target;
  }
  EXPECT_GE(awayFromHome, 5) << "25 s at 2 to 4 s a pick, each somewhere around home";
}

TEST(AIController, EachHeroAttackEntityTouchingItCostsAPointAsOftenAsItsHealthAcceptsAndNothingElseDoes) {
  EnemyArena arena;
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  HealthLogic* health = enemy->Get<HealthLogic>();
  health->mFlinchTime = 0.2f;  // immune for 0.2 s after a hit
  ASSERT_EQ(health->mCurrentHealth, 5);
  struct Case {
    const char* name;
    int lostAtOnce, lostIn8Frames;
  };
  // A hit at the first contact, refused while the enemy flinches, taken again once it is over.
  const Case cases[] = {{"pAttack", 1, 2}, {"pAttackProjectile", 1, 2}, {"TestRock", 0, 0}};
  for (const Case& c : cases) {
    health->mCurrentHealth = 5;
    Entity* attack = NewEntityWithTransform(c.name, Vec2(30, 30));
    attack->AddComponent<SquareCollider>()->mGhost = true;
    arena.Add(attack, Vec2(10, 0));
    arena.Frame();
    EXPECT_EQ(5 - health->mCurrentHealth, c.lostAtOnce) << c.name;
    arena.Frames(7);
    EXPECT_EQ(5 - health->mCurrentHealth, c.lostIn8Frames) << c.name;
    EXPECT_NE(FindEntity(c.name, "game"), nullptr) << "the attack is left alone";
    EXPECT_EQ(PositionOf(enemy), Vec2(0, 0)) << "a hit without a source does not push";
    MarkForDestroy("game", attack);
    arena.Frames(4);  // the flinch ends
  }
}

TEST(AIController, ACopyBuildsATreeOfItsOwnAndTheFollowRangeCanBeWidened) {
  EnemyArena arena;
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  AI(enemy).mSquirtAttackSound = SoundName("event:/SFX/SquirtAttack");
  Entity* copy = Entity::Clone(enemy);
  EXPECT_EQ(AI(copy).mRoot, nullptr);
  EXPECT_EQ(AI(copy).mSquirtAttackSound.mPath, "event:/SFX/SquirtAttack");
  arena.Add(copy, Vec2(0, 0));
  ASSERT_NE(AI(copy).mRoot, nullptr);
  EXPECT_NE(AI(copy).mRoot, AI(enemy).mRoot);
  EXPECT_EQ(AI(copy).mActions.size(), 3u);
  EXPECT_EQ(AI(copy).mDecisions.size(), 2u);

  // A hero 650 away is beyond the usual 300; the lava boss widens its squirts' chase to 700.
  arena.PlaceHero(1, Vec2(650, 0));
  EXPECT_EQ(Picked(copy), "Wander");
  EXPECT_TRUE(SetFollowRange(700.0f, AI(copy).mRoot));
  EXPECT_EQ(Picked(copy), "Seek");
  EXPECT_EQ(Picked(enemy), "Wander") << "the other tree keeps its range";
  // A tree without a follow-range decision is left as it is.
  EXPECT_FALSE(SetFollowRange(700.0f, AI(copy).mActions[0]));
  EXPECT_FALSE(SetFollowRange(700.0f, nullptr));
}

TEST(DecisionTree, EveryNodeClassIsMadeByNameFromTheStart) {
  const auto& factories = DecisionTreeNodeFactories();
  for (const char* name : {"Seek", "Dash", "Wander", "PlayerInFollowRange", "PlayerInAttackRange"}) {
    ASSERT_EQ(factories.count(name), 1u) << name;
    DecisionTreeNode* node = factories.at(name)();
    EXPECT_EQ(node->mTypeName, name);
    EXPECT_EQ(node->mProperties[0].mKey, "mTrueBranchNull");
    delete node;
  }
}

TEST(AIController, ADyingEnemyStandsStillAndHarmless) {
  EnemyArena arena;
  Entity* enemy = arena.Add(MakeAIEnemy(), Vec2(0, 0));
  arena.PlaceHero(1, Vec2(60, 0));
  arena.Frames(15);  // charging its dash
  ASSERT_TRUE(AI(enemy).mLocked);
  enemy->Get<HealthLogic>()->mCurrentHealth = 0;
  enemy->Get<DamageLogic>()->mDamageOnCollide = true;
  arena.Frames(4);
  EXPECT_EQ(PositionOf(enemy), Vec2(0, 0));
  EXPECT_FALSE(enemy->Get<DamageLogic>()->mDamageOnCollide);
}
