// The level exit and the king's spawner, touched by what walks into them: who sets each off, that
// each fires once, and where the king comes out.
#include <gtest/gtest.h>

#include <string>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/ChangeLevelLogic.h"
#include "game/world/KingSpawner.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

namespace {
// A ghost box of 100 x 100 at the origin that a walker sets off.
Entity* NewTrigger(const char* name) {
  Entity* trigger = NewEntityWithTransform(name, Vec2(100, 100));
  SquareCollider* box = trigger->AddComponent<SquareCollider>();
  box->mGhost = true;
  box->mStatic = true;
  return trigger;
}

Entity* AddExit(EnemyArena& arena, const std::string& nextLevel) {
  Entity* exit = NewTrigger("Exit_test");
  exit->AddComponent<ChangeLevelLogic>()->mNextLevelName = nextLevel;
  return arena.Add(exit, Vec2(0, 0));
}

Entity* AddSpawner(EnemyArena& arena, Vec2 at) {
  Entity* spawner = NewTrigger("KingSpawner");
  spawner->AddComponent<KingSpawner>()->mTouchSound = SoundName("event:/SFX/KingSpawn");
  return arena.Add(spawner, at);
}

// A walker of that name with a box, given a PlayerLogic (not initialised: it only marks a hero)
// when asked; a "pAttack" is a hero's attack whose parent is the arena's hero 1.
Entity* AddWalker(EnemyArena& arena, const std::string& name, bool hero, Vec2 at) {
  Entity* walker = name == "pAttack" ? NewHeroAttack("pAttack", arena.Hero(1))
                                     : NewEntityWithTransform(name.c_str(), Vec2(40, 40));
  if (walker->Get<SquareCollider>() == nullptr) walker->AddComponent<SquareCollider>();
  arena.Add(walker, at);
  if (hero) walker->AddComponent<PlayerLogic>();
  return walker;
}

// Sounds of that path made and kept (without the sound system's event list no sound is known to be
// a one-shot, so it is kept under its path).
int SoundsOf(const std::string& path) {
  int count = 0;
  for (const auto& entry : SoundRegistry::OneShotSounds) count += entry.second->mEventPath == path ? 1 : 0;
  for (const auto& entry : SoundRegistry::NamedSounds) count += entry.second->mEventPath == path ? 1 : 0;
  return count;
}

struct LevelReset {
  LevelReset() {
    CurrentLevel->mName = "tutorial_1";
    LastLevelName = "BootLevel";
    RequestedGameState = GameState::Running;
  }
  ~LevelReset() {
    RequestedGameState = GameState::Running;
    SoundRegistry::DeleteAll();
  }
};
}  // namespace

TEST(LevelExit, OnlyTheHeroesByNameOpenTheExitAndOnlyAHeroWithItsLogicWakesTheKing) {
  struct Case {
    const char* walker;
    bool hasPlayerLogic;
    bool opensExit;
    bool spawnsKing;
  };
  const Case cases[] = {
      {"player1", true, true, true},   {"player2", true, true, true},
      {"player1", false, true, false},  // the name opens the exit; the spawner asks for a hero's logic
      {"Hero", true, false, true},     // and the other way round
      {"Squirt", false, false, false}, {"pAttack", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.walker) + (c.hasPlayerLogic ? " with PlayerLogic" : " without PlayerLogic"));
    LevelReset reset;
    DataTree tree({"archetypes"});
    EnemyArena arena;
    Entity* exit = AddExit(arena, "temple_1");
    AddSpawner(arena, Vec2(400, 0));
    AddWalker(arena, c.walker, c.hasPlayerLogic, Vec2(0, 0));
    AddWalker(arena, c.walker, c.hasPlayerLogic, Vec2(400, 0));
    arena.Frame();
    EXPECT_EQ(exit->Get<ChangeLevelLogic>()->mTriggered, c.opensExit);
    EXPECT_EQ(RequestedGameState, c.opensExit ? GameState::ChangeLevel : GameState::Running);
    EXPECT_EQ(CurrentLevel->mName, c.opensExit ? "temple_1" : "tutorial_1");
    // The spawner is gone at the end of the frame it fired in, and the king stands in its place.
    EXPECT_EQ(FindEntity("KingSpawner", "game") == nullptr, c.spawnsKing);
    EXPECT_EQ(FindEntity("King", "game") != nullptr, c.spawnsKing);
  }
}

