// The healing crystals as the heroes meet them: struck by their attacks until they burst, their
// shards flying out from the striker, turning, homing, and healing the hero who touches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/CrystalLogic.h"
#include "game/world/CrystalShardLogic.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

namespace {
constexpr float kPi = 3.14159265358979f;

// The game's archetypes and sounds (the shard is built from "CrystalShard", the sounds are
// one-shots, counted until the registry's next update, which an arena never runs).
class CrystalTest : public testing::Test {
 protected:
  CrystalTest() : mTree({"archetypes", "media"}) {}
  ~CrystalTest() override { SoundRegistry::DeleteAll(); }

  // A crystal of that health and number of shards at `at`, with the game's break sound.
  Entity* AddCrystal(int health, int shards, Vec2 at = Vec2(0, 0), float speed = 400.0f) {
    Entity* crystal = NewEntityWithTransform("Crystal", Vec2(60, 60));
    crystal->AddComponent<SquareCollider>()->mStatic = true;
    crystal->AddComponent<EventHandler>();
    CrystalLogic* logic = crystal->AddComponent<CrystalLogic>();
    logic->mHealth = health;
    logic->mNumShards = shards;
    logic->mShardSpeed = speed;
    logic->mCrystalBreakName = SoundName("event:/SFX/CrystalBreak");
    return mArena.Add(crystal, at);
  }

  // A hero attack of that name (parented by hero 1 or 2, or by no one for 0) put on the crystal.
  Entity* Strike(const char* name, int hero, Vec2 at = Vec2(0, 0)) {
    Entity* attack = NewHeroAttack(name, hero == 0 ? nullptr : mArena.Hero(hero));
    return mArena.Add(attack, at);
  }

  static int OneShotsOf(const std::string& path) {
    int count = 0;
    for (const auto& entry : SoundRegistry::OneShotSounds) count += entry.second->mEventPath == path ? 1 : 0;
    return count;
  }
  static std::vector<Entity*> Shards() {
    std::vector<Entity*> shards;
    for (Entity* entity : GetSpace("game")->mEntities)
      if (entity->Get<CrystalShardLogic>() != nullptr && !entity->mDestroy) shards.push_back(entity);
    return shards;
  }

  DataTree mTree;
  AudioHarness mAudio;
  EnemyArena mArena;
};
}  // namespace

TEST_F(CrystalTest, AThreePointCrystalTakesThreeHeroAttacksEachAbsorbedThenBurstsWithItsSound) {
  mArena.ArmHero(1);
  Entity* crystal = AddCrystal(3, 4);
  const int id = crystal->mId;
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE(hit);
    Entity* attack = Strike("pAttack", 1);
    const int attackId = attack->mId;
    mArena.Frame();
    EXPECT_EQ(FindEntityById("game", attackId), nullptr) << "the crystal absorbs every attack that touches it";
    EXPECT_EQ(OneShotsOf("event:/SFX/LandedHit"), hit) << "the striker's landed-hit sound";
    if (hit < 3) {
      ASSERT_NE(FindEntityById("game", id), nullptr);
      EXPECT_EQ(crystal->Get<CrystalLogic>()->mHealth, 3 - hit);
      EXPECT_TRUE(Shards().empty());
    }
  }
  // It breaks in the frame after the third hit: shards out, its sound, and it is gone.
  mArena.Frame();
  EXPECT_EQ(FindEntityById("game", id), nullptr);
  EXPECT_EQ(Shards().size(), 4u);
  EXPECT_EQ(OneShotsOf("event:/SFX/CrystalBreak"), 1);
  for (Entity* shard : Shards()) {
    EXPECT_EQ(shard->mName, "CrystalShard");
    EXPECT_EQ(shard->Get<CrystalShardLogic>()->mClosePlayerName, "player1");
  }
  mArena.Frames(3);
  EXPECT_EQ(OneShotsOf("event:/SFX/CrystalBreak"), 1) << "once";
}

