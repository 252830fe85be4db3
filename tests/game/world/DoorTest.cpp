// Switches and doors as the heroes meet them: a hero's blow on a switch opens the doors of its
// number, once; switches and numbered doors pair up in the order the level builds them; only the
// first switch of the run plays its own sound. (The opening's hold with the game camera is in
// DoorHoldTest.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/Door.h"
#include "game/world/DoorTesting.h"
#include "game/world/Switch.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

namespace {
int SwitchEventsSeen = 0;
void CountSwitchEvent(Event*, Entity*) { ++SwitchEventsSeen; }

class DoorTest : public testing::Test {
 protected:
  DoorTest() : mTree({"media"}) {
    SwitchIdCounter = 0;
    DoorIdCounter = 0;
    SwitchEventsSeen = 0;
    Entity* counter = NewEntityWithTransform("counter", Vec2(0, 0));
    mArena.Add(counter, Vec2(5000, 5000));
    Subscribe(EventType::SwitchEvent, &CountSwitchEvent, counter);
  }
  ~DoorTest() override { SoundRegistry::DeleteAll(); }

  Entity* AddSwitch(Vec2 at, const char* name = "Switch") {
    Entity* lever = NewEntityWithTransform(name, Vec2(50, 50));
    lever->AddComponent<SquareCollider>()->mStatic = true;
    lever->AddComponent<Sprite>();
    lever->AddComponent<ParticleSystem>();
    lever->AddComponent<Switch>()->mSwitchName = SoundName("event:/SFX/Switch");
    return mArena.Add(lever, at);
  }
  // A door with a one-row sheet of six frames, numbered by a DoorTesting when `numbered`.
  Entity* AddDoor(Vec2 at, bool numbered, bool withSprite = true) {
    Entity* door = NewEntityWithTransform("TempleDoor", Vec2(160, 128));
    door->AddComponent<SquareCollider>()->mStatic = true;
    if (withSprite) {
      Sprite* sprite = door->AddComponent<Sprite>();
      AnimationData anim = sprite->GetAnimData();
      anim.mXFrames = 6;
      anim.mAnimSpeed = 0.1f;
      anim.mCurrentAnimBounds = Vec2(0, 6);
      sprite->SetAnimData(anim);
      sprite->mIsAnim = true;
    }
    door->AddComponent<Door>()->mDoorOpenSound = SoundName("event:/SFX/DoorOpen");
    if (numbered) door->AddComponent<DoorTesting>();
    return mArena.Add(door, at);
  }
  // A hero's attack (of hero 1, or of no one for `parented` false) put on the switch.
  Entity* Strike(Entity* target, const char* name = "pAttack", bool parented = true) {
    return mArena.Add(NewHeroAttack(name, parented ? mArena.Hero(1) : nullptr), PositionOf(target));
  }
  static int OneShotsOf(const std::string& path) {
    int count = 0;
    for (const auto& entry : SoundRegistry::OneShotSounds) count += entry.second->mEventPath == path ? 1 : 0;
    return count;
  }
  static bool Opened(Entity* door) { return door->Get<Door>()->mOpened; }

  DataTree mTree;
  AudioHarness mAudio;
  EnemyArena mArena;
};
}  // namespace

TEST_F(DoorTest, OnlyAHerosAttackOnASwitchNamedSoOpensTheDoorAndTheBlowIsSpent) {
  struct Case {
    const char* what;
    const char* switchName;
    const char* attack;
    bool parented;
    bool opens;
  };
  const Case cases[] = {
      {"a sword's blow", "Switch", "pAttack", true, true},
      {"a spell on a switch named in lower case", "switch", "pAttackProjectile", true, true},
      {"a blow with no hero behind it", "Switch", "pAttack", false, false},
      {"an enemy", "Switch", "Squirt", true, false},
      {"a blow on something else", "Lever", "pAttack", true, false},
  };
  mArena.ArmHero(1);
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 400.0f;
    SwitchIdCounter = 0;  // every case's switch and door pair up as the first of a level
    DoorIdCounter = 0;
    Entity* lever = AddSwitch(Vec2(x, 0), c.switchName);
    Entity* door = AddDoor(Vec2(x, 600), true);
    Entity* attack = Strike(lever, c.attack, c.parented);
    const int attackId = attack->mId;
    mArena.Frame();
    EXPECT_EQ(Opened(door), c.opens);
    EXPECT_EQ(lever->Get<Switch>()->mStruck, c.opens) << "a switch not struck stays armed";
    EXPECT_EQ(door->Get<SquareCollider>()->mGhost, c.opens) << "an open door lets the heroes by";
    EXPECT_EQ(lever->Get<Sprite>()->mIsGlowing, c.opens);
    EXPECT_EQ(lever->Get<ParticleSystem>()->mVisible, !c.opens);
    if (c.opens) EXPECT_EQ(FindEntityById("game", attackId), nullptr) << "the blow is spent on the switch";
    if (FindEntityById("game", attackId) != nullptr) MarkForDestroy("game", attack);
    mArena.Frame();
  }
}

