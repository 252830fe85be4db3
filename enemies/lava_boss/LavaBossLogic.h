// LavaBossLogic: the boss of the lava boss room, on "lavaBoss" in space "game" beside its Sprite,
// Transform, SquareCollider, HealthLogic (on the bar "BossHealth") and EnemyLogic (whose hero-attack
// handling deals the damage it takes; this component never hurts itself).
//
// The fight: the intro (the boss rises out of a trapdoor, heroes frozen), the pillar sequence (four
// conduit pillars right, below, left and above the boss, shown one after another by the camera),
// then the phase loop: Fight (shielded while a pillar stands, idle and smash animations in turn, one
// "Squirt" per smash), Stunned (every pillar down: the shield drops), Charge (360 beams grow toward
// the pillars), Explode (the beams hurt what they reach), then the pillars stand again with one more
// fire cross (up to four). At no health: the death animation, every "Squirt" dies and the exit
// "Cutscene_4" rises out of the floor.
//
// Sources: LavaBossLogic.cpp (component, per-frame order, intro, pillar sequence, shield, death),
// LavaBossPhases.cpp (the phase machine, the animation table, fire crosses, minions, the two attack
// actions), LavaBossBeams.cpp (the 360 beams). Every entity it makes is kept by id and looked up each
// frame, so one removed by someone else is simply gone.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"
#include "render/Texture.h"

class Entity;
class Sprite;
class Transform;

enum LavaBossPhase : int { kBossStunned = 0, kBossFight = 1, kBossCharge = 2, kBossExplode = 3, kBossDead = 4 };
enum LavaBossAction : int { kBossSpikeAttack = 1, kBossSmashAttack = 2, kBossIdle = 3, kBossIntro = 4 };

// Shared by every lava boss and kept across levels except that a boss resets all three when it
// initialises (a second fight starts as the first did): one smash per smash animation, and the
// frame-triggered impact's sound once until the animation is back on frame 0.
extern bool SmashLatch;
extern bool SmashTurn;
extern bool SmashSoundArmed;

class LavaBossLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::LavaBossLogic;
  static constexpr int kNone = -1;  // an id slot that holds no entity
  static constexpr int kPillarCount = 4;
  static constexpr int kCrossCount = 4;
  static constexpr float kBeamReach = 1200.0f;  // world units of a full-grown beam

  LavaBossLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new LavaBossLogic(*this); }

  // ---- LavaBossLogic.cpp ---------------------------------------------------------------------
  void DeathStep();
  void UpdateIntro();
  void UpdatePillarSequence();
  void ShieldStep();
  void CreateShield();
  // ---- LavaBossPhases.cpp --------------------------------------------------------------------
  void UpdatePhase();
  // 0 spawn, 1 and 2 smash, 6 spike, 7 death, anything else idle.
  void PlayAnimation(int index);
  void SpawnFireCrosses();
  void RemoveFireCrosses();
  void RestorePillars();
  void SpawnSquirt();
  void SmashAttack();
  void SpikeAttack(int count);
  // The attack actions: once mAttackTimer has run out while the boss idles (its idle animation
  // showing) in the Fight phase, a SmashAttack or a SpikeAttack in turn, with its animation.
  void StartAttack();
  // ---- LavaBossBeams.cpp ---------------------------------------------------------------------
  void CreateBeams();
  void UpdateBeamReach();
  void FireBeams(bool exploding);
  void HideBeams();
  // The beams that still exist, by angle (null where one is gone).
  std::vector<Entity*> ResolveBeams() const;

  // The entities it keeps, looked up now (null once gone).
  Entity* Pillar(int i) const;
  Entity* Shield() const;
  Entity* Beam(int i) const;
  Entity* FireCross(int i) const;

  // Keys, in order.
  Animation mIdleAnim;
  Animation mIntroAnim;
  Animation mSmashAnim;
  Animation mSpikeAnim;
  Animation mSpawnAnim;
  Animation mDeathAnim;
  float mFlinchTime = 0.0f;          // kept for the files that carry them: nothing reads these four
  bool mIsStunned = false;
  float mKnockbackDistance = 0.0f;
  float mHitTriggerOffset = 0.0f;
  int mRumbleFrame = 0;              // the SmashAttack action's impact frame
  int mFrontSmashFrame = 0;          // the intro's and the SpikeAttack action's impact frame
  float mShakeMag = 0.0f;
  float mShakeTime = 0.0f;
  float mShakeRadiusMod = 0.0f;
  float mRumbleStrength = 0.0f;
  float mRumbleTime = 0.0f;          // milliseconds
  float mAttackTime = 0.0f;          // seconds of idling between the attack actions
  float mSmashAngleLeftStart = 0.0f; // degrees
  float mSmashAngleOffset = 0.0f;
  float mSmashAngleVariance = 0.0f;
  float mSmashParticleCount = 0.0f;
  Vec2 mSmashLeftPosition;           // smash point and minion spawn, facing left; x mirrored right
  float mSpikeCount = 0.0f;
  float mSpikeSpeedMin = 0.0f;       // stored, unread (the spike formula is fixed)
  float mSpikeSpeedMax = 0.0f;
  float mSpikeStartXmin = 0.0f;
  float mSpikeStartXmax = 0.0f;
  float mSpikeStartYmin = 0.0f;
  float mSpikeStartYmax = 0.0f;
  float mSpikeFallmin = 0.0f;
  float mSpikeFallmax = 0.0f;
  float mSpawnXoffset = 0.0f;
  SoundName mSmashName;
  int mSmashFrame = 0;               // the Fight smash's frame
  SoundName mBossIntroSound;
  SoundName mBossShieldSound;
  SoundName mBossShockwaveSound;
  SoundName mConduitBeamSound;
  SoundName mConduitDownSound;       // played by a pillar when it falls
  int mSmashDmg = 0;
  int mSpikeDmg = 0;                 // read by the spikes
  int mSpawnDmg = 0;                 // stored, unread
  int mCamWeight = 3;
  Texture2D mPillarTexture;
  Texture2D mFireCrossTexture;
  Vec2 mPillarDist;                  // x: left and right pillars; y: upper and lower pillars
  float mStunnedTime = 20.0f;
  float mMaxChargeTime = 5.0f;
  float mMaxExplodeTime = 4.0f;
  float mCamZoom = 1.0f;
  Color mChargingColor{1.0f, 0.0f, 0.0f, 1.0f};
  Color mExplodingColor{1.0f, 0.0f, 0.0f, 0.2f};
  bool mDisabled = false;

  // Run-time state.
  int mPhase = kBossFight;
  int mAction = kBossIntro;
  float mAttackTimer = 0.0f;
  bool mIntroEffectsDone = false;
  bool mTrapdoorPending = true;
  bool mIntroRunning = true;
  bool mPillarSequenceActive = false;
  bool mPillarSequenceDone = false;
  int mPillars[kPillarCount] = {kNone, kNone, kNone, kNone};
  int mShield = kNone;
  int mShieldParticleMax = 0;
  int mStandingPillars = 0;
  bool mAnyPillarStanding = false;
  float mStunTimer = 0.0f;
  float mChargeTimer = 0.0f;
  float mExplodeTimer = 0.0f;
  float mDeathRiseTimer = 4.0f;
  int mCycle = 1;
  int mSmashCount = 0;
  int mBeamCount = 360;
  std::vector<int> mBeams;
  int mFireCrosses[kCrossCount] = {kNone, kNone, kNone, kNone};
  unsigned mShockwaveSoundId = ~0u;
  bool mShockwaveStarted = false;
  bool mDeathAnimDone = false;
  bool mNextAttackIsSpike = false;  // the attack actions take turns, smash first

 private:
  // The frame-triggered impact: shake, rumble, the smash sound once per arming.
  void Impact();
};

// The game camera's owner "gameEntity" in space "game", or null.
Entity* LavaBossGameEntity();
// A shake of the game camera, when there is one.
void ShakeGameCamera(float magnitude, float seconds, float factor);
