// Convulse: jitters its entity's rotation, picking a new angle around mOriginalRot every
// mChangeTime seconds; it holds still while the entity's enemy logic is paused.
#pragma once
#include "engine/Component.h"

class Convulse : public Component {
 public:
  static constexpr int TypeId = ComponentId::Convulse;

  Convulse();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new Convulse(*this); }

  float mOriginalRot = 0.0f;     // degrees
  float mMaxOffsetAngle = 0.0f;  // degrees either side
  float mChangeTime = 0.0f;      // seconds between picks
  float mTimer = 0.0f;
};