TEST_F(DoorTest, TheKthNumberedDoorOpensWithTheKthSwitchOnceWhateverItsIdWasSetTo) {
  mArena.ArmHero(1);
  // Built in level order: door 0, switch 0, door 1, switch 1, and a door of its own id 1.
  Entity* first = AddDoor(Vec2(0, 600), true);
  Entity* firstSwitch = AddSwitch(Vec2(0, 0));
  Entity* second = AddDoor(Vec2(400, 600), true);
  Entity* secondSwitch = AddSwitch(Vec2(400, 0));
  Entity* unnumbered = AddDoor(Vec2(800, 600), false);
  unnumbered->Get<Door>()->mDoorID = 1;
  EXPECT_EQ(firstSwitch->Get<Switch>()->mSwitchID, 0);
  EXPECT_EQ(secondSwitch->Get<Switch>()->mSwitchID, 1);
  // Set by hand (as the editor could), the numbered door's id is its number again the next frame.
  second->Get<Door>()->mDoorID = 7;
  mArena.Frame();
  EXPECT_EQ(second->Get<Door>()->mDoorID, 1);

  Strike(secondSwitch);
  mArena.Frame();
  EXPECT_FALSE(Opened(first));
  EXPECT_TRUE(Opened(second));
  EXPECT_TRUE(Opened(unnumbered)) << "every door of the id opens";
  EXPECT_EQ(SwitchEventsSeen, 1);
  // Struck again, the switch stays silent and sends nothing.
  Strike(secondSwitch);
  mArena.Frames(2);
  EXPECT_EQ(SwitchEventsSeen, 1);
  Strike(firstSwitch);
  mArena.Frame();
  EXPECT_TRUE(Opened(first));
  EXPECT_EQ(SwitchEventsSeen, 2);
}

TEST_F(DoorTest, OnlyTheFirstSwitchOfTheRunPlaysItsSoundLaterOnesOnlyTheHerosHit) {
  mArena.ArmHero(1);
  ASSERT_TRUE(SwitchSoundPending) << "a new run";
  Entity* one = AddSwitch(Vec2(0, 0));
  Entity* two = AddSwitch(Vec2(400, 0));
  Strike(one);
  mArena.Frame();
  EXPECT_EQ(OneShotsOf("event:/SFX/Switch"), 1);
  EXPECT_EQ(OneShotsOf("event:/SFX/LandedHit"), 1);
  Strike(two);
  mArena.Frame();
  EXPECT_EQ(OneShotsOf("event:/SFX/Switch"), 1) << "the run's first switch only";
  EXPECT_EQ(OneShotsOf("event:/SFX/LandedHit"), 2);
  EXPECT_FALSE(SwitchSoundPending);
}

TEST_F(DoorTest, WithoutTheGameFlowADoorOpensWithoutAHoldAndWithoutASpriteItOpensAllTheSame) {
  mArena.ArmHero(1);
  Entity* pictured = AddDoor(Vec2(0, 600), true);
  Entity* bare = AddDoor(Vec2(400, 600), false, false);
  bare->Get<Door>()->mDoorID = 0;
  Entity* lever = AddSwitch(Vec2(0, 0));
  mArena.Frame();
  EXPECT_EQ(pictured->Get<Sprite>()->GetAnimData().mCurrentFrame, 0) << "a closed door shows its first frame";
  EXPECT_FALSE(pictured->Get<Sprite>()->GetAnimData().mPlay);
  Strike(lever);
  mArena.Frame();
  for (Entity* door : {pictured, bare}) {
    EXPECT_TRUE(Opened(door));
    EXPECT_TRUE(door->Get<SquareCollider>()->mGhost);
    EXPECT_FALSE(door->Get<Door>()->mOpening) << "no game flow, no hold";
  }
  EXPECT_FALSE(Player1Frozen || Player2Frozen || CinematicLock);
  mArena.Frames(3);
  EXPECT_TRUE(pictured->Get<Sprite>()->GetAnimData().mPlay) << "the opening plays";
  EXPECT_EQ(OneShotsOf("event:/SFX/DoorOpen"), 1) << "the pictured door's sound, once";
}
