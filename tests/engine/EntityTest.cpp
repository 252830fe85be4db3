/*
 * Checks how an entity owns its components: one slot per type id, visits in id order, deletion
 * with the entity, and cloning. ProbeComponent stands in for real classes and writes its init,
 * update, draw and delete calls to a log, which makes the order visible. Refused operations are
 * expected to leave the entity unchanged and print a single line, captured by CaptureOutput. The
 * last tests subscribe to DeathEvent and look at an entity while its destructor is running.
 */
#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/RigidBody.h"
#include "tests/support/TestSupport.h"

namespace {
// A class whose id lies past the slot table, like ComponentTemplate.
struct OutOfTable : Component {
  // Slots end at 75, so 76 is the first id without one.
  static constexpr int TypeId = 76;
  OutOfTable() : Component(TypeId, "OutOfTable") {}
  void Update() override {}
  Component* Clone() override { return new OutOfTable(*this); }
};
}  // namespace

TEST(Entity, ANewEntityHasTheDefaultsAndTheNextId) {
  // Read before the entities are made: the counter holds the id the next entity will get, so the
  // two below take next and next + 1.
  const int next = EntityIdCounter.load();
  Entity first;
  Entity second;
  EXPECT_EQ(first.mName, "temp");
  EXPECT_EQ(first.mId, next);
  EXPECT_EQ(second.mId, next + 1);
  EXPECT_TRUE(first.mSaveToLevel);
  EXPECT_FALSE(first.mDestroy);
  EXPECT_EQ(first.mParent, nullptr);
  EXPECT_EQ(first.mSpace, nullptr);
  EXPECT_TRUE(first.mComponents.empty());
  EXPECT_EQ(first.mComponentSlots.size(), 76u);
}

TEST(Entity, ASecondComponentOfOneTypeIsRefused) {
  Entity e;
  RigidBody* first = e.AddComponent<RigidBody>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->mOwner, &e);
  // A refusal returns null and leaves the first component in its slot, so callers must check the
  // result before using it.
  EXPECT_EQ(e.AddComponent<RigidBody>(), nullptr);
  EXPECT_EQ(e.GetSlot(ComponentId::RigidBody), first);
  EXPECT_EQ(e.mComponents.size(), 1u);
}

TEST(Entity, AComponentWithoutASlotIsRefusedWithOneLine) {
  Entity e;
  OutOfTable* added = nullptr;
  const std::string out = CaptureOutput([&] { added = e.AddComponent<OutOfTable>(); });
  EXPECT_EQ(added, nullptr);
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_TRUE(e.mComponents.empty());
  // An id past the table reads as an empty slot, not as an access out of bounds.
  EXPECT_EQ(e.GetSlot(76), nullptr);
}

TEST(Entity, RemovingAMissingComponentPrintsOneLineAndChangesNothing) {
  Entity e;
  e.AddComponent<RigidBody>();
  const std::string out = CaptureOutput([&] { e.RemoveComponent(ComponentId::Transform); });
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_EQ(e.mComponents.size(), 1u);
  EXPECT_NE(e.GetSlot(ComponentId::RigidBody), nullptr);
  // An id outside the slot table takes the same path as an empty slot: one line and no change.
  const std::string outside = CaptureOutput([&] { e.RemoveComponent(200); });
  EXPECT_EQ(CountLines(outside), 1);
}

TEST(Entity, RemovingAComponentRebuildsTheListInTypeIdOrder) {
  std::vector<std::string> log;
  Entity e;
  // The entity takes ownership of each probe, as the "delete 14" entry in the log shows.
  for (int id : {30, 2, 14, 7}) ASSERT_TRUE(e.AttachComponent(new ProbeComponent(id, &log)));
  e.RemoveComponent(14);
  // In order of attachment the rest would be 30, 2, 7. The rebuild walks the slots and gives 2, 7,
  // 30, so removal can change the positions of components that stay.
  ASSERT_EQ(e.mComponents.size(), 3u);
  EXPECT_EQ(e.mComponents[0]->mTypeId, 2);
  EXPECT_EQ(e.mComponents[1]->mTypeId, 7);
  EXPECT_EQ(e.mComponents[2]->mTypeId, 30);
  EXPECT_EQ(log, std::vector<std::string>{"delete 14"});
}

