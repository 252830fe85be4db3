/*
 * Covers how a requested state becomes the current one. Code writes RequestedGameState at any
 * point in a frame, and the end of the frame acts on it: a level change loads and settles back to
 * Running, while a quit unloads the level. The levels used here start no fade, so GoToLevel takes
 * effect within one frame.
 */
#include <gtest/gtest.h>

#include "editor/Editor.h"
#include "engine/Component.h"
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
  // Each row starts from the level the row before it reached. The third leaves MainMenu for the
  // level already remembered; simply storing the level being left would give "MainMenu" there.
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
  // The name switches with the request, before any frame has run, while the old entities are still
  // in place. A matching name alone therefore doesn't prove that the level has loaded.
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
  // Every flag is set to the opposite of its value after a load. MenuInputArmed is the one that
  // resets to true, so it starts false.
  QuitDialogOpen = OptionsOpen = HowToPlayOpen = true;
  MenuInputArmed = false;
  GetSpace("game")->mPlaying = false;
  // Writing the state directly leaves the level name untouched, so the same level loads again.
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
  // The same two requests in reverse order show that the later write wins, not that one state
  // outranks the other: there is a single slot and no queue.
  RequestedGameState = GameState::ChangeLevel;
  RequestedGameState = GameState::Quit;
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Quit);
}

namespace {
// Asks for a state while its level loads: "next" goes to the level "second" (a level that leads
// on at once, as a cutscene may), "quit" asks to quit.
struct ActOnLoad : Component {
  static constexpr int TypeId = 3;  // an id no class of the game uses
  // Registering mAction as a property lets the archetype's text fill it in, so one class serves
  // both actions.
  ActOnLoad() : Component(TypeId, "ActOnLoad") { AddProperty("mAction", mAction); }
  void Update() override {}
  Component* Clone() override { return new ActOnLoad(*this); }
  // The request is made here and not in Update, so that it falls inside the load, before the loop
  // has entered the state that follows it.
  void Initialize() override {
    if (mAction == "next") GoToLevel("second");
    if (mAction == "quit") RequestedGameState = GameState::Quit;
  }
  std::string mAction;
};

void WriteLevelsThatActOnLoad(const DataTree& tree) {
  // The name must be registered before a level using the component loads, so this helper runs
  // ahead of the harness.
  RegisterComponentFactory<ActOnLoad>("ActOnLoad");
  for (const char* action : {"next", "quit"})
    tree.Write(std::string("archetypes/") + action + ".arc",
               std::string(R"({"Name": ")") + action + R"(", "Components": [{"ActOnLoad": {"mAction": [")" + action +
                   R"("]}}]})");
  // The signs carry no components; they exist to be found by name, as proof of which level's
  // entities are really there.
  for (const char* level : {"second", "third"})
    tree.Write(std::string("archetypes/") + level + "Sign.arc",
               std::string(R"({"Name": ")") + level + R"(Sign", "Components": []})");
  // These levels give no "Name" of their own, so the name checked later comes from the request.
  tree.Write("levels/next.lvl", R"({"Spaces": {"game": [{"next": {}}]}})");
  tree.Write("levels/quit.lvl", R"({"Spaces": {"game": [{"quit": {}}]}})");
  tree.Write("levels/second.lvl", R"({"Spaces": {"game": [{"secondSign": {}}]}})");
  tree.Write("levels/third.lvl", R"({"Spaces": {"game": [{"thirdSign": {}}]}})");
}
}  // namespace

// A request made during a load is not the state the load enters: it stays a request, acted on at
// the end of the next frame, and later level changes still happen.
TEST(GameState, AStateRequestedWhileALevelLoadsIsActedOnAtTheEndOfTheNextFrame) {
  DataTree tree;
  WriteLevelsThatActOnLoad(tree);
  EngineHarness engine;

  GoToLevel("next");
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Running);
  // Loading "next" ran GoToLevel("second") from Initialize. Had the load overwritten the request
  // with Running on its way out, "second" would never load.
  EXPECT_EQ(RequestedGameState, GameState::ChangeLevel);
  EXPECT_NE(FindEntity("next", "game"), nullptr) << "the level that asked plays one frame";
  engine.Frame();
  EXPECT_NE(FindEntity("secondSign", "game"), nullptr);
  EXPECT_EQ(CurrentGameState, GameState::Running);
  // If the nested request had left the loop's current state at ChangeLevel, this ordinary change
  // might go unnoticed, so it is tried after the nested one has finished.
  GoToLevel("third");
  engine.Frame();
  EXPECT_NE(FindEntity("thirdSign", "game"), nullptr) << "a later change is not locked out";
  EXPECT_EQ(CurrentLevel->mName, "third");

  GoToLevel("quit");
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Running) << "the quit comes at the end of the next frame";
  // The entity is still there because the level that asked to quit plays one full frame before it
  // is unloaded.
  ASSERT_NE(FindEntity("quit", "game"), nullptr);
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Quit);
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty()) << "quitting unloads the level";
}
