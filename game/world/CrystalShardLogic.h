// A crystal shard: thrown out of a broken crystal, it slows down for up to mInvulTime seconds (not
// touchable yet), then arms (a ghost box) and homes on the hero named mClosePlayerName, faster every
// frame. Either hero touching an armed shard is healed by 5 points and the shard is used up.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class CrystalShardLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::CrystalShardLogic;

  CrystalShardLogic();

  void Update() override;
  Component* Clone() override { return new CrystalShardLogic(*this); }

  // Keys, in order.
  float mAcceleration = 0.0f;  // per frame: taken off the launch speed, added to the homing speed
  std::string mClosePlayerName;
  float mInvulTime = 1.0f;  // seconds of launch before the shard arms

  Vec2 mShardVelocity;
  float mHomingSpeed = 0.0f;
  float mLaunchSpeed = 0.0f;
  bool mArmed = false;
};
