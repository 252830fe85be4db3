/*
 * Drives a ChainLogic between two heroes and checks how it strains, snaps, hurts, mends and
 * sounds. The fixture tests call the tether's Update and the sound registry by hand with a fixed
 * DeltaTime, move the heroes through their Transforms, and read the outcome from the
 * ParticleSystems, the SoundRegistry and the tether's own fields. One test renders through the
 * real shaders and reads the uniforms back; the last two run a whole GameWorld, where damage, the
 * shared bar and the mending touch come into play. A break lasts from frame to frame in mIsBroken
 * until something outside the tether clears it, so a test that wants a whole tether again must
 * also bring the heroes back into range, or the next update snaps it anew.
 */
#include "game/world/ChainLogic.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/ParticleSystem.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const kWarning = "event:/SFX/TetherWarning";
const char* const kBreak = "event:/SFX/TetherBreak";

// Two heroes with their streams and the tether between them, in a level that is not the tutorial;
// the tether's sounds are small test events. Frames run the tether and the sound registry only.
class TetherWorld : public testing::Test {
 protected:
  explicit TetherWorld(const std::string& level = "temple_1") {
    WriteTestMedia(mTree, {
                              {kWarning, "loop parameter Tension 0 100", TestWave(4800, 48000, 0.5f)},
                              {kBreak, "", TestWave(4800, 48000, 0.5f)},
                          });
    mAudio = std::make_unique<AudioHarness>();
    // The level name is in place before the chain is initialized; it is the one thing in which the
    // temple and tutorial fixtures differ.
    CurrentLevel->mName = level;
    DeltaTime = 0.1f;
    mHero1 = AddHero("player1", Vec2(0, 0));
    mHero2 = AddHero("player2", Vec2(50, 0));
    Entity* chain = new Entity();
    chain->SetName("Chain");
    mTether = chain->AddComponent<ChainLogic>();
    mTether->mEntityName1 = "player1";
    mTether->mEntityName2 = "player2";
    mTether->mBreakingDist = 100.0f;
    mTether->mSpraySpeed = 300.0f;
    mTether->mDmgTime = 1.0f;
    mTether->mChainDmg = 5;
    mTether->mContrast = -0.35f;
    mTether->mTetherBreakName = SoundName(kBreak);
    mTether->mTetherWarningName = SoundName(kWarning);
    mTether->mChainIntroTime = 2.0f;
    mTether->mChainIntroParam = 40;
    chain->InitializeComponents();
    AddToSpace("game", chain);
  }
  ~TetherWorld() override {
    // Reset by hand, because a member would otherwise be destroyed after this body, when the event
    // registry and the spaces are already cleared.
    mAudio.reset();
    ClearEventRegistry();
    DestroyAllSpaces();
  }

  static Entity* AddHero(const std::string& name, const Vec2& position) {
    Entity* hero = new Entity();
    hero->SetName(name);
    hero->AddComponent<Transform>()->mPosition = position;
    ParticleSystem* stream = hero->AddComponent<ParticleSystem>();
    stream->mNumParticles = 12;
    stream->mActivateGravityWell = true;
    hero->InitializeComponents();
    AddToSpace("game", hero);
    return hero;
  }

  // The tether runs first, so that the registry's pass in the same frame already sees the sounds
  // and parameters it has just set.
  void Frame() {
    mTether->Update();
    SoundRegistry::Update();
  }
  void PlaceHero2(float x, float y) { mHero2->Get<Transform>()->mPosition = Vec2(x, y); }
  ParticleSystem* Stream(Entity* hero) { return hero->Get<ParticleSystem>(); }
  static float TensionParameter() {
    Sound* tension = SoundRegistry::FindNamedSound(kWarning);
    // NAN compares unequal to everything, so a missing sound or instance fails the caller's check
    // instead of passing for a tension of 0. Index 0 is Tension, the one parameter the test event
    // declares.
    float value = NAN;
    if (tension != nullptr && tension->mInstance != nullptr) tension->mInstance->GetParameterByIndex(0, &value);
    return value;
  }
  static bool BreakSoundPlaying() {
    for (const auto& entry : SoundRegistry::OneShotSounds)
      if (entry.second->mEventPath == kBreak && entry.second->IsPlaying()) return true;
    return false;
  }

  DataTree mTree;
  // Held by pointer so that it can be built in the constructor's body, after the test media are
  // written; a plain member would be constructed before them.
  std::unique_ptr<AudioHarness> mAudio;
  Entity* mHero1 = nullptr;
  Entity* mHero2 = nullptr;
  ChainLogic* mTether = nullptr;
};

