/*
 * Drives the sword knight from statue to fighter: it unsheathes, idles for a random time, then
 * picks a dash or a teleporting swing and returns to idle when that animation ends. SetState
 * prepares an attack's timers and flags, and the matching update method then advances it frame by
 * frame. The attacks are timed by holding the animation on chosen frames while timers run, so the
 * frame number, the held animation and the latches such as mTeleported together say how far an
 * attack has come. When health runs out the knight gives control to the king, who puts it to sleep
 * and may wake it again later.
 */
#include "enemies/knight_room/Knight1Logic.h"

#include <cmath>
#include <iostream>

#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/KnightRoomHelpers.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "render/Sprite.h"

static Knight1Logic Knight1LogicPrototype;

namespace {
// A ray that meets nothing reports distance 0; the dash then goes on at full speed.
constexpr float kDashStopDistance = 100.0f;
}  // namespace

Knight1Logic::Knight1Logic() : Component(TypeId, "Knight1Logic") {
  RegisterComponentFactory<Knight1Logic>(GetName());
  AddProperty("mIdleAnim", mIdleAnim);
  AddProperty("mStatueAnim", mStatueAnim);
  AddProperty("mSwingAnim", mSwingAnim);
  AddProperty("mDashAnim", mDashAnim);
  AddProperty("mSwingAttackFrameStart", mSwingAttackFrameStart);
  AddProperty("mTeleportFreezeFrame", mTeleportFreezeFrame);
  AddProperty("mIdleTimerRange", mIdleTimerRange);
  AddProperty("mChargeSwingTime", mChargeSwingTime);
  AddProperty("mReactTime", mReactTime);
  AddProperty("mMaxTimesNotDashed", mMaxTimesNotDashed);
  AddProperty("mMaxTimesNotTeleported", mMaxTimesNotTeleported);
  AddProperty("mSwordSwingSound", mSwordSwingSound);
  AddProperty("mUnStatueSound", mUnStatueSound);
  AddProperty("mSwingSoundFrameStart", mSwingSoundFrameStart);
  AddProperty("mDashFreezeFrame", mDashFreezeFrame);
  AddProperty("mRelativeTeleportDist", mRelativeTeleportDist);
  AddProperty("mDashSpeed", mDashSpeed);
  AddProperty("mTeleportInTime", mTeleportInTime);
  AddProperty("mTeleportOutTime", mTeleportOutTime);
  AddProperty("mDashAnticipateFrame", mDashAnticipateFrame);
  AddProperty("mDashAnticipateTime", mDashAnticipateTime);
  AddProperty("mTeleportSound", mTeleportSound);
}

void Knight1Logic::Initialize() {
  Sprite* sprite = mOwner->Get<Sprite>();
  if (!mStatueAnim.mName.empty() && sprite != nullptr) {
    PlayAnimation(sprite, mStatueAnim);
    // Held right after it is started, so the statue stands still until Update resumes it on the
    // first awake frame.
    HoldAnimation(sprite);
  }
  if (SquareCollider* box = mOwner->Get<SquareCollider>()) box->mGhost = true;
  mState = Knight1State::Statue;
  if (HealthLogic* health = mOwner->Get<HealthLogic>()) health->mInvincible = true;
  // SetState does not load this timer; it is set here and loaded again by UpdateDash each time the
  // wait is over, ready for the next dash.
  mAnticipationTimer = mDashAnticipateTime;
  // A dash that finds no hero goes from the last place it was set up for; before the first, from
  // where the knight stands (not from the world's origin).
  if (const Transform* transform = mOwner->Get<Transform>()) mDashStart = mDashEnd = transform->mPosition;
}

// With mIdleTimerRange at 4 the divisor is kRandMax / 3, so a roll of 0 gives 1 second, a middle
// roll about 2.5 and kRandMax gives 4.
float Knight1Logic::NewIdleTime() const {
  // From 1 to mIdleTimerRange seconds, in floating point.
  return static_cast<float>(Rand()) / (static_cast<float>(kRandMax) / (mIdleTimerRange - 1.0f)) + 1.0f;
}

void Knight1Logic::BackToIdle() {
  mIdleTimer = NewIdleTime();
  PlayAnimation(mOwner->Get<Sprite>(), mIdleAnim);
  mState = Knight1State::Idle;
}

