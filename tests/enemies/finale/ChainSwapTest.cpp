// The tutorial's paired enemy and its chain swap. The whole lesson is played in "tutorial_1" as the
// heroes meet it (walking into the rune circle from the start); the fade's timing and the streams'
// arrival are checked in the arena, where the frames are cheap and their length exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "enemies/common/EnemyLogic.h"
#include "enemies/finale/BetaGammaLogic.h"
#include "enemies/finale/SwapChain.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/ChainLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/GameWorld.h"

namespace fs = std::filesystem;

namespace {
Entity* Game(const char* name) { return FindEntity(name, "game"); }
Vec2 At(const char* name) { return Game(name)->Get<Transform>()->mPosition; }
int CountInGame(const char* name) { return static_cast<int>(GetSpace("game")->mEntities.FindAllByName(name).Size()); }
SwapChain& Swap() { return *Game("ChainSwapTrigger")->Get<SwapChain>(); }
// The swap while its trigger is there (it goes at the end of the frame the swap ends in).
SwapChain* SwapIfThere() {
  Entity* trigger = Game("ChainSwapTrigger");
  return trigger != nullptr ? trigger->Get<SwapChain>() : nullptr;
}
ChainLogic& Tether() { return *Game("Chain")->Get<ChainLogic>(); }
GameLogic& Flow() { return *Game("gameEntity")->Get<GameLogic>(); }

// The heroes are on their way out of the tutorial: its exit's fade runs, a cutscene on the way
// started, or the next level is in.
bool LeavingTheTutorial() {
  if (FadeOutActive || CurrentLevel->mName != "tutorial_1") return true;
  for (Entity* entity : GetSpace("game")->mEntities)
    if (const Cutscene* cutscene = entity->Get<Cutscene>(); cutscene != nullptr && !cutscene->IsIdle()) return true;
  return false;
}

void Place(Entity* entity, Vec2 at) {
  Transform* transform = entity->Get<Transform>();
  transform->mPosition = at;
  transform->mDirty = true;
}
}  // namespace

TEST(TutorialPair, GammaAndTheStreamsAreBuiltByBetaNotSavedAndHeldStillWhileBetaIsPaused) {
  GameWorld world("tutorial_1", 100);
  ASSERT_EQ(CountInGame("Gamma"), 1);
  ASSERT_EQ(CountInGame("BetaGammaParticles"), 1);
  ASSERT_EQ(CountInGame("GammaBetaParticles"), 1);
  world.Frame();
  // Each stream flows from one of the pair to the other.
  const ParticleSystem* toBeta = Game("BetaGammaParticles")->Get<ParticleSystem>();
  EXPECT_EQ(At("BetaGammaParticles"), At("Gamma"));
  EXPECT_EQ(toBeta->mGravityWellLocation, At("Beta"));
  EXPECT_EQ(At("GammaBetaParticles"), At("Beta"));
  EXPECT_EQ(Game("GammaBetaParticles")->Get<ParticleSystem>()->mGravityWellLocation, At("Gamma"));

  // A paused Beta leaves the streams where they are, even when Gamma moves.
  Game("Beta")->Get<EnemyLogic>()->mPaused = true;
  const Vec2 streamWas = At("BetaGammaParticles");
  Place(Game("Gamma"), At("Gamma") + Vec2(0, 60));
  world.Frame();
  EXPECT_EQ(At("BetaGammaParticles"), streamWas);
  Game("Beta")->Get<EnemyLogic>()->mPaused = false;
  world.Frame();
  EXPECT_EQ(At("BetaGammaParticles"), At("Gamma"));

  // The editor's save writes Beta but not what Beta builds (into a levels folder of this test's
  // own: the world's is the repository's), so loading the saved level builds them once again.
  fs::remove("../levels");
  fs::create_directory("../levels");
  ASSERT_TRUE(SaveLevel("tutorial_1"));
  std::ifstream file("../levels/tutorial_1.lvl");
  const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("\"Beta\""), std::string::npos);
  EXPECT_EQ(saved.find("\"Gamma\""), std::string::npos);
  EXPECT_EQ(saved.find("Particles\""), std::string::npos);
  RequestedGameState = GameState::ChangeLevel;
  world.Frame();
  EXPECT_EQ(CountInGame("Beta"), 1);
  EXPECT_EQ(CountInGame("Gamma"), 1);
  EXPECT_EQ(CountInGame("BetaGammaParticles"), 1);
  EXPECT_EQ(CountInGame("GammaBetaParticles"), 1);
}

