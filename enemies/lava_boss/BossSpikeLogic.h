// BossSpikeLogic: a spike of the lava boss's SpikeAttack. It falls straight down the screen onto a
// "spikeShadow" marker placed where it will land, lands there (on touching the shadow, or on
// reaching its spot, whichever comes first), hurts heroes touching it from then on, and fades out
// in a second.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
struct Event;

class BossSpikeLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::BossSpikeLogic;

  BossSpikeLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new BossSpikeLogic(*this); }

  // Before the spike's components are initialised: where it starts, where it lands and how fast
  // it falls (units per second); places its shadow at the landing spot.
  void Launch(Vec2 start, Vec2 target, float fallSpeed);
  static void OnCollision(Event* event, Entity* listener);

  // Run-time state.
  int mShadowId = -1;
  bool mLanded = false;
  float mFallSpeed = 0.0f;
  Vec2 mTarget;

 private:
  void Land();
};
