// The credits as a player opens them from a menu: they scroll over their background with their
// sound while the menu's music fades out and back, and they return to the menu they came from.
#include <gtest/gtest.h>

#include <string>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "game/flow/CreditsLogic.h"
#include "game/flow/GameLogic.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TestSupport.h"

namespace {
void Tap(GameWorld& world, SDL_Scancode scancode) {
  world.HoldScancode(scancode, true);
  world.Frame();
  world.HoldScancode(scancode, false);
  world.Frames(5);  // past the selection's lock
}

ButtonLogic* Button(const char* name, const char* space) {
  Entity* entity = FindEntity(name, space);
  return entity != nullptr ? entity->Get<ButtonLogic>() : nullptr;
}

CreditsLogic* Credits() {
  Entity* entity = FindEntity("credits", "credits");
  return entity != nullptr ? entity->Get<CreditsLogic>() : nullptr;
}

Sound* CreditsSound() { return SoundRegistry::FindNamedSound("event:/Music/Credits"); }

// Runs the credits to their end (shortened to a few frames).
void RunToTheEnd(GameWorld& world) {
  ASSERT_NE(Credits(), nullptr);
  Credits()->mTimeLeft = 0.2f;
  for (int i = 0; i < 10 && FindEntity("credits", "credits") != nullptr; ++i) world.Frame();
  ASSERT_EQ(FindEntity("credits", "credits"), nullptr) << "the credits are gone at their end";
}
}  // namespace

// From the main menu they return to "game"; from a pause menu to "pause", over the stopped game.
TEST(Credits, TheCreditsButtonOpensTheCreditsAndTheyReturnToTheMenuTheyCameFrom) {
  {
    SCOPED_TRACE("main menu");
    GameWorld world("MainMenu");
    world.FrameOf(1000);
    world.Frames(2);
    ASSERT_EQ(CurrentLevel->mName, "MainMenu");
    for (int i = 0; i < 3; ++i) Tap(world, SDL_SCANCODE_DOWN);
    ASSERT_NE(Button("MainMenuCredits", "game"), nullptr);
    ASSERT_TRUE(Button("MainMenuCredits", "game")->mIsSelected);
    Tap(world, SDL_SCANCODE_RETURN);
    ASSERT_NE(Credits(), nullptr);
    EXPECT_EQ(Credits()->mReturnSpace, "game");
    EXPECT_TRUE(GetSpace("credits")->mDrawing);
    EXPECT_FALSE(GetSpace("game")->mDrawing);
    EXPECT_FALSE(GetSpace("game")->mPlaying);
    ASSERT_NE(CreditsSound(), nullptr);
    EXPECT_TRUE(CreditsSound()->IsPlaying());
    RunToTheEnd(world);
    EXPECT_TRUE(GetSpace("game")->mPlaying);
    EXPECT_TRUE(GetSpace("game")->mDrawing);
    EXPECT_FALSE(GetSpace("credits")->mDrawing);
    EXPECT_EQ(FindEntity("CreditsBackground", "credits"), nullptr);
    ASSERT_NE(CreditsSound(), nullptr);
    EXPECT_FALSE(CreditsSound()->IsPlaying()) << "the looping credits sound ends with them";
    EXPECT_FALSE(MusicOverride);
  }
  {
    SCOPED_TRACE("pause menu");
    GameWorld world("temple_1");
    world.WaitForRelease();
    world.HoldKey(27, 1);  // Escape pauses
    world.Frame();
    ASSERT_FALSE(GetSpace("game")->mPlaying);
    ASSERT_TRUE(GetSpace("pause")->mPlaying);
    // A credits button in the pause menu, selected in place of Resume.
    Entity* entity = CreateFromArchetype("MainMenuCredits");
    ButtonLogic* button = entity->Get<ButtonLogic>();
    ASSERT_NE(button, nullptr);
    button->mButtonSpace = "pause";
    button->mIsSelected = true;
    entity->InitializeComponents();
    AddToSpace("pause", entity);
    Button("PauseResume", "pause")->mIsSelected = false;
    world.Frames(2);
    Tap(world, SDL_SCANCODE_RETURN);
    ASSERT_NE(Credits(), nullptr);
    EXPECT_EQ(Credits()->mReturnSpace, "pause");
    EXPECT_FALSE(GetSpace("pause")->mDrawing);
    RunToTheEnd(world);
    EXPECT_TRUE(GetSpace("pause")->mPlaying);
    EXPECT_TRUE(GetSpace("pause")->mDrawing);
    EXPECT_TRUE(GetSpace("game")->mDrawing);
    EXPECT_FALSE(GetSpace("game")->mPlaying) << "the game stays paused under its menu";
  }
}

// The music fades out in the first half second, stays silent, and comes back in the last one.
TEST(Credits, TheMenuMusicFadesOutUnderTheCreditsAndBackAtTheirEnd) {
  GameWorld world("MainMenu");
  world.FrameOf(1000);
  Sound* music = GameLogic::FindMusicTrack();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(music->mInstance, nullptr);
  const float full = music->mAppliedVolume;
  ASSERT_GT(full, 0.0f);
  OpenCreditsScreen("game", false);
  GetSpace("game")->mPlaying = false;
  world.Frames(4);
  const float fading = music->GetVolume();
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, full);
  world.Frames(8);
  EXPECT_EQ(music->GetVolume(), 0.0f) << "silent after the first half second";
  Credits()->mTimeLeft = 0.5f;
  world.Frames(4);
  const float rising = music->GetVolume();
  EXPECT_GT(rising, 0.0f);
  EXPECT_LT(rising, full);
  world.Frames(8);
  EXPECT_EQ(FindEntity("credits", "credits"), nullptr);
  EXPECT_EQ(music->GetVolume(), full);
}

// Credits that run no time end on their first frame: the sound is started once and stopped, and
// the music is the sound registry's again.
TEST(Credits, CreditsOfNoTimeEndOnTheirFirstFrame) {
  GameWorld world("MainMenu");
  world.FrameOf(1000);
  Entity* entity = CreateFromArchetype("credits");
  CreditsLogic* logic = entity->Get<CreditsLogic>();
  ASSERT_NE(logic, nullptr);
  logic->mScrollTime = 0.0f;
  logic->mScrolling = true;
  logic->mReturnSpace = "game";
  entity->InitializeComponents();
  AddToSpace("credits", entity);
  GetSpace("game")->mPlaying = false;
  world.Frame();  // the credits are removed at its end
  EXPECT_EQ(FindEntity("credits", "credits"), nullptr);
  EXPECT_TRUE(GetSpace("game")->mPlaying);
  ASSERT_NE(CreditsSound(), nullptr) << "the sound was started";
  EXPECT_FALSE(CreditsSound()->IsPlaying());
  EXPECT_FALSE(MusicOverride);
}
