// The small generic behaviours (everything in game/behaviours/ but TimedDeath, which has its own
// tests): their file keys, and their edge cases in one table of short scenarios.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Archetype.h"
#include "engine/Component.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/behaviours/BlendLayer.h"
#include "game/behaviours/ComponentTemplate.h"
#include "game/behaviours/Convulse.h"
#include "game/behaviours/MouseFollow.h"
#include "game/behaviours/Oscillate.h"
#include "game/behaviours/Rotate.h"
#include "game/behaviours/SpawnOnCollision.h"
#include "game/behaviours/SpriteShadow.h"
#include "game/behaviours/TileSinkLogic.h"
#include "game/behaviours/UiTextLogic.h"
#include "game/behaviours/WaitAndVanish.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
// An entity named `name` in `space` with a Transform at `position` of `scale`, plus components
// added by the caller before it is initialised.
Entity* Place(const std::string& space, const std::string& name, Vec2 position, Vec2 scale,
              const std::function<void(Entity*)>& add = {}) {
  // Components from `add` get their fields set before InitializeComponents runs, so initialisation
  // sees the scenario's values, such as SpriteShadow's mYoffset. The entity joins its space only
  // after that. The scenarios never delete the returned pointer; it goes with its space or through
  // its mDestroy mark.
  Entity* entity = new Entity();
  entity->SetName(name);
  Transform* transform = entity->AddComponent<Transform>();
  transform->mPosition = position;
  transform->mScale = scale;
  if (add) add(entity);
  entity->InitializeComponents();
  AddToSpace(space, entity);
  return entity;
}

// One frame of every space, with the end-of-frame removal.
void Frames(int count) {
  // Every space is updated before the one removal pass, so an entity marked during frame n is
  // already gone when frame n ends. The size is read again on each pass, so a space created by an
  // update is visited in the same frame. DeltaTime is not set here: the caller must have set it.
  for (int i = 0; i < count; ++i) {
    for (size_t s = 0; s < GetSpaceRegistry().Spaces().size(); ++s) GetSpaceRegistry().Spaces()[s]->Update();
    RemoveDestroyedEntities();
  }
}

// Asks by id instead of keeping a pointer, because the entity may already have been deleted when
// the question is put.
bool Alive(const std::string& space, int id) { return FindEntityById(space, id) != nullptr; }

// Gives a signed count so that it compares with plain literals. Names need not be unique in a
// space, as with the two shadows in the clone scenario.
int CountNamed(const std::string& space, const std::string& name) {
  return static_cast<int>(GetSpace(space)->mEntities.FindAllByName(name).Size());
}

// Builds a throwaway component through its registered factory and reads its property records in
// list order. Comparing the whole vector therefore catches a key that is renamed, moved, added or
// dropped.
std::vector<std::string> KeysOf(const std::string& registeredName) {
  std::vector<std::string> keys;
  Component* component = GetComponentRegistry().at(registeredName)();
  for (const PropertyRecord& record : component->mProperties) keys.push_back(record.mKey);
  delete component;
  return keys;
}
}  // namespace

