// The ending after the king's defeat: nothing before the flag; the bars go, the crystal comes down
// and lands on its line however fast it falls, a touch makes it rise and burst into 90 shards, and
// a touch after the burst does nothing.
#include "enemies/finale/KingBossEnding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/knight_room/KingLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/behaviours/Convulse.h"
#include "game/behaviours/Oscillate.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tests/enemies/knight_room/KnightRoomArena.h"
#include "tests/support/TestSupport.h"

namespace {
// Saves the two archetypes the ending needs, the crystal and the shard it bursts into. Each test
// calls this before AddEnding, so both are there by the time the king falls.
void SaveEndingArchetypes() {
  Entity* crystal = NewEntityWithTransform("BossCrystal", Vec2(60, 90));
  crystal->AddComponent<Sprite>();
  // A ghost collider can be overlapped, which the touch tests need: they put a hero exactly on the
  // crystal's position.
  crystal->AddComponent<SquareCollider>()->mGhost = true;
  Oscillate* bob = crystal->AddComponent<Oscillate>();
  bob->mHeight = 10.0f;
  bob->mPeriod = 1.0f;
  crystal->AddComponent<Convulse>()->mChangeTime = 0.1f;
  SaveTestArchetype(crystal);
  Entity* shard = NewEntityWithTransform("Shard", Vec2(16, 16));
  shard->AddComponent<Sprite>();
  SaveTestArchetype(shard);
}

// The king as it lies defeated, carrying the ending; the boss bars in "ui".
KingBossEnding* AddEnding(EnemyArena& arena, float fallSpeed) {
  for (const char* name : {"KingHealth", "KnightHealth", "PlayerHealth", "PlayerHealthBar", "BossHealthContainer"}) {
    Entity* bar = NewEntityWithTransform(name, Vec2(100, 10));
    // The bars go into "ui" because that is the space where the tests look for them once the
    // ending has begun.
    AddToSpace("ui", bar);
  }
  Entity* king = NewEntityWithTransform("King", Vec2(80, 120));
  king->AddComponent<SquareCollider>();
  KingBossEnding* ending = king->AddComponent<KingBossEnding>();
  ending->mCrystalStart = Vec2(1660, 400);
  // Height grows downward: from 400 to 1000 is a fall of 600 units, which takes 24 frames of 25
  // units at speed 400.
  ending->mCrystalEnd = Vec2(0, 1000);
  ending->mHoverPoint = Vec2(0, 700);
  ending->mZoomInFactor = 1.2f;
  ending->mPauseTimer = 0.25f;
  ending->mFadeTimer = 0.5f;
  // Taken off the pure strength once per frame of flight, not per second: eight frames cost 0.4.
  ending->mFadeStrenght = 0.05f;
  ending->mRiseSpeed = -400.0f;
  ending->mFallSpeed = fallSpeed;
  ending->mGrowSize = 120.0f;
  ending->mGrowFactor = 80.0f;
  // Adding the king initializes the ending, which clears KingDefeatedFlag, so a test that wants
  // the king defeated must raise the flag after AddEnding returns.
  arena.Add(king, Vec2(1660, 300));
  return ending;
}

// Crystal() is null until the ending has seen the flag, so this is for use after the crystal has
// appeared.
Vec2 CrystalAt(const KingBossEnding* ending) { return PositionOf(ending->Crystal()); }

// Runs the ending from the king's fall to the burst: the landing, then hero 1's touch.
void RunToTheBurst(EnemyArena& arena, KingBossEnding* ending) {
  KingDefeatedFlag = true;
  // Both stages are waited for, the start and the fall. The hang of 32 frames and a fall of 24 at
  // speed 400 fit well within the limit of 100.
  for (int frame = 0; frame < 100 && (ending->mStarting || ending->mFalling); ++frame) arena.Frame();
  // A failed ASSERT returns from this helper only; the calling test carries on after it.
  ASSERT_FALSE(ending->mFalling);
  arena.PlaceHero(1, CrystalAt(ending));
  arena.Frame();
  // One frame of contact is enough. With the hero moved away, the rise has to finish without being
  // touched.
  arena.PlaceHero(1, Vec2(1200, 1313));
  for (int frame = 0; frame < 40 && !ending->mShattered; ++frame) arena.Frame();
  ASSERT_TRUE(ending->mShattered);
}

int CountIn(const char* space, const char* name) {
  int count = 0;
  for (Entity* entity : GetSpace(space)->mEntities) count += entity->mName == name ? 1 : 0;
  return count;
}
}  // namespace

