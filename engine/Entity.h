// Entity: the game object. At most one component per type id, held in a fixed table of slots that
// drives updating, drawing, initialising, serialising and destroying in type-id order.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include <json/value.h>

#include "engine/Component.h"

class Space;

// The next entity id to hand out; never reset, so ids are unique within a run. Atomic because the
// level preload worker builds entities while the main thread does.
extern std::atomic<int> EntityIdCounter;

class Entity {
 public:
  Entity();
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  void SetName(std::string name) { mName = std::move(name); }

  // Attaches a new default T; null (and nothing created) when the slot is taken or T has no slot.
  template <typename T>
  T* AddComponent();
  // Attaches an already built component to its empty slot; false when it cannot be attached (the
  // caller keeps it then).
  bool AttachComponent(Component* component);
  // Removes and deletes the component of that type id.
  void RemoveComponent(int typeId);
  void InitializeComponents();
  void UpdateComponents();
  void DrawComponents();

  template <typename T>
  T* Get() const { return static_cast<T*>(mComponentSlots[T::TypeId]); }
  Component* GetSlot(int typeId) const {
    return (typeId >= 0 && typeId < kComponentSlotCount) ? mComponentSlots[typeId] : nullptr;
  }

  // A new entity named "copy" holding one clone of each of the source's components.
  static Entity* Clone(const Entity* source);

  // Archetype element reader and writer.
  void AddComponentFromJson(const Json::Value& element);
  Json::Value Serialize() const;
  // Writes "../archetypes/" + mName + ".arc"; false (with one line) when it could not.
  bool SaveArchetype() const;

  std::vector<Component*> mComponents;
  std::vector<Component*> mComponentSlots;
  std::string mName = "temp";
  int mId;
  bool mDestroy = false;
  Entity* mParent = nullptr;
  bool mSaveToLevel = true;
  Space* mSpace = nullptr;
};

template <typename T>
T* Entity::AddComponent() {
  if (T::TypeId < kComponentSlotCount && mComponentSlots[T::TypeId] != nullptr) return nullptr;
  T* component = new T();
  if (!AttachComponent(component)) {
    delete component;
    return nullptr;
  }
  return component;
}
