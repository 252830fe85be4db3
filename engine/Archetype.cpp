#include "engine/Archetype.h"

#include <exception>
#include <iostream>

#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"

namespace {
std::string ArchetypePath(const std::string& name) { return "../archetypes/" + name + ".arc"; }
}  // namespace

// Every build reads and parses the file again: an archetype saved from the editor is used by the
// next spawn of that name.
Entity* CreateFromArchetype(const std::string& name) {
  Entity* entity = new Entity();
  entity->SetName(name);
  if (!IsSafeDataName(name, "archetype")) return entity;

  const std::string path = ArchetypePath(name);
  std::string text;
  if (!ReadWholeFile(path, text)) {
    std::cout << "Could not open archetype file: " << path << std::endl;
    return entity;
  }
  Json::Value root;
  std::string errors;
  if (!ParseJson(text, root, errors)) {
    std::cout << path << ": JSON error: " << errors << std::endl;
    return entity;
  }
  const Json::Value& components = JsonMember(root, "Components");
  if (!components.isArray()) {
    std::cout << path << ": \"Components\" is not an array; the entity has no components" << std::endl;
    return entity;
  }
  for (const Json::Value& element : components) entity->AddComponentFromJson(element);
  return entity;
}

Entity* SpawnFromArchetype(const std::string& name, const std::string& spaceName) {
  Entity* entity = CreateFromArchetype(name);
  entity->InitializeComponents();
  AddToSpace(spaceName, entity);
  return entity;
}

void Entity::AddComponentFromJson(const Json::Value& element) {
  if (!element.isObject() || element.empty()) {
    std::cout << "Archetype of " << mName << ": skipped a component element that is not an object with a member"
              << std::endl;
    return;
  }
  const std::string name = JsonFirstKey(element);
  const ComponentRegistry& registry = GetComponentRegistry();
  const auto factory = registry.find(name);
  if (factory == registry.end()) return;  // not a component this program knows

  if (!JsonMember(element, name).isObject()) {
    std::cout << "Archetype of " << mName << ": component " << name << " is not an object; skipped" << std::endl;
    return;
  }
  Component* component = factory->second();
  SerialNode node;
  node.Load(element, name);
  try {
    component->Deserialize(node);  // before it is attached: its owner is still null
  } catch (const std::exception& e) {
    // A reader that trips over a value of the wrong kind loses that component, not the file.
    std::cout << "Archetype of " << mName << ": component " << name << " could not be read (" << e.what()
              << "); skipped" << std::endl;
    delete component;
    return;
  }

  // The first component of a type wins; a component without a slot is refused with one line.
  const bool hasSlot = component->mTypeId >= 0 && component->mTypeId < kComponentSlotCount;
  if (hasSlot && mComponentSlots[component->mTypeId] != nullptr) {
    delete component;
    return;
  }
  if (!AttachComponent(component)) delete component;
}

Json::Value Entity::Serialize() const {
  Json::Value components(Json::arrayValue);
  for (Component* component : mComponentSlots) {
    if (component == nullptr) continue;
    SerialNode node;
    component->Serialize(node);
    components.append(node.GetValue());
  }
  return components;
}

bool Entity::SaveArchetype() const {
  if (!IsSafeDataName(mName, "archetype")) return false;
  Json::Value root(Json::objectValue);
  root["Name"] = mName;
  root["Components"] = Serialize();
  const std::string path = ArchetypePath(mName);
  if (!WriteFileAtomically(path, WriteStyledJson(root))) {
    std::cout << "Could not save archetype file: " << path << std::endl;
    return false;
  }
  return true;
}