TEST_F(CrystalTest, OnlyHeroAttacksCountASpellLeavesSparksAndAParentlessAttackBreaksNothingByItself) {
  struct Case {
    const char* attack;
    int hero;  // 0: no parent
    int healthAfter;
    bool sparks;
  };
  const Case cases[] = {
      {"pAttack", 1, 1, false},
      {"pAttackProjectile", 2, 1, true},
      {"Squirt", 1, 2, false},  // not a hero's attack: it bounces off
      {"pAttack", 0, 1, false},
  };
  mArena.ArmHero(1);
  mArena.ArmHero(2);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attack) + " of hero " + std::to_string(c.hero));
    x += 300.0f;
    Entity* crystal = AddCrystal(2, 3, Vec2(x, 500));
    Entity* attack = Strike(c.attack, c.hero, Vec2(x + 10, 500));
    const int attackId = attack->mId;
    mArena.Frame();
    EXPECT_EQ(crystal->Get<CrystalLogic>()->mHealth, c.healthAfter);
    EXPECT_EQ(FindEntityById("game", attackId) == nullptr, c.healthAfter == 1);
    Entity* sparks = FindEntity("spellParticles", "game");
    EXPECT_EQ(sparks != nullptr, c.sparks);
    if (sparks != nullptr) {
      EXPECT_EQ(PositionOf(sparks), Vec2(x + 10, 500)) << "where the spell struck";
      MarkForDestroy("game", sparks);
    }
  }
  // The parentless attack's crystal is at 1; another parentless blow takes it to 0, where it
  // waits, unbroken, for a hero's blow to say whom its shards fly from.
  const Vec2 last(x, 500);
  Entity* crystal = FindEntity("Crystal", "game");
  for (Entity* entity : GetSpace("game")->mEntities)
    if (entity->mName == "Crystal" && PositionOf(entity) == last) crystal = entity;
  ASSERT_NE(crystal, nullptr);
  const int id = crystal->mId;
  Strike("pAttack", 0, last);
  mArena.Frames(2);
  EXPECT_EQ(crystal->Get<CrystalLogic>()->mHealth, 0);
  ASSERT_NE(FindEntityById("game", id), nullptr);
  EXPECT_TRUE(Shards().empty());
  Strike("pAttack", 2, last);
  mArena.Frames(2);
  EXPECT_EQ(FindEntityById("game", id), nullptr);
  ASSERT_EQ(Shards().size(), 3u);
  EXPECT_EQ(Shards().front()->Get<CrystalShardLogic>()->mClosePlayerName, "player2");
}

TEST_F(CrystalTest, ShardsFlyOutFromTheStrikerThenHomeAndTheOtherHeroIsHealedUpToFullHealth) {
  mArena.ArmHero(1);
  mArena.ArmHero(2);
  HealthLogic* healer = mArena.Hero(2)->Get<HealthLogic>();
  const Vec2 crystalAt(0, 0);
  mArena.PlaceHero(1, Vec2(-200, 0));  // the striker, left of the crystal
  mArena.PlaceHero(2, Vec2(-150, 400));
  AddCrystal(1, 6, crystalAt, 400.0f);
  Strike("pAttack", 1, crystalAt);
  mArena.Frames(2);
  const std::vector<Entity*> shards = Shards();
  ASSERT_EQ(shards.size(), 6u);
  std::vector<float> speeds;
  for (Entity* shard : shards) {
    const CrystalShardLogic* flight = shard->Get<CrystalShardLogic>();
    // Thrown away from the striker (to the right) within 30 degrees, at half to all of the speed
    // (less what it has slowed since).
    const Vec2 v = flight->mShardVelocity;
    const float degrees = std::atan2(v.y, v.x) * 180.0f / kPi;
    EXPECT_LE(std::fabs(degrees), 30.01f) << degrees;
    EXPECT_GE(flight->mLaunchSpeed, 200.0f - 2 * 15.0f - 0.01f);
    EXPECT_LE(flight->mLaunchSpeed, 400.0f);
    EXPECT_FALSE(flight->mArmed) << "not touchable while it flies out";
    speeds.push_back(flight->mLaunchSpeed);
  }
  // Each shard takes its own share of the speed, a fraction between a half and one.
  EXPECT_NE(*std::min_element(speeds.begin(), speeds.end()), *std::max_element(speeds.begin(), speeds.end()));

  // Launch: frames of 1/16 s; after 0.6 s the shards arm (a ghost box) and turn toward hero 1.
  mArena.Frames(12);
  for (Entity* shard : shards) {
    const CrystalShardLogic* flight = shard->Get<CrystalShardLogic>();
    EXPECT_TRUE(flight->mArmed);
    EXPECT_EQ(flight->mInvulTime, 0.0f);
    ASSERT_NE(shard->Get<SquareCollider>(), nullptr);
    EXPECT_TRUE(shard->Get<SquareCollider>()->mGhost);
    const Vec2 toHero = PositionOf(mArena.Hero(1)) - PositionOf(shard);
    EXPECT_GT(flight->mShardVelocity.x * toHero.x + flight->mShardVelocity.y * toHero.y, 0.0f) << "homing";
  }
  // Hero 2, not the striker, steps where the shards are: each one touching it heals it by 5, up
  // to its maximum, and is used up.
  healer->mFlinchTime = 0.0f;  // no flinch between the heals
  healer->mCurrentHealth = 90;
  const Vec2 cluster = PositionOf(shards.front());
  for (Entity* shard : shards) {
    Transform* t = shard->Get<Transform>();
    t->mPosition = cluster;
    t->mDirty = true;
  }
  mArena.PlaceHero(2, cluster);
  mArena.Frame();
  EXPECT_EQ(healer->mCurrentHealth, healer->mMaxHealth) << "two heals fill it; the rest are clamped";
  EXPECT_TRUE(Shards().empty()) << "every armed shard that touched the hero is used up";
}

