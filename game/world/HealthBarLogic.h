// HealthBarLogic: an interface sprite that shows a health count as its width, easing toward it and
// glowing with edge particles while it moves; HealthLogic drives it by name. ProgressBarLogic is
// the simpler bar that only grows toward a target width.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class HealthBarLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::HealthBarLogic;

  HealthBarLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new HealthBarLogic(*this); }

  // The health count falls by `delta` (a negative delta heals) and the bar takes a new target.
  void ChangeHealth(int delta);

  // Keys, in order.
  int mMaxHealth = 0;
  float mScaleSpeed = 0.0f;
  Color mDefaultColor{0, 0, 0, 0};
  Color mHitColor{0, 0, 0, 0};

  // Run-time state.
  int mBarHealth = 0;
  float mTargetWidth = 0.0f;
  float mFullWidth = 0.0f;
  float mBarHeight = 0.0f;
};
