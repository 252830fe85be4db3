// Cutscenes as a player meets them in a level: a hero walks into the gate, the screen fades to
// black, the pictures drift while the level waits, and the cutscene returns to the level, enters
// the next one or rolls the credits. The cutscenes are the committed ones, shortened.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "enemies/JockeyLogic.h"
#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/CreditsLogic.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TestSupport.h"

namespace {
// A cutscene of the committed archetype, placed at `at` in space "game" and tuned before it is
// initialised (so its fade timer starts from the tuned fade time).
Cutscene* Place(const std::string& archetype, Vec2 at, const std::function<void(Entity&, Cutscene&)>& tune = {}) {
  Entity* entity = CreateFromArchetype(archetype);
  Cutscene* cutscene = entity->Get<Cutscene>();
  EXPECT_NE(cutscene, nullptr) << archetype;
  if (cutscene == nullptr) return nullptr;
  if (Transform* transform = entity->Get<Transform>()) {
    transform->mPosition = at;
    transform->mDirty = true;
  }
  cutscene->mCutSceneTime = 0.5f;
  cutscene->mMaxFadeTime = 0.25f;
  if (tune) tune(*entity, *cutscene);
  entity->InitializeComponents();
  AddToSpace("game", entity);
  return cutscene;
}

// Frames until the condition holds (at most `limit`); false when it never did.
bool FramesUntil(GameWorld& world, const std::function<bool()>& done, int limit = 40) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    world.Frame();
  }
  return done();
}

Entity* Layer(int id) { return id == Cutscene::kNoEntity ? nullptr : FindEntityById("Cutscene", id); }

float AlphaOf(Entity* entity) {
  const float* alpha = SpriteAlpha(entity);
  EXPECT_NE(alpha, nullptr);
  return alpha != nullptr ? *alpha : -1.0f;
}

size_t CountNamed(const char* space, const char* name) { return GetSpace(space)->mEntities.FindAllByName(name).Size(); }

bool Paused(Sound* sound) {
  bool paused = false;
  if (sound != nullptr && sound->mInstance != nullptr) sound->mInstance->GetPaused(&paused);
  return paused;
}
}  // namespace

TEST(Cutscenes, AHeroStartsOnlyASolidTriggerAndNotWhileAJockeyHoldsAHero) {
  GameWorld world;
  world.WaitForRelease();
  Entity* gate = nullptr;
  Cutscene* cutscene = Place("Cutscene_1", world.Position(1), [&](Entity& e, Cutscene& c) {
    gate = &e;
    e.Get<SquareCollider>()->mGhost = true;
    c.mLevelChangeName = "";
  });
  ASSERT_NE(cutscene, nullptr);
  world.Frames(3);
  EXPECT_FALSE(cutscene->mFadingIn) << "a ghost box starts nothing";
  EXPECT_FALSE(Player1Frozen);

  // Solid, it pushes the hero out; the touch counts only while no hero is grabbed.
  gate->Get<SquareCollider>()->mGhost = false;
  Player2Grabbed = true;
  world.Frames(3);
  EXPECT_FALSE(cutscene->mFadingIn) << "a grabbed hero is not taken into a cutscene";

  Player2Grabbed = false;
  Transform* at = gate->Get<Transform>();
  at->mPosition = world.Position(1);
  at->mDirty = true;
  world.Frames(2);
  EXPECT_TRUE(cutscene->mFadingIn);
  EXPECT_TRUE(Player1Frozen);
  EXPECT_TRUE(Player2Frozen);
  EXPECT_TRUE(CinematicLock);
  Entity* fade = FindEntityById("ui", cutscene->mFadeEntity);
  ASSERT_NE(fade, nullptr);
  EXPECT_GT(AlphaOf(fade), 0.0f);
  EXPECT_LT(AlphaOf(fade), 1.0f);
}