TEST(ChainSwap, TheHeroesWalkIntoTheCircleAndTheSwapTeachesTheTether) {
  GameWorld world("tutorial_1", 100);
  world.Pad(1);
  world.WaitForRelease();
  // Before the lesson the tether is hidden and holds at any distance; the bar is out of sight.
  EXPECT_FALSE(Tether().mShown);
  EXPECT_FALSE(Tether().mBreakable);
  EXPECT_GT(FindEntity("PlayerHealth", "ui")->Get<Transform>()->mPosition.y, 500.0f);

  world.Press('d');
  world.Press('l');
  for (int frame = 0; frame < 60 && !Swap().mSequenceRunning; ++frame) world.Frame();
  world.Release('d');
  world.Release('l');
  ASSERT_TRUE(Swap().mSequenceRunning) << "the heroes walked into the circle";
  EXPECT_TRUE(Game("Beta")->Get<BetaGammaLogic>()->mSwapping);

  bool alwaysFrozen = true, focused = true, pictured = false, touchedAgain = false;
  size_t rumblesDuringSwap = 0;
  for (int frame = 0; frame < 120; ++frame) {
    world.Frame();
    if (SwapIfThere() == nullptr || !Swap().mSequenceRunning) break;
    alwaysFrozen &= Player1Frozen && Player2Frozen;
    focused &= Flow().mCamFocusName == "TutorialCameraWeight";
    if (Swap().mPhase == SwapPhase::StreamsToHeroes && !touchedAgain) {
      // A hero touching the circle again while the swap runs changes nothing.
      BroadcastEvent(new CollisionEvent(Game("ChainSwapTrigger"), world.Hero(1)));
      EXPECT_EQ(Swap().mPhase, SwapPhase::StreamsToHeroes);
      touchedAgain = true;
    }
    if (Swap().mPhase == SwapPhase::RaiseBars && !pictured) {
      const Screenshot shot = world.Picture();
      ASSERT_FALSE(SaveScreenshot(shot, "chain_swap.png").empty());
      pictured = true;
    }
    rumblesDuringSwap = world.Pad(1).mRumbles.size();
  }
  ASSERT_EQ(SwapIfThere(), nullptr) << "the swap came to its end and took its trigger with it";
  EXPECT_TRUE(alwaysFrozen);
  EXPECT_TRUE(focused);
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(touchedAgain);
  EXPECT_GT(rumblesDuringSwap, 0u);

  // The end: the heroes are free, still idle and facing right, on their marks.
  EXPECT_FALSE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);
  for (int player : {1, 2}) {
    EXPECT_EQ(world.Logic(player).mState.state, PlayerState::Idle);
    EXPECT_EQ(world.Logic(player).mState.facing, PlayerState::Right);
  }
  for (const char* gone : {"Beta", "Gamma", "BetaGammaParticles", "GammaBetaParticles", "ChainSwapTrigger"})
    EXPECT_EQ(Game(gone), nullptr) << gone;
  EXPECT_EQ(CountInGame("Squirt_Blue"), 2);
  EXPECT_LE(FindEntity("PlayerHealth", "ui")->Get<Transform>()->mPosition.y, 440.0f);
  EXPECT_TRUE(Tether().mShown);
  EXPECT_TRUE(Tether().mBreakable);
  EXPECT_TRUE(Tether().mIntroRampStarted);
  EXPECT_EQ(Game("gameEntity")->Get<Camera>()->mTargetZoom, 1.0f);
  EXPECT_NE(Flow().mCamFocusName, "TutorialCameraWeight");
  // The rumble ends with the swap (the pad hears of the last one a frame late).
  world.Frames(2);
  const size_t rumblesAtEnd = world.Pad(1).mRumbles.size();
  world.Frames(3);
  EXPECT_EQ(world.Pad(1).mRumbles.size(), rumblesAtEnd);

  // From now on the tether breaks: heroes far apart lose it on the next frame.
  EXPECT_FALSE(Tether().mIsBroken);
  const Vec2 hero2Was = world.Position(2);
  Place(world.Hero(2), world.Position(1) + Vec2(0, 700));
  world.Frame();
  EXPECT_TRUE(Tether().mIsBroken);

  // Together again, the heroes walk up and right, past the squirts, to the way on.
  Place(world.Hero(2), hero2Was);
  world.Frame();
  Place(world.Hero(2), world.Position(1));  // a touch mends the tether
  world.Frame();
  for (int key : {'d', 'w', 'l', 'i'}) world.Press(key);
  for (int frame = 0; frame < 100 && !LeavingTheTutorial(); ++frame) world.Frame();
  for (int key : {'d', 'w', 'l', 'i'}) world.Release(key);
  ASSERT_TRUE(LeavingTheTutorial()) << "a hero reached the way on";
  // The rest is the way on's own timing: long frames.
  for (int frame = 0; frame < 100 && CurrentLevel->mName != "temple_1"; ++frame) world.FrameOf(500);
  EXPECT_EQ(CurrentLevel->mName, "temple_1") << "the tutorial's exit leads on to the temple";
}

// ---- In the arena -------------------------------------------------------------------------------

namespace {
// The marks, the trigger with its fades, and the heroes beside it; the trigger is touched by hero 1
// on the first frame.
struct SwapArena {
  EnemyArena arena;
  Entity* trigger = nullptr;

