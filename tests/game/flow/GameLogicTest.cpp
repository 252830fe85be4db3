// The game flow: the global keys and the controllers' Start button, the pause and menu spaces,
// the camera between the heroes and toward a third target, the music of each level, and the quit
// dialog that closing the window opens.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "editor/Editor.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/CrystalLogic.h"
#include "render/Camera.h"
#include "tests/support/TestSupport.h"

namespace {
// A level of its own: "gameEntity" (Transform, Camera, GameLogic) in space "game", and whatever a
// test adds. Nothing is drawn and no window is open.
class GameFlow : public testing::Test {
 protected:
  // The flags, the level name and the requested state are globals that outlive a test, so each
  // test starts by setting them instead of relying on what the test before left. gameEntity gets
  // all three components before InitializeComponents, and joins the space only once it is
  // complete.
  GameFlow() {
    CurrentLevel->mName = "tutorial_1";
    RequestedGameState = GameState::Running;
    EditorFlag = GodModeFlag = false;
    QuitDialogOpen = OptionsOpen = HowToPlayOpen = false;
    mGame = new Entity();
    mGame->SetName("gameEntity");
    mGame->AddComponent<Transform>();
    mCamera = mGame->AddComponent<Camera>();
    mLogic = mGame->AddComponent<GameLogic>();
    mGame->InitializeComponents();
    AddToSpace("game", mGame);
    // A playing level has these; the game flow never makes them.
    GetSpace("ui");
    // The returned pointers are dropped because the calls matter for their side effect: GetSpace
    // creates a space that does not exist yet.
    GetSpace("pause");
  }
  // The event registry is emptied before the entities go, so no registered handler is left that
  // could reach a destroyed one. Tests never delete what they added to a space.
  ~GameFlow() override {
    ClearEventRegistry();
    DestroyAllSpaces();
    SoundRegistry::DeleteAll();
  }

  // The entity has nothing but a Transform and is not initialized. A test that needs more, such as
  // HealthLogic, adds it to the returned pointer.
  static Entity* AddEntity(const std::string& name, Vec2 position, const std::string& space = "game") {
    auto* entity = new Entity();
    entity->SetName(name);
    entity->AddComponent<Transform>()->mPosition = position;
    AddToSpace(space, entity);
    return entity;
  }
  // Moves an entity and lets its Transform notice, as its own update does during a frame.
  static void MoveTo(Entity* entity, Vec2 position) {
    // Writing mPosition alone is not enough, since the camera follows heroes whose Transform has
    // noticed a move in Update. A further Update at an unchanged position ends the moved state,
    // which the camera test uses to get a frame without movement.
    Transform* transform = entity->Get<Transform>();
    transform->mPosition = position;
    transform->Update();
  }

  // Playing and drawing are separate flags: a paused game has mPlaying false but stays drawn under
  // the menu. Asking about a space that does not exist creates it, so a test that counts spaces
  // must not use these helpers for other names.
  static bool Playing(const char* space) { return GetSpace(space)->mPlaying; }
  static bool Drawn(const char* space) { return GetSpace(space)->mDrawing; }

  // Feeds two snapshots for the first controller, one with the button down and one with everything
  // released. The release makes the next call count as a new press, which pausing and then
  // resuming with the same button depends on.
  static void PressButton(int button) {
    Input::Snapshot down;
    down.controllers[0].buttons[static_cast<size_t>(button)] = 1;
    Input::ProcessSnapshot(down);
    Input::Snapshot up;
    up.controllers[0] = Input::ControllerState();
    Input::ProcessSnapshot(up);
  }

  Entity* mGame;
  Camera* mCamera;
  GameLogic* mLogic;
};

// The tolerance is absolute and applies to each axis by itself. A NaN coordinate makes its
// comparison false, so a camera target that is not a number fails the check.
bool Near(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }
}  // namespace

// ---- Keys and buttons -------------------------------------------------------------------------

