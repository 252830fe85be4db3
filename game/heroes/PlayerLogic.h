// PlayerLogic: the hero controller on "player1" and "player2" in space "game". Its mPlayerNum (1 or
// 2) picks the controller and the kind of hero: hero 1 fights in melee, hero 2 with the orbs that
// circle it. This file pair holds what the two share: bindings and controller handling, walking
// and facing, the state machine that picks the animations, the dash, freezing, the death of the
// pair, mending the tether by touch and enemy contact damage. The attacks are in HeroAttacks.cpp.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"
#include "render/Texture.h"

class Entity;
struct Event;
class HealthLogic;

struct PlayerState {
  enum State : int { Idle = 0, Walk = 1, Attack = 2, Dash = 3, Charge = 4 };
  enum Facing : int { Up = 0, Down = 1, Left = 2, Right = 3 };
  int state = Idle;
  int facing = Right;
  int frame = 0;  // an index into the hero's current sprite sheet
};

// A hero ignores most input while its flag is set (the level fade, doors, cutscenes, death).
extern bool Player1Frozen;
extern bool Player2Frozen;
// Set while the heroes die (and by doors and cutscenes): the enemies that test it stand still.
extern bool CinematicLock;
// The one value every PlayerLogic's "mPlayerHP" reads and writes.
extern int SharedPlayerHP;

// Store the flag; setting it also puts that hero (in space "game") into Idle, facing kept.
void SetPlayer1Frozen(bool frozen);
void SetPlayer2Frozen(bool frozen);

class PlayerLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::PlayerLogic;
  static constexpr int kOrbCount = 6;

  PlayerLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override;

  // The one way to change a hero's state.
  void SetState(PlayerState request);
  // The animation of mNextState's state and facing.
  void ApplyStateAnimation();
  // Walks by mMoveInput and turns the hero toward it.
  void Move();
  bool CanAttack() const;
  // The hit-stop of the current combo step: mPauseTime_1, _2 or _3, else 0.
  float GetPauseTime() const;
  bool IsFrozen() const;

  // ---- Attacks (HeroAttacks.cpp) ----
  // Hero 1: one melee strike of the combo. Hero 2: one orb shot.
  void Attack();
  // Hero 2 releases the charge: every orb spun up past 6 flies outward.
  void ChargedShot();
  // Hero 2 empties its orbs so that a reload starts.
  void UnloadOrbs();
  // The nearest enemy in the arc in front of hero 1, relative to its collider centre; (0, 0) when
  // there is none in reach.
  Vec2 FindMeleeTarget();
  // `aim` bent toward the nearest enemy within `arcDegrees` and `range` of `origin`; else `aim`.
  Vec2 AimAssist(Vec2 origin, Vec2 aim, float arcDegrees, float range);
  void SpawnDashTrail(const Texture2D& texture, int count, Vec2 from, Vec2 to);

  // Keys, in order.
  std::string mOtherPlayerName;
  std::string mParticleOnHit;
  Animation mWalkRightAnim;
  Animation mWalkUpAnim;
  Animation mWalkDownAnim;
  Animation mAttackRightAnim;
  Animation mAttackUpAnim;
  Animation mAttackDownAnim;
  Animation mIdleAnim;
  float mIdleTime = 0.0f;  // kept for the files that carry it; nothing reads it
  Texture2D mDashUpTexture;
  Texture2D mDashDownTexture;
  Texture2D mDashRightTexture;
  Texture2D mDashLeftTexture;
  int mUpKey = 0;
  int mDownKey = 0;
  int mLeftKey = 0;
  int mRightKey = 0;
  int mDashKey = 0;    // matters only while dashing: the keyboard never starts a dash
  int mAttackKey = 0;
  std::string mAttackArc;
  float mAttackCD = 0.0f;
  float mComboTime = 0.0f;
  float mProjectileLifetime = 0.0f;
  float mReloadTime = 0.0f;
  float mPauseTime_1 = 0.0f;
  float mPauseTime_2 = 0.0f;
  float mPauseTime_3 = 0.0f;
  float mAttackRangeAngle = 0.0f;        // degrees
  float mAttackRangeMaxDistance = 0.0f;
  float mAttackRangeMinDistance = 0.0f;
  float mSpeed = 0.0f;                   // units per second
  float mDashSpeed = 0.0f;
  float mDashDistance = 0.0f;
  int mPlayerNum = 0;
  float mTargetTime = 0.0f;  // kept for the files that carry it; nothing reads it
  SoundName mDashSoundName;
  SoundName mAttackSoundName;
  SoundName mLandedHitSoundName;
  SoundName mReloadSoundName;
  // "mPlayerHP" is bound to SharedPlayerHP, not to a member.
  float mRadius = 0.0f;  // hero 2's orb circle

  // Run-time state.
  PlayerState mState;
  PlayerState mNextState;
  PlayerState mPrevState;  // the state before the last change, or an attack queued during a dash
  Vec2 mMoveInput;
  Vec2 mAimDir;
  Vec2 mDashTarget;
  // Seconds the dash may still take: a dash held back by something the ray did not see ends then.
  float mDashTimeLeft = 0.0f;
  // Set by a step of Move, read and cleared by Update: a walking hero left unmoved stands.
  bool mMovedThisFrame = false;
  int mComboStep = 0;
  float mComboTimer = 0.0f;
  float mAttackCooldown = 0.0f;
  bool mIsDying = false;
  int mAttackSoundId = -1;
  // Hero 2.
  bool mReloading = false;
  float mReloadTimer = 0.0f;
  int mLoadedCount = 0;
  int mOrbCount = kOrbCount;
  std::vector<int> mOrbs;  // entity ids of the orbs in "game"; a vanished orb is skipped
  int mChargeLevel = 0;
  int mReticle = -1;       // entity id of "Reticle" in "game"

 private:
  PlayerLogic(const PlayerLogic&) = default;  // only Clone copies, and it rebinds "mPlayerHP"

  void ComputeDashTarget();
  void UpdateDash();
  // The death check: true on the frame the shared bar "PlayerHealth" (10 wide or less) kills the
  // hero. Both heroes run it, so both die together.
  bool StartsDying();
  void OnCollision(Entity* other);
  HealthLogic* Health() const;
  bool InHitStop() const;
  // Hero 2 (HeroAttacks.cpp).
  void CreateOrbs();
  void UpdateOrbs();
  void SpinUpOrbs();
  // The orb of that index when it still exists.
  Entity* Orb(size_t index) const;
  // A shot from mAttackArc at `position` toward `direction`; its DamageLogic mDamage is set when
  // `damage` is not negative.
  void FireShot(Vec2 position, Vec2 direction, int damage);

  static void OnKey(Event* event, Entity* listener);
  static void OnKeyPressed(Event* event, Entity* listener);
  static void OnCollisionEvent(Event* event, Entity* listener);
  static void OnLeftStick(Event* event, Entity* listener);
  static void OnRightStick(Event* event, Entity* listener);
  static void OnRightTriggerDown(Event* event, Entity* listener);
  static void OnRightTriggerReleased(Event* event, Entity* listener);
  static void OnLeftTriggerDown(Event* event, Entity* listener);
  static void OnLeftTriggerReleased(Event* event, Entity* listener);
  static void OnButtonPressed(Event* event, Entity* listener);
  static void Ignore(Event* event, Entity* listener);
};