  SwapArena(float fadeOut, float fadeIn) {
    arena.Add(NewEntityWithTransform("MemsaCutscenePos", Vec2(0, 0)), Vec2(100, 100));
    arena.Add(NewEntityWithTransform("RiloCutscenePos", Vec2(0, 0)), Vec2(100, -100));
    // Not named "ChainSwapTrigger", which the swap removes at its end: the test reads it after.
    Entity* circle = NewEntityWithTransform("Lesson", Vec2(100, 100));
    SquareCollider* box = circle->AddComponent<SquareCollider>();
    box->mGhost = true;
    box->mStatic = true;
    SwapChain* swap = circle->AddComponent<SwapChain>();
    swap->mFadeTimer = fadeOut;
    swap->mFadeInTimer = fadeIn;
    swap->mScalar = 100.0f;
    trigger = arena.Add(circle, Vec2(0, 0));
    arena.PlaceHero(1, Vec2(0, 0));
    arena.PlaceHero(2, Vec2(20, 0));
  }
  SwapChain& Swap() const { return *trigger->Get<SwapChain>(); }
};
}  // namespace

TEST(ChainSwap, EachFadeTakesItsOwnLengthAndStaysBetweenClearAndBlack) {
  struct Case {
    float fadeOut, fadeIn;
  };
  for (const Case& c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
    SCOPED_TRACE(testing::Message() << "fade out " << c.fadeOut << " s, back " << c.fadeIn << " s");
    SwapArena swap(c.fadeOut, c.fadeIn);
    swap.arena.Frame();  // the touch
    ASSERT_EQ(swap.Swap().mPhase, SwapPhase::MoveToMarks);
    const int outFrames = static_cast<int>(c.fadeOut / 0.0625f);
    const int inFrames = static_cast<int>(c.fadeIn / 0.0625f);
    float highest = 0.0f;
    for (int frame = 0; frame < outFrames; ++frame) {
      swap.arena.Frame();
      highest = std::max(highest, swap.Swap().mFadeAlpha);
      if (frame == outFrames / 2 - 1) EXPECT_FLOAT_EQ(swap.Swap().mFadeAlpha, 0.5f) << "half way to black";
    }
    EXPECT_FLOAT_EQ(swap.Swap().mFadeAlpha, 1.0f) << "black after the fade's length";
    for (int frame = 0; frame < inFrames; ++frame) {
      swap.arena.Frame();
      highest = std::max(highest, swap.Swap().mFadeAlpha);
      if (frame == inFrames / 2 - 1) EXPECT_FLOAT_EQ(swap.Swap().mFadeAlpha, 0.5f) << "half way back";
    }
    EXPECT_FLOAT_EQ(swap.Swap().mFadeAlpha, 0.0f) << "clear after the fade back's length";
    EXPECT_LE(highest, 1.0f);
    EXPECT_EQ(PositionOf(swap.arena.Hero(1)), Vec2(100, 100)) << "hero 1 on the Memsa mark";
    EXPECT_EQ(PositionOf(swap.arena.Hero(2)), Vec2(100, -100)) << "hero 2 on the Rilo mark";
  }
}

TEST(ChainSwap, AStreamReachesItsHeroByXAloneAndTheStreamsCrossWithoutOvershooting) {
  SwapArena swap(0.0f, 0.0f);
  // Far above and below the heroes' marks, but level with them.
  Entity* toHero1 = swap.arena.Add(NewEntityWithTransform("BetaGammaParticles", Vec2(0, 0)), Vec2(101, -500));
  Entity* toHero2 = swap.arena.Add(NewEntityWithTransform("GammaBetaParticles", Vec2(0, 0)), Vec2(98, 500));
  toHero1->AddComponent<ParticleSystem>();
  toHero2->AddComponent<ParticleSystem>();
  swap.arena.Frame();  // the touch
  swap.arena.Frame();  // no fades: on the marks at once
  EXPECT_EQ(swap.Swap().mPhase, SwapPhase::LaunchStreams);
  swap.arena.Frame();
  EXPECT_EQ(swap.Swap().mPhase, SwapPhase::StreamsToHeroes);
  EXPECT_EQ(toHero1->Get<ParticleSystem>()->mGravityWeight, 350.0f);
  swap.arena.Frame();
  EXPECT_EQ(swap.Swap().mPhase, SwapPhase::SwapStreams) << "level with the heroes counts as there";
  EXPECT_LT(PositionOf(toHero1).y, -400.0f) << "still far above hero 1";
  // Crossing over, each stream stops on the other hero; a long frame carries none past it.
  swap.arena.FrameOf(5.0f);
  EXPECT_EQ(PositionOf(toHero1), PositionOf(swap.arena.Hero(2)));
  EXPECT_EQ(PositionOf(toHero2), PositionOf(swap.arena.Hero(1)));
  EXPECT_EQ(swap.Swap().mPhase, SwapPhase::RaiseBars);
  swap.arena.Frame();  // no bar to raise
  EXPECT_EQ(swap.Swap().mPhase, SwapPhase::Finish);
  swap.arena.Frame();
  EXPECT_EQ(swap.Swap().mPhase, SwapPhase::None);
  EXPECT_FALSE(swap.Swap().mRumbling);
  // Done once: touching the spent trigger starts nothing.
  swap.arena.Frame();
  EXPECT_FALSE(swap.Swap().mSequenceRunning);
}