TEST_F(GameFlow, EscapeAndStartPauseAndResumeEveryLevelButTheMenusAndTheBootLevelLeadsToTheMainMenu) {
  struct Case {
    const char* level;
    bool pauses;          // Escape and Start invert space "game" playing
    bool toMainMenu;      // the keys lead to "MainMenu" instead
  };
  const Case cases[] = {{"tutorial_1", true, false}, {"temple_1", true, false}, {"lose", true, false},
                        {"MainMenu", false, false}, {"BootLevel", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    for (int press = 0; press < 2; ++press) {
      const bool byButton = press == 1;
      // Set again before each press, because the BootLevel row leaves the name at "MainMenu" after
      // Escape and the Start pass would then test the wrong level.
      CurrentLevel->mName = c.level;
      GetSpace("game")->mPlaying = true;
      if (byButton) PressButton(6);
      else PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
      EXPECT_EQ(Playing("game"), !c.pauses) << (byButton ? "Start" : "Escape");
      EXPECT_EQ(CurrentLevel->mName, c.toMainMenu ? "MainMenu" : c.level) << "without a fade the change is at once";
      if (c.pauses) {
        if (byButton) PressButton(6);
        else PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        EXPECT_TRUE(Playing("game")) << "a second press resumes";
      }
      // Drops a level change that the press may have requested, so the next pass starts from a
      // running game.
      RequestedGameState = GameState::Running;
    }
  }
}

TEST_F(GameFlow, TheBootLevelLeadsToTheMainMenuByReturnSpaceOrAButOnlyByThose) {
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scancode;
    int button;  // -1: a key
    bool leads;
  };
  // A row with button -1 sends its key. A row with a button of 0 or more sends only that button,
  // and its key fields serve just to fill the row.
  const Case cases[] = {{SDLK_RETURN, SDL_SCANCODE_RETURN, -1, true}, {SDLK_SPACE, SDL_SCANCODE_SPACE, -1, true},
                        {'a', SDL_SCANCODE_A, -1, false},             {'1', SDL_SCANCODE_1, -1, false},
                        {0, SDL_SCANCODE_UNKNOWN, 0, true},           {0, SDL_SCANCODE_UNKNOWN, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button >= 0 ? "button " + std::to_string(c.button) : "key " + std::to_string(c.key));
    // The rows that lead away change the name, so each row has to begin in the boot level again.
    CurrentLevel->mName = "BootLevel";
    if (c.button >= 0) PressButton(c.button);
    else PressKey(c.key, c.scancode);
    EXPECT_EQ(CurrentLevel->mName, c.leads ? "MainMenu" : "BootLevel");
  }
}

TEST_F(GameFlow, LevelKeysGoToTheirLevelsFromAnyLevelButTheBootLevelAndOtherKeysDoNothing) {
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scancode;
    const char* level;  // where the key leads
  };
  // Every row starts in temple_1, so a row that names temple_1 expects the level name to stay as
  // it was, while the others expect it to change at once.
  const Case cases[] = {{'1', SDL_SCANCODE_1, "MainMenu"},      {'2', SDL_SCANCODE_2, "tutorial_1"},
                        {'3', SDL_SCANCODE_3, "temple_1"},      {'4', SDL_SCANCODE_4, "KnightBossRoom"},
                        {'5', SDL_SCANCODE_5, "temple_1"},      {'6', SDL_SCANCODE_6, "lava_1_fixed"},
                        {'7', SDL_SCANCODE_7, "LavaBossRoom"},  {'8', SDL_SCANCODE_8, "walkback_1"},
                        {'9', SDL_SCANCODE_9, "throneroom_1"},  {'-', SDL_SCANCODE_MINUS, "lose"},
                        {'=', SDL_SCANCODE_EQUALS, "temple_1"}, {'x', SDL_SCANCODE_X, "temple_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.key)));
    CurrentLevel->mName = "temple_1";
    GetSpace("game")->mPlaying = false;  // they work while paused too
    PressKey(c.key, c.scancode);
    EXPECT_EQ(CurrentLevel->mName, c.level);
    EXPECT_FALSE(Playing("game")) << "'x' is scancode 27, Escape's key code: it is not Escape";
  }
  CurrentLevel->mName = "MainMenu";
  PressKey('2', SDL_SCANCODE_2);
  EXPECT_EQ(CurrentLevel->mName, "tutorial_1") << "from the main menu too";
  // Leaving a level records its name here. A "Level" button without a level of its own, like the
  // lose screen's retry, goes back to this name.
  EXPECT_EQ(LastLevelName, "MainMenu");
}

TEST_F(GameFlow, SpaceRestartsTheLevelExceptInTheMainMenuAndDuringACutscene) {
  struct Case {
    const char* level;
    bool cutscene;
    bool restarts;
  };
  const Case cases[] = {{"tutorial_1", false, true}, {"tutorial_1", true, false}, {"MainMenu", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.cutscene ? " during a cutscene" : ""));
    CurrentLevel->mName = c.level;
    RequestedGameState = GameState::Running;
    // A cutscene counts as running when the space "Cutscene" holds an entity, so one bare entity
    // stands for it.
    Entity* shot = c.cutscene ? AddEntity("Shot", Vec2(), "Cutscene") : nullptr;
    PressKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
    // A restart keeps the level name, so the requested state is the only place where it shows.
    EXPECT_EQ(RequestedGameState, c.restarts ? GameState::ChangeLevel : GameState::Running);
    EXPECT_EQ(CurrentLevel->mName, c.level) << "the same level reloads";
    if (shot != nullptr) {
      // Marking does not remove the entity yet; RemoveDestroyedEntities does. If the shot stayed,
      // the MainMenu row after it would be held back by the cutscene and would prove nothing about
      // the menu.
      MarkForDestroy("Cutscene", shot);
      RemoveDestroyedEntities();
    }
  }
}