// Type ids and key order are pinned as well as names. An empty list states that the component
// registers no property at all.
TEST(GenericBehaviours, AreRegisteredWithTheirFileKeysInOrder) {
  struct Case {
    const char* name;
    int id;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"Convulse", 74, {"mOriginalRot", "mMaxOffsetAngle", "mChangeTime"}},
      {"ComponentMouseFollow", 45, {}},
      {"Oscillate", 39, {"mHeight", "mPeriod", "mHome"}},
      {"Rotate", 50, {"mRotRate"}},
      {"TileSinkLogic", 40, {"mTimeToSink", "mTimeDelay"}},
      {"WaitAndVanish", 51, {"mTimeToVanish", "mWaitAndChangeLevel", "mNextLevelName"}},
      {"UiTextLogic", 73, {"mActive", "mInitialTime", "mWaitTime"}},
      {"SpawnOnCollision", 53, {"mArchetypeName", "mPosition"}},
      {"SpriteShadow", 16, {"mYoffset"}},
      {"BlendLayer", 54, {"mCorrupted"}},
      {"StatueDisolveLogic", 65, {}},
      {"ComponentTemplate", 76, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checked with ASSERT, because `at` on the next line throws for a name that is not registered.
    ASSERT_EQ(GetComponentRegistry().count(c.name), 1u);
    Component* component = GetComponentRegistry().at(c.name)();
    EXPECT_EQ(component->mTypeId, c.id);
    delete component;
    EXPECT_EQ(KeysOf(c.name), c.keys);
  }
  // The defaults the files rely on.
  EXPECT_FLOAT_EQ(TileSinkLogic().mTimeToSink, 5.0f);
  // The scenarios in EdgeCases count on these values. At 0.25 s a frame, 100 s is 400 frames, 5 s
  // is 20 frames and 10 s is 40 frames.
  EXPECT_FLOAT_EQ(TileSinkLogic().mTimeDelay, 100.0f);
  EXPECT_FLOAT_EQ(WaitAndVanish().mTimeToVanish, 10.0f);
  EXPECT_TRUE(Oscillate().mEnabled);
  EXPECT_EQ(SpriteShadow().mShadowArchetype, "shadow");
}

TEST(GenericBehaviours, ComponentTemplateIsListedButNeverAttached) {
  DataTree tree;
  // The refused component stands first in the file, so BlendLayer can only be attached if reading
  // goes on after the refusal.
  tree.Write("archetypes/Templated.arc",
             R"({"Name": "Templated", "Components": [{"ComponentTemplate": {"Name": "ComponentTemplate"}},)"
             R"( {"BlendLayer": {"Name": "BlendLayer", "mCorrupted": [true]}}]})");
  Entity holder;
  // The refusal shows as a null result, so code that adds components by type has to allow for null
  // here.
  EXPECT_EQ(holder.AddComponent<ComponentTemplate>(), nullptr);
  EXPECT_EQ(holder.mComponents.size(), 0u);
  Entity* built = nullptr;
  // Built inside the capture so that the message can be counted: one line for the refused
  // component and none for BlendLayer.
  const std::string printed = CaptureOutput([&] { built = CreateFromArchetype("Templated"); });
  EXPECT_EQ(CountLines(printed), 1) << printed;
  ASSERT_EQ(built->mComponents.size(), 1u) << "the template is refused, the rest of the file is read";
  ASSERT_NE(built->Get<BlendLayer>(), nullptr);
  EXPECT_TRUE(built->Get<BlendLayer>()->mCorrupted);
  // This entity never joined a space, so the test has to delete it itself.
  delete built;
}

