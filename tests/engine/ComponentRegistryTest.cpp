/*
 * Checks the fixed table of component types against the registry of factories that build
 * components by name. The table gives an id, a class name and a registered name; the registry is
 * keyed by the registered name, and the component a factory builds must lead back to the same
 * table entry. The registry is global and already filled when the tests start, so they read it
 * without registering the engine's classes themselves.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/ComponentTypes.h"
#include "engine/Entity.h"

TEST(ComponentTypes, TableHoldsSeventyOneClassesWithTheFixedGaps) {
  std::set<int> ids;
  // A set drops duplicates, so 71 entries also prove that no two classes share an id. Ids run from
  // 0 to 76, which is 77 numbers less the six gaps.
  for (const ComponentTypeInfo& info : kComponentTypes) ids.insert(info.id);
  EXPECT_EQ(ids.size(), 71u);
  for (int unused : {3, 6, 13, 17, 19, 28}) EXPECT_EQ(ids.count(unused), 0u) << unused;
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 76);
  // Slots are numbered 0 to 75, so the class with the highest id, 76, has none.
  EXPECT_EQ(kComponentSlotCount, 76);
}

TEST(ComponentTypes, RegisteredNamesDifferFromClassNamesForThreeClasses) {
  struct Case {
    int id;
    const char* className;
    const char* registeredName;
  };
  const Case cases[] = {
      {12, "ParticleSystem", "Particlesystem"},
      {43, "Tile", "ComponentTile"},
      {45, "MouseFollow", "ComponentMouseFollow"},
  };
  int differing = 0;
  for (const ComponentTypeInfo& info : kComponentTypes)
    differing += std::string(info.className) != info.registeredName;
  // The total catches a fourth mismatch that the rows below would miss.
  EXPECT_EQ(differing, 3);
  for (const Case& c : cases) {
    const ComponentTypeInfo* info = FindComponentType(c.id);
    ASSERT_NE(info, nullptr) << c.id;
    EXPECT_STREQ(info->className, c.className);
    EXPECT_STREQ(info->registeredName, c.registeredName);
  }
  EXPECT_EQ(FindComponentType(3), nullptr);
}

// Every class registered so far builds a component whose id and name are those of the table.
TEST(ComponentRegistry, EveryFactoryBuildsTheComponentOfItsTableEntry) {
  const ComponentRegistry& registry = GetComponentRegistry();
  ASSERT_FALSE(registry.empty());
  for (const auto& entry : registry) {
    Component* component = entry.second();
    ASSERT_NE(component, nullptr) << entry.first;
    const ComponentTypeInfo* info = FindComponentType(component->mTypeId);
    ASSERT_NE(info, nullptr) << entry.first << " has id " << component->mTypeId;
    EXPECT_EQ(entry.first, info->registeredName);
    EXPECT_EQ(component->GetName(), entry.first);
    EXPECT_EQ(component->mOwner, nullptr);
    // The factory gives the component away, and with no owner entity the test must delete it.
    delete component;
  }
}

TEST(ComponentRegistry, TheEngineClassesAreRegisteredBeforeMain) {
  const ComponentRegistry& registry = GetComponentRegistry();
  for (const char* name : {"EventHandler", "RigidBody"}) EXPECT_EQ(registry.count(name), 1u) << name;
}

namespace {
// Claims a name that is already registered, so that its factory competes with the real one.
struct Impostor : Component {
  Impostor() : Component(7, "RigidBody") {}
  void Update() override {}
  Component* Clone() override { return new Impostor(*this); }
};
}  // namespace

TEST(ComponentRegistry, TheFirstRegistrationOfANameStays) {
  ComponentRegistry& registry = GetComponentRegistry();
  const ComponentFactory before = registry.at("RigidBody");
  // Must be ignored: replacing the entry would change what later lookups of "RigidBody" build.
  RegisterComponentFactory<Impostor>("RigidBody");
  EXPECT_EQ(registry.at("RigidBody"), before);
}