struct TutorialTether : TetherWorld {
  TutorialTether() : TetherWorld("tutorial_1") {}
};
}  // namespace

TEST_F(TetherWorld, SnapsOnlyBeyondTheBreakDistance) {
  struct Case {
    const char* what;
    float breakDistance;
    Vec2 hero2;
    bool broken;
    float pull;  // the streams' gravity weight after the frame
  };
  // The strain is the squared share of the break distance, and the pull is 800 x strain^4 + 500.
  // At 50 of 100 the strain is 1/4, which gives 800/256 + 500 = 503.125. The point (60, 80) is
  // exactly 100 away, so the strain is 1 and the pull 1300, still whole. Once snapped, the pull is
  // back at 500.
  const Case cases[] = {
      {"together", 100, Vec2(0, 0), false, 500},
      {"half way: 800 x (1/4)^4 + 500", 100, Vec2(50, 0), false, 503.125f},
      {"exactly at the break distance", 100, Vec2(60, 80), false, 1300},
      {"just beyond", 100, Vec2(100.01f, 0), true, 500},
      {"a break distance of 0 with the heroes on one point: no strain", 0, Vec2(0, 0), false, 500},
      {"a break distance of 0 with the heroes apart at all", 0, Vec2(0.5f, 0), true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A snapped tether does not mend by itself, so without this reset a broken case would spill
    // over into the next one.
    mTether->mIsBroken = false;
    // The tether is already initialized here, and from then on mBaseBreakingDist is the value that
    // decides; mBreakingDist shows the distance in force, which in the tutorial is a different
    // one.
    mTether->mBaseBreakingDist = c.breakDistance;
    PlaceHero2(c.hero2.x, c.hero2.y);
    Frame();
    EXPECT_EQ(mTether->mIsBroken, c.broken);
    for (Entity* hero : {mHero1, mHero2}) {
      EXPECT_FLOAT_EQ(Stream(hero)->mGravityWeight, c.pull);
      EXPECT_EQ(Stream(hero)->mContinuous, !c.broken) << "a snapped stream bursts once";
    }
  }
}

TEST_F(TetherWorld, EachStreamFlowsTowardThePartner) {
  PlaceHero2(30, -40);
  Frame();
  EXPECT_EQ(Stream(mHero1)->mGravityWellLocation, Vec2(30, -40));
  // The well is the partner's place in the world, not an offset: an offset from hero 2 to hero 1
  // would read (-30, 40).
  EXPECT_EQ(Stream(mHero2)->mGravityWellLocation, Vec2(0, 0));
  EXPECT_TRUE(Stream(mHero1)->mVisible);
  EXPECT_FLOAT_EQ(mTether->mBreakingDist, 100.0f);
}

TEST_F(TetherWorld, TheSnapBurstsBothStreamsAndPlaysTheBreakSound) {
  Frame();  // the tension sound is made
  Frame();  // and started
  ASSERT_NE(SoundRegistry::FindNamedSound(kWarning), nullptr);
  EXPECT_TRUE(SoundRegistry::FindNamedSound(kWarning)->IsPlaying());
  EXPECT_FALSE(BreakSoundPlaying());

  PlaceHero2(150, 0);
  // The tether runs without the registry's pass, so the checks below see exactly what its own
  // update leaves behind, the freshly started break sound included.
  mTether->Update();
  EXPECT_TRUE(mTether->mIsBroken);
  EXPECT_FLOAT_EQ(mTether->mDmgTimer, 1.0f) << "the first tick comes one interval after the break";
  for (Entity* hero : {mHero1, mHero2}) {
    const std::vector<Particle>& pool = Stream(hero)->mParticles;
    ASSERT_EQ(pool.size(), 12u);
    for (const Particle& p : pool)
      EXPECT_NEAR(std::hypot(p.mVelocity[0], p.mVelocity[1]), 300.0f, 0.01f) << "every particle flies at the spray speed";
  }
  EXPECT_TRUE(BreakSoundPlaying());
  EXPECT_FALSE(SoundRegistry::FindNamedSound(kWarning)->IsPlaying()) << "the tension sound stops";
}

TEST_F(TetherWorld, SteppingBackDoesNotMendOnlyTheTouchDoes) {
  Frame();
  Frame();  // the tension sound is made and playing
  PlaceHero2(150, 0);
  Frame();
  ASSERT_TRUE(mTether->mIsBroken);
  // Ten units is far inside the break distance of 100, so if distance alone could mend the tether,
  // one of the five frames would do it.
  PlaceHero2(10, 0);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(mTether->mIsBroken) << "back in range the tether stays broken";
  EXPECT_FALSE(Stream(mHero1)->mContinuous);

  mTether->mIsBroken = false;  // what the heroes' touch does
  Frame();
  EXPECT_FALSE(mTether->mIsBroken);
  EXPECT_TRUE(Stream(mHero1)->mContinuous) << "the streams flow again";
  EXPECT_TRUE(SoundRegistry::FindNamedSound(kWarning)->IsPlaying()) << "the tension sound starts again";
}

TEST_F(TetherWorld, TheTensionSoundFollowsTheStrainInPercent) {
  Frame();
  Sound* tension = SoundRegistry::FindNamedSound(kWarning);
  ASSERT_NE(tension, nullptr) << "made on the first intact frame";
  EXPECT_FALSE(tension->IsPlaying()) << "and started on the next";
  EXPECT_EQ(ChainLogic::FindTetherSound(), tension);
  struct Case {
    float breakDistance, x;
    float parameter;
  };
  // The parameter is the strain as a whole percentage: 50 of 100 gives 0.25, so 25, and 99 gives
  // 98.01, so 98. The last case has a break distance of 0 with the heroes on one point, which must
  // read 0 and not the result of 0/0.
  const Case cases[] = {{100, 0, 0}, {100, 50, 25}, {100, 99, 98}, {100, 100, 100}, {0, 0, 0}};
  for (const Case& c : cases) {
    mTether->mBaseBreakingDist = c.breakDistance;
    PlaceHero2(c.x, 0);
    Frame();
    EXPECT_TRUE(tension->IsPlaying());
    EXPECT_FLOAT_EQ(TensionParameter(), c.parameter) << "heroes " << c.x << " apart, break distance " << c.breakDistance;
  }
}

TEST_F(TetherWorld, WithoutBothHeroesAndTheirStreamsNothingHappensButTheTimer) {
  struct Case {
    const char* what;
    void (*spoil)(Entity* hero2);
  };
  const Case cases[] = {
      {"no second hero", [](Entity* hero2) { hero2->SetName("someoneElse"); }},
      {"no stream", [](Entity* hero2) { hero2->RemoveComponent(ComponentId::ParticleSystem); }},
      {"no Transform", [](Entity* hero2) { hero2->RemoveComponent(ComponentId::Transform); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh second hero, since the previous one has been spoiled, and the old one
    // is renamed so that a search for "player2" cannot find it. At 500 units a complete pair would
    // snap at once, so an unbroken tether shows that the missing part stopped the update.
    Entity* hero2 = AddHero("player2", Vec2(500, 0));
    mHero2->SetName("gone");
    mHero2 = hero2;
    c.spoil(hero2);
    mTether->mDmgTimer = 0.5f;
    Frame();
    EXPECT_FALSE(mTether->mIsBroken) << "500 units apart, but no tether to snap";
    // One frame of 0.1 s is taken off the 0.5 even though there is no pair to join.
    EXPECT_FLOAT_EQ(mTether->mDmgTimer, 0.4f);
    EXPECT_EQ(Stream(mHero1)->mGravityWellLocation, Vec2(0, 0)) << "untouched";
  }
}

TEST_F(TetherWorld, EmptySoundNamesPlayNothing) {
  mTether->mTetherWarningName = SoundName("");
  mTether->mTetherBreakName = SoundName("");
  // An intact frame and then a snap, so the test passes both points where the tether would
  // otherwise start a sound.
  Frame();
  PlaceHero2(500, 0);
  Frame();
  EXPECT_TRUE(mTether->mIsBroken);
  EXPECT_TRUE(SoundRegistry::NamedSounds.empty());
  EXPECT_TRUE(SoundRegistry::OneShotSounds.empty());
  EXPECT_EQ(ChainLogic::FindTetherSound(), nullptr);
}

TEST_F(TutorialTether, IsHiddenAndUnbreakableUntilTheChainSwap) {
  // About 5831 units apart, far beyond the base distance of 100 but well within the 1000000 that
  // holds in the tutorial.
  PlaceHero2(5000, 3000);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(mTether->mIsBroken) << "the heroes walk any distance apart in the tutorial";
  EXPECT_FLOAT_EQ(mTether->mBreakingDist, 1000000.0f);
  EXPECT_FALSE(Stream(mHero1)->mVisible);
  EXPECT_FALSE(Stream(mHero2)->mVisible);
  // This is mChainIntroParam from the fixture, which the strain does not touch.
  EXPECT_FLOAT_EQ(TensionParameter(), 40.0f) << "the tutorial's own parameter before the swap";

  // The swap shows the tether and makes it breakable.
  mTether->mShown = true;
  mTether->mBreakable = true;
  // One frame is enough: the base distance of 100 counts again and the heroes are still thousands
  // of units apart.
  Frame();
  EXPECT_TRUE(mTether->mIsBroken);
  EXPECT_TRUE(Stream(mHero1)->mVisible);
}

TEST_F(TutorialTether, TheSwapsRampRaisesTheParameterToAHundredAndHandsBack) {
  DeltaTime = 0.25f;  // eight exact steps over the 2 s ramp
  // This frame makes the tension sound before the ramp starts, so that the first step of the ramp
  // can already be read from it.
  Frame();
  mTether->mIntroRampStarted = true;  // the chain swap's streams start to travel
  std::vector<float> seen;
  // Each frame adds 0.25 / 2 = 12.5 percent, so seen[i] holds (i + 1) x 12.5 up to seen[7]. The
  // last two frames run past the end to show the value the ramp hands back to.
  for (int i = 0; i < 10; ++i) {
    Frame();
    seen.push_back(TensionParameter());
  }
  // 12.5, 25, ... 87.5 percent, then 100 on the frame the timer runs out.
  EXPECT_FLOAT_EQ(seen[0], 12.5f);
  EXPECT_FLOAT_EQ(seen[3], 50.0f);
  EXPECT_FLOAT_EQ(seen[6], 87.5f);
  EXPECT_FLOAT_EQ(seen[7], 100.0f);
  EXPECT_TRUE(mTether->mIntroRampDone);
  EXPECT_FLOAT_EQ(seen[8], 40.0f) << "after the ramp the tutorial's parameter again";
}

TEST_F(TutorialTether, ARampOfNoLengthReachesAHundredAtOnce) {
  mTether->mChainIntroTime = 0.0f;
  // The fixture has already initialized the tether with a ramp of 2 s, so it is initialized again
  // to take up the new length.
  mTether->Initialize();
  Frame();
  mTether->mIntroRampStarted = true;
  Frame();
  EXPECT_FLOAT_EQ(TensionParameter(), 100.0f);
  EXPECT_TRUE(mTether->mIntroRampDone);
}

// The screen: contrast and vignette while broken, contrast 0 while whole, on the real shaders.
TEST(TetherScreen, ABrokenTetherWashesOutTheScreenAndDarkensItsEdges) {
  // Declared before the engine and therefore destroyed after it, so the data outlasts its user.
  DataTree tree({"shaders", "art", "archetypes"});
  EngineHarness engine;
  auto hero = [](const char* name, float x) {
    Entity* e = new Entity();
    e->SetName(name);
    e->AddComponent<Transform>()->mPosition = Vec2(x, 0);
    e->AddComponent<ParticleSystem>();
    e->InitializeComponents();
    AddToSpace("game", e);
    return e;
  };
  hero("player1", 0);
  Entity* hero2 = hero("player2", 10);
  Entity* chain = new Entity();
  chain->SetName("Chain");
  ChainLogic* tether = chain->AddComponent<ChainLogic>();
  tether->mEntityName1 = "player1";
  tether->mEntityName2 = "player2";
  tether->mBreakingDist = 100.0f;
  tether->mContrast = -0.35f;
  chain->InitializeComponents();
  AddToSpace("game", chain);
  auto uniform = [](const char* name) {
    // If the shader has no uniform of that name, the location is -1 and GL leaves the value
    // untouched; NAN then fails the comparison, where a starting 0 would pass the contrast checks.
    float value = NAN;
    const unsigned int id = GetShader("textureToScreen");
    glGetUniformfv(id, glGetUniformLocation(id, name), &value);
    return value;
  };

  engine.Frame();
  EXPECT_FLOAT_EQ(uniform("contrast"), 0.0f);
  hero2->Get<Transform>()->mPosition = Vec2(200, 0);
  engine.Frame();
  ASSERT_TRUE(tether->mIsBroken);
  EXPECT_FLOAT_EQ(uniform("contrast"), -0.35f);
  EXPECT_FLOAT_EQ(uniform("vignetteStr"), 2.0f);
  // The hero comes back into range before the flag is cleared; at 200 units the same frame would
  // snap the tether again.
  hero2->Get<Transform>()->mPosition = Vec2(10, 0);
  tether->mIsBroken = false;
  engine.Frame();
  EXPECT_FLOAT_EQ(uniform("contrast"), 0.0f);
}

// With the heroes of temple_1 and their shared bar.
namespace {
void PlaceHero(GameWorld& world, int player, Vec2 position) {
  Transform* transform = world.Hero(player)->Get<Transform>();
  transform->mPosition = position;
  // The position is written straight into the field, so the transform has to be marked as changed
  // by hand.
  transform->mDirty = true;
}
}  // namespace

TEST(TetherInPlay, ASnappedTetherHurtsBothHeroesEverySecondUntilTheirTouchMendsIt) {
  GameWorld world("temple_1", 250);  // four frames a second: the ticks come every fourth frame
  world.WaitForRelease();
  ChainLogic* tether = FindEntity("Chain", "game")->Get<ChainLogic>();
  HealthBarLogic* bar = FindEntity("PlayerHealth", "ui")->Get<HealthBarLogic>();
  HealthLogic* health1 = world.Hero(1)->Get<HealthLogic>();
  HealthLogic* health2 = world.Hero(2)->Get<HealthLogic>();
  // The frame counts below hold for a tick of one second, which is four frames of 250 ms, so a
  // level with another interval stops the test here.
  ASSERT_FLOAT_EQ(tether->mDmgTime, 1.0f);
  const int damage = tether->mChainDmg;
  // With a damage of 0 the health checks below would pass without a single tick.
  ASSERT_GT(damage, 0);

  PlaceHero(world, 1, Vec2(-320, 0));
  PlaceHero(world, 2, Vec2(320, 0));  // 640 apart: past the break distance
  world.Frame();
  ASSERT_TRUE(tether->mIsBroken);
  EXPECT_FALSE(world.Hero(1)->Get<ParticleSystem>()->mContinuous);
  // Read after the break but before the first tick, so the difference is the ticks' damage alone.
  const int bar0 = bar->mBarHealth;
  // The break sets the timer to 1 s, and these frames take it to 0.75, 0.5 and 0.25; the frame
  // after them brings it to 0 and the tick.
  world.Frames(3);
  EXPECT_EQ(health1->mCurrentHealth, 100) << "no tick before a second has passed";
  world.Frame();
  EXPECT_EQ(health1->mCurrentHealth, 100 - damage) << "the first tick, a second after the break";
  EXPECT_EQ(health2->mCurrentHealth, 100 - damage);
  EXPECT_EQ(bar->mBarHealth, bar0 - 2 * damage) << "both heroes' damage reaches the shared bar";

  // A hero still frozen by a hit refuses the next tick; the other takes it.
  health1->mHitStopTimer = 3.0f;
  health1->mHitStopActive = true;
  world.Frames(4);
  EXPECT_EQ(health1->mCurrentHealth, 100 - damage) << "refused during hit-stop";
  EXPECT_EQ(health2->mCurrentHealth, 100 - 2 * damage);

  // The heroes touch: the tether is whole again and the ticks stop.
  PlaceHero(world, 2, world.Position(1) + Vec2(20, 0));
  world.Frame();
  EXPECT_FALSE(tether->mIsBroken);
  // One and a half seconds, long enough for another tick to land if the timer still dealt damage.
  world.Frames(6);
  EXPECT_FALSE(tether->mIsBroken);
  EXPECT_EQ(health2->mCurrentHealth, 100 - 2 * damage) << "no tick once mended";
  EXPECT_TRUE(world.Hero(1)->Get<ParticleSystem>()->mContinuous) << "the streams flow again";
}

TEST(TetherInPlay, InTheTutorialTheHeroesWalkAnyDistanceApartUnseen) {
  GameWorld world("tutorial_1", 250);
  world.WaitForRelease();
  ChainLogic* tether = FindEntity("Chain", "game")->Get<ChainLogic>();
  // The heroes are 1400 units apart, more than twice the 640 that snaps the tether in temple_1,
  // and the four frames last as long as one damage interval there.
  PlaceHero(world, 1, Vec2(-700, 0));
  PlaceHero(world, 2, Vec2(700, 0));
  world.Frames(4);
  EXPECT_FALSE(tether->mIsBroken);
  EXPECT_FALSE(world.Hero(1)->Get<ParticleSystem>()->mVisible);
  EXPECT_EQ(world.Hero(1)->Get<HealthLogic>()->mCurrentHealth, 100);
}
