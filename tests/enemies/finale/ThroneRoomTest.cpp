// The way back and the ending, played as the heroes meet them: the purity crystal follows the
// heroes down the road of "walkback_1" and gathers the shards they lead it over; in
// "throneroom_1" the last shard needed starts the ending, which settles the crystal in the throne,
// spreads the pure world and draws the camera back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/finale/OrbitMe.h"
#include "enemies/finale/PurityCrystalLogic.h"
#include "engine/Entity.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/CrystalLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"

namespace {
Entity* Game(const char* name) { return FindEntity(name, "game"); }
Vec2 At(const Entity* entity) { return entity->Get<Transform>()->mPosition; }
float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Walks each hero with its keys toward a point of its own, a frame at a time, as a player steers.
class Walker {
 public:
  explicit Walker(GameWorld& world) : mWorld(world) {}
  ~Walker() { Stop(); }

  // One frame of walking; true once both heroes stand within 12 units of their points.
  bool Step(Vec2 goal1, Vec2 goal2) {
    const bool there1 = Steer(1, goal1, {'a', 'd', 'w', 's'});
    const bool there2 = Steer(2, goal2, {'j', 'l', 'i', 'k'});
    mWorld.Frame();
    return there1 && there2;
  }
  void Stop() {
    for (int key : mHeld) mWorld.Release(key);
    mHeld.clear();
  }

 private:
  struct Keys {
    int left, right, up, down;
  };
  bool Steer(int player, Vec2 goal, Keys keys) {
    const Vec2 gap = goal - mWorld.Position(player);
    Hold(keys.left, gap.x < -6.0f);
    Hold(keys.right, gap.x > 6.0f);
    Hold(keys.up, gap.y < -6.0f);
    Hold(keys.down, gap.y > 6.0f);
    return std::fabs(gap.x) <= 12.0f && std::fabs(gap.y) <= 12.0f;
  }
  void Hold(int key, bool held) {
    if (held == (mHeld.count(key) > 0)) return;
    if (held) {
      mWorld.Press(key);
      mHeld.insert(key);
    } else {
      mWorld.Release(key);
      mHeld.erase(key);
    }
  }
  GameWorld& mWorld;
  std::set<int> mHeld;
};

// Leads the crystal (which bobs around the heroes' midpoint) over a point: the heroes walk to
// either side of it; true once the shard count has gone up.
bool LeadCrystalOver(GameWorld& world, Vec2 point, int frames) {
  const int before = ShardCount;
  Walker walker(world);
  for (int frame = 0; frame < frames && ShardCount == before; ++frame)
    walker.Step(point + Vec2(0, -70), point + Vec2(0, 70));
  return ShardCount > before;
}

struct ShardCountReset {
  ShardCountReset() { ShardCount = 0; }
  ~ShardCountReset() { ShardCount = 0; }
};
}  // namespace

TEST(Walkback, TheCrystalFollowsTheHeroesAndTheShardsTheyLeadItOverCircleIt) {
  ShardCountReset reset;
  ShardCount = 3;  // gathered on the way so far
  GameWorld world("walkback_1", 100);
  Entity* crystal = Game("Pure_Crystal");
  ASSERT_NE(crystal, nullptr);
  world.WaitForRelease();
  // The shards gathered before: on the circle around the crystal.
  int orbiting = 0;
  for (Entity* shard : GetSpace("game")->mEntities.FindAllByName("Pure_Crystal_Shard"))
    if (shard->Get<OrbitMe>() != nullptr) {
      ++orbiting;
      EXPECT_NEAR(Distance(At(shard), At(crystal)), 20.0f, 0.01f);
    }
  EXPECT_EQ(orbiting, 3) << "the shards gathered before came back around it";

  const Vec2 firstShard(650, 300);
  ASSERT_TRUE(LeadCrystalOver(world, firstShard, 60)) << "the crystal gathered the shard it was led over";
  EXPECT_EQ(ShardCount, 4);
  world.Frames(10);  // the heroes stop; the camera settles on them
  for (Entity* shard : GetSpace("game")->mEntities.FindAllByName("Pure_Crystal_Shard"))
    if (shard->Get<OrbitMe>() != nullptr)
      EXPECT_NEAR(Distance(At(shard), At(crystal)), 20.0f, 0.01f) << "every gathered shard on its circle";
  const PurityCrystalLogic& logic = *crystal->Get<PurityCrystalLogic>();
  EXPECT_NEAR(logic.mExpectedBubbleSize, 6 * 1.4 / 12, 1e-5) << "the pure circle grows with the shards";

  const Screenshot shot = world.Picture();
  ASSERT_FALSE(SaveScreenshot(shot, "purity_crystal.png").empty());
  // The crystal reads bright cyan against the road.
  const Pixel gem = world.AtWorld(shot, At(crystal));
  EXPECT_GT(gem.b, 180) << gem;
  EXPECT_GT(gem.g, 150) << gem;
}

