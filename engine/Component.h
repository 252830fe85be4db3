// Component: the abstract base of every behaviour, its property list, and the process-wide
// registry of component factories that the static prototypes fill before main runs.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/PropertyRecord.h"

class Entity;
struct SerialNode;
class Component;

using ComponentFactory = Component* (*)();
using ComponentRegistry = std::map<std::string, ComponentFactory>;

// Created on first use, so constructors of statics may reach it in any order.
ComponentRegistry& GetComponentRegistry();

class Component {
 public:
  Component(int typeId, std::string registeredName);
  // Copies every member; the copied property records address the copy's own members.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Update() = 0;
  virtual void Draw() {}
  virtual Component* Clone() = 0;
  // The base writes "Name" and then every property record.
  virtual void Serialize(SerialNode& node);
  // The base reads every property record.
  virtual void Deserialize(SerialNode& node);
  virtual void Initialize() {}

  std::string GetName() const { return mName; }

  void SerializeProperties(SerialNode& node);
  void DeserializeProperties(SerialNode& node);

  // Appends the record of one reflected member of this object.
  template <typename T>
  void AddProperty(const char* key, T& member) {
    mProperties.push_back(PropertyRecord{PropertyTypeHash<T>(), key, &member});
  }

  Entity* mOwner = nullptr;
  int mTypeId;
  std::string mName;
  std::vector<PropertyRecord> mProperties;
};

template <typename T>
Component* MakeComponent() { return new T(); }

// Step 3 of every component constructor: the first registration of a name stays.
template <typename T>
void RegisterComponentFactory(const std::string& name) {
  GetComponentRegistry().emplace(name, &MakeComponent<T>);
}
