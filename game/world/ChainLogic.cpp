#include "game/world/ChainLogic.h"

static ChainLogic ChainLogicPrototype;

ChainLogic::ChainLogic() : Component(TypeId, "ChainLogic") {
  RegisterComponentFactory<ChainLogic>(GetName());
  AddProperty("mEntityName1", mEntityName1);
  AddProperty("mEntityName2", mEntityName2);
  AddProperty("mSpraySpeed", mSpraySpeed);
  AddProperty("mSprayRange", mSprayRange);
  AddProperty("mBreakingDist", mBreakingDist);
  AddProperty("mCloseColor", mCloseColor);
  AddProperty("mFarApartColor", mFarApartColor);
  AddProperty("mTetherReattachName", mTetherReattachName);
  AddProperty("mTetherBreakName", mTetherBreakName);
  AddProperty("mTetherWarningName", mTetherWarningName);
  AddProperty("mWarningDist", mWarningDist);
  AddProperty("mContrast", mContrast);
  AddProperty("mDmgTime", mDmgTime);
  AddProperty("mChainDmg", mChainDmg);
  AddProperty("mChainIntroTime", mChainIntroTime);
  AddProperty("mChainIntroParam", mChainIntroParam);
}

// The tether's behaviour is not built yet: it keeps its values and does nothing.
void ChainLogic::Initialize() {}
void ChainLogic::Update() {}

Sound* ChainLogic::FindTetherSound() { return nullptr; }
