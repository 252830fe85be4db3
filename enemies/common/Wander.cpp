#include "enemies/common/Wander.h"

static Wander WanderPrototype;

Wander::Wander() : Component(TypeId, "Wander") {
  RegisterComponentFactory<Wander>(GetName());
  AddProperty("mSeekSpeed", mSeekSpeed);
  AddProperty("mWanderTimer", mWanderTimer);
  AddProperty("mWanderTimerMax", mWanderTimerMax);
  AddProperty("mWanderRadius", mWanderRadius);
  AddProperty("mActive", mActive);
  AddProperty("mSetPos", mSetPos);
}

// Wandering is not built yet: the component keeps its values and does nothing.
void Wander::Initialize() {}
void Wander::Update() {}