TEST(KingBossEnding, BeforeTheKingFallsNothingHappensAndEveryLevelStartsWithTheFlagClear) {
  DataTree tree;
  SaveEndingArchetypes();
  EnemyArena arena;
  // Raised before the ending exists, so that finding it false afterwards shows the clearing at
  // work.
  KingDefeatedFlag = true;
  KingBossEnding* ending = AddEnding(arena, 400.0f);
  EXPECT_FALSE(KingDefeatedFlag) << "Initialize clears it";
  arena.Frames(5);
  EXPECT_EQ(ending->Crystal(), nullptr);
  EXPECT_NE(FindEntity("KingHealth", "ui"), nullptr);
  EXPECT_TRUE(ending->mStarting);
}

// Speed 400 reaches 1000 exactly, in steps of 25. Speed 250 would need 38.4 frames and so steps
// over it; both must still end at exactly 1000.
TEST(KingBossEnding, TheCrystalLandsOnItsLineEvenWhenAFrameCarriesItAcrossTheBand) {
  // 15.625 units a frame: from 400 it goes from 993.75 to 1009.375, never within 5 of 1000.
  for (float speed : {400.0f, 250.0f}) {
    DataTree tree;
    SaveEndingArchetypes();
    EnemyArena arena;
    KingBossEnding* ending = AddEnding(arena, speed);
    KingDefeatedFlag = true;
    // Released first, so that the freeze seen a frame later is the ending's doing.
    Player1Frozen = Player2Frozen = false;
    arena.Frame();
    ASSERT_NE(ending->Crystal(), nullptr);
    EXPECT_EQ(CrystalAt(ending), Vec2(1660, 400));
    EXPECT_TRUE(Player1Frozen && Player2Frozen);
    EXPECT_EQ(FindEntity("KingHealth", "ui"), nullptr);
    EXPECT_EQ(FindEntity("BossHealthContainer", "ui"), nullptr);
    EXPECT_TRUE(FindEntity("King", "game")->Get<SquareCollider>()->mGhost);

    arena.Frames(32);  // the crystal hangs for two seconds
    EXPECT_EQ(CrystalAt(ending), Vec2(1660, 400)) << speed;
    // The heroes stand on either side of the crystal's x of 1660, 130 units to the left and 133 to
    // the right, clear of its path.
    EXPECT_EQ(PositionOf(arena.Hero(1)), Vec2(1530, 1313));
    EXPECT_EQ(PositionOf(arena.Hero(2)), Vec2(1793, 1313));
    for (int frame = 0; frame < 100 && ending->mFalling; ++frame) arena.Frame();
    ASSERT_FALSE(ending->mFalling) << speed;
    EXPECT_EQ(CrystalAt(ending).y, 1000.0f) << speed;
    EXPECT_FALSE(Player1Frozen || Player2Frozen);
    EXPECT_TRUE(ending->Crystal()->Get<Oscillate>()->mEnabled);
    // Eight frames are half a second, half the bob's period. The check below accepts heights from
    // 980 to 1000, so the crystal may not sink below its landing line.
    arena.Frames(8);
    EXPECT_LE(std::fabs(CrystalAt(ending).y - 990.0f), 10.0f) << "it bobs up from where it landed";
    // The flag is a global that outlives the arena, so it is lowered again for whatever runs next.
    KingDefeatedFlag = false;
  }
}

