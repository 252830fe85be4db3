#include <gtest/gtest.h>

#include "editor/Editor.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "game/flow/ButtonLogic.h"
#include "tests/support/TestSupport.h"

TEST(GameState, LastLevelNameRemembersTheLevelToGoBackTo) {
  DataTree tree;
  EngineHarness engine;
  struct Step {
    const char* goTo;
    const char* lastAfter;
    const char* currentAfter;
  };
  const Step steps[] = {
      {"tutorial_1", "BootLevel", "tutorial_1"},
      {"MainMenu", "tutorial_1", "MainMenu"},
      {"tutorial_1", "tutorial_1", "tutorial_1"},  // going back keeps the value
      {"lava_1", "tutorial_1", "lava_1"},
  };
  for (const Step& s : steps) {
    GoToLevel(s.goTo);
    engine.Frame();
    EXPECT_EQ(LastLevelName, s.lastAfter) << s.goTo;
    EXPECT_EQ(CurrentLevel->mName, s.currentAfter) << s.goTo;
    EXPECT_EQ(CurrentGameState, GameState::Running);
  }
}

TEST(GameState, WithoutAFadeTheChangeHappensAtTheEndOfTheSameFrameAndTheEditorStaysOn) {
  DataTree tree;
  EngineHarness engine;
  Entity* before = FindEntity("gameEntity", "game");
  EditorFlag = true;
  RequestLevelChange("tutorial_1");
  EXPECT_EQ(RequestedGameState, GameState::ChangeLevel);
  EXPECT_EQ(CurrentLevel->mName, "tutorial_1");
  EXPECT_EQ(PendingLevelName, "tutorial_1");
  EXPECT_TRUE(EditorFlag);
  EditorFlag = false;
  engine.Frame();
  EXPECT_EQ(RequestedGameState, GameState::Running);
  Entity* after = FindEntity("gameEntity", "game");
  ASSERT_NE(after, nullptr) << "a level without one still gets its gameEntity";
  EXPECT_NE(after, before);
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 1u);
}

TEST(GameState, ALevelChangeResetsTheMenuFlags) {
  DataTree tree;
  EngineHarness engine;
  QuitDialogOpen = OptionsOpen = HowToPlayOpen = true;
  MenuInputArmed = false;
  GetSpace("game")->mPlaying = false;
  RequestedGameState = GameState::ChangeLevel;  // a restart of the current level
  engine.Frame();
  EXPECT_FALSE(QuitDialogOpen);
  EXPECT_FALSE(OptionsOpen);
  EXPECT_FALSE(HowToPlayOpen);
  EXPECT_TRUE(MenuInputArmed);
  EXPECT_TRUE(GetSpace("game")->mPlaying) << "the reload rebuilt the spaces";
  EXPECT_EQ(CurrentLevel->mName, "BootLevel");
}

TEST(GameState, TheLastRequestOfAFrameWins) {
  DataTree tree;
  EngineHarness engine;
  RequestedGameState = GameState::Quit;
  RequestedGameState = GameState::ChangeLevel;
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Running);
  RequestedGameState = GameState::ChangeLevel;
  RequestedGameState = GameState::Quit;
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Quit);
}