TEST(Cutscenes, TheSlidesWaitForTheBackgroundLoadThenReturnToTheLevelAndTheBlackLifts) {
  GameWorld world;
  world.WaitForRelease();
  Sound* music = GameLogic::FindMusicTrack();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->IsPlaying());
  Cutscene* cutscene = Place("Cutscene_1", world.Position(1), [](Entity&, Cutscene& c) { c.mLevelChangeName = ""; });
  ASSERT_NE(cutscene, nullptr);
  ASSERT_TRUE(FramesUntil(world, [&] { return cutscene->mBegun; }));
  EXPECT_TRUE(Paused(music)) << "the level's music waits";
  Space* game = GetSpace("game");
  EXPECT_FALSE(game->mPlaying);
  EXPECT_FALSE(game->mDrawing);
  EXPECT_FALSE(GetSpace("ui")->mDrawing);
  EXPECT_TRUE(GetSpace("Cutscene")->mDrawing);
  for (int id : {cutscene->mBackLayer, cutscene->mFrontLayer, cutscene->mTextLayer, cutscene->mLoadingLayer})
    EXPECT_NE(Layer(id), nullptr);

  // A load that has not finished holds the slides up after their time.
  Entity* loader = CreateFromArchetype("CutsceneLoader");
  AddToSpace("Cutscene", loader);
  ASSERT_NE(loader->Get<AssetLoader>(), nullptr);
  const Vec2 before = Layer(cutscene->mBackLayer)->Get<Transform>()->mPosition;
  world.Frames(15);
  EXPECT_LT(cutscene->mCutSceneTime, 0.0f);
  EXPECT_FALSE(cutscene->mEnded);
  EXPECT_FALSE(game->mPlaying);
  EXPECT_NE(Layer(cutscene->mBackLayer)->Get<Transform>()->mPosition, before) << "the pictures keep drifting";
  EXPECT_TRUE(Player1Frozen);

  loader->Get<AssetLoader>()->mDone = true;
  world.Frame();
  EXPECT_TRUE(cutscene->mEnded);
  EXPECT_TRUE(game->mPlaying);
  EXPECT_TRUE(game->mDrawing);
  EXPECT_TRUE(GetSpace("ui")->mDrawing);
  EXPECT_FALSE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);
  EXPECT_FALSE(CinematicLock);
  EXPECT_EQ(CurrentLevel->mName, "temple_1");
  EXPECT_EQ(CountNamed("Cutscene", "Cutscene_Layer"), 0u) << "the pictures are gone";
  EXPECT_FALSE(Paused(music)) << "the music goes on where it was";
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FALSE(MusicOverride);

  // The black lifts over the fade time and stays lifted.
  Entity* fade = FindEntityById("ui", cutscene->mFadeEntity);
  ASSERT_NE(fade, nullptr);
  world.Frames(8);
  EXPECT_EQ(AlphaOf(fade), 0.0f);
  EXPECT_FALSE(cutscene->mFadingIn);
}

TEST(Cutscenes, AHeldKeyKeepsTheLoadingNoteUpAndWithoutInputItFades) {
  GameWorld world;
  world.WaitForRelease();
  Cutscene* cutscene = Place("Cutscene_1", world.Position(1), [](Entity&, Cutscene& c) {
    c.mLevelChangeName = "";
    c.mCutSceneTime = 30.0f;
  });
  ASSERT_NE(cutscene, nullptr);
  ASSERT_TRUE(FramesUntil(world, [&] { return cutscene->mBegun; }));
  world.Frame();
  Entity* loading = Layer(cutscene->mLoadingLayer);
  ASSERT_NE(loading, nullptr);
  EXPECT_LE(AlphaOf(loading), 0.0f) << "the note starts hidden";

  world.Press('x');
  world.Frames(6);
  // Brought back to full by the input of every frame, less the frame's own fading.
  EXPECT_GE(AlphaOf(loading), 0.97f);
  world.Release('x');
  world.Frames(4);
  const float fading = AlphaOf(loading);
  EXPECT_LT(fading, 1.0f);
  EXPECT_GT(fading, 0.0f);
  world.FrameOf(1000);
  world.FrameOf(1000);
  EXPECT_LE(AlphaOf(loading), 0.0f) << "gone within two seconds";
}

