/*
 * Checks who hears a broadcast event, in what order, and what happens when a handler subscribes,
 * deletes, marks or broadcasts in the middle of a delivery. Handlers are plain functions that
 * append to the shared Deliveries list, which the fixture empties before each test. Those with
 * side effects reach their targets through namespace-level variables, so a test has to set these
 * before it broadcasts. Subscriptions and spaces are global too and are cleared after each test,
 * so no listener carries over to the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "tests/support/TestSupport.h"

namespace {
// Every delivery is noted as "<listener name>:<event type>".
std::vector<std::string> Deliveries;
void Note(Event* event, Entity* listener) {
  // Reads the listener's name, so the entity must still be alive when its turn comes. The type is
  // noted as its number: a KeyEvent heard by "first" becomes "first:0".
  Deliveries.push_back(listener->mName + ":" + std::to_string(event->mType));
}

Entity* Named(const std::string& name) {
  auto* e = new Entity();
  e->SetName(name);
  return e;
}

class EventBus : public testing::Test {
 protected:
  void SetUp() override { Deliveries.clear(); }
  // Runs after the test body has returned, when entities on its stack are already destroyed.
  void TearDown() override {
    ClearEventRegistry();
    DestroyAllSpaces();
  }
};
}  // namespace

TEST_F(EventBus, AnEventReachesOnlyTheListenersOfItsType) {
  Entity keys, buttons;
  keys.SetName("keys");
  buttons.SetName("buttons");
  Subscribe(EventType::KeyEvent, &Note, &keys);
  Subscribe(EventType::ButtonUpEvent, &Note, &buttons);
  // The test keeps no pointer to the event it passes, so freeing it is up to the bus.
  BroadcastEvent(new ButtonUpEvent(3, 1));
  EXPECT_EQ(Deliveries, std::vector<std::string>{"buttons:8"});
  BroadcastEvent(new SwitchEvent(1, nullptr));  // nobody listens: deleted without effect
  EXPECT_EQ(Deliveries.size(), 1u);
}

TEST_F(EventBus, ListenersHearInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
  Entity a, b, c;
  a.SetName("A");
  b.SetName("B");
  c.SetName("C");
  Subscribe(EventType::CollisionEvent, &Note, &a);
  Subscribe(EventType::KeyEvent, &Note, &c);
  Subscribe(EventType::CollisionEvent, &Note, &b);
  Subscribe(EventType::CollisionEvent, &Note, &c);
  Subscribe(EventType::CollisionEvent, &Note, &a);
  // C's KeyEvent subscription was made before B's, yet C comes after B here: the order counts
  // within one event type.
  BroadcastEvent(new CollisionEvent(&a, &b));
  EXPECT_EQ(Deliveries, (std::vector<std::string>{"A:1", "B:1", "C:1", "A:1"}));
}

// Who hears an event, by the listener's space and state.
TEST_F(EventBus, SkipRules) {
  struct Case {
    const char* name;
    const char* space;  // null: in no space
    bool spacePlays;
    bool marked;
    bool hears;
  };
  const Case cases[] = {
      {"hero", "game", true, false, true},
      {"menu", "pause", false, false, false},
      {"gameEntity", "game", false, false, true},
      {"gameEntityX", "game", false, false, false},  // the exception is the exact name
      {"ghost", nullptr, false, false, true},
      {"doomed", "game", true, true, false},
      {"gameEntity", "game", false, true, false},  // a marked entity never hears
  };
  // The rows reuse the space "game" and the name "gameEntity", so each starts from an empty
  // registry and no spaces. Otherwise an earlier row's listener could be counted again.
  for (const Case& c : cases) {
    Deliveries.clear();
    ClearEventRegistry();
    DestroyAllSpaces();
    Entity* listener = Named(c.name);
    if (c.space != nullptr) {
      AddToSpace(c.space, listener);
      GetSpace(c.space)->mPlaying = c.spacePlays;
    }
    listener->mDestroy = c.marked;
    Subscribe(EventType::MouseEvent, &Note, listener);
    BroadcastEvent(new MouseEvent(1, 2));
    EXPECT_EQ(Deliveries.size(), c.hears ? 1u : 0u) << c.name << " in " << (c.space ? c.space : "no space");
    // An entity in a space is left to DestroyAllSpaces, in the next row or in TearDown. The ghost
    // is in none, so it is deleted here.
    if (c.space == nullptr) delete listener;
  }
}

namespace {
Entity* Victim = nullptr;
void MarkVictim(Event* event, Entity* listener) {
  Note(event, listener);
  // Only sets the flag: the entity stays in memory, so the test shows that the mark alone silences
  // it.
  Victim->mDestroy = true;
}
}  // namespace

TEST_F(EventBus, AnEntityMarkedDuringADeliveryHearsNothingMore) {
  Entity* first = Named("first");
  Victim = Named("victim");
  AddToSpace("game", first);
  AddToSpace("game", Victim);
  Subscribe(EventType::KeyEvent, &MarkVictim, first);
  // The victim has to subscribe after "first", so that the mark is set before its turn in the same
  // delivery.
  Subscribe(EventType::KeyEvent, &Note, Victim);
  Subscribe(EventType::KeyDownEvent, &Note, Victim);
  BroadcastEvent(new KeyEvent(97));
  // A second event of another type shows that the mark also holds for later broadcasts.
  BroadcastEvent(new KeyDownEvent(4));
  EXPECT_EQ(Deliveries, std::vector<std::string>{"first:0"});
}

namespace {
Entity* LateListener = nullptr;
Entity* Doomed = nullptr;
int Nesting = 0;

void SubscribeAnother(Event* event, Entity* listener) {
  Note(event, listener);
  // Enough subscriptions to move the list in memory while it is walked.
  for (int i = 0; i < 64; ++i) Subscribe(EventType::KeyEvent, &Note, LateListener);
}
void DeleteDoomed(Event* event, Entity* listener) {
  Note(event, listener);
  delete Doomed;  // deleted outright, in the middle of the delivery
  // Avoids a dangling pointer: should the handler run again, it would delete null, which does
  // nothing.
  Doomed = nullptr;
}
void BroadcastNested(Event* event, Entity* listener) {
  Note(event, listener);
  // Only the first call broadcasts. Without the counter the nested KeyEvent would reach this
  // handler again and recurse without end.
  if (Nesting++ == 0) BroadcastEvent(new KeyEvent(2));
}
}  // namespace

TEST_F(EventBus, AHandlerMaySubscribeDuringADeliveryWithoutDisturbingIt) {
  Entity first, second, late;
  first.SetName("first");
  second.SetName("second");
  late.SetName("late");
  LateListener = &late;
  Subscribe(EventType::KeyEvent, &SubscribeAnother, &first);
  Subscribe(EventType::KeyEvent, &Note, &second);
  BroadcastEvent(new KeyEvent(1));
  // The new subscriptions hear the next event, not the one being delivered.
  EXPECT_EQ(Deliveries, (std::vector<std::string>{"first:0", "second:0"}));
  // The 2 original subscriptions plus 64 new ones. The 64 are identical, and each still counts.
  EXPECT_EQ(CountListeners(EventType::KeyEvent), 66);
}

TEST_F(EventBus, AHandlerMayDeleteALaterListenerDuringADelivery) {
  Entity killer, after;
  killer.SetName("killer");
  after.SetName("after");
  Doomed = Named("doomed");
  Subscribe(EventType::KeyEvent, &DeleteDoomed, &killer);
  Subscribe(EventType::KeyEvent, &Note, Doomed);
  Subscribe(EventType::KeyEvent, &Note, &after);
  BroadcastEvent(new KeyEvent(1));
  EXPECT_EQ(Deliveries, (std::vector<std::string>{"killer:0", "after:0"}));
  // Three subscriptions less that of the deleted entity. "after" stands behind it in the list and
  // must be neither skipped nor lost.
  EXPECT_EQ(CountListeners(EventType::KeyEvent), 2);
}

TEST_F(EventBus, AHandlerMayBroadcastDuringADelivery) {
  Entity a, b;
  a.SetName("A");
  b.SetName("B");
  Nesting = 0;
  Subscribe(EventType::KeyEvent, &BroadcastNested, &a);
  Subscribe(EventType::KeyEvent, &Note, &b);
  BroadcastEvent(new KeyEvent(1));
  // A notes the outer event and broadcasts; the nested event then runs through A and B completely
  // before the outer one goes on to B.
  EXPECT_EQ(Deliveries, (std::vector<std::string>{"A:0", "A:0", "B:0", "B:0"}));
}

TEST_F(EventBus, ClearingTheRegistrySilencesEveryone) {
  Entity a;
  a.SetName("A");
  Subscribe(EventType::KeyEvent, &Note, &a);
  Subscribe(EventType::DeathEvent, &Note, &a);
  ClearEventRegistry();
  BroadcastEvent(new KeyEvent(1));
  EXPECT_TRUE(Deliveries.empty());
  EXPECT_EQ(CountListeners(EventType::KeyEvent), 0);
}

TEST_F(EventBus, AnEntityDeletedDirectlyLeavesNoListenerBehind) {
  Entity* preloaded = Named("preloaded");
  Subscribe(EventType::KeyEvent, &Note, preloaded);
  // The entity was never in a space nor marked, so its destruction alone has to remove the
  // subscription.
  delete preloaded;
  EXPECT_EQ(CountListeners(EventType::KeyEvent), 0);
  BroadcastEvent(new KeyEvent(1));  // ASan would see a use after free otherwise
  EXPECT_TRUE(Deliveries.empty());
}

TEST_F(EventBus, TheReaperHearsDeathsAndIsDeletedWithoutOne) {
  Entity watcher;
  watcher.SetName("watcher");
  CreateReaper();
  ASSERT_NE(Reaper, nullptr);
  EXPECT_EQ(Reaper->mName, "Reaper_");
  EXPECT_NE(Reaper->Get<EventHandler>(), nullptr);
  EXPECT_EQ(Reaper->mSpace, nullptr);
  // Creating the Reaper is enough to subscribe it; the test has added no listener yet.
  EXPECT_EQ(CountListeners(EventType::DeathEvent), 1);

  Subscribe(EventType::DeathEvent, &Note, &watcher);
  Entity* enemy = Named("enemy");
  enemy->AddComponent<EventHandler>();
  delete enemy;
  EXPECT_EQ(Deliveries, std::vector<std::string>{"watcher:4"});

  // Emptied so that any entry found below can only come from deleting the Reaper.
  Deliveries.clear();
  DeleteReaper();
  EXPECT_EQ(Reaper, nullptr);
  EXPECT_TRUE(Deliveries.empty()) << "the Reaper's own death is not announced";
  // Two listeners less the Reaper's own subscription; the watcher's remains.
  EXPECT_EQ(CountListeners(EventType::DeathEvent), 1);
}

TEST_F(EventBus, EventsCarryTheirPayloadAfterTheType) {
  Entity e;
  const Player1MoveEvent move(1.5f, -2.0f, &e);
  EXPECT_EQ(move.mType, 15);
  EXPECT_EQ(move.mX, 1.5f);
  EXPECT_EQ(move.mEntity, &e);
  EXPECT_EQ(Player2MoveEvent(0, 0, nullptr).mType, 16);
  EXPECT_EQ(LeftJoystickEvent(0.6f, 0.8f, 2).mPlayer, 2);
  EXPECT_EQ(RightTriggerReleasedEvent(0, 1).mType, 14);
  EXPECT_EQ(LeftMouseButtonPressedEvent(3, 4).mType, 22);
  EXPECT_EQ(MouseWheelScrolledEvent(1).mValue, 1);
  EXPECT_EQ(KeyUpEvent(30).mType, 27);
  // A key press carries its number together with the vocabulary it belongs to, so 97 as a key code
  // must not match scancode 97.
  const KeyPressedEvent pressed(97, KeyVocabulary::KeyCode);
  EXPECT_TRUE(pressed.IsKeyCode(97));
  EXPECT_FALSE(pressed.IsScancode(97));
  EXPECT_EQ(SwitchEvent(7, &e).mId, 7);
  EXPECT_EQ(kEventTypeCount, 29);
}
