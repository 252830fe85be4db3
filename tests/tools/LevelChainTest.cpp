// The game's levels join up: from the tutorial on, every level holds the common set and one exit,
// glowing where it stands, to the next level; a hero stepping into it takes both heroes there
// through the fade, or, where the story has a cutscene, through that cutscene. The way ends in the
// throne room, which has no exit: its ending leads on. Each level's picture at its start is saved
// for looking at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Collision.h"
#include "game/flow/Cutscene.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/ChangeLevelLogic.h"
#include "render/Camera.h"
#include "tests/support/GameWorld.h"

namespace {
// The entities of space "game" that lead on: exits, and cutscenes that a hero walks into.
std::vector<Entity*> ExitsOfTheLevel() {
  std::vector<Entity*> exits;
  for (Entity* entity : GetSpace("game")->mEntities)
    if (entity->Get<ChangeLevelLogic>() != nullptr ||
        (entity->Get<Cutscene>() != nullptr && entity->Get<SquareCollider>() != nullptr))
      exits.push_back(entity);
  return exits;
}

std::string NextLevelOf(Entity* exit) {
  if (const ChangeLevelLogic* plain = exit->Get<ChangeLevelLogic>()) return plain->mNextLevelName;
  return exit->Get<Cutscene>()->mLevelChangeName;
}

// Puts the game camera on that point (it follows the heroes only once they move).
void LookAt(Vec2 point) {
  Entity* game = FindEntity("gameEntity", "game");
  ASSERT_NE(game, nullptr);
  Transform* view = game->Get<Transform>();
  view->mPosition = point;
  view->mDirty = true;
  game->Get<Camera>()->mFollowTarget = point;
}
}  // namespace

