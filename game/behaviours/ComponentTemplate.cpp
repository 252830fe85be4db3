/*
 * The static instance runs the constructor at program start, which registers the class.
 */
#include "game/behaviours/ComponentTemplate.h"

static ComponentTemplate ComponentTemplatePrototype;

ComponentTemplate::ComponentTemplate() : Component(TypeId, "ComponentTemplate") {
  RegisterComponentFactory<ComponentTemplate>(GetName());
}
