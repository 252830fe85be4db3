// TileSinkLogic: after a delay, shrinks its entity to nothing over mTimeToSink seconds, jittering
// its rotation, and then removes it.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class TileSinkLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::TileSinkLogic;

  TileSinkLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new TileSinkLogic(*this); }

  float mTimeToSink = 5.0f;  // seconds of sinking left
  float mSinkTimeAtStart = 0.0f;
  Vec2 mScaleAtStart;
  float mTimeDelay = 100.0f;  // seconds before the sinking starts
};
