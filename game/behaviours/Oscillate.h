// Oscillate: bobs its entity up and down around mHome, mHeight units either way, mPeriod half
// periods a second (starting at the low point, mHeight below mHome).
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Oscillate : public Component {
 public:
  static constexpr int TypeId = ComponentId::Oscillate;

  Oscillate();

  void Update() override;
  Component* Clone() override { return new Oscillate(*this); }

  float mTime = 0.0f;  // seconds of bobbing so far; stands still while disabled
  float mHeight = 0.0f;
  float mPeriod = 0.0f;
  Vec2 mHome;
  bool mEnabled = true;  // switched by the ending sequence
};