TEST(KingBossEnding, ATouchAfterTheLandingMakesItRiseAndBurstIntoNinetyShardsOnceOnly) {
  DataTree tree;
  SaveEndingArchetypes();
  EnemyArena arena;
  Entity* game = AddCameraEntity();
  game->Get<GameLogic>()->mPureStrength = 3.0f;
  KingBossEnding* ending = AddEnding(arena, 400.0f);
  KingDefeatedFlag = true;
  for (int frame = 0; frame < 100 && (ending->mStarting || ending->mFalling); ++frame) arena.Frame();
  ASSERT_FALSE(ending->mFalling);
  arena.Frames(2);
  EXPECT_FALSE(ending->mTouched) << "nobody has touched it yet";

  arena.PlaceHero(1, CrystalAt(ending));
  arena.Frame();
  ASSERT_TRUE(ending->mTouched);
  arena.PlaceHero(1, Vec2(1200, 1313));
  // At 400 units a second the rise of about 300 units takes some 12 frames; the limit of 40 only
  // stops a rise that never ends.
  for (int frame = 0; frame < 40 && !ending->mShattered; ++frame) {
    arena.Frame();
    EXPECT_TRUE(Player1Frozen && Player2Frozen);
  }
  ASSERT_TRUE(ending->mShattered);
  EXPECT_EQ(game->Get<GameLogic>()->mCamFocusName, "BossCrystal");
  EXPECT_GT(ending->Crystal()->Get<Transform>()->mScale.x, 60.0f) << "it grew as it rose";
  const Vec2 burst = CrystalAt(ending);
  // The hover point is at 700, and the burst may come up to 5 units short of it.
  EXPECT_LE(burst.y, 705.0f);
  ASSERT_EQ(ending->mShards.size(), 90u);
  ASSERT_EQ(ending->mShardSpeeds.size(), 90u);
  // Speeds and directions are parallel lists with one entry per shard. The directions have length
  // 1, so the speed alone decides how far a shard flies.
  for (size_t i = 0; i < 90; ++i) {
    EXPECT_GE(ending->mShardSpeeds[i], 300.0f);
    EXPECT_LE(ending->mShardSpeeds[i], 500.0f);
    const Vec2 d = ending->mShardDirections[i];
    EXPECT_NEAR(d.x * d.x + d.y * d.y, 1.0f, 1e-5f);
  }
  EXPECT_EQ(CountInGame("Shard"), 90);

  // During the pause the shards stay where the crystal burst; a touch now does nothing.
  arena.PlaceHero(2, burst);
  // Three frames stay inside the pause of four. mTouched was true when the rise began, so false
  // here means that it was cleared and that hero 2 did not set it again.
  arena.Frames(3);
  EXPECT_FALSE(ending->mTouched);
  EXPECT_EQ(CountInGame("Shard"), 90);
  // The ending keeps its shards as ids, so the entity is looked up in "game".
  const Entity* first = FindEntityById("game", ending->mShards[0]);
  ASSERT_NE(first, nullptr);
  arena.Frames(12);
  const Vec2 flown = PositionOf(first) - burst;
  const float distance = std::sqrt(flown.x * flown.x + flown.y * flown.y);
  // The slowest shard allowed covers 300 * 0.0625 = 18.75 units a frame, or 150 in the eight
  // frames of flight.
  EXPECT_GT(distance, 300.0f * 0.0625f * 8) << "the shards fly once the pause is over";
  EXPECT_EQ(ending->Crystal()->Get<Sprite>()->mColor.a, 0.0f);
  EXPECT_EQ(CountInGame("Shard"), 90) << "still the one burst";
  // 3.0 less eight steps of 0.05 is 2.6. Fifteen frames have passed since the burst, so the fading
  // must also have stopped when the flight ended.
  EXPECT_NEAR(game->Get<GameLogic>()->mPureStrength, 3.0f - 8 * 0.05f, 1e-4f) << "eight frames of flight";
  KingDefeatedFlag = false;
}

TEST(KingBossEnding, AfterTheShardFlightCutsceneTwoIsStartedOnceIntoTheLavaFields) {
  DataTree tree;
  SaveEndingArchetypes();
  SaveTestArchetype(NewEntityWithTransform("Fade", Vec2(800, 500)));
  EnemyArena arena;
  Entity* trigger = NewEntityWithTransform("Cutscene_2", Vec2(10, 10));
  Cutscene* cutscene = trigger->AddComponent<Cutscene>();
  cutscene->mMaxFadeTime = 100.0f;  // the fade to black outlasts the test
  cutscene->mLevelChangeName = "";
  arena.Add(trigger, Vec2(-400, -400));
  KingBossEnding* ending = AddEnding(arena, 400.0f);
  RunToTheBurst(arena, ending);
  // Cleared just before the wait, so that finding it true later shows that starting the cutscene
  // muted the sound.
  ChainSoundMuted = false;
  // The pause (0.25 s, four frames) and the flight (0.5 s, eight): the cutscene is still idle.
  arena.Frames(12);
  EXPECT_TRUE(cutscene->IsIdle());
  // The thirteenth frame after the burst is the first one past the pause and the flight.
  arena.Frame();
  EXPECT_TRUE(cutscene->mFadingIn);
  EXPECT_TRUE(cutscene->mNarrationStarted);
  EXPECT_EQ(cutscene->mLevelChangeName, "lava_1_fixed");
  EXPECT_TRUE(ChainSoundMuted);
  // Another 20 frames, 1.25 seconds, are far less than the fade time of 100, so a second start
  // would show up as a second "Fade" in "ui".
  arena.Frames(20);
  EXPECT_EQ(CountIn("ui", "Fade"), 1) << "one fade picture: the cutscene is started once";
  EXPECT_TRUE(ending->mCutsceneStarted);
  KingDefeatedFlag = false;
  ChainSoundMuted = false;
}