// Idle, TeleportSwing and Dash are prepared here; any other value is only stored. The latches have
// to be cleared on entry because they still hold the result of the previous attack.
void Knight1Logic::SetState(int state) {
  Sprite* sprite = mOwner->Get<Sprite>();
  if (state == Knight1State::Idle) {
    mIdleTimer = NewIdleTime();
    PlayAnimation(sprite, mIdleAnim);
  } else if (state == Knight1State::TeleportSwing) {
    mSwingFadeOutTimer = mChargeSwingTime;
    mSwingFadeInTimer = mReactTime;
    mTeleported = false;
    mAttackSpawned = false;
    PlayAnimation(sprite, mSwingAnim);
  } else if (state == Knight1State::Dash) {
    PlayAnimation(sprite, mDashAnim);
    // The dash animation stands on its opening frame during the fade-out; UpdateDash lets it run
    // once the knight has teleported.
    HoldAnimation(sprite);
    mDashFadeInTimer = mTeleportInTime;
    mDashFadeOutTimer = mTeleportOutTime;
    mTeleported = mDashMoveDone = mDashFrozen = mDashTargetsSet = mAnticipationDone = false;
  }
  mState = state;
}

void Knight1Logic::Update() {
  // While paused or asleep no timer runs down, so an attack that was cut short goes on from the
  // same point.
  if (IsEnemyPaused(mOwner) || !mAwake) return;
  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr || mOwner->Get<Transform>() == nullptr) return;

  // The king's sleep call holds the animation but leaves mState alone, so a knight woken a second
  // time does not come through here again and continues in the state it had.
  if (mState == Knight1State::Statue) {
    if (!mUnsheathStarted) {
      ResumeAnimation(sprite);
      mUnsheathStarted = true;
    } else if (sprite->mAnimFinished) {
      SetState(Knight1State::Idle);
    } else {
      // Unsheathing: the defeat waits until the sword is out.
      if (!mUnsheathAnnounced) {
        mUnsheathAnnounced = true;
        PlayOnce(mUnStatueSound, mUnsheathSoundId);
        std::cout << "unsheath knight 1 " << std::endl;
      }
      return;
    }
  }

  switch (mState) {
    case Knight1State::Idle: UpdateIdle(); break;
    case Knight1State::Swing: UpdateSwing(); break;
    case Knight1State::TeleportSwing: UpdateTeleportSwing(); break;
    case Knight1State::Dash: UpdateDash(); break;
    default: break;
  }

  // Checked after the state has run, so the last frame of an attack still takes effect.
  if (IsOutOfHealth(mOwner)) HandOverToKing();
}

void Knight1Logic::HandOverToKing() {
  Entity* kingEntity = mKingId >= 0 ? FindEntityById("game", mKingId) : nullptr;
  KingLogic* king = kingEntity != nullptr ? kingEntity->Get<KingLogic>() : nullptr;
  if (king == nullptr) return;  // no king to hand over to: the knight stands defeated
  // Sleeping clears mAwake, which stops Update from handing over again on the next frame. The
  // switch comes last and turns the king toward the other knight.
  king->SleepKnight1();
  king->SleepKnight2();
  king->Expose();
  king->SwitchCurrentKnight();
}

void Knight1Logic::UpdateIdle() {
  mIdleTimer -= DeltaTime;
  if (mIdleTimer > 0.0f) return;
  const int roll = Rand() % 3;
  if (roll == 0)
    SetState(Knight1State::Dash);
  else if (roll == 1)
    SetState(Knight1State::TeleportSwing);
  // 2: an empty roll; the timer is still spent, so it is rolled again next frame.
}

void Knight1Logic::SpawnSwingAttack() {
  const Transform* transform = mOwner->Get<Transform>();
  // Half the height below the position: a knight at y 500 with a scale of 200 puts the effect at
  // 600.
  SpawnEffect("Knight1SwingAttack", transform->mPosition + Vec2(0.0f, transform->mScale.y * 0.5f));
  mAttackSpawned = true;
}

void Knight1Logic::UpdateSwing() {
  Sprite* sprite = mOwner->Get<Sprite>();
  const int f = sprite->mAnimData.mCurrentFrame;
  // One animation frame can last several updates, so the check for a living sound keeps the swing
  // from being started over.
  if (f == mSwingSoundFrameStart && !SoundAlive(mSwingSoundId)) {
    PlayOnce(mSwordSwingSound, mSwingSoundId);
    std::cout << "swing normal" << std::endl;
  }
  // The comparison is >= so that an update that skips the exact frame still spawns the attack;
  // mAttackSpawned limits it to one.
  if (f >= mSwingAttackFrameStart && !mAttackSpawned) SpawnSwingAttack();
  if (sprite->mAnimFinished) BackToIdle();
}

