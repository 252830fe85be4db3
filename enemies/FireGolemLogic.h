// FireGolemLogic: the lava level's golem. It wanders around "mHome" until a hero comes within
// "mPullRadius" (strictly), then walks to the point between the two heroes and from there charges
// at the nearer one, on past the hero to 1.4 times the distance it had to cover; at the end of a
// charge it walks to the heroes' midpoint again and charges anew. There is no way back to
// wandering. It faces left at a positive x scale. It knows the heroes from their move events and
// waits, standing, until both are known (and while either is gone). Hits are taken by the
// EnemyLogic beside it; it hurts by contact through its DamageLogic.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class Entity;
struct Event;

class FireGolemLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::FireGolemLogic;
  enum State { Wandering = 0, Approaching = 1, Charging = 2 };

  FireGolemLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new FireGolemLogic(*this); }

  static void OnPlayer1Move(Event* event, Entity* listener);
  static void OnPlayer2Move(Event* event, Entity* listener);

  float mMaxSpeed = 0.0f;     // wandering, units per second
  float mMaxForce = 0.0f;     // kept and saved, read by nothing
  float mChaseSpeed = 0.0f;   // kept and saved, read by nothing
  Vec2 mHome;                 // wander centre; (0, 0): where it stands when initialised
  float mWanderRadius = 0.0f;
  float mPullRadius = 0.0f;   // a hero closer than this starts the approach
  float mWanderTimerMax = 0.0f;
  float mMaxRotation = 90.0f; // kept and saved, read by nothing
  float mChargeSpeed = 0.0f;  // the approach and the charge, units per second
  SoundName mWalkName;        // kept and saved, read by nothing
  SoundName mAttackName;      // kept and saved, read by nothing

  // Run-time state.
  int mHero1Id = -1;  // from the heroes' move events; -1 until the first arrives
  int mHero2Id = -1;
  int mState = Wandering;
  Vec2 mVelocity;      // the last frame's step
  Vec2 mWanderTarget;
  float mWanderTimer = 0.0f;  // 0: the first target is picked on the first frame
  Vec2 mChargeAim;            // where the current charge ends
};
