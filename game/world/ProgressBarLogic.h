// ProgressBarLogic: an interface bar that only grows, a tenth of the way each frame, toward its
// target width.
#pragma once
#include "engine/Component.h"

class ProgressBarLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::ProgressBarLogic;

  ProgressBarLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new ProgressBarLogic(*this); }

  // Keys, in order: kept for the files that carry them; nothing reads them.
  int mMaxHealth = 0;
  float mFullScaleX = 0.0f;

  // Run-time state.
  float mBarHeight = 0.0f;
  float mTargetScaleX = 0.0f;
  int mCounter = 0;
};
