// SnailEnemyLogic: a shelled enemy of the lava level with three hit points of its own. It wanders
// around "mHome"; while a hero is within "mPullRadius" it spins in its shell after the nearer hero,
// turning at most "mMaxRotation" degrees a second and dropping a "FireTrail" every
// "mTrailTimerMax" seconds. A hero's attack knocks it into a spin along one axis, away from the
// attacker (the attack's parent; the attack itself when it has none), until it nears a wall or a
// point 200 units away. A hit counts when the snail is not flinching and no other hit counted in
// the second before; the third kills it: death sound, the "mDeathAnim" animation (named
// "EnemyExplode"), then it is gone. It faces left at a positive x scale, knows the heroes from their
// move events and waits for both before it wanders or chases. It hurts by contact through its
// DamageLogic (not while dying) and through its trails.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"

class Entity;
struct Event;

class SnailEnemyLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::SnailEnemyLogic;
  enum State { Wandering = 0, Chasing = 1, Spinning = 2 };

  SnailEnemyLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new SnailEnemyLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);
  static void OnPlayer1Move(Event* event, Entity* listener);
  static void OnPlayer2Move(Event* event, Entity* listener);
  // One hit of a hero's attack: a point lost, the hero's controller rumbles, the camera shakes and
  // the shell flushes red. False (nothing done) while it flinches from the last one.
  bool TakeHit(Entity* attack);

  float mMaxSpeed = 0.0f;    // wandering, units per second
  float mMaxForce = 0.0f;    // kept and saved, read by nothing
  float mMaxRotation = 90.0f;  // chase turning rate, degrees per second
  float mChaseSpeed = 0.0f;  // units per second
  Vec2 mHome;  // (0, 0): where it stands when initialised
  float mWanderRadius = 0.0f;
  float mPullRadius = 0.0f;  // a hero closer than this starts the chase
  float mWanderTimerMax = 2.0f;
  float mTrailTimerMax = 1.0f;  // seconds between fire trails while chasing
  SoundName mAttackSound;       // every 0.3 s while chasing
  SoundName mDeathSound;
  int mDmg = 0;                 // kept and saved, read by nothing
  float mFlinchTime = 0.0f;     // a new hit is ignored and the red tint stays this long
  float mKnockbackDistance = 0.0f;  // kept and saved, read by nothing
  Animation mDeathAnim;
  Animation mBrokenBiteAnim;    // wandering with one hit point left
  Animation mBiteAnim;          // wandering
  Animation mSpinAnim;          // chasing

  // Run-time state.
  int mHero1Id = -1;  // from the heroes' move events
  int mHero2Id = -1;
  int mState = Wandering;
  Vec2 mHeading{1.0f, 0.0f};  // unit direction of the chase
  Vec2 mFacing{0.0f, 0.0f};
  Vec2 mTarget;
  float mWanderTimer = 2.0f;
  float mTrailTimer = 1.0f;
  float mAttackSoundTimer = 0.0f;
  float mAttackSoundInterval = 0.3f;
  bool mDeathSoundPending = true;
  float mSpinReach = 200.0f;
  Vec2 mSpinDirection;
  Vec2 mSpinTarget;
  Vec2 mSpinEnd;
  float mFlinchTimer = 0.0f;
  int mHitPoints = 3;
  int mBrokenThreshold = 1;
  float mRearmTimer = 1.0f;
  bool mCanBeHit = true;
};
