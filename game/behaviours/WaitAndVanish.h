// WaitAndVanish: after mTimeToVanish seconds its sprite turns invisible, and with
// mWaitAndChangeLevel the game goes to mNextLevelName.
#pragma once
#include <string>

#include "engine/Component.h"

class WaitAndVanish : public Component {
 public:
  static constexpr int TypeId = ComponentId::WaitAndVanish;

  WaitAndVanish();

  void Update() override;
  Component* Clone() override { return new WaitAndVanish(*this); }

  float mTimeToVanish = 10.0f;  // seconds left
  bool mWaitAndChangeLevel = false;
  std::string mNextLevelName;
  // Set on the frame it vanishes: the level change is asked for once, however long it stays.
  bool mVanished = false;
};
