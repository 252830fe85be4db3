#include "engine/Archetype.h"

#include "engine/Entity.h"

// The archetype reader and writer are not built yet: entities come back without components.
Entity* CreateFromArchetype(const std::string& name) {
  Entity* entity = new Entity();
  entity->SetName(name);
  return entity;
}

void Entity::AddComponentFromJson(const Json::Value&) {}
Json::Value Entity::Serialize() const { return Json::Value(Json::arrayValue); }
bool Entity::SaveArchetype() const { return false; }
