// The level fade, frame by frame, at a fixed step of a quarter second.
#include <gtest/gtest.h>

#include "editor/Editor.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
// A level holding a "gameEntity" in "game" and, when asked, a "Fade" in "ui".
std::string LevelText(bool withFade) {
  const std::string transform =
      R"({"Transform": {"Name": "Transform", "Position": [0.0, 0.0], "Scale": [0.0, 0.0], "Rotation": [0.0]}})";
  std::string text = R"({"Name": "x", "Spaces": {"game": [{"gameEntity": )" + transform + "}]";
  if (withFade) text += R"(, "ui": [{"Fade": )" + transform + "}]";
  return text + "}}";
}

class Fade : public testing::Test {
 protected:
  Fade() : mTree({"archetypes", "art"}) {
    mTree.Write("levels/BootLevel.lvl", LevelText(true));
    mTree.Write("levels/Second.lvl", LevelText(true));
    mTree.Write("levels/Plain.lvl", LevelText(false));
  }

  static float Alpha() {
    Entity* fade = FindEntity("Fade", "ui");
    float* alpha = fade != nullptr ? SpriteAlpha(fade) : nullptr;
    return alpha != nullptr ? *alpha : -1.0f;
  }

  struct Expect {
    float alpha;
    bool fadeIn;
    bool frozen;
    const char* level;
  };
  // Runs one frame per row and checks the state after it.
  void Run(EngineHarness& engine, const std::vector<Expect>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      engine.Frame();
      const Expect& e = rows[i];
      EXPECT_FLOAT_EQ(Alpha(), e.alpha) << "frame " << i + 1;
      EXPECT_EQ(FadeInActive, e.fadeIn) << "frame " << i + 1;
      EXPECT_EQ(Player1Frozen, e.frozen) << "frame " << i + 1;
      EXPECT_EQ(Player2Frozen, e.frozen) << "frame " << i + 1;
      EXPECT_EQ(CurrentLevel->mName, e.level) << "frame " << i + 1;
    }
  }

  DataTree mTree;
};
}  // namespace

TEST_F(Fade, TheFadeInRunsFromOneToZeroAndReleasesTheHeroesTwoFramesLater) {
  EngineHarness engine(1000, 250);
  ASSERT_NE(SpriteAlpha(FindEntity("Fade", "ui")), nullptr) << "the Fade archetype carries a Sprite";
  Run(engine, {
                  {1.0f, true, true, "BootLevel"},   // the frame after the load starts the fade-in
                  {0.75f, true, true, "BootLevel"},
                  {0.5f, true, true, "BootLevel"},
                  {0.25f, true, true, "BootLevel"},
                  {0.0f, true, true, "BootLevel"},   // the alpha reaches 0
                  {0.0f, false, true, "BootLevel"},  // the next frame ends the fade-in
                  {0.0f, false, false, "BootLevel"}, // the one after releases both heroes
                  {0.0f, false, false, "BootLevel"},
              });
  EXPECT_TRUE(FadeDone);
}

TEST_F(Fade, GoToLevelFadesOutChangesOnTheFrameThatSeesOneAndFadesInAgain) {
  EngineHarness engine(1000, 250);
  engine.Frames(7);
  EditorFlag = true;
  GoToLevel("Second");
  EXPECT_FALSE(EditorFlag) << "a fade-out switches the editor off";
  EXPECT_TRUE(FadeOutActive);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  Run(engine, {
                  {0.25f, false, false, "BootLevel"},
                  {0.5f, false, false, "BootLevel"},
                  {0.75f, false, false, "BootLevel"},
                  {1.0f, false, false, "BootLevel"},
                  // This frame sees 1.0, requests the change, and the end of the frame loads the level,
                  // whose new "Fade" starts as its archetype has it.
                  {0.0f, false, false, "Second"},
                  {1.0f, true, true, "Second"},
                  {0.75f, true, true, "Second"},
              });
  EXPECT_FALSE(FadeOutActive);
  EXPECT_EQ(LastLevelName, "BootLevel");
}

TEST_F(Fade, ASecondGoToLevelDuringTheFadeOutRetargetsItAndRestartsTheAlpha) {
  EngineHarness engine(1000, 250);
  engine.Frames(7);
  GoToLevel("Plain");
  engine.Frames(2);
  EXPECT_FLOAT_EQ(Alpha(), 0.5f);
  GoToLevel("Second");
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  engine.Frames(5);
  EXPECT_EQ(CurrentLevel->mName, "Second");
}

TEST_F(Fade, AGoToLevelDuringTheFadeInEndsItAtOnce) {
  EngineHarness engine(1000, 250);
  engine.Frames(2);  // the fade-in is running, heroes frozen
  ASSERT_TRUE(FadeInActive);
  GoToLevel("Second");
  Run(engine, {
                  {0.25f, false, true, "BootLevel"},   // the fade-in ends; the fade-out has begun
                  {0.5f, false, false, "BootLevel"},   // the heroes are released the frame after
                  {0.75f, false, false, "BootLevel"},
              });
}

TEST_F(Fade, WithoutAFadeTheFirstLevelReleasesItsHeroesOnItsSecondFrameButLaterOnesDoNot) {
  mTree.Write("levels/BootLevel.lvl", LevelText(false));
  EngineHarness engine(1000, 250);
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  engine.Frame();
  EXPECT_TRUE(Player1Frozen) << "the first frame only consumes the fade-in request";
  engine.Frame();
  EXPECT_FALSE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);

  GoToLevel("Plain");
  engine.Frame();
  EXPECT_EQ(CurrentLevel->mName, "Plain");
  SetPlayer1Frozen(true);
  engine.Frames(4);
  EXPECT_TRUE(Player1Frozen) << "a later level without a Fade keeps its heroes frozen";
}

TEST_F(Fade, TheGameEntityIsCreatedOnceWhetherOrNotTheLevelHasIt) {
  mTree.Write("levels/Empty.lvl", R"({"Name": "Empty", "Spaces": {"ui": []}})");
  EngineHarness engine(1000, 250);
  for (const char* level : {"Second", "Empty", "Plain"}) {
    RequestLevelChange(level);
    engine.Frames(6);
    EXPECT_EQ(CurrentLevel->mName, level);
    EXPECT_EQ(GetSpace("game")->mEntities.FindAllByName("gameEntity").Size(), 1u) << level;
  }
}