TEST_F(GameFlow, GodModeInvertsBothHeroesInvincibilityAndTheFlagAndSkipsAMissingHero) {
  Entity* hero1 = AddEntity("player1", Vec2());
  HealthLogic* health1 = hero1->AddComponent<HealthLogic>();
  // This hero exists but has no health to make invincible. The key must pass over it and still
  // change the other hero and the flag.
  AddEntity("player2", Vec2());  // without HealthLogic
  PressKey('c', SDL_SCANCODE_C);
  EXPECT_TRUE(health1->mInvincible);
  EXPECT_TRUE(GodModeFlag);
  PressKey('c', SDL_SCANCODE_C);
  EXPECT_FALSE(health1->mInvincible);
  EXPECT_FALSE(GodModeFlag);
}

TEST_F(GameFlow, TheEditorKeyTogglesTheEditorAtTheGameCameraAndSilencesTheOtherGlobalKeys) {
  EditorCamera = new Entity();
  EditorCamera->AddComponent<Transform>();
  EditorCamera->AddComponent<Camera>();
  // A position away from the origin, so that the editor camera can match it only by taking over
  // the game camera's place.
  mGame->Get<Transform>()->mPosition = Vec2(120, -40);
  PressKey('`', SDL_SCANCODE_GRAVE);
  ASSERT_TRUE(EditorFlag);
  EXPECT_TRUE(Near(EditorCamera->Get<Transform>()->mPosition, Vec2(120, -40)));
  // The fixture does not set this flag, so the test compares with the value it finds: unchanged
  // while the editor is on, inverted by the same key once it is off.
  const bool fullscreen = FullscreenFlag;
  // With the editor off these three keys would pause the game, switch full screen and go to the
  // main menu. The three checks below look for one of these effects each.
  PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  PressKey('0', SDL_SCANCODE_0);
  PressKey('1', SDL_SCANCODE_1);
  EXPECT_TRUE(Playing("game"));
  EXPECT_EQ(FullscreenFlag, fullscreen);
  EXPECT_EQ(CurrentLevel->mName, "tutorial_1");
  PressKey('`', SDL_SCANCODE_GRAVE);
  EXPECT_FALSE(EditorFlag);
  PressKey('0', SDL_SCANCODE_0);
  EXPECT_EQ(FullscreenFlag, !fullscreen) << "the full-screen key works with the editor off";
  ShutdownEditor();
}

// ---- Menu spaces ------------------------------------------------------------------------------

TEST_F(GameFlow, PausingShowsThePauseSpaceAndHidesTheUiInTheSameFramesUpdateAndResumingSwapsThemBack) {
  // The first update brings the spaces into the state of a playing level, with "ui" on and "pause"
  // off, so the swap after Escape is measured from a known start.
  mLogic->Update();
  EXPECT_FALSE(Playing("pause"));
  EXPECT_FALSE(Drawn("pause"));
  EXPECT_TRUE(Playing("ui") && Drawn("ui"));

  PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  mLogic->Update();
  EXPECT_TRUE(Playing("pause") && Drawn("pause"));
  EXPECT_FALSE(Playing("ui") || Drawn("ui"));
  EXPECT_TRUE(Drawn("game")) << "the paused game lies under the menu";

  // Each of the two spaces gets just one of its flags set. Resuming has to clear both flags of
  // both, so a space that is only drawn or only playing must not be left over.
  GetSpace("options")->mPlaying = GetSpace("credits")->mDrawing = true;
  PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  mLogic->Update();
  EXPECT_TRUE(Playing("ui") && Drawn("ui"));
  for (const char* hidden : {"pause", "credits", "options"}) {
    EXPECT_FALSE(Playing(hidden)) << hidden;
    EXPECT_FALSE(Drawn(hidden)) << hidden;
  }
}

TEST_F(GameFlow, ACutsceneWithEntitiesLeavesEveryMenuSpaceAlone) {
  mLogic->Update();
  AddEntity("Shot", Vec2(), "Cutscene");
  // Stopping the game would normally bring up the pause menu at the next update; with the cutscene
  // present the spaces must keep the state of the first update.
  GetSpace("game")->mPlaying = false;
  mLogic->Update();
  EXPECT_TRUE(Playing("ui") && Drawn("ui"));
  EXPECT_FALSE(Playing("pause") || Drawn("pause"));
  GetSpace("game")->mPlaying = true;
  // The reverse direction: the game plays again, which would otherwise close the quit dialog and
  // hide the options. Both flags must outlast the update.
  GetSpace("quit")->mPlaying = true;
  GetSpace("options")->mDrawing = true;
  mLogic->Update();
  EXPECT_TRUE(Playing("quit"));
  EXPECT_TRUE(Drawn("options"));
}

