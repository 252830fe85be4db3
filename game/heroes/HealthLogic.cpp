#include "game/heroes/HealthLogic.h"

static HealthLogic HealthLogicPrototype;
static DamageLogic DamageLogicPrototype;

HealthLogic::HealthLogic() : Component(TypeId, "HealthLogic") {
  RegisterComponentFactory<HealthLogic>(GetName());
  AddProperty("mHealthBarName", mHealthBarName);
  AddProperty("mMaxHealth", mMaxHealth);
  AddProperty("mRemoveOnDeath", mRemoveOnDeath);
  AddProperty("mFlinchTime", mFlinchTime);
  AddProperty("mKnockbackMagnitude", mKnockbackMagnitude);
  AddProperty("mHurtSoundName", mHurtSoundName);
  AddProperty("mDeathSoundName", mDeathSoundName);
  AddProperty("mHealSoundName", mHealSoundName);
  AddProperty("mOnDeathParticles", mOnDeathParticles);
  AddProperty("mParticleOffset", mParticleOffset);
  AddProperty("mShrinkFadeTimer", mShrinkFadeTimer);
}

// Health and damage are not built yet: the component keeps its values and does nothing.
void HealthLogic::Initialize() {}
void HealthLogic::Update() {}
void HealthLogic::TakeDamage(int, bool, float, Entity*, float) {}
void HealthLogic::ResetHealth() {}

DamageLogic::DamageLogic() : Component(TypeId, "DamageLogic") {
  RegisterComponentFactory<DamageLogic>(GetName());
  AddProperty("mDamage", mDamage);
  AddProperty("mActive", mActive);
  AddProperty("mDamageOnCollide", mDamageOnCollide);
  AddProperty("mKnockbackPower", mKnockbackPower);
  AddProperty("mCanKnockback", mCanKnockback);
}