TEST(LevelExit, TwoHeroesSteppingInTogetherChangeTheLevelOnceAndLaterStepsDoNothing) {
  LevelReset reset;
  EnemyArena arena;
  Entity* exit = AddExit(arena, "temple_1");
  arena.PlaceHero(1, Vec2(-20, 0));
  arena.PlaceHero(2, Vec2(20, 0));
  arena.Frame();
  EXPECT_TRUE(exit->Get<ChangeLevelLogic>()->mTriggered);
  EXPECT_EQ(PendingLevelName, "temple_1");
  // A second change in the frame would have taken the new name for the level left behind.
  EXPECT_EQ(LastLevelName, "tutorial_1");
  RequestedGameState = GameState::Running;
  arena.Frames(3);
  EXPECT_EQ(RequestedGameState, GameState::Running) << "the exit fires once";
  EXPECT_EQ(LastLevelName, "tutorial_1");
}

TEST(LevelExit, AnExitWithoutALevelNameStillGoesThroughTheChange) {
  LevelReset reset;
  EnemyArena arena;
  AddExit(arena, "");
  arena.PlaceHero(1, Vec2(0, 0));
  arena.Frame();
  EXPECT_EQ(RequestedGameState, GameState::ChangeLevel);
  EXPECT_EQ(CurrentLevel->mName, "");
}

TEST(KingSpawnerTouch, TheKingComesOutInitialisedWhereTheSpawnerStoodOnceWithItsSound) {
  LevelReset reset;
  DataTree tree;
  // A king that is a level exit itself, so that its being initialised shows: it reacts to a hero.
  tree.Write("archetypes/King.arc", R"({"Name": "King", "Components": [
      {"Transform": {"Name": "Transform", "Position": [0.0, 0.0], "Rotation": [0.0], "Scale": [140.0, 180.0]}},
      {"SquareCollider": {"Name": "SquareCollider", "mGhost": [true], "mStatic": [true],
                          "mUseTransformDimentions": [true]}},
      {"ChangeLevelLogic": {"Name": "ChangeLevelLogic", "mNextLevelName": ["lava_1_fixed"]}}]})");
  EnemyArena arena;
  const Vec2 at(600, -300);
  AddSpawner(arena, at);
  arena.PlaceHero(1, at + Vec2(30, 0));
  arena.PlaceHero(2, at - Vec2(30, 0));  // both heroes at once: still one king
  arena.ArmHero(1);
  arena.ArmHero(2);
  arena.Frame();
  const auto kings = GetSpace("game")->mEntities.FindAllByName("King");
  ASSERT_EQ(kings.Size(), 1u);
  EXPECT_EQ(PositionOf(kings.At(0)), at);
  EXPECT_EQ(FindEntity("KingSpawner", "game"), nullptr);
  EXPECT_EQ(SoundsOf("event:/SFX/KingSpawn"), 1);
  // The heroes stand in the king's box: the king was initialised, so its exit listens.
  arena.Frame();
  EXPECT_EQ(RequestedGameState, GameState::ChangeLevel);
  EXPECT_EQ(PendingLevelName, "lava_1_fixed");
  EXPECT_EQ(GetSpace("game")->mEntities.FindAllByName("King").Size(), 1u);
}

TEST(KingSpawnerTouch, AKingArchetypeWithoutATransformIsSkippedWithOneLine) {
  LevelReset reset;
  DataTree tree;
  tree.Write("archetypes/King.arc", R"({"Name": "King", "Components": []})");
  EnemyArena arena;
  AddSpawner(arena, Vec2(0, 0));
  arena.PlaceHero(1, Vec2(0, 0));
  arena.ArmHero(1);
  const std::string printed = CaptureOutput([&] { arena.Frame(); });
  const std::string line = "KingSpawner: the archetype \"King\" has no Transform; no king is spawned\n";
  EXPECT_NE(printed.find(line), std::string::npos) << printed;
  EXPECT_EQ(printed.find("KingSpawner"), printed.rfind("KingSpawner")) << "one line: " << printed;
  EXPECT_EQ(FindEntity("King", "game"), nullptr);
  EXPECT_EQ(FindEntity("KingSpawner", "game"), nullptr) << "the spawner has fired all the same";
  EXPECT_EQ(SoundsOf("event:/SFX/KingSpawn"), 1);
}