TEST_F(GameFlow, ResumingUnderTheQuitDialogClosesItAndTheDialogStaysWhileTheGameIsStopped) {
  DataTree tree;  // no archetypes: the dialog's entities are built empty
  GameLogic::ShowQuitDialog();
  EXPECT_TRUE(QuitDialogOpen);
  EXPECT_FALSE(Playing("game"));
  EXPECT_TRUE(Drawn("game"));
  for (const char* hidden : {"ui", "pause"}) EXPECT_FALSE(Playing(hidden) || Drawn(hidden)) << hidden;
  EXPECT_TRUE(Playing("quit") && Drawn("quit"));
  for (const char* name : {"QuitText", "QuitYesButton", "QuitNoButton"}) EXPECT_NE(FindEntity(name, "quit"), nullptr) << name;

  mLogic->Update();
  EXPECT_TRUE(Playing("quit")) << "the dialog is not the pause menu";
  EXPECT_FALSE(Playing("pause"));
  GameLogic::ShowQuitDialog();
  // The three are the text and the two buttons looked up above. Opening the dialog while it is
  // already built reuses them; building again would give six.
  EXPECT_EQ(GetSpace("quit")->mEntities.Size(), 3u) << "a second opening builds nothing again";

  PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  mLogic->Update();
  EXPECT_FALSE(Playing("quit") || Drawn("quit"));
  EXPECT_TRUE(QuitDialogOpen) << "only the menus clear the flag";
}

// Not a GameFlow test on purpose, since that fixture creates "ui" and "pause" itself and the count
// at the end would no longer be one.
TEST(GameFlowSpaces, TheGameFlowMakesNoSpaceTheLevelLacksSoASavedLevelGainsNone) {
  CurrentLevel->mName = "BootLevel";
  auto* game = new Entity();
  game->SetName("gameEntity");
  game->AddComponent<Transform>();
  game->AddComponent<Camera>();
  GameLogic* logic = game->AddComponent<GameLogic>();
  game->InitializeComponents();
  AddToSpace("game", game);
  // Playing, stopped, playing again: the sequence runs the updates that would show the pause space
  // and then hide it, and neither may create a space.
  for (bool playing : {true, false, true}) {
    GetSpace("game")->mPlaying = playing;
    logic->Update();
  }
  ASSERT_EQ(GetSpaceRegistry().Spaces().size(), 1u);
  ClearEventRegistry();
  DestroyAllSpaces();
  SoundRegistry::DeleteAll();
}

// ---- Camera -----------------------------------------------------------------------------------

TEST_F(GameFlow, TheCameraFollowsTheHeroesMidpointAndZoomsByTheirDistanceWithinItsBounds) {
  Entity* hero1 = AddEntity("player1", Vec2());
  Entity* hero2 = AddEntity("player2", Vec2());
  // The zoom is 500 / (distance * ratio), kept between 0.7 and 1.3; mMaxZoom is the smaller
  // number, the widest view. Heroes at y -240 and 240 are 240 from their midpoint, giving 500 /
  // 480, about 1.04. At x -500 and 500 the result is 0.5 and is raised to 0.7. A result that is
  // not finite must become 1.3 before the bounds apply: the last row gives minus infinity, which
  // bounding alone would turn into 0.7.
  struct Case {
    Vec2 p1, p2;
    float zoomRatio;
    float zoom;
  };
  // The distance is half the heroes' separation; the view is 500 units high at zoom 1.
  const Case cases[] = {
      {{50, 20}, {50, 20}, 2.0f, 1.3f},         // together: mMinZoom
      {{-500, 0}, {500, 0}, 2.0f, 0.7f},        // far apart: mMaxZoom at the least
      {{-200, 0}, {200, 0}, 2.0f, 1.25f},       // 500 / (200 * 2)
      {{0, -240}, {0, 240}, 2.0f, 500.0f / 480.0f},
      {{10, 10}, {10, 10}, 0.0f, 1.3f},         // 500 / (0 * 0): not finite
      {{0, 0}, {100, 0}, 0.0f, 1.3f},           // 500 / 0: not finite
      {{10, 10}, {10, 10}, -1.0f, 1.3f},        // 500 / -0: not finite either
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p1 << " " << c.p2 << " ratio " << c.zoomRatio);
    mLogic->mZoomRatio = c.zoomRatio;
    // Both heroes must stand elsewhere than in the row before. If a new row repeated the
    // positions, neither hero would count as moved and the camera would keep the old row's values.
    MoveTo(hero1, c.p1);
    MoveTo(hero2, c.p2);
    mLogic->Update();
    EXPECT_TRUE(Near(mCamera->mFollowTarget, (c.p1 + c.p2) * 0.5f)) << mCamera->mFollowTarget;
    EXPECT_FLOAT_EQ(mCamera->mTargetZoom, c.zoom);
  }
  // A frame in which neither hero moved keeps the camera's target and zoom.
  hero1->Get<Transform>()->Update();
  hero2->Get<Transform>()->Update();
  // Values that the heroes' positions would not produce: they stand together at (10, 10), so a
  // recalculation would overwrite both.
  mCamera->mFollowTarget = Vec2(7, 7);
  mCamera->mTargetZoom = 0.9f;
  mLogic->Update();
  EXPECT_TRUE(Near(mCamera->mFollowTarget, Vec2(7, 7)));
  EXPECT_FLOAT_EQ(mCamera->mTargetZoom, 0.9f);
}