void Knight1Logic::UpdateTeleportSwing() {
  Sprite* sprite = mOwner->Get<Sprite>();
  Transform* transform = mOwner->Get<Transform>();
  const int f = sprite->mAnimData.mCurrentFrame;
  // Without the mTeleported test the knight would be held again on this same frame just after the
  // fade-in resumed it.
  if (f == mTeleportFreezeFrame && !mTeleported) HoldAnimation(sprite);
  if (AnimationHeld(sprite)) {
    mSwingFadeOutTimer -= DeltaTime;
    if (mSwingFadeOutTimer > 0.0f && !mTeleported) {
      PlayOnce(mTeleportSound, mTeleportOutSoundId);
      // With 0.5 seconds of charge and 0.2 left, alpha is 0.4.
      sprite->mColor.a = mChargeSwingTime > 0.0f ? mSwingFadeOutTimer / mChargeSwingTime : 0.0f;
    }
    if (mSwingFadeOutTimer <= 0.0f && !mTeleported) {
      // Above the hero farther away: the other one than the nearer; the only one when alone.
      Entity* nearer = GetClosestPlayer(mOwner);
      Entity* target = nullptr;
      // With no hero to be found the target stays null, and the knight fades back in where it
      // stands.
      if (nearer != nullptr) {
        target = FindEntity(nearer->mName == "player1" ? "player2" : "player1", "game");
        if (target == nullptr || target->Get<Transform>() == nullptr) target = nearer;
      }
      if (target != nullptr) {
        const Vec2 at = target->Get<Transform>()->mPosition;
        // The knight's half height is taken off here and added again by SpawnSwingAttack, so the
        // blow lands where the hero stood at this moment: hero at y 700, scale 200, knight at 600,
        // attack at 700.
        transform->mPosition = Vec2(at.x, at.y - transform->mScale.y * 0.5f);
        transform->mDirty = true;
      }
      sprite->mColor.a = 0.0f;
      mTeleported = true;
    }
    if (mTeleported) {
      mSwingFadeInTimer -= DeltaTime;
      if (mSwingFadeInTimer > 0.0f) {
        PlayOnce(mTeleportSound, mTeleportInSoundId);
        // The fade-in mirrors the fade-out: with mReactTime at 0.4 and 0.1 left, alpha is 0.75.
        sprite->mColor.a = mReactTime > 0.0f ? (mReactTime - mSwingFadeInTimer) / mReactTime : 1.0f;
      } else {
        // Once resumed, the animation no longer counts as held, so this whole block is skipped for
        // the rest of the swing.
        ResumeAnimation(sprite);
        sprite->mColor.a = 1.0f;
      }
    }
  }
  if (mTeleported && f == mSwingSoundFrameStart && !SoundAlive(mSwingSoundId)) {
    PlayOnce(mSwordSwingSound, mSwingSoundId);
    std::cout << "swing teleport" << std::endl;
  }
  if (f >= mSwingAttackFrameStart && !mAttackSpawned) SpawnSwingAttack();
  if (sprite->mAnimFinished) BackToIdle();
}