TEST(LevelChain, FromTheTutorialEveryExitLeadsToTheNextLevelWithItsCommonSet) {
  const std::vector<std::string> chain = {"tutorial_1",   "temple_1",   "KnightBossRoom", "lava_1_fixed",
                                          "LavaBossRoom", "walkback_1", "throneroom_1"};
  GameWorld world(chain.front());
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    const std::string& level = chain[i];
    SCOPED_TRACE(level);
    ASSERT_EQ(CurrentLevel->mName, level);
    for (const char* name : {"gameEntity", "player1", "player2", "Chain"})
      EXPECT_NE(FindEntity(name, "game"), nullptr) << name;
    for (const char* name : {"Fade", "PlayerHealthBar", "PlayerHealth"}) EXPECT_NE(FindEntity(name, "ui"), nullptr) << name;
    EXPECT_FALSE(GetSpace("pause")->mEntities.Empty()) << "the pause menu";

    // The fade-in starts, runs out in one long frame, ends, and the heroes are released; the lava
    // boss holds them on through its rise and while its pillars show themselves.
    world.Frame();
    world.FrameOf(1100);
    world.Frames(2);
    for (int n = 0; n < 60 && level == "LavaBossRoom" && (Player1Frozen || Player2Frozen); ++n) world.FrameOf(390);
    if (level == "LavaBossRoom") {
      // The way on is the gate the boss's death raises: its touch plays the cutscene into the walk
      // back.
      EXPECT_FALSE(Player1Frozen || Player2Frozen);
      EXPECT_TRUE(ExitsOfTheLevel().empty());
      ASSERT_FALSE(SaveScreenshot(world.Picture(), level + ".png").empty());
      Entity* boss = FindEntity("lavaBoss", "game");
      ASSERT_NE(boss, nullptr);
      boss->Get<HealthLogic>()->mCurrentHealth = 0;
      Entity* gate = nullptr;
      for (int n = 0; n < 30 && (gate == nullptr || gate->Get<SquareCollider>()->mGhost); ++n) {
        world.FrameOf(390);
        gate = FindEntity("Cutscene_4", "game");
      }
      ASSERT_NE(gate, nullptr);
      Transform* hero = world.Hero(1)->Get<Transform>();
      hero->mPosition = gate->Get<Transform>()->mPosition + Vec2(0, 100);
      hero->mDirty = true;
      world.HoldKey('w', 10);
      // Ten seconds of slides while the walk back loads on the preload worker; each frame waits for
      // the worker first, so a slow machine changes nothing but the wall time.
      for (int n = 0; n < 80 && CurrentLevel->mName == level; ++n) {
        FinishRunningPreloads();
        world.FrameOf(390);
      }
      continue;
    }
    EXPECT_FALSE(FadeInActive);
    EXPECT_FALSE(Player1Frozen || Player2Frozen);
    if (level == "KnightBossRoom") {
      // The hall has no exit of its own: the ending after the king's fall plays the cutscene into
      // the lava fields (the fight itself is played by the knight room's tests).
      EXPECT_TRUE(ExitsOfTheLevel().empty());
      ASSERT_FALSE(SaveScreenshot(world.Picture(), level + ".png").empty());
      Entity* gate = FindEntity("Cutscene_2", "game");
      ASSERT_NE(gate, nullptr);
      Cutscene* cutscene = gate->Get<Cutscene>();
      ASSERT_NE(cutscene, nullptr);
      EXPECT_EQ(cutscene->mLevelChangeName, chain[i + 1]);
      cutscene->mCutSceneTime = 0.5f;
      ASSERT_TRUE(cutscene->StartFadeToBlack());
      for (int frame = 0; frame < 400 && CurrentLevel->mName == level; ++frame) {
        FinishRunningPreloads();
        world.FrameOf(250);
      }
      ASSERT_NE(CurrentLevel->mName, level) << "the cutscene ended";
      continue;
    }
    const std::vector<Entity*> exits = ExitsOfTheLevel();
    ASSERT_EQ(exits.size(), 1u);
    Entity* exit = exits.front();
    EXPECT_EQ(NextLevelOf(exit), chain[i + 1]);
    const Vec2 door = exit->Get<Transform>()->mPosition;

    // The picture of the level as the heroes find it, and its exit, which glows green.
    ASSERT_FALSE(SaveScreenshot(world.Picture(), level + ".png").empty());
    LookAt(door);
    world.Frame();
    const Pixel glow = world.AtWorld(world.Picture(), door + Vec2(-30, 55));
    EXPECT_GT(glow.g, glow.r + 40) << glow;
    EXPECT_GT(glow.g, glow.b) << glow;

    // Hero 1 steps into the light; hero 2 stays where it is.
    Transform* hero = world.Hero(1)->Get<Transform>();
    hero->mPosition = door + Vec2(0, 20);
    hero->mDirty = true;
    if (Cutscene* cutscene = exit->Get<Cutscene>()) {
      // Its pictures are shown for a moment only; the next level loads behind them.
      cutscene->mCutSceneTime = 0.5f;
      world.Frame();
      EXPECT_TRUE(cutscene->mFadingIn) << "the screen goes dark for the cutscene";
      for (int frame = 0; frame < 400 && CurrentLevel->mName == level; ++frame) world.FrameOf(250);
      ASSERT_NE(CurrentLevel->mName, level) << "the cutscene ended";
      continue;
    }
    world.Frame();
    EXPECT_TRUE(exit->Get<ChangeLevelLogic>()->mTriggered);
    EXPECT_TRUE(FadeOutActive) << "the screen fades out before the change";
    EXPECT_EQ(CurrentLevel->mName, level);
    world.FrameOf(1100);
    world.Frame();
  }
  EXPECT_EQ(CurrentLevel->mName, chain.back());
  EXPECT_EQ(LastLevelName, "walkback_1");
  for (const char* name : {"gameEntity", "player1", "player2", "Chain"}) EXPECT_NE(FindEntity(name, "game"), nullptr) << name;
  EXPECT_TRUE(ExitsOfTheLevel().empty()) << "the throne room ends the way";
}