TEST_F(GameFlow, AThirdTargetPullsTheCameraByItsWeightAndTheEntityBeatsTheName) {
  Entity* hero1 = AddEntity("player1", Vec2(-100, 0));
  AddEntity("player2", Vec2(100, 0));
  Entity* door = AddEntity("Door", Vec2(0, 640));
  Entity* boss = AddEntity("Boss", Vec2(320, 0));
  // The target is the average of both heroes and the third entity, with weight 1 for each hero:
  // (hero1 + hero2 + weight * third) / (2 + weight). For the door at y 640 and weight 30 that is
  // 30 * 640 / 32 = 600. For the boss at x 320 and weight 2 it is 640 / 4 = 160, which lies 360
  // from (-200, 0).
  struct Case {
    const char* what;
    std::string name;
    Entity* entity;
    float weight;
    Vec2 target;
    float distance;  // from the point half the heroes' separation beyond hero 1, (-200, 0)
  };
  const Case cases[] = {
      {"weight 30: 30/32 of the way to the door", "Door", nullptr, 30.0f, Vec2(0, 600), std::hypot(200.0f, 600.0f)},
      {"weight 0: the heroes' midpoint, measured over their full separation", "Door", nullptr, 0.0f, Vec2(0, 0), 200.0f},
      {"weight 1 toward the boss", "Boss", nullptr, 1.0f, Vec2(320.0f / 3.0f, 0), 200.0f + 320.0f / 3.0f},
      {"the entity beats the name", "Door", boss, 2.0f, Vec2(160, 0), 360.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mLogic->mCamFocusName = c.name;
    // The focus entity is kept as an id, not a pointer, so one that has been destroyed can be
    // recognized. kNoEntity leaves the choice to the name.
    mLogic->mCamFocusEntity = c.entity != nullptr ? c.entity->mId : GameLogic::kNoEntity;
    mLogic->mCamFocusWeight = c.weight;
    mLogic->Update();
    EXPECT_TRUE(Near(mCamera->mFollowTarget, c.target)) << mCamera->mFollowTarget;
    EXPECT_FLOAT_EQ(mCamera->mTargetZoom, mLogic->TargetZoomFor(c.distance, 500.0f));
  }
  EXPECT_FLOAT_EQ(mLogic->TargetZoomFor(200.0f, 500.0f), 1.25f);

  // A weight of -2 has no weighted middle: the camera stays where it was.
  mCamera->mFollowTarget = Vec2(5, 5);
  // The last row left the name at "Door", so without an entity the door is the target. With a
  // weight of -2 the divisor 2 + weight is zero, and neither the target nor the zoom may take up
  // the result.
  mLogic->mCamFocusEntity = GameLogic::kNoEntity;
  mLogic->mCamFocusWeight = -2.0f;
  mLogic->Update();
  EXPECT_TRUE(Near(mCamera->mFollowTarget, Vec2(5, 5)));
  EXPECT_TRUE(std::isfinite(mCamera->mTargetZoom));

  // A focus target without a Transform leaves the camera alone too; one that is gone is let go.
  door->RemoveComponent(ComponentId::Transform);
  mLogic->mCamFocusWeight = 1.0f;
  mLogic->Update();
  EXPECT_TRUE(Near(mCamera->mFollowTarget, Vec2(5, 5)));
  // With the name cleared the boss is the only focus. Once it is destroyed, nothing else can pull
  // the camera away from the heroes.
  mLogic->mCamFocusName.clear();
  mLogic->mCamFocusEntity = boss->mId;
  MarkForDestroy("game", boss);
  RemoveDestroyedEntities();
  // Makes a hero count as moved, so the camera is due for a new target: halfway between x -300 and
  // 100 is -100.
  MoveTo(hero1, Vec2(-300, 0));
  mLogic->Update();
  EXPECT_EQ(mLogic->mCamFocusEntity, GameLogic::kNoEntity);
  EXPECT_TRUE(Near(mCamera->mFollowTarget, Vec2(-100, 0))) << "back between the heroes";
}

TEST_F(GameFlow, WithoutAHeroATransformOrACameraTheCameraIsLeftAlone) {
  Entity* hero1 = AddEntity("player1", Vec2(40, 0));
  mCamera->mFollowTarget = Vec2(1, 2);
  // The hero really moves, so the camera stays put because the second hero is absent and not
  // because nothing happened.
  MoveTo(hero1, Vec2(60, 0));
  mLogic->Update();  // no player2
  EXPECT_TRUE(Near(mCamera->mFollowTarget, Vec2(1, 2)));
  Entity* hero2 = AddEntity("player2", Vec2(0, 0));
  hero2->RemoveComponent(ComponentId::Transform);
  // Gives the camera a valid third target, so that only the second hero's lack of a Transform can
  // hold it back.
  mLogic->mCamFocusName = "player1";
  mLogic->Update();
  EXPECT_TRUE(Near(mCamera->mFollowTarget, Vec2(1, 2)));
  mGame->RemoveComponent(ComponentId::Camera);
  mGame->RemoveComponent(ComponentId::Transform);
  mLogic->Update();  // nothing to steer, no crash
}

// ---- Music ------------------------------------------------------------------------------------

namespace {
// The order is shared with the fields in NameTracks and the archetype keys in the throne room
// test, which are matched by index. A track added or moved here must change in both places, along
// with the loops that count to nine.
const char* const kTracks[] = {"Intro", "Menu", "Tutorial", "Level1", "Boss1", "Level2", "Boss2", "Ending", "Lose"};

// Test media with one looping music event per track, each a ramp that tells how far it has played.
void WriteMusic(const DataTree& tree) {
  // The wave lasts one second at 48000 frames a second and rises by 1/48000 a frame, so a sample's
  // value is the fraction of the second already played. After 4800 frames it is about 0.1.
  std::vector<TestSoundEvent> events;
  for (const char* track : kTracks)
    events.push_back({std::string("event:/Music/") + track, "loop", TestWave(48000, 48000, 0.0f, 1.0f / 48000.0f)});
  WriteTestMedia(tree, events);
}

void NameTracks(GameLogic& logic) {
  // Pointers to the logic's own fields, so the loop below writes the paths into the logic itself
  // and not into copies.
  SoundName* names[] = {&logic.mIntroTrackName, &logic.mMenuTrackName,  &logic.mTutorialTrackName,
                        &logic.mLevel1TrackName, &logic.mBoss1TrackName, &logic.mLevel2TrackName,
                        &logic.mBoss2TrackName,  &logic.mThroneRoomEndingTrackName, &logic.mLoseTrackName};
  for (int i = 0; i < 9; ++i) names[i]->mPath = std::string("event:/Music/") + kTracks[i];
}
}  // namespace

TEST(GameFlowMusic, EachLevelGetsItsTrackMadeButNotStartedAndTheMainMenuResetsTheShards) {
  DataTree tree;
  WriteMusic(tree);
  AudioHarness audio;
  // The names are matched exactly, upper and lower case included: "mainmenu" is not the main menu.
  // A level without a track of its own falls back to Level1.
  const std::pair<const char*, const char*> table[] = {
      {"BootLevel", "Intro"},     {"loadScreen", "Intro"},      {"tutorial_1", "Tutorial"},
      {"MainMenu", "Menu"},       {"KnightBossRoom", "Boss1"},  {"LavaBossRoom", "Boss2"},
      {"won", "Ending"},          {"walkback_1", "Ending"},     {"throneroom_1", "Ending"},
      {"lose", "Lose"},           {"lava_1_fixed", "Level2"},   {"temple_1", "Level1"},
      {"anything else", "Level1"}, {"mainmenu", "Level1"}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.first);
    CurrentLevel->mName = row.first;
    // Any count but zero would do; it lets the reset in the main menu be told apart from a count
    // left alone.
    ShardCount = 4;
    GameLogic logic;
    NameTracks(logic);
    logic.Initialize();
    ASSERT_NE(logic.mMusicInstance, nullptr);
    EXPECT_EQ(logic.mMusicInstance->mEventPath, std::string("event:/Music/") + row.second);
    EXPECT_FALSE(logic.mMusicInstance->IsPlaying()) << "the level change starts it after the load";
    EXPECT_EQ(ShardCount, std::string(row.first) == "MainMenu" ? 0 : 4);
    // Neighbouring rows share a track, such as BootLevel and loadScreen, and a running track is
    // carried over between levels. Stopping everything keeps one row's sound from reaching into
    // the next.
    SoundRegistry::StopAll();
  }
}