TEST(Cutscenes, TheTextPictureIsShownOnlyWhenTheCutsceneHasText) {
  for (bool hasText : {true, false}) {
    SCOPED_TRACE(hasText ? "with text" : "without text");
    GameWorld world;
    world.WaitForRelease();
    Cutscene* cutscene = Place("Cutscene_1", world.Position(1), [&](Entity&, Cutscene& c) {
      c.mLevelChangeName = "";
      c.mCutSceneTime = 30.0f;
      c.mHasText = hasText;
    });
    ASSERT_NE(cutscene, nullptr);
    ASSERT_TRUE(FramesUntil(world, [&] { return cutscene->mBegun; }));
    world.Frames(2);
    EXPECT_EQ(Layer(cutscene->mTextLayer) != nullptr, hasText);
    EXPECT_EQ(CountNamed("Cutscene", "Cutscene_Layer"), hasText ? 3u : 2u);
    const Screenshot shot = world.Picture();
    // The words' band lies across the lower middle of the screen, dark under cream letters; without
    // text the heroes' ground shows there.
    int cream = 0;
    for (int x = shot.width / 4; x < shot.width * 3 / 4; x += 2) {
      const Pixel p = shot.At(x, shot.height * 80 / 100);
      cream += (p.r > 200 && p.g > 190 && p.b > 160) ? 1 : 0;
    }
    if (hasText) {
      EXPECT_GT(cream, 5);
      SaveScreenshot(shot, "CutsceneWithText.png");
    } else {
      EXPECT_EQ(cream, 0);
    }
  }
}

TEST(Cutscenes, TheFinalCutsceneRollsTheCreditsThenEntersTheMainMenuWithoutAFade) {
  GameWorld world;
  world.WaitForRelease();
  Cutscene* cutscene = Place("Cutscene_5", Vec2(0, 0));
  ASSERT_NE(cutscene, nullptr);
  ASSERT_EQ(cutscene->mLevelChangeName, "") << "the final cutscene names no next level";
  ASSERT_TRUE(cutscene->StartFadeToBlack());
  ASSERT_TRUE(FramesUntil(world, [&] { return cutscene->mCreditsStarted; }));

  Entity* credits = FindEntity("credits", "credits");
  ASSERT_NE(credits, nullptr);
  CreditsLogic* logic = credits->Get<CreditsLogic>();
  ASSERT_NE(logic, nullptr);
  EXPECT_TRUE(logic->mIsFinal);
  EXPECT_TRUE(logic->mScrolling);
  EXPECT_EQ(logic->mReturnSpace, "game");
  EXPECT_TRUE(GetSpace("credits")->mPlaying);
  EXPECT_FALSE(GetSpace("game")->mDrawing);
  EXPECT_FALSE(GetSpace("Cutscene")->mDrawing);
  // Scrolled on until the title stands near the top of the screen.
  Transform* scroll = credits->Get<Transform>();
  ASSERT_NE(scroll, nullptr);
  const float start = scroll->mPosition.y;
  world.Frames(2);
  EXPECT_LT(scroll->mPosition.y, start) << "the credits move up";
  scroll->mPosition.y = 800.0f;
  scroll->mDirty = true;
  world.Frame();
  const Screenshot shot = world.Picture();
  int gold = 0;
  for (int x = shot.width / 4; x < shot.width * 3 / 4; x += 2) {
    const Pixel p = shot.At(x, shot.height / 4);
    gold += (p.r > 200 && p.g > 150 && p.b < 150) ? 1 : 0;
  }
  EXPECT_GT(gold, 10) << "the title";
  SaveScreenshot(shot, "Credits.png");

  logic->mTimeLeft = 0.1f;
  bool faded = false;
  ASSERT_TRUE(FramesUntil(world, [&] {
    faded |= FadeOutActive;
    return CurrentLevel->mName == "MainMenu" && FindEntity("MainMenuStart", "game") != nullptr;
  }));
  EXPECT_FALSE(faded) << "a cutscene enters its level without the fade";
}

