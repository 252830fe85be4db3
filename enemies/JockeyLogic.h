// JockeyLogic: a small rider. It wanders around "mHome" until the nearer hero comes within
// "mFollowRange", then runs at the heroes, jumps onto the nearer one within "mAttackRange" and
// rides that hero for good, pushing it in a random direction that changes every "mVarianceMax"
// seconds. Hero attacks hurt it only while it rides (its HealthLogic is invincible otherwise); the
// heroes must kill it to be rid of it. The collision pass never pushes it apart from a hero.
//
// While it rides, the process-wide flag of that hero (Player1Grabbed or Player2Grabbed) is raised:
// no cutscene starts then. A jockey lowers only the flag it raised, and only the collision pairs it
// added go with it, so a jockey built and dropped by a level preload changes nothing.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"

class Entity;

// A jockey rides that hero.
extern bool Player1Grabbed;
extern bool Player2Grabbed;

class JockeyLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::JockeyLogic;
  enum State { Approaching = 0, Riding = 2, Wandering = 3 };

  JockeyLogic();
  ~JockeyLogic() override;

  void Update() override;
  void Initialize() override;
  // The properties only: a copy rides nobody and has added no collision pairs.
  Component* Clone() override;

  float mAttackRange = 0.0f;   // the latching distance
  float mFollowRange = 0.0f;   // the approach starts within it
  float mSeekSpeed = 0.0f;     // wandering and approaching, units per second
  float mVariance = 0.0f;      // seconds until the next ride direction
  float mVarianceMax = 0.0f;   // seconds between ride directions
  float mJockeySpeed = 0.0f;   // the push on the ridden hero, units per second
  float mYoffset = 0.0f;       // it sits at the hero's position plus (0, this)
  float mWanderRadius = 0.0f;
  float mWanderTimer = 0.0f;   // seconds until the next wander target
  float mWanderTimerMax = 0.0f;
  Vec2 mHome;                  // wander centre and start position
  bool mStopWandering = false; // stands instead of walking to its wander targets
  Animation mIdleAnim;         // wandering
  Animation mAttackingAnim;    // from the start of the approach
  Animation mGrabbedAnim;      // from the latch
  SoundName mLatchSound;
  bool mDontWander = false;    // the placed position becomes "mHome"

  // Run-time state.
  int mState = Wandering;
  int mRiddenId = -1;       // the hero it rides
  int mGrabbedPlayer = 0;   // 1 or 2: the grabbed flag this jockey raised
  Color mSavedColor;
  bool mTintPending = true;
  Vec2 mRideDirection{1.0f, 1.0f};
  Vec2 mWanderTarget;
  bool mApproachAnimSet = false;
  bool mLatchedOnce = false;
  bool mPairsAdded = false;  // it has put pairs into IgnoredCollisionPairs

 private:
  // Adds (jockey, hero) to IgnoredCollisionPairs for each hero in "game" it is not paired with yet.
  void IgnoreTheHeroes();
  void SetGrabbed(int player);
  void SetInvincible(bool invincible);
};
