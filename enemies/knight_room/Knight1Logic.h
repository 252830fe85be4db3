// Knight1Logic: the sword knight "Knight1" of the knight boss room, whose parent is the king. It
// stands as a statue until the king wakes it; the first time it unsheathes its sword, then it
// alternates idle pauses (1 to mIdleTimerRange seconds) with two attacks chosen by a roll of three:
//
//   0 dash            fades out, appears beside the nearer hero and dashes through to the other
//                     side, leaving a "Knight1DashAttack" on every moving frame;
//   1 teleport swing  fades out, appears above the farther hero, fades in and swings
//                     ("Knight1SwingAttack" at its feet from mSwingAttackFrameStart on);
//   2 nothing         rolled again on the next frame.
//
// When its health runs out it hands the fight back to the king (both knights asleep, the king
// exposed and heading for the hammer knight). The king is looked up by id (mKingId) every time.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"

class Entity;

namespace Knight1State {
enum { Idle = 0, Swing = 1, TeleportSwing = 2, Dash = 3, Statue = 4 };
}

class Knight1Logic : public Component {
 public:
  static constexpr int TypeId = ComponentId::Knight1Logic;

  Knight1Logic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new Knight1Logic(*this); }

  // 0 Idle (a new idle time, the idle loop), 2 TeleportSwing, 3 Dash; 1 and others are stored.
  void SetState(int state);

  // Keys, in order.
  Animation mIdleAnim;
  Animation mStatueAnim;  // the statue pose, then the unsheathing when resumed
  Animation mSwingAnim;
  Animation mDashAnim;
  int mSwingAttackFrameStart = 15;
  int mTeleportFreezeFrame = 9;
  float mIdleTimerRange = 4.0f;
  float mChargeSwingTime = 1.5f;  // seconds of the swing's fade-out
  float mReactTime = 0.25f;       // seconds of the swing's fade-in
  int mMaxTimesNotDashed = 0;     // kept for the files that carry them
  int mMaxTimesNotTeleported = 2;
  SoundName mSwordSwingSound;
  SoundName mUnStatueSound;
  int mSwingSoundFrameStart = 0;
  int mDashFreezeFrame = 0;
  float mRelativeTeleportDist = 0.0f;  // half knight-widths beside the hero
  float mDashSpeed = 0.0f;             // units per frame
  float mTeleportInTime = 0.0f;
  float mTeleportOutTime = 0.0f;
  int mDashAnticipateFrame = 0;
  float mDashAnticipateTime = 0.0f;
  SoundName mTeleportSound;

  // Run-time state.
  int mKingId = -1;  // written by the king when it adopts the knight
  int mState = Knight1State::Statue;
  float mIdleTimer = 0.0f;
  bool mAwake = false;  // written by the king
  bool mUnsheathStarted = false;
  bool mUnsheathAnnounced = false;
  unsigned mUnsheathSoundId = ~0u;
  unsigned mTeleportOutSoundId = ~0u;
  unsigned mTeleportInSoundId = ~0u;
  unsigned mSwingSoundId = ~0u;
  unsigned mDashSwingSoundId = ~0u;
  float mSwingFadeOutTimer = 0.0f;
  float mSwingFadeInTimer = 0.0f;
  bool mTeleported = false;
  bool mAttackSpawned = false;
  float mDashFadeOutTimer = 0.0f;
  float mDashFadeInTimer = 0.0f;
  bool mDashTargetsSet = false;
  bool mDashGoesRight = false;
  Vec2 mDashStart;
  Vec2 mDashEnd;
  bool mAnticipationDone = false;
  float mAnticipationTimer = 0.0f;
  bool mDashFrozen = false;
  bool mDashMoveDone = false;

 private:
  float NewIdleTime() const;
  void BackToIdle();
  void UpdateIdle();
  void UpdateSwing();
  void UpdateTeleportSwing();
  void UpdateDash();
  void SpawnSwingAttack();
  void HandOverToKing();
};