TEST(GameFlowMusic, TheEndingTrackGoesOnIntoTheThroneRoomWithoutARestartAndOtherLevelsStartTheirOwn) {
  DataTree tree({"shaders", "art"});
  WriteMusic(tree);
  // The level's own game entity names the tracks; the Camera is what the frame loop needs.
  std::string components = R"({"Transform": {"Name": "Transform", "Position": [0.0, 0.0], "Scale": [0.0, 0.0], "Rotation": [0.0]}},
                            {"Camera": {"Name": "Camera", "ScreenDims": [800.0, 500.0], "Zoom": [1.0], "Position": [0.0, 0.0], "Active": [true]}},
                            {"GameLogic": {"mZoomRatio": [2.0], "mMaxZoom": [0.7], "mMinZoom": [1.3])";
  const char* const keys[] = {"mIntroTrackName",  "mMenuTrackName",  "mTutorialTrackName",
                              "mLevel1TrackName", "mBoss1TrackName", "mLevel2TrackName",
                              "mBoss2TrackName",  "mThroneRoomEndingTrackName", "mLoseTrackName"};
  // The GameLogic object above was left open in the string. This adds the nine track names to it,
  // and the text appended when the archetype is written closes the braces.
  for (int i = 0; i < 9; ++i) components += std::string(", \"") + keys[i] + "\": [\"event:/Music/" + kTracks[i] + "\"]";
  tree.Write("archetypes/gameEntity.arc", R"({"Name": "gameEntity", "Components": [)" + components + "}}]}");
  const std::string level = R"({"Spaces": {"game": [{"gameEntity": {"Transform": {"Name": "Transform", "Position": [0.0, 0.0], "Scale": [0.0, 0.0], "Rotation": [0.0]}}}]}})";
  for (const char* name : {"BootLevel", "walkback_1", "throneroom_1", "temple_1"}) tree.Write(std::string("levels/") + name + ".lvl", level);

  // With manual output the sound advances only when the test calls Mix, so the position in the
  // ramp follows from the frames mixed and not from the time the test takes.
  SetMixerOutput(MixerOutput::Manual);
  SetFocusOverride(FocusOverride::Focused);
  {
    // The engine lives in a block of its own so that it is gone before the two overrides are set
    // back below.
    EngineHarness engine(1000, 16);
    // Mixes the given number of frames and returns the left sample of the last one. The samples of
    // a frame lie side by side, so with two channels and 4800 frames that is index 4799 * 2 =
    // 9598.
    auto mixLeft = [](int frames) {
      SoundSystem* system = AudioSystem::System;
      std::vector<float> out(static_cast<size_t>(frames * system->OutputChannels()));
      system->Mix(out.data(), frames);
      return out[static_cast<size_t>((frames - 1) * system->OutputChannels())];
    };
    // The lookup is static because each level has its own gameEntity; a pointer to one GameLogic
    // would not last over the level changes below.
    Sound* intro = GameLogic::FindMusicTrack();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->mEventPath, "event:/Music/Intro");
    EXPECT_TRUE(intro->IsPlaying()) << "the load started it";

    GoToLevel("walkback_1");
    engine.Frame();
    Sound* ending = GameLogic::FindMusicTrack();
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->mEventPath, "event:/Music/Ending");
    ASSERT_TRUE(ending->IsPlaying());
    mixLeft(4800);
    const float before = mixLeft(1);
    EXPECT_GT(before, 0.09f) << "a tenth of a second into the ramp";

    GoToLevel("throneroom_1");
    engine.Frame();
    EXPECT_EQ(CurrentLevel->mName, "throneroom_1");
    // Comparing the pointers shows that the sound itself was kept; a new one for the same event
    // would have an equal path.
    EXPECT_EQ(GameLogic::FindMusicTrack(), ending) << "the same sound goes on";
    EXPECT_TRUE(ending->IsPlaying());
    // One more frame is 1/48000 higher on the ramp, while a restarted track would be back near
    // zero. Fewer than 5000 frames have been mixed, so the loop's wrap at 48000 cannot disturb the
    // comparison.
    EXPECT_GT(mixLeft(1), before) << "without a restart";

    GoToLevel("temple_1");
    engine.Frame();
    Sound* level1 = GameLogic::FindMusicTrack();
    ASSERT_NE(level1, nullptr);
    EXPECT_EQ(level1->mEventPath, "event:/Music/Level1");
    EXPECT_TRUE(level1->IsPlaying());
    EXPECT_EQ(SoundRegistry::FindNamedSound("event:/Music/Ending"), nullptr) << "left behind";
  }
  SetFocusOverride(FocusOverride::None);
  SetMixerOutput(MixerOutput::Device);
}

