/*
 * Registers the marker by name; it has no properties to expose.
 */
#include "game/behaviours/StatueDisolveLogic.h"

static StatueDisolveLogic StatueDisolveLogicPrototype;

StatueDisolveLogic::StatueDisolveLogic() : Component(TypeId, "StatueDisolveLogic") {
  RegisterComponentFactory<StatueDisolveLogic>(GetName());
}
