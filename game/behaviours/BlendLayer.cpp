/*
 * Registers the marker under its name and exposes its flag as a property.
 */
#include "game/behaviours/BlendLayer.h"

static BlendLayer BlendLayerPrototype;

BlendLayer::BlendLayer() : Component(TypeId, "BlendLayer") {
  RegisterComponentFactory<BlendLayer>(GetName());
  AddProperty("mCorrupted", mCorrupted);
}
