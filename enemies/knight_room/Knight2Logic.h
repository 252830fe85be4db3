// Knight2Logic: the hammer knight "Knight2" of the knight boss room, whose parent is the king. Like
// the sword knight it stands as a statue until the king wakes it and unsheathes the first time.
// Then it alternates idle pauses with two attacks:
//
//   cone smash  it raises its hammer and notes where both heroes stand (mSmashFreezeFrame), then
//               slams two fans of mNumConeRays one-degree rays, one toward each noted spot; a ray
//               hurts only the hero it was aimed at. At most mMaxTimesNotTossed smashes in a row.
//   toss        it throws a hammer ("Knight2HammerTossAttack", FallingHammerLogic) that falls on
//               the heroes' midpoint, fades out, reappears on one of the room's TeleportSpots and
//               pulls the hammer back, spinning, until it catches it.
//
// The hammer is kept by its entity id only while it exists; a caught (destroyed) hammer is
// forgotten. When its health runs out it hands the fight back to the king.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"

class Entity;

namespace Knight2State {
enum { Idle = 0, ConeSmash = 1, Toss = 2, Statue = 3 };
}

class Knight2Logic : public Component {
 public:
  static constexpr int TypeId = ComponentId::Knight2Logic;
  static constexpr int kNoEntity = -1;

  Knight2Logic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new Knight2Logic(*this); }

  // 0 Idle, 1 ConeSmash, 2 Toss (each with its animation); others are stored.
  void SetState(int state);
  // The thrown hammer while it exists, else null.
  Entity* Hammer() const;
  // Where the fans start: beside and below the collider's centre by the two factors.
  Vec2 FanOrigin() const;

  // Keys, in order.
  Animation mIdleAnim;
  Animation mStatueAnim;
  Animation mSmashAnim;
  Animation mTossAnim;
  float mIdleTimerRange = 4.0f;
  int mMaxTimesNotTossed = 2;
  int mSmashAttackFrame = 14;
  int mSmashFreezeFrame = 10;
  float mSmashChargeTime = 0.0f;
  int mNumConeRays = 30;
  float mConeDistance = 0.0f;
  int mConeDamage = 0;
  int mConeKnockbackPower = 0;
  float mHammerHeightFromSC = 0.0f;
  float mHammerWidthFromSC = 0.0f;
  int mTossFreezeFrame = 28;
  float mTossWaitTime = 0.0f;      // kept for the files that carry them
  float mMaxDistTeleported = 0.0f;
  float mRotSpeed = 0.0f;
  SoundName mUnStatueSound;
  float mTeleportInTime = 0.0f;
  float mTeleportOutTime = 0.0f;
  SoundName mConeSmashSound;
  SoundName mTeleportSound;

  // Run-time state.
  int mKingId = kNoEntity;  // written by the king when it adopts the knight
  int mState = Knight2State::Statue;
  float mIdleTimer = 0.0f;
  bool mAwake = false;  // written by the king
  bool mUnsheathStarted = false;
  int mTimesNotTossed = 0;
  float mSmashChargeTimer = 0.0f;
  float mTossWaitTimer = 0.0f;
  Vec2 mCapturedHero1;
  Vec2 mCapturedHero2;
  bool mTargetsCaptured = false;
  bool mSmashDone = false;
  int mHammerId = kNoEntity;
  bool mHammerThrown = false;
  bool mHammerReady = false;   // written by the hammer
  bool mHammerCaught = false;  // written by the hammer
  bool mTeleported = false;
  std::vector<Vec2> mTeleportSpots;  // written by the spots
  int mSpotIndex = 0;
  float mTossFadeOutTimer = 0.0f;
  float mTossFadeInTimer = 0.0f;
  unsigned mTeleportOutSoundId = ~0u;
  unsigned mTeleportInSoundId = ~0u;

 private:
  void UpdateIdle();
  void UpdateConeSmash();
  void UpdateToss();
  void FireFan(Vec2 origin, Vec2 aimAt, const char* heroName, int lineEvery);
  void ThrowHammer();
  void HandOverToKing();
};
