// SmokerLogic: a stationary enemy that throws a chain. It takes the first hero it sees (in line of
// sight; hero 2 when it sees both) as its target for good; once the target is within
// "mThrowRadius" it plays "golem_throw3": at frame "mAttackSoundFrame" its attack sound (once per
// throw), at frame 15 the chain shows and swings, at 21 it is launched onto the target, from 25 the
// target is frozen and dragged toward the smoker, and at 32 the pose is held with the full drag.
// The target getting out of range (not between the start of a throw and the launch), the smoker's
// death or its removal lets go: the chain is hidden and the hero this smoker froze is released.
// It builds its chain ("SmokerChainParticle", GrappleLogic) when initialised and removes it when
// it goes. It stands still while paused or under CinematicLock.
#pragma once
#include "engine/Component.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"

class Entity;
class GrappleLogic;

class SmokerLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::SmokerLogic;
  enum State { Attacking = 1, Searching = 5 };

  SmokerLogic();
  ~SmokerLogic() override;

  void Update() override;
  void Initialize() override;
  // The properties only: a copy builds its own chain when it is initialised.
  Component* Clone() override;

  // One frame of the drag: the target frozen and moved toward the smoker.
  void Pull();

  float mThrowRadius = 0.0f;      // the attack starts within it and ends outside it
  float mPullSpeed = 0.0f;        // units per second of the drag, times "mYankFactor"
  float mYankFactor = 0.0f;       // the drag's current multiplier
  float mYankFactorStart = 0.0f;  // the multiplier before the pull pose is reached
  SoundName mGolemAttackName;     // once per throw
  int mAttackSoundFrame = 14;     // the frame of "golem_throw3" that sounds
  Animation mGrabAnim;            // kept and saved, read by nothing
  float mJankTimer = 0.0f;        // set to "mJankTimerMax" while searching, read by nothing
  float mJankTimerMax = 0.0f;

  // Run-time state.
  int mState = Searching;
  int mTargetId = -1;   // the hero it has seen, kept for good (-1: none yet)
  int mChainId = -1;    // its chain entity in space "game"
  unsigned mAttackSoundId = ~0u;
  int mFrozenPlayer = 0;  // 1 or 2 while this smoker holds that hero frozen
  bool mPulling = false;
  bool mHoldingPose = false;
  bool mHasGrabbed = false;
  bool mThrowStarted = false;
  bool mLineOnHero = false;
  bool mChainLaunched = false;
  bool mThrowSounded = false;

 private:
  Entity* Target() const;
  GrappleLogic* Chain() const;
  // Lets go of the target: the hero it froze released, the chain hidden, back to searching.
  void Release();
};