TEST(ThroneRoom, TheLastShardNeededSettlesTheCrystalInTheThroneAndTheEndingRollsTheCreditsIntoTheMainMenu) {
  ShardCountReset reset;
  ShardCount = 10;
  GameWorld world("throneroom_1", 100);
  world.WaitForRelease();
  Entity* crystal = Game("Pure_Crystal");
  ASSERT_NE(crystal, nullptr);
  ASSERT_TRUE(LeadCrystalOver(world, Vec2(450, 1100), 80));
  EXPECT_EQ(ShardCount, 11);

  // Eleven of twelve: the ending takes over at once.
  world.Frame();
  EXPECT_TRUE(Player1Frozen && Player2Frozen);
  EXPECT_EQ(FindEntity("PlayerHealth", "ui"), nullptr) << "the bar is gone";
  world.Frame();
  int ungathered = 0;
  for (Entity* shard : GetSpace("game")->mEntities.FindAllByName("Pure_Crystal_Shard"))
    ungathered += shard->Get<OrbitMe>() == nullptr ? 1 : 0;
  EXPECT_EQ(ungathered, 0) << "the shards left behind are gone";
  // The final theme: made and started once, and kept.
  Sound* theme = SoundRegistry::FindNamedSound("event:/Music/FinalTheme");
  ASSERT_NE(theme, nullptr);
  EXPECT_TRUE(theme->IsPlaying());

  const PurityCrystalLogic& logic = *crystal->Get<PurityCrystalLogic>();
  for (int frame = 0; frame < 400 && logic.mFinalStage < 3; ++frame) world.Frame();
  ASSERT_EQ(logic.mFinalStage, 3) << "glided, circled and steered into the throne";
  EXPECT_EQ(SoundRegistry::FindNamedSound("event:/Music/FinalTheme"), theme);
  EXPECT_TRUE(theme->IsPlaying());
  EXPECT_EQ(GameLogic::FindMusicTrack() != nullptr && GameLogic::FindMusicTrack()->IsPlaying(), false)
      << "the level music gave way to the final theme";

  world.Frames(10);
  EXPECT_EQ(At(crystal), At(Game("Throne")));
  EXPECT_EQ(Game("Throne")->Get<Sprite>()->mColor.a, 0.0f);
  EXPECT_EQ(Game("ThroneWithCrystal")->Get<Sprite>()->mColor.a, 1.0f);
  EXPECT_EQ(GetSpace("game")->mEntities.FindAllByName("EndGameParticles").Size(), 1u);
  EXPECT_GT(logic.mFinalRange, 0.0f) << "the pure world spreads from the throne";
  Camera* camera = Game("gameEntity")->Get<Camera>();
  const float zoom = camera->mZoom;
  const Screenshot shot = world.Picture();
  ASSERT_FALSE(SaveScreenshot(shot, "throne_end.png").empty());
  world.Frames(10);
  EXPECT_LT(camera->mZoom, zoom) << "the camera draws back";
  EXPECT_TRUE(Player1Frozen && Player2Frozen);

  // Once the camera has drawn back past 0.38, "Cutscene_5" starts, once; it fades to white. (The
  // zoom-out goes by a tenth of a frame's length a frame: half-second frames from here on.)
  Cutscene& ending = *Game("Cutscene_5")->Get<Cutscene>();
  float zoomAsked = camera->mTargetZoom;  // what the crystal asked of the camera in the last frame
  for (int frame = 0; frame < 100 && ending.IsIdle(); ++frame) {
    zoomAsked = camera->mTargetZoom;
    world.FrameOf(500);
  }
  ASSERT_TRUE(ending.mFadingIn) << "the ending's cutscene started";
  EXPECT_GE(zoomAsked, 0.38f) << "not while the zoom-out was above 0.38";
  EXPECT_LT(zoomAsked, 0.38f + 0.1f) << "but as it passed 0.38";
  EXPECT_EQ(ending.mLevelChangeName, "MainMenu");
  const Entity* fade = FindEntityById("ui", ending.mFadeEntity);
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->Get<Sprite>()->mColor.r, 1.0f) << "to white";
  EXPECT_EQ(GetSpace("ui")->mEntities.FindAllByName("Fade").Size(), 2u) << "the level's own fade and the cutscene's, no more";
  world.Frames(3);
  EXPECT_EQ(GetSpace("ui")->mEntities.FindAllByName("Fade").Size(), 2u) << "started once";

  // The pictures, then the credits, then the main menu (seconds go by in long frames: the rest is
  // timers).
  bool credits = false;
  for (int frame = 0; frame < 200 && CurrentLevel->mName == "throneroom_1"; ++frame) {
    world.FrameOf(500);
    const Space* roll = GetSpaceRegistry().Find("credits");
    credits |= roll != nullptr && roll->mPlaying && roll->mEntities.FindByName("credits") != nullptr;
  }
  EXPECT_TRUE(credits) << "the credits rolled";
  EXPECT_EQ(CurrentLevel->mName, "MainMenu");
  world.Frames(2);
  EXPECT_EQ(ShardCount, 0) << "a new game starts with no shards";
}