TEST(GameFlowMusic, AOneShotTrackThatEndedIsNoLongerHandedOut) {
  DataTree tree;
  // Ten frames without a loop: mixing 100 below runs well past the end.
  WriteTestMedia(tree, {{"event:/Music/Short", "", TestWave(10, 48000, 0.5f)}});
  AudioHarness audio;
  GameLogic logic;
  logic.mLevel1TrackName = SoundName("event:/Music/Short");
  CurrentLevel->mName = "temple_1";
  logic.Initialize();
  ASSERT_NE(logic.MusicTrack(), nullptr);
  logic.MusicTrack()->Play();
  audio.MixLeft(100);
  // The order matters: the audio system is updated after the mixing, and only then does the
  // registry look for sounds that have finished.
  AudioSystem::Update();
  SoundRegistry::Update();  // the finished one-shot is deleted
  // MusicTrack gives null once the registry has dropped the sound, so a caller has to check the
  // result each time and must not keep an old pointer.
  EXPECT_EQ(logic.MusicTrack(), nullptr);
}

// ---- Quit dialog ------------------------------------------------------------------------------

namespace {
// The engine on the committed archetypes, in a playing level that keeps its input focus (so that
// losing it under Xvfb does not pause the game by itself).
class QuitDialog : public testing::Test {
 protected:
  QuitDialog() : mTree({"shaders", "art", "archetypes", "fonts"}) {
    SetFocusOverride(FocusOverride::Focused);
    // Replaces the start level with an empty one, so the tests depend on no level content. It must
    // be written before the engine is made, as that loads it.
    mTree.Write("levels/BootLevel.lvl", R"({"Spaces": {"game": []}})");
    mEngine = std::make_unique<EngineHarness>(1000, 250);
    // Only the name changes; no temple_1 is loaded. Under the name "BootLevel" Return would lead
    // to the main menu, and the tests need that key for the dialog.
    CurrentLevel->mName = "temple_1";
    mEngine->Frame();
  }
  ~QuitDialog() override {
    // The engine goes first, while its data files and the focus override still exist.
    mEngine.reset();
    SetFocusOverride(FocusOverride::None);
  }
  DataTree mTree;
  // A pointer, because the engine can only be built after the constructor's body has written the
  // level.
  std::unique_ptr<EngineHarness> mEngine;
};
}  // namespace

