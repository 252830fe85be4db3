// TimedDeath: removes its entity when a timer runs out, after an optional fade and shrink.
#pragma once
#include "engine/Component.h"

class TimedDeath : public Component {
 public:
  static constexpr int TypeId = ComponentId::TimedDeath;

  TimedDeath();

  void Update() override;
  Component* Clone() override { return new TimedDeath(*this); }

  bool mFadeOnDeath = false;
  float mFadeSpeed = 0.0f;    // alpha per second
  bool mShrinkOnDeath = false;
  float mShrinkSpeed = 0.0f;  // width per second
  float mTimer = 0.0f;        // seconds left
  bool mPaused = true;        // a paused timer never runs out
};

// The marked-for-destruction flag is set in the space the entity lives in (nothing for an entity
// in no space): effects spawned in "ui" go as surely as those in "game".
void DestroyInOwnSpace(Entity* entity);
