// UiTextLogic: an interface picture or text that, once active, waits mInitialTime seconds, fades
// in over a second, holds for mWaitTime seconds, fades out over a second and stops.
#pragma once
#include "engine/Component.h"

class UiTextLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::UiTextLogic;

  UiTextLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new UiTextLogic(*this); }

  bool mActive = false;
  float mInitialTime = 0.0f;  // seconds before the fade-in
  bool mFadeInStarted = false;
  bool mFadeInDone = false;
  float mWaitTime = 0.0f;  // seconds shown at full alpha
};