// The music of a level waits while its cutscene runs; the main menu's goes on under the opening.
TEST(Cutscenes, TheLevelMusicPausesDuringACutsceneButTheMainMenusPlaysOn) {
  struct Case {
    const char* level;
    bool paused;
  };
  for (const Case& c : {Case{"MainMenu", false}, Case{"temple_1", true}}) {
    SCOPED_TRACE(c.level);
    GameWorld world(c.level);
    world.Frames(2);
    Sound* music = GameLogic::FindMusicTrack();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->mInstance, nullptr);
    ASSERT_TRUE(music->IsPlaying());
    Cutscene* cutscene = Place("Cutscene_0", Vec2(0, 600), [](Entity&, Cutscene& k) { k.mCutSceneTime = 30.0f; });
    ASSERT_NE(cutscene, nullptr);
    cutscene->mStarted = true;  // the start request skips the fade to black
    world.Frames(2);
    ASSERT_TRUE(cutscene->mBegun);
    EXPECT_EQ(Paused(music), c.paused);
  }
}

// A fade that takes no time is over at once: the black never becomes infinite or undefined.
TEST(Cutscenes, AFadeOfNoTimeEndsAtOnceBothWays) {
  GameWorld world;
  world.WaitForRelease();
  Cutscene* cutscene = Place("Cutscene_1", world.Position(1), [](Entity&, Cutscene& c) {
    c.mLevelChangeName = "";
    c.mMaxFadeTime = 0.0f;
    c.mCutSceneTime = 0.1f;
  });
  ASSERT_NE(cutscene, nullptr);
  ASSERT_TRUE(FramesUntil(world, [&] { return cutscene->mFadingIn || cutscene->mStarted; }, 10));
  world.Frame();
  EXPECT_TRUE(cutscene->mStarted || cutscene->mBegun);
  Entity* fade = FindEntityById("ui", cutscene->mFadeEntity);
  ASSERT_NE(fade, nullptr);
  EXPECT_TRUE(std::isfinite(AlphaOf(fade)));
  EXPECT_LE(AlphaOf(fade), 1.0f);
  ASSERT_TRUE(FramesUntil(world, [&] { return cutscene->mEnded; }, 10));
  world.Frames(2);
  EXPECT_EQ(AlphaOf(fade), 0.0f);
  EXPECT_TRUE(GetSpace("game")->mPlaying);
  EXPECT_FALSE(Player1Frozen);
}

// A back picture whose archetype lacks its CutsceneLayer still ends the cutscene: the game does not
// stay paused with the heroes frozen.
TEST(CutsceneData, ACutsceneWhoseLayersLackTheirComponentStillEnds) {
  namespace fs = std::filesystem;
  DataTree tree({"shaders", "art", "levels", "media", "fonts"});
  for (const fs::directory_entry& file : fs::directory_iterator(RepositoryPath("archetypes")))
    if (file.path().filename() != "Cutscene_Layer.arc")
      fs::create_symlink(file.path(), fs::path(tree.Root()) / "archetypes" / file.path().filename());
  // A layer that is only a picture.
  tree.Write("archetypes/Cutscene_Layer.arc", R"({"Name": "Cutscene_Layer", "Components": []})");
  SetFocusOverride(FocusOverride::Focused);
  {
    EngineHarness engine(1000, 100);
    CurrentLevel->mName = "temple_1";
    RequestedGameState = GameState::ChangeLevel;
    engine.Frames(40);
    ASSERT_EQ(CurrentLevel->mName, "temple_1");
    ASSERT_FALSE(Player1Frozen);
    Cutscene* cutscene = Place("Cutscene_1", Vec2(5000, 5000), [](Entity&, Cutscene& c) { c.mLevelChangeName = ""; });
    ASSERT_NE(cutscene, nullptr);
    ASSERT_TRUE(cutscene->StartFadeToBlack());
    SetPlayer1Frozen(true);
    SetPlayer2Frozen(true);
    engine.Frames(20);
    EXPECT_TRUE(cutscene->mBegun);
    EXPECT_TRUE(cutscene->mEnded);
    EXPECT_TRUE(GetSpace("game")->mPlaying);
    EXPECT_FALSE(Player1Frozen);
    EXPECT_FALSE(Player2Frozen);
  }
  SetFocusOverride(FocusOverride::None);
}