// Each row brings its own step and a scenario that captures nothing. State passes between a
// scenario and the loop below only through the engine's globals, which the loop sets up and
// clears.
TEST(GenericBehaviours, EdgeCases) {
  struct Case {
    const char* what;
    float deltaTime;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"Oscillate: 20 below home at first, at home after half a second, 20 above after one", 0.25f,
       [] {
         Entity* bob = Place("game", "bob", Vec2(0, 0), Vec2(10, 10), [](Entity* e) {
           // Here mPeriod is the time of a swing one way, from the lowest point to the highest, so
           // a full cycle takes 2 s. At 0.25 s a frame, the offset runs through an eighth of a
           // cycle per frame.
           Oscillate* o = e->AddComponent<Oscillate>();
           o->mHeight = 20.0f;
           o->mPeriod = 1.0f;
           o->mHome = Vec2(5, 100);
         });
         const Transform* t = bob->Get<Transform>();
         Frames(1);
         // A frame places the entity from the time before its own step. Frame 1 uses 0 s and gives
         // 100 + 20 = 120, frame 3 uses 0.5 s and gives 100, frame 5 uses 1 s and gives 80. The x
         // of 5 shows that the position is built from mHome, not from where the entity was placed.
         EXPECT_EQ(t->mPosition, Vec2(5, 120));
         Frames(2);
         EXPECT_NEAR(t->mPosition.y, 100.0f, 1e-4f);
         Frames(2);
         EXPECT_NEAR(t->mPosition.y, 80.0f, 1e-4f);
         bob->Get<Oscillate>()->mEnabled = false;
         Frames(3);
         EXPECT_NEAR(t->mPosition.y, 80.0f, 1e-4f);
         // Five enabled frames of 0.25 s make 1.25 s; the three disabled ones add nothing, so
         // enabling it again would carry on from the same point of the swing.
         EXPECT_FLOAT_EQ(bob->Get<Oscillate>()->mTime, 1.25f) << "time stands still while disabled";
       }},
      {"Rotate: a quarter turn a second, the particle line along the turned vertical", 0.25f,
       [] {
         Entity* spinner = Place("game", "spinner", Vec2(10, 20), Vec2(30, 100), [](Entity* e) {
           e->AddComponent<Rotate>()->mRotRate = 90.0f;
           e->AddComponent<ParticleSystem>();
         });
         // Four frames of 0.25 s at 90 degrees a second make 90 degrees.
         Frames(4);
         EXPECT_FLOAT_EQ(spinner->Get<Transform>()->mRotation, 90.0f);
         const ParticleSystem* line = spinner->Get<ParticleSystem>();
         // The line runs through the centre (10, 20) and is as long as the entity is high, 50 to
         // each side. Upright it would go from y -30 to 70; after the quarter turn it goes from x
         // 10 - 50 = -40 to 10 + 50 = 60, with y staying 20.
         EXPECT_NEAR(line->mLinePoint1.x, -40.0f, 1e-3f);
         EXPECT_NEAR(line->mLinePoint1.y, 20.0f, 1e-3f);
         EXPECT_NEAR(line->mLinePoint2.x, 60.0f, 1e-3f);
         EXPECT_NEAR(line->mLinePoint2.y, 20.0f, 1e-3f);
       }},
      {"Convulse: a pick in the original angle +- the offset every change time, held between", 0.25f,
       [] {
         Entity* jitter = Place("game", "jitter", Vec2(0, 0), Vec2(10, 10), [](Entity* e) {
           Convulse* c = e->AddComponent<Convulse>();
           c->mOriginalRot = 10.0f;
           c->mMaxOffsetAngle = 30.0f;
           c->mChangeTime = 0.5f;
         });
         const Transform* t = jitter->Get<Transform>();
         // Scripts the lowest and then the highest random value, so the two picks are the ends of
         // the range: 10 - 30 = -20 and 10 + 30 = 40.
         ScriptRand({0, kRandMax});
         // A change time of 0.5 s is two frames, so picks fall on frames 2 and 4, while frames 1
         // and 3 show the angle being held.
         Frames(1);
         EXPECT_FLOAT_EQ(t->mRotation, 0.0f) << "nothing before the first change time";
         Frames(1);
         EXPECT_FLOAT_EQ(t->mRotation, -20.0f);
         Frames(1);
         EXPECT_FLOAT_EQ(t->mRotation, -20.0f);
         Frames(1);
         EXPECT_FLOAT_EQ(t->mRotation, 40.0f);
         jitter->Get<Convulse>()->mMaxOffsetAngle = 0.0f;
         // Frame 6 is the third change time, now reached with an offset of 0.
         Frames(2);
         EXPECT_FLOAT_EQ(t->mRotation, 10.0f) << "no offset: the original angle, no division by it";
       }},
      {"TileSinkLogic by default: 100 s wait, 5 s of shrinking, gone when the time left goes below 0", 0.25f,
       [] {
         Entity* tile = Place("game", "tile", Vec2(0, 0), Vec2(64, 32), [](Entity* e) { e->AddComponent<TileSinkLogic>(); });
         // Kept because `tile` must not be used once the entity has been removed; from then on
         // only the id can be asked about.
         const int id = tile->mId;
         // 400 frames of 0.25 s use up exactly the 100 s delay. A quarter is exact in binary, so
         // the sum has no rounding that could move the start of the sinking by a frame.
         Frames(400);
         EXPECT_EQ(tile->Get<Transform>()->mScale, Vec2(64, 32)) << "still waiting";
         Frames(1);
         // After one frame 4.75 s of 5 s are left, a factor of 0.95: 64 becomes 60.8 and 32
         // becomes 30.4.
         EXPECT_NEAR(tile->Get<Transform>()->mScale.x, 60.8f, 1e-4f) << "0.25 s of 5 s: 95 percent";
         EXPECT_NEAR(tile->Get<Transform>()->mScale.y, 30.4f, 1e-4f);
         // No random value is scripted in this scenario, so the tilt is checked as a range and not
         // as a number.
         EXPECT_GE(tile->Get<Transform>()->mRotation, -3.0f);
         EXPECT_LE(tile->Get<Transform>()->mRotation, 3.0f);
         // Frame 20 of the sinking leaves exactly 0 s: the scale is 0 but the entity is still
         // there, as removal needs a time below 0. The next frame brings it to -0.25 s.
         Frames(19);
         ASSERT_TRUE(Alive("game", id));
         EXPECT_EQ(tile->Get<Transform>()->mScale, Vec2(0, 0));
         Frames(1);
         EXPECT_FALSE(Alive("game", id));
       }},
      {"TileSinkLogic with no time to sink ends at once, in the space it lives in", 0.25f,
       [] {
         // Lives in "pause", so an end that looked for its entity in "game" alone would leave this
         // one behind.
         Entity* tile = Place("pause", "tile", Vec2(0, 0), Vec2(64, 32), [](Entity* e) {
           TileSinkLogic* sink = e->AddComponent<TileSinkLogic>();
           sink->mTimeToSink = 0.0f;
           sink->mTimeDelay = 0.0f;
         });
         const int id = tile->mId;
         Frames(1);
         EXPECT_FALSE(Alive("pause", id));
       }},
      {"WaitAndVanish: invisible after its time, and exactly one level change however long it stays", 0.25f,
       [] {
         Entity* sign = Place("game", "sign", Vec2(0, 0), Vec2(10, 10), [](Entity* e) {
           e->AddComponent<Sprite>();
           WaitAndVanish* w = e->AddComponent<WaitAndVanish>();
           w->mWaitAndChangeLevel = true;
           w->mNextLevelName = "temple_1";
         });
         CurrentLevel->mName = "tutorial_1";
         RequestedGameState = GameState::Running;
         // 39 frames are 9.75 s, one frame short of the default 10 s.
         Frames(39);
         EXPECT_FLOAT_EQ(sign->Get<Sprite>()->mColor.a, 1.0f);
         EXPECT_EQ(RequestedGameState, GameState::Running);
         Frames(1);
         EXPECT_FLOAT_EQ(sign->Get<Sprite>()->mColor.a, 0.0f);
         EXPECT_EQ(RequestedGameState, GameState::ChangeLevel) << "10 s by default";
         EXPECT_EQ(PendingLevelName, "temple_1");
         // State and alpha are put back by hand, so a second request or a frame that does not hide
         // the sprite would show. The 40 frames that follow are another full 10 s, long enough for
         // a timer that had started over.
         RequestedGameState = GameState::Running;
         sign->Get<Sprite>()->mColor.a = 1.0f;
         Frames(40);
         EXPECT_EQ(RequestedGameState, GameState::Running) << "no second request";
         EXPECT_FLOAT_EQ(sign->Get<Sprite>()->mColor.a, 0.0f) << "held invisible every frame";
       }},
      {"UiTextLogic: 2 s unseen, 1 s fade-in, 3 s shown, 1 s fade-out, then it stops", 0.25f,
       [] {
         Entity* text = Place("ui", "text", Vec2(400, 250), Vec2(200, 50), [](Entity* e) {
           e->AddComponent<Sprite>();
           UiTextLogic* u = e->AddComponent<UiTextLogic>();
           u->mActive = true;
           u->mInitialTime = 2.0f;
           u->mWaitTime = 3.0f;
         });
         // A reference into the sprite, so every check below reads the alpha as it is at that
         // moment.
         const float& alpha = text->Get<Sprite>()->mColor.a;
         // No frame has run yet, so it is initialisation that hides the sprite; otherwise the text
         // would flash up before its first update.
         EXPECT_FLOAT_EQ(alpha, 0.0f) << "hidden from the start";
         Frames(8);
         EXPECT_FLOAT_EQ(alpha, 0.0f);
         Frames(2);
         EXPECT_FLOAT_EQ(alpha, 0.5f);
         Frames(2);
         EXPECT_FLOAT_EQ(alpha, 1.0f);
         // The 3 s are 12 frames, and the thirteenth still shows full alpha. The four frames after
         // it make up the 1 s fade-out, and one more clears mActive.
         Frames(13);
         EXPECT_FLOAT_EQ(alpha, 1.0f) << "held";
         Frames(4);
         EXPECT_FLOAT_EQ(alpha, 0.0f);
         Frames(1);
         EXPECT_FALSE(text->Get<UiTextLogic>()->mActive);
       }},
      {"SpawnOnCollision: a hero's touches spawn once at the given point, an enemy's nothing", 0.25f,
       [] {
         Entity* trigger = Place("game", "trigger", Vec2(0, 0), Vec2(10, 10), [](Entity* e) {
           SpawnOnCollision* s = e->AddComponent<SpawnOnCollision>();
           s->mArchetypeName = "Gem";
           s->mPosition = Vec2(300, -20);
         });
         Entity* enemy = Place("game", "enemy", Vec2(0, 0), Vec2(10, 10));
         // The name is what makes this entity a hero for the trigger; it has the same components
         // as the enemy.
         Entity* hero = Place("game", "player2", Vec2(0, 0), Vec2(10, 10));
         BroadcastEvent(new CollisionEvent(trigger, enemy));
         BroadcastEvent(new CollisionEvent(hero, trigger));  // the hero's own side of the pair
         // Only an event with the trigger first and a hero second counts. The two broadcasts so
         // far each miss one of these conditions.
         EXPECT_EQ(CountNamed("game", "Gem"), 0);
         BroadcastEvent(new CollisionEvent(trigger, hero));
         BroadcastEvent(new CollisionEvent(trigger, hero));
         // No frame has run since the broadcasts, so the spawn happens within the broadcast
         // itself, and the second touch adds nothing.
         ASSERT_EQ(CountNamed("game", "Gem"), 1);
         EXPECT_EQ(FindEntity("Gem", "game")->Get<Transform>()->mPosition, Vec2(300, -20));
         EXPECT_TRUE(FindEntity("Gem", "game")->mSaveToLevel);
       }},
      {"SpriteShadow: at the lower edge, as wide as its owner, not saved, gone with its owner", 0.25f,
       [] {
         Entity* statue = Place("ui", "statue", Vec2(40, 60), Vec2(50, 80), [](Entity* e) {
           e->AddComponent<SpriteShadow>()->mYoffset = 4.0f;
         });
         // The owner is in "ui" but its shadow has to be looked up in "game", and it already
         // exists before the first frame.
         Entity* shadow = FindEntityById("game", statue->Get<SpriteShadow>()->mShadowId);
         ASSERT_NE(shadow, nullptr) << "in game, wherever its owner is";
         EXPECT_EQ(shadow->mName, "shadow");
         EXPECT_FALSE(shadow->mSaveToLevel);
         EXPECT_EQ(shadow->Get<Transform>()->mScale, Vec2(50, 14)) << "the owner's width, the archetype's height";
         Frames(1);
         // The y is the owner's centre, plus half its height, plus the offset: 60 + 40 + 4 = 104.
         EXPECT_EQ(shadow->Get<Transform>()->mPosition, Vec2(40, 104));
         const int shadowId = shadow->mId;
         statue->mDestroy = true;
         // Two frames, so that a shadow marked only when its owner is removed still has a frame in
         // which to go.
         Frames(2);
         EXPECT_FALSE(Alive("game", shadowId));
       }},
      {"SpriteShadow: a clone makes a shadow of its own, and going leaves the other's", 0.25f,
       [] {
         Entity* statue = Place("game", "statue", Vec2(0, 0), Vec2(50, 80), [](Entity* e) {
           e->AddComponent<SpriteShadow>();
         });
         Entity* copy = Entity::Clone(statue);
         // The clone must not carry over the id: with the original's id it would share that shadow
         // and take it away when it goes.
         EXPECT_EQ(copy->Get<SpriteShadow>()->mShadowId, -1);
         copy->InitializeComponents();
         AddToSpace("game", copy);
         const int first = statue->Get<SpriteShadow>()->mShadowId;
         const int second = copy->Get<SpriteShadow>()->mShadowId;
         EXPECT_NE(first, second);
         EXPECT_EQ(CountNamed("game", "shadow"), 2);
         copy->mDestroy = true;
         Frames(2);
         EXPECT_TRUE(Alive("game", first));
         EXPECT_FALSE(Alive("game", second));
         // Initialising may happen more than once on the same component, and must not leave a
         // second shadow behind.
         statue->Get<SpriteShadow>()->Initialize();
         EXPECT_EQ(statue->Get<SpriteShadow>()->mShadowId, first) << "initialised again: the same shadow";
       }},
      {"SpriteShadow without its archetype places an empty shadow and carries on", 0.25f,
       [] {
         Entity* statue = Place("game", "statue", Vec2(0, 0), Vec2(50, 80), [](Entity* e) {
           e->AddComponent<SpriteShadow>()->mShadowArchetype = "noSuchShadow";
         });
         // This frame updates an owner whose shadow has no Transform to place.
         Frames(1);
         Entity* shadow = FindEntityById("game", statue->Get<SpriteShadow>()->mShadowId);
         ASSERT_NE(shadow, nullptr);
         EXPECT_TRUE(shadow->mComponents.empty());
       }},
      {"MouseFollow: sits on the pointer the last MouseEvent gave; without a Transform, nothing", 0.25f,
       [] {
         Entity* cursor = Place("game", "cursor", Vec2(0, 0), Vec2(10, 10), [](Entity* e) { e->AddComponent<MouseFollow>(); });
         BroadcastEvent(new MouseEvent(12, -34));
         Frames(1);
         EXPECT_EQ(cursor->Get<Transform>()->mPosition, Vec2(12, -34));
         // Nothing is expected after this; the frame only has to run with the Transform gone and a
         // new pointer position waiting.
         cursor->RemoveComponent(ComponentId::Transform);
         BroadcastEvent(new MouseEvent(1, 1));
         Frames(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh tree per scenario. Gem's position of (0, 0) and the shadow's width of 48 differ from
    // the values the scenarios expect, so those values can only come from the component or the
    // owner.
    DataTree tree;
    tree.Write("archetypes/Gem.arc", R"({"Name": "Gem", "Components": [{"Transform": {"Name": "Transform",)"
                                     R"( "Position": [0, 0], "Scale": [8, 8], "Rotation": [0]}}]})");
    tree.Write("archetypes/shadow.arc", R"({"Name": "shadow", "Components": [{"Transform": {"Name": "Transform",)"
                                        R"( "Position": [0, 0], "Scale": [48, 14], "Rotation": [0]}}]})");
    DeltaTime = c.deltaTime;
    c.run();
    // Scenarios share names such as "statue", "tile" and "shadow", so without this clearing a
    // count or a lookup by name could meet entities of an earlier row.
    ClearEventRegistry();
    DestroyAllSpaces();
  }
  // The WaitAndVanish scenario changes these two globals, which outlive the test.
  CurrentLevel->mName = BootLevelName;
  RequestedGameState = GameState::Running;
}
