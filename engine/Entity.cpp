#include "engine/Entity.h"

#include <iostream>

#include "engine/Collision.h"
#include "engine/EventBus.h"

std::atomic<int> EntityIdCounter{0};

Entity::Entity() : mComponentSlots(kComponentSlotCount, nullptr), mId(EntityIdCounter.fetch_add(1)) {}

Entity::~Entity() {
  // However an entity is deleted (end of frame, level unload, a discarded preload build, the Reaper),
  // it leaves no listener behind; its own DeathEvent then reaches others only.
  EraseListener(this);
  // Type-id order: an EventHandler (2) raising its DeathEvent finds the Sprite and Transform gone.
  for (int id = 0; id < kComponentSlotCount; ++id) {
    Component* component = mComponentSlots[id];
    mComponentSlots[id] = nullptr;
    delete component;
  }
}

bool Entity::AttachComponent(Component* component) {
  if (component->mTypeId < 0 || component->mTypeId >= kComponentSlotCount) {
    std::cout << "Component " << component->mName << " (type id " << component->mTypeId
              << ") has no slot in an entity and cannot be attached to " << mName << std::endl;
    return false;
  }
  if (mComponentSlots[component->mTypeId] != nullptr) return false;
  mComponentSlots[component->mTypeId] = component;
  component->mOwner = this;
  mComponents.push_back(component);
  return true;
}

void Entity::RemoveComponent(int typeId) {
  Component* component = GetSlot(typeId);
  if (component == nullptr) {
    std::cout << "Entity " << mName << " has no component of type id " << typeId << " to remove"
              << std::endl;
    return;
  }
  if (typeId == ComponentId::SquareCollider || typeId == ComponentId::CircleCollider)
    RemoveFromColliderList(this);
  mComponentSlots[typeId] = nullptr;
  delete component;
  mComponents.clear();
  for (Component* c : mComponentSlots)
    if (c != nullptr) mComponents.push_back(c);
}

void Entity::InitializeComponents() {
  for (int id = 0; id < kComponentSlotCount; ++id)
    if (mComponentSlots[id] != nullptr) mComponentSlots[id]->Initialize();
}

void Entity::UpdateComponents() {
  // A component may add or remove a sibling while the entity updates: read the slot each time.
  for (int id = 0; id < kComponentSlotCount; ++id)
    if (mComponentSlots[id] != nullptr) mComponentSlots[id]->Update();
}

void Entity::DrawComponents() {
  for (int id = 0; id < kComponentSlotCount; ++id)
    if (mComponentSlots[id] != nullptr) mComponentSlots[id]->Draw();
}

Entity* Entity::Clone(const Entity* source) {
  Entity* copy = new Entity();
  copy->mName = "copy";
  for (int id = 0; id < kComponentSlotCount; ++id) {
    Component* original = source->mComponentSlots[id];
    if (original == nullptr) continue;
    Component* component = original->Clone();
    copy->mComponentSlots[id] = component;
    component->mOwner = copy;
    copy->mComponents.push_back(component);
  }
  return copy;
}
