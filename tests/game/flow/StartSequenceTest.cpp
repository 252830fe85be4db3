// The main menu's start as a player sees it: the start button is confirmed, the buttons slide out
// one after another while the logo fades and the opening narration starts, and the first room is
// entered behind the opening cutscene. Also the "Level" action elsewhere (the lose screen's retry).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "game/flow/Cutscene.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const kMenuButtons[] = {"MainMenuStart", "MainMenuOptions", "MainMenuHowToPlay", "MainMenuCredits",
                                    "MainMenuQuit"};

ButtonLogic* Button(const char* name) {
  Entity* entity = FindEntity(name, "game");
  return entity != nullptr ? entity->Get<ButtonLogic>() : nullptr;
}
float X(const char* name) { return FindEntity(name, "game")->Get<Transform>()->mPosition.x; }

Cutscene* Opening() {
  Entity* entity = FindEntity("Cutscene_0", "game");
  return entity != nullptr ? entity->Get<Cutscene>() : nullptr;
}

// The main menu, its fade-in over, the start button selected.
void EnterMainMenu(GameWorld& world) {
  for (int i = 0; i < 12 && (FadeInActive || CurrentLevel->mName != "MainMenu"); ++i) world.FrameOf(250);
  ASSERT_EQ(CurrentLevel->mName, "MainMenu");
  world.Frames(2);
  ASSERT_NE(Button("MainMenuStart"), nullptr);
  ASSERT_TRUE(Button("MainMenuStart")->mIsSelected);
  ASSERT_NE(Opening(), nullptr) << "the main menu holds its opening cutscene";
}

void Confirm(GameWorld& world) {
  world.HoldScancode(SDL_SCANCODE_RETURN, true);
  world.Frame();
  world.HoldScancode(SDL_SCANCODE_RETURN, false);
}

size_t SoundsOf(const std::string& path) {
  size_t count = 0;
  for (const auto& entry : SoundRegistry::OneShotSounds) count += entry.second->mEventPath == path ? 1 : 0;
  return count;
}
}  // namespace

TEST(StartSequence, ConfirmingStartSlidesTheButtonsOutInTurnAndEntersTheFirstRoomBehindTheOpening) {
  GameWorld world("MainMenu");
  EnterMainMenu(world);
  const float logoBefore = *SpriteAlpha(FindEntity("OrvaneLogo", "game"));
  Confirm(world);
  ASSERT_TRUE(Button("MainMenuStart")->mSliding);
  EXPECT_FALSE(Button("MainMenuOptions")->mSliding);

  // Each button starts moving in the frame the one above it passes x -200.
  std::map<std::string, int> passed, moved;
  std::map<std::string, float> last;
  for (const char* name : kMenuButtons) last[name] = X(name);
  bool shot = false;
  for (int frame = 0; frame < 80 && !Opening()->mBegun; ++frame) {
    world.Frame();
    for (const char* name : kMenuButtons) {
      const float x = X(name);
      if (x != last[name] && moved.count(name) == 0) moved[name] = frame;
      if (x < -200.0f && passed.count(name) == 0) passed[name] = frame;
      last[name] = x;
    }
    if (!shot && passed.count("MainMenuOptions") != 0) {
      shot = true;
      SaveScreenshot(world.Picture(), "MainMenuMidSlide.png");
    }
  }
  ASSERT_TRUE(Opening()->mBegun) << "the opening cutscene shows once the buttons are away";
  for (size_t i = 0; i + 1 < 5; ++i) {
    ASSERT_EQ(passed.count(kMenuButtons[i]), 1u) << kMenuButtons[i];
    ASSERT_EQ(moved.count(kMenuButtons[i + 1]), 1u) << kMenuButtons[i + 1];
    EXPECT_EQ(moved[kMenuButtons[i + 1]], passed[kMenuButtons[i]]) << kMenuButtons[i + 1];
  }
  EXPECT_LT(*SpriteAlpha(FindEntity("OrvaneLogo", "game")), logoBefore) << "the logo fades";
  EXPECT_EQ(Button("MainMenuStart")->mPendingLevel, "") << "the start is made once";
  EXPECT_EQ(Opening()->mLevelChangeName, "tutorial_1");
  EXPECT_TRUE(Opening()->mNarrationStarted);

  // The opening runs its time and the level loads behind it; then the first room.
  for (int i = 0; i < 400 && CurrentLevel->mName != "tutorial_1"; ++i) world.FrameOf(250);
  ASSERT_EQ(CurrentLevel->mName, "tutorial_1");
  world.Frames(2);
  EXPECT_NE(FindEntity("player1", "game"), nullptr);
  EXPECT_TRUE(GetSpace("game")->mDrawing);
}

// The narration is started once per slide, even when it has already ended (or could not be made)
// while the buttons are still sliding.
TEST(StartSequence, TheOpeningNarrationStartsOncePerSlide) {
  GameWorld world("MainMenu");
  EnterMainMenu(world);
  Confirm(world);
  const std::string path = Opening()->mNarrationName.mPath;
  ASSERT_EQ(path, "event:/Cutscene/Cutscene0");
  ASSERT_EQ(SoundsOf(path), 1u);
  const unsigned id = Opening()->mNarrationId;
  ASSERT_NE(SoundRegistry::GetSound(id), nullptr);
  SoundRegistry::GetSound(id)->Stop();  // as if it had played to its end
  world.Frames(6);
  EXPECT_EQ(SoundsOf(path), 0u) << "not started again";
  EXPECT_EQ(Opening()->mNarrationId, id);
}

// "Level" without a level: the last level left is entered again; with one, only the main menu
// acts on it (by sliding out).
TEST(StartSequence, ALevelButtonWithoutALevelReturnsToTheLastLevelAndOnlyTheMainMenuSlides) {
  struct Case {
    const char* level;
    const char* param;
    bool slides;
    bool returns;
  };
  const Case cases[] = {{"MainMenu", "", true, true}, {"lose", "", false, true}, {"lose", "temple_1", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " [" + c.param + "]");
    GameWorld world(c.level);
    world.Frames(2);
    LastLevelName = "temple_1";
    PendingLevelName.clear();
    FadeOutActive = false;
    Entity* entity = CreateFromArchetype("MainMenuStart");
    ButtonLogic* button = entity->Get<ButtonLogic>();
    ASSERT_NE(button, nullptr);
    button->mFunctionParam = c.param;
    button->StartLevel();
    EXPECT_EQ(button->mSliding, c.slides);
    EXPECT_EQ(PendingLevelName == "temple_1" && (FadeOutActive || RequestedGameState == GameState::ChangeLevel),
              c.returns);
    delete entity;
  }
}
