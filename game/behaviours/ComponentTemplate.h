// ComponentTemplate: the starting point for a new component class, registered so that the editor
// lists it. Its type id (76) lies one past an entity's slot table, so no entity can hold it:
// attaching it is refused (AddComponent gives null, an archetype's entry is skipped with one line),
// and Entity::Get<ComponentTemplate>() must never be asked.
#pragma once
#include "engine/Component.h"

class ComponentTemplate : public Component {
 public:
  static constexpr int TypeId = ComponentId::ComponentTemplate;

  ComponentTemplate();

  void Update() override {}
  Component* Clone() override { return new ComponentTemplate(*this); }
};