TEST_F(QuitDialog, ClosingTheWindowAsksAndYesEndsTheProgram) {
  EngineHarness& engine = *mEngine;
  CloseTheWindow();
  engine.Frame();
  EXPECT_NE(CurrentGameState, GameState::Quit) << "closing only asks";
  EXPECT_TRUE(QuitDialogOpen);
  EXPECT_FALSE(GetSpace("game")->mPlaying);
  EXPECT_TRUE(GetSpace("quit")->mPlaying);
  ASSERT_NE(FindEntity("QuitNoButton", "quit"), nullptr);
  EXPECT_TRUE(FindEntity("QuitNoButton", "quit")->Get<ButtonLogic>()->mIsSelected) << "No is the safe answer";

  // Left to "Yes" and confirm: the frame loop ends after that frame.
  PressKey(SDLK_LEFT, SDL_SCANCODE_LEFT);
  // The press changes the selection during the frames that follow it, so Return must wait until
  // "Yes" has become the selected button.
  engine.Frames(2);
  EXPECT_TRUE(FindEntity("QuitYesButton", "quit")->Get<ButtonLogic>()->mIsSelected);
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  engine.Frame();
  EXPECT_EQ(CurrentGameState, GameState::Quit);
}

TEST_F(QuitDialog, NoReturnsToPlayAndTheDialogCloses) {
  EngineHarness& engine = *mEngine;
  CloseTheWindow();
  engine.Frame();
  // Return confirms whichever button is selected. The dialog opens on "No", so a single press is
  // enough here, where "Yes" first needs the move to the left.
  PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);  // "No" is selected
  engine.Frame();
  EXPECT_TRUE(GetSpace("game")->mPlaying);
  EXPECT_FALSE(GetSpace("quit")->mPlaying || GetSpace("quit")->mDrawing);
  EXPECT_TRUE(GetSpace("ui")->mDrawing);
  EXPECT_EQ(RequestedGameState, GameState::Running);
  EXPECT_NE(CurrentGameState, GameState::Quit);
}

TEST(QuitQuestion, AfterARestartQuestionClosingTheWindowStillAsksToQuit) {
  DataTree tree;
  CurrentLevel->mName = "temple_1";
  GameLogic::ShowQuitDialog("Restart");
  EXPECT_EQ(QuitYesAction, "Restart");
  // Puts the game back into play as if the first question had been answered, while its stored
  // action is still "Restart".
  GetSpace("game")->mPlaying = true;
  CloseTheWindow();
  // The close request is handled inside the call, without a frame. It has to replace the stored
  // action, or "Yes" would restart the level when the player was asked about quitting.
  EXPECT_EQ(QuitYesAction, "Quit");
  EXPECT_EQ(QuitNoAction, "Resume");
  ClearEventRegistry();
  DestroyAllSpaces();
}
