#include "game/world/HealthBarLogic.h"

static HealthBarLogic HealthBarLogicPrototype;

HealthBarLogic::HealthBarLogic() : Component(TypeId, "HealthBarLogic") {
  RegisterComponentFactory<HealthBarLogic>(GetName());
  AddProperty("mMaxHealth", mMaxHealth);
  AddProperty("mScaleSpeed", mScaleSpeed);
  AddProperty("mDefaultColor", mDefaultColor);
  AddProperty("mHitColor", mHitColor);
}

// The bar's behaviour is not built yet: it keeps its values and does nothing.
void HealthBarLogic::Initialize() {}
void HealthBarLogic::Update() {}
void HealthBarLogic::ChangeHealth(int) {}