TEST_F(CrystalTest, AtFullHealthAShardIsUsedUpAndTheHealthStaysAtItsMaximum) {
  mArena.ArmHero(1);
  mArena.ArmHero(2);
  HealthLogic* hero = mArena.Hero(2)->Get<HealthLogic>();
  hero->mCurrentHealth = hero->mMaxHealth;
  Entity* shard = CreateFromArchetype("CrystalShard");
  shard->Get<CrystalShardLogic>()->mClosePlayerName = "player1";
  shard->Get<CrystalShardLogic>()->mInvulTime = 0.0f;
  mArena.Add(shard, Vec2(400, 400));
  mArena.Frame();  // it arms
  ASSERT_TRUE(shard->Get<CrystalShardLogic>()->mArmed);
  mArena.PlaceHero(2, PositionOf(shard));
  const int id = shard->mId;
  mArena.Frame();
  EXPECT_EQ(hero->mCurrentHealth, hero->mMaxHealth);
  EXPECT_EQ(FindEntityById("game", id), nullptr);
}

TEST_F(CrystalTest, AShardOnItsHeroStaysPutAndOneWhoseHeroIsGoneHangsStill) {
  // Armed and homing, without an EventHandler, so that no touch picks them up.
  auto addShard = [&](const char* hero, Vec2 at) {
    Entity* shard = NewEntityWithTransform("CrystalShard", Vec2(24, 24));
    CrystalShardLogic* flight = shard->AddComponent<CrystalShardLogic>();
    flight->mClosePlayerName = hero;
    flight->mInvulTime = 0.0f;
    flight->mAcceleration = 20.0f;
    flight->mHomingSpeed = 50.0f;
    return mArena.Add(shard, at);
  };
  mArena.PlaceHero(1, Vec2(300, 300));
  Entity* onHero = addShard("player1", Vec2(300, 300));
  Entity* orphan = addShard("player2", Vec2(100, 100));
  mArena.RemoveHero(2);
  mArena.Frames(4);
  for (Entity* shard : {onHero, orphan}) {
    const Vec2 at = PositionOf(shard);
    const Vec2 v = shard->Get<CrystalShardLogic>()->mShardVelocity;
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(v.x) || std::isnan(v.y));
  }
  EXPECT_EQ(PositionOf(onHero), Vec2(300, 300)) << "no way to go from its hero";
  EXPECT_EQ(PositionOf(orphan), Vec2(100, 100)) << "its hero has left";
}

TEST_F(CrystalTest, ACrystalOfNoShardsBreaksWithItsSoundAndTheShardPrototypeIsBuiltOnce) {
  mArena.ArmHero(1);
  AddCrystal(1, 0);
  mArena.Frame();
  Entity* prototype = ShardPrototype;
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->mName, "CrystalShard");
  EXPECT_EQ(prototype->mSpace, nullptr) << "in no space";
  Strike("pAttack", 1);
  mArena.Frames(2);
  EXPECT_EQ(FindEntity("Crystal", "game"), nullptr);
  EXPECT_EQ(OneShotsOf("event:/SFX/CrystalBreak"), 1);
  EXPECT_TRUE(Shards().empty());
  AddCrystal(1, 2);
  mArena.Frame();
  EXPECT_EQ(ShardPrototype, prototype) << "kept for the whole run";
}