// Goes through fade-out, teleport beside the hero, a short wait on the anticipation frame, the run
// on the freeze frame, and the rest of the animation. The fade-in runs alongside the wait and does
// not delay it.
void Knight1Logic::UpdateDash() {
  Sprite* sprite = mOwner->Get<Sprite>();
  Transform* transform = mOwner->Get<Transform>();
  SquareCollider* box = mOwner->Get<SquareCollider>();
  const int f = sprite->mAnimData.mCurrentFrame;

  if (!mTeleported) {
    PlayOnce(mTeleportSound, mTeleportOutSoundId);
    mDashFadeOutTimer -= DeltaTime;
    // The division needs no zero check: the timer starts at mTeleportOutTime and only falls, so it
    // can be above zero only if that time is.
    if (mDashFadeOutTimer > 0.0f) sprite->mColor.a = mDashFadeOutTimer / mTeleportOutTime;
    if (mDashFadeOutTimer <= 0.0f) {
      sprite->mColor.a = 0.0f;
      Entity* nearer = GetClosestPlayer(mOwner);
      Entity* hammerKnight = FindEntity("Knight2", "game");
      if (nearer != nullptr && hammerKnight != nullptr && hammerKnight->Get<Transform>() != nullptr &&
          !mDashTargetsSet) {
        const Vec2 hero = nearer->Get<Transform>()->mPosition;
        // The dash heads away from the hammer knight: a hero standing to its right is crossed from
        // left to right.
        mDashGoesRight = hero.x > hammerKnight->Get<Transform>()->mPosition.x;
        // Facing: a negative x-scale dashes toward larger x.
        const bool flip = mDashGoesRight ? transform->mScale.x > 0.0f : transform->mScale.x < 0.0f;
        if (flip) {
          transform->mScale.x = -transform->mScale.x;
          // The box offset is mirrored with the sprite, so the box stays on the same part of the
          // knight.
          if (box != nullptr) box->mOffset.x = -box->mOffset.x;
        }
        const Vec2 s = transform->mScale;
        const float d = mRelativeTeleportDist;
        // For a dash to the right, a hero at (1000, 600), a scale of (-200, 300) and a distance of
        // 4 give a start of (600, 450) and an end of (1400, 450), with the hero's x in the middle.
        mDashStart = Vec2(hero.x + s.x * 0.5f * d, hero.y - s.y * 0.5f);
        mDashEnd = Vec2(hero.x - s.x * 0.5f * d, hero.y - s.y * 0.5f);
        mDashTargetsSet = true;
      }
      transform->mPosition = mDashStart;
      transform->mDirty = true;
      mTeleported = true;
    }
  } else {
    mDashFadeInTimer -= DeltaTime;
    if (mDashFadeInTimer > 0.0f) {
      PlayOnce(mTeleportSound, mTeleportInSoundId);
      sprite->mColor.a = (mTeleportInTime - mDashFadeInTimer) / mTeleportInTime;
    } else {
      sprite->mColor.a = 1.0f;
    }
    if (!mAnticipationDone) {
      if (f == mDashAnticipateFrame) {
        HoldAnimation(sprite);
        mAnticipationTimer -= DeltaTime;
        if (mAnticipationTimer <= 0.0f) {
          AnimationData data = sprite->GetAnimData();
          // Moving on by one frame by hand, say from 3 to 4, gets the animation off the frame it
          // was waiting on.
          data.mCurrentFrame = mDashAnticipateFrame + 1;
          data.mPlay = true;
          sprite->SetAnimData(data);
          mAnticipationDone = true;
          mAnticipationTimer = mDashAnticipateTime;
        }
      } else {
        // This resumes the animation on each update until the wait is over, so a freeze frame that
        // came before the anticipation frame would not stay held.
        ResumeAnimation(sprite);
      }
    }
  }

  if (f == mDashFreezeFrame && mTeleported && !mDashFrozen) {
    HoldAnimation(sprite);
    // The latch lets the animation leave the freeze frame when the run is over without being held
    // there again.
    mDashFrozen = true;
  }

  if (mTeleported && mDashFrozen) {
    if (!SoundAlive(mDashSwingSoundId)) {
      PlayOnce(mSwordSwingSound, mDashSwingSoundId);
      std::cout << "swing dash" << std::endl;
    }
    if (!mDashMoveDone) {
      const Vec2 from = transform->mPosition;
      const Vec2 direction = DirectionTo(from, mDashEnd);
      if (direction == Vec2(0.0f, 0.0f)) {
        mDashMoveDone = true;  // already at the end point
      } else {
        Entity* hero1 = FindEntity("player1", "game");
        Entity* hero2 = FindEntity("player2", "game");
        // The step is a distance per update and is not scaled by DeltaTime.
        float step = mDashSpeed;
        // The look ahead needs both heroes; with one missing the knight runs at full speed to the
        // end point.
        if (hero1 != nullptr && hero2 != nullptr) {
          Entity* hammerKnight = FindEntity("Knight2", "game");
          RaycastHit* hit = Raycast(box, hero1->Get<SquareCollider>(), from, direction,
                                    hero2->Get<SquareCollider>(),
                                    hammerKnight != nullptr ? hammerKnight->Get<SquareCollider>() : nullptr);
          // Short of an obstacle ahead: stop within 100 units of it. Nothing ahead: full speed.
          if (hit->mEntity != nullptr && hit->mDistance <= mDashSpeed) {
            // With a speed of 150, an obstacle at 120 shortens the step to 120 and the dash goes
            // on; one at 80 shortens it to 80 and ends the run.
            step = hit->mDistance;
            if (hit->mDistance <= kDashStopDistance) mDashMoveDone = true;
          }
          delete hit;
        }
        const Vec2 to = from + direction * step;
        // Never past the end point.
        const float toEnd = std::sqrt((mDashEnd.x - from.x) * (mDashEnd.x - from.x) +
                                      (mDashEnd.y - from.y) * (mDashEnd.y - from.y));
        // With 90 units left and a step of 150 the knight is put exactly on the end point, which
        // the x test below then recognises in the same update.
        transform->mPosition = step >= toEnd ? mDashEnd : to;
        transform->mDirty = true;
        // Every update that moves the knight leaves an attack effect, a quarter of its height
        // below its position, so the run lays down a row of them.
        SpawnEffect("Knight1DashAttack",
                    transform->mPosition + Vec2(0.0f, transform->mScale.y * 0.25f));
      }
    }
    const float x = transform->mPosition.x;
    // Comparing x is enough because the start and end points share the same y.
    if (mDashGoesRight ? x >= mDashEnd.x : x <= mDashEnd.x) mDashMoveDone = true;
    if (mDashMoveDone) ResumeAnimation(sprite);
  }

  if (sprite->mAnimFinished) BackToIdle();
}
