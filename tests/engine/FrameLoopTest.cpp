/*
 * Drives the frame clock by hand and the whole loop through a harness. The clock tests set
 * ScriptedTickValue and call TickFrameClock themselves, with no engine running. The other tests
 * build the DataTree before the EngineHarness, since the boot level is already loaded once the
 * harness exists, and then read the engine's globals.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "game/flow/ButtonLogic.h"
#include "tests/support/TestSupport.h"

class FrameClock : public testing::Test {
 protected:
  void SetUp() override { SetTickSource(&ScriptedTicks); }
  void TearDown() override { SetTickSource(nullptr); }
};

TEST_F(FrameClock, TheFirstStepIsTheWholeTimeSinceStart) {
  ScriptedTickValue = 3250;
  TickFrameClock();
  EXPECT_FLOAT_EQ(DeltaTime, 3.25f);
  EXPECT_EQ(FrameCounter, 1);
}

TEST_F(FrameClock, FramesPerSecondCountsTheWindowAndDropsTheSurplus) {
  struct Step {
    uint32_t ms;
    int fpsAfter;
  };
  // Start with a short step so the first window is not closed by the start-up time.
  const Step steps[] = {
      {100, 0}, {400, 0}, {700, 0},
      {1100, 4},   // 1.1 s accumulated: four frames, window reset
      {1300, 4}, {3800, 2},  // a 2.5 s frame closes the next window with two frames; 1.5 s dropped
      {4200, 2}, {4600, 2},
      {4900, 3},   // 1.1 s since the reset at 3800: three frames
      {4950, 3},
  };
  // The frame at 3800 must leave nothing over for the next window: with a second or more carried
  // along, the frame at 4200 would close it at once and report 1 instead of 2.
  for (const Step& s : steps) {
    ScriptedTickValue = s.ms;
    TickFrameClock();
    EXPECT_EQ(FramesPerSecond, s.fpsAfter) << "at " << s.ms << " ms";
  }
  EXPECT_NEAR(DeltaTime, 0.05f, 1e-4);
  // One tick per row gives 10, which holds only if the counter starts at zero for this test.
  EXPECT_EQ(FrameCounter, 10);
}

TEST(UIProjectionTest, MapsTheUiRectangleToClipSpace) {
  DataTree tree;
  EngineHarness engine;
  struct Case {
    float x, y, clipX, clipY;
  };
  const Case cases[] = {{0, 0, -1, 1}, {800, 500, 1, -1}, {400, 250, 0, 0}};
  for (const Case& c : cases) {
    // The matrix is read by rows with the translation last in each. For x that means a scale of
    // 0.0025 and an offset of -1, so 800 gives 2 - 1 = 1; y has a negative scale because it grows
    // downwards.
    const float* m = UIProjection.m;
    EXPECT_NEAR(m[0] * c.x + m[1] * c.y + m[3], c.clipX, 1e-6);
    EXPECT_NEAR(m[4] * c.x + m[5] * c.y + m[7], c.clipY, 1e-6);
  }
  // Depth: z 2 maps to -1 and z -1000 to 1, so a UI sprite at depth -999 lies inside.
  EXPECT_NEAR(UIProjection.m[10] * 2.0f + UIProjection.m[11], -1.0f, 1e-5);
  EXPECT_NEAR(UIProjection.m[10] * -1000.0f + UIProjection.m[11], 1.0f, 1e-5);
}

TEST(FrameLoop, StartUpLoadsTheBootLevelAndEntersTheRunningState) {
  DataTree tree;
  EngineHarness engine;
  EXPECT_EQ(CurrentGameState, GameState::Running);
  EXPECT_EQ(CurrentLevel->mName, "BootLevel");
  EXPECT_NE(dynamic_cast<Loaded_Level*>(CurrentLevel), nullptr);
  Entity* game = FindEntity("gameEntity", "game");
  ASSERT_NE(game, nullptr);
  engine.Frames(3);
  // Comparing pointers shows that later frames keep the same entity, where a lookup by name would
  // also accept a replacement.
  EXPECT_EQ(FindEntity("gameEntity", "game"), game) << "created once";
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 1u);
  EXPECT_NEAR(DeltaTime, 0.016f, 1e-5);
}

namespace {
// The counter belongs to the test and is only pointed to, so a clone counts into the same
// variable.
struct QuitOnUpdate : Component {
  explicit QuitOnUpdate(int* updates) : Component(75, "QuitOnUpdate"), mUpdates(updates) {}
  void Update() override {
    ++*mUpdates;
    RequestedGameState = GameState::Quit;
  }
  Component* Clone() override { return new QuitOnUpdate(*this); }
  int* mUpdates;
};
}  // namespace

TEST(FrameLoop, AQuitRequestEndsTheLoopAfterTheFrameThatMadeIt) {
  DataTree tree;
  EngineHarness engine;
  int updates = 0;
  auto* quitter = new Entity();
  quitter->AttachComponent(new QuitOnUpdate(&updates));
  AddToSpace("game", quitter);
  int frames = 0;
  // The cap of 10 turns a lost quit request into a failed check instead of an endless loop.
  while (CurrentGameState != GameState::Quit && frames < 10) {
    engine.Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty()) << "the quit unloads the level";
}

TEST(FrameLoop, ClosingTheWindowOpensTheQuitDialogAndTheLoopGoesOn) {
  DataTree tree;
  EngineHarness engine;
  engine.Frame();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  engine.Frames(3);
  // Closing the window only pauses "game" and plays "quit"; the extra frames would expose a quit
  // that came late.
  EXPECT_NE(CurrentGameState, GameState::Quit);
  EXPECT_TRUE(QuitDialogOpen);
  EXPECT_TRUE(GetSpace("quit")->mPlaying);
  EXPECT_FALSE(GetSpace("game")->mPlaying);
}