// Components added in any order update, draw, initialise and are deleted in type-id order.
TEST(Entity, SlotsAreVisitedInTypeIdOrder) {
  std::vector<std::string> log;
  {
    // The inner scope ends the entity before the log is compared, so its deletions are included.
    // The log is declared outside because the probes write to it while dying.
    Entity e;
    for (int id : {50, 0, 21, 1}) e.AttachComponent(new ProbeComponent(id, &log));
    e.InitializeComponents();
    e.UpdateComponents();
    e.DrawComponents();
  }
  const std::vector<std::string> expected = {
      "init 0",   "init 1",   "init 21",   "init 50",   "update 0", "update 1",
      "update 21", "update 50", "draw 0",  "draw 1",    "draw 21",  "draw 50",
      "delete 0", "delete 1", "delete 21", "delete 50"};
  EXPECT_EQ(log, expected);
}

TEST(Entity, ACloneIsIndependentOfItsSource) {
  Entity source;
  source.SetName("crystal");
  auto* probe = new ProbeComponent(35);
  probe->mValue = 2.5f;
  probe->mLabel = "shard";
  source.AttachComponent(probe);
  source.AddComponent<RigidBody>();

  // The clone gets the name "copy", a new id and no space, whatever the source had. Only the
  // components and their values are carried over.
  Entity* copy = Entity::Clone(&source);
  EXPECT_EQ(copy->mName, "copy");
  EXPECT_NE(copy->mId, source.mId);
  EXPECT_TRUE(copy->mSaveToLevel);
  EXPECT_EQ(copy->mSpace, nullptr);
  ASSERT_EQ(copy->mComponents.size(), 2u);
  auto* copied = static_cast<ProbeComponent*>(copy->GetSlot(35));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, probe);
  EXPECT_EQ(copied->mOwner, copy);
  EXPECT_EQ(copied->mValue, 2.5f);

  // The copy's property records address the copy, never the source.
  ASSERT_EQ(copied->mProperties.size(), 2u);
  // A plain member copy would keep the source's addresses, and an edit through the clone's records
  // would then change the source.
  EXPECT_EQ(copied->mProperties[0].mAddress, &copied->mValue);
  EXPECT_EQ(copied->mProperties[1].mAddress, &copied->mLabel);
  *static_cast<float*>(copied->mProperties[0].mAddress) = 9.0f;
  *static_cast<std::string*>(copied->mProperties[1].mAddress) = "changed";
  EXPECT_EQ(probe->mValue, 2.5f);
  EXPECT_EQ(probe->mLabel, "shard");
  EXPECT_EQ(copied->mValue, 9.0f);
  // The clone was added to no space, so the test has to delete it.
  delete copy;
}

namespace {
// Globals, because the handler is a plain function, and because the slots can be inspected only
// while the event is being handled.
Entity* DyingSeen = nullptr;
bool SpriteSlotEmpty = false;
bool TransformSlotEmpty = false;
void OnDeath(Event* event, Entity*) {
  // The entity is still in its destructor here, so the pointer can be used during the call but not
  // afterwards.
  DyingSeen = static_cast<DeathEvent*>(event)->mEntity;
  SpriteSlotEmpty = DyingSeen->GetSlot(ComponentId::Sprite) == nullptr;
  TransformSlotEmpty = DyingSeen->GetSlot(ComponentId::Transform) == nullptr;
}
}  // namespace

TEST(Entity, ItsEventHandlerAnnouncesTheDeathAfterSpriteAndTransformAreGone) {
  Entity listener;
  Subscribe(EventType::DeathEvent, &OnDeath, &listener);
  auto* dying = new Entity();
  dying->SetName("enemy");
  dying->AttachComponent(new ProbeComponent(ComponentId::Sprite));
  dying->AttachComponent(new ProbeComponent(ComponentId::Transform));
  // Without this component nothing would announce the death. The Sprite and Transform slots must
  // already be empty when it does, so death handlers cannot rely on either.
  dying->AddComponent<EventHandler>();
  delete dying;
  // Compares the address only; the entity is already deleted.
  EXPECT_EQ(DyingSeen, dying);
  EXPECT_TRUE(SpriteSlotEmpty);
  EXPECT_TRUE(TransformSlotEmpty);
}

TEST(Entity, EntitiesNamedTempOrReaperRaiseNoDeathEvent) {
  Entity listener;
  Subscribe(EventType::DeathEvent, &OnDeath, &listener);
  for (const char* name : {"temp", "Reaper_"}) {
    // Cleared for each name, since the previous test leaves its dead entity's address here.
    DyingSeen = nullptr;
    auto* e = new Entity();
    e->SetName(name);
    // Has the handler that would announce a death, so the silence can only come from the name.
    e->AddComponent<EventHandler>();
    delete e;
    EXPECT_EQ(DyingSeen, nullptr) << name;
  }
}
