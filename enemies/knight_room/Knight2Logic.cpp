/*
 * Runs a boss knight as a state machine stepped once per frame: a statue that unsheathes when
 * woken, idle pauses, a two-fan cone smash, and a hammer toss that ends in a teleport. SetState
 * resets the timers and flags an attack depends on before its animation starts, so attacks have to
 * be entered through it. The attack steps then read the sprite's current frame and finished flag
 * to decide when to aim, strike, throw or go idle. During a toss, control is shared with the
 * hammer entity, which raises mHammerReady before the pull back can begin.
 */
#include "enemies/knight_room/Knight2Logic.h"

#include <cmath>
#include <iostream>

#include "enemies/ai/Steering.h"
#include "enemies/common/EnemyLogic.h"
#include "enemies/knight_room/FallingHammerLogic.h"
#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/KnightRoomHelpers.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "render/Sprite.h"

// Constructing this static instance runs the constructor at program start, which registers the
// factory without any explicit call.
static Knight2Logic Knight2LogicPrototype;

namespace {
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

Knight2Logic::Knight2Logic() : Component(TypeId, "Knight2Logic") {
  RegisterComponentFactory<Knight2Logic>(GetName());
  // The keys follow the order in which the header declares the members.
  AddProperty("mIdleAnim", mIdleAnim);
  AddProperty("mStatueAnim", mStatueAnim);
  AddProperty("mSmashAnim", mSmashAnim);
  AddProperty("mTossAnim", mTossAnim);
  AddProperty("mIdleTimerRange", mIdleTimerRange);
  AddProperty("mMaxTimesNotTossed", mMaxTimesNotTossed);
  AddProperty("mSmashAttackFrame", mSmashAttackFrame);
  AddProperty("mSmashFreezeFrame", mSmashFreezeFrame);
  AddProperty("mSmashChargeTime", mSmashChargeTime);
  AddProperty("mNumConeRays", mNumConeRays);
  AddProperty("mConeDistance", mConeDistance);
  AddProperty("mConeDamage", mConeDamage);
  AddProperty("mConeKnockbackPower", mConeKnockbackPower);
  AddProperty("mHammerHeightFromSC", mHammerHeightFromSC);
  AddProperty("mHammerWidthFromSC", mHammerWidthFromSC);
  AddProperty("mTossFreezeFrame", mTossFreezeFrame);
  AddProperty("mTossWaitTime", mTossWaitTime);
  AddProperty("mMaxDistTeleported", mMaxDistTeleported);
  AddProperty("mRotSpeed", mRotSpeed);
  AddProperty("mUnStatueSound", mUnStatueSound);
  AddProperty("mTeleportInTime", mTeleportInTime);
  AddProperty("mTeleportOutTime", mTeleportOutTime);
  AddProperty("mConeSmashSound", mConeSmashSound);
  AddProperty("mTeleportSound", mTeleportSound);
}

void Knight2Logic::Initialize() {
  Sprite* sprite = mOwner->Get<Sprite>();
  if (!mStatueAnim.mName.empty() && sprite != nullptr) {
    PlayAnimation(sprite, mStatueAnim);
    HoldAnimation(sprite);
  }
  mState = Knight2State::Statue;
  // A statue takes part in the room as an invincible ghost; this class never resets either flag
  // itself.
  if (HealthLogic* health = mOwner->Get<HealthLogic>()) health->mInvincible = true;
  if (SquareCollider* box = mOwner->Get<SquareCollider>()) box->mGhost = true;
}

Entity* Knight2Logic::Hammer() const {
  return mHammerId == kNoEntity ? nullptr : FindEntityById("game", mHammerId);
}

void Knight2Logic::SetState(int state) {
  Sprite* sprite = mOwner->Get<Sprite>();
  if (state == Knight2State::Idle) {
    if (sprite != nullptr) sprite->mColor.a = 1.0f;
    // Scales the roll to 1..mIdleTimerRange seconds: with a range of 4, a roll of half kRandMax
    // gives 0.5 * 3 + 1 = 2.5.
    mIdleTimer = static_cast<float>(Rand()) / (static_cast<float>(kRandMax) / (mIdleTimerRange - 1.0f)) + 1.0f;
    PlayAnimation(sprite, mIdleAnim);
  } else if (state == Knight2State::ConeSmash) {
    mTimesNotTossed += 1;
    mSmashChargeTimer = mSmashChargeTime;
    mSmashDone = mTargetsCaptured = false;
    PlayAnimation(sprite, mSmashAnim);
  } else if (state == Knight2State::Toss) {
    mTossFadeInTimer = mTeleportInTime;
    mTossFadeOutTimer = mTeleportOutTime;
    mTossWaitTimer = mTossWaitTime;
    mTimesNotTossed = 0;
    // The flags of the previous toss must be cleared here, or the new one would skip its throw,
    // its teleport or its pull back.
    mHammerCaught = mTeleported = mHammerThrown = mTargetsCaptured = mHammerReady = false;
    PlayAnimation(sprite, mTossAnim);
  }
  mState = state;
}

void Knight2Logic::Update() {
  if (IsEnemyPaused(mOwner)) return;
  Sprite* sprite = mOwner->Get<Sprite>();
  if (!mAwake) {
    HoldAnimation(sprite);
    // A sleeping knight must not leave a hammer in flight, so it is destroyed and its id dropped
    // on the first sleeping frame; later frames find no hammer.
    if (Entity* hammer = Hammer()) MarkForDestroy("game", hammer);
    mHammerId = kNoEntity;
    return;
  }
  if (sprite == nullptr || mOwner->Get<Transform>() == nullptr) return;

  if (mState == Knight2State::Statue) {
    if (!mUnsheathStarted) {
      ResumeAnimation(sprite);
      mUnsheathStarted = true;
    } else if (sprite->mAnimFinished) {
      // The switch below reads mState afterwards, so the first idle step already runs in this
      // frame.
      SetState(Knight2State::Idle);
    }
  }
  switch (mState) {
    case Knight2State::Idle: UpdateIdle(); break;
    case Knight2State::ConeSmash: UpdateConeSmash(); break;
    case Knight2State::Toss: UpdateToss(); break;
    default: break;
  }
  // Checked after the state step, so an attack due on this frame still happens. While the knight
  // stays awake with no health left, the hand-over is repeated every unpaused frame.
  if (IsOutOfHealth(mOwner)) HandOverToKing();
}

void Knight2Logic::HandOverToKing() {
  Entity* kingEntity = mKingId != kNoEntity ? FindEntityById("game", mKingId) : nullptr;
  KingLogic* king = kingEntity != nullptr ? kingEntity->Get<KingLogic>() : nullptr;
  if (king == nullptr) return;  // no king to hand over to: the knight stands defeated
  king->SleepKnight1();
  king->SleepKnight2();
  king->Expose();
  king->SwitchCurrentKnight();
}

void Knight2Logic::UpdateIdle() {
  mIdleTimer -= DeltaTime;
  if (mIdleTimer > 0.0f) return;
  // With a limit of 2, each idle end is an even roll until two smashes have passed without a toss;
  // then the count test fails and the toss is certain. SetState counts the smashes and zeroes the
  // count on a toss.
  if (mTimesNotTossed < mMaxTimesNotTossed && Rand() % 2 == 0)
    SetState(Knight2State::ConeSmash);
  else
    SetState(Knight2State::Toss);
}

// The factors are shares of the full collider size: 0.5 on a box 100 wide moves the origin 50
// units right of the centre. Without a collider the fans start at the knight's position.
Vec2 Knight2Logic::FanOrigin() const {
  const SquareCollider* box = mOwner->Get<SquareCollider>();
  const Vec2 centre = ColliderCentre(mOwner);
  if (box == nullptr) return centre;
  return Vec2(centre.x + mHammerWidthFromSC * box->mWidth, centre.y + mHammerHeightFromSC * box->mHeight);
}

void Knight2Logic::FireFan(Vec2 origin, Vec2 aimAt, const char* heroName, int lineEvery) {
  SquareCollider* box = mOwner->Get<SquareCollider>();
  const Vec2 aim = AimOr(origin, aimAt, Vec2(0.0f, 1.0f));  // a hero on the origin: straight down
  // Centres the fan on the aim: 30 rays run from -15 to +14 degrees. For an aim of (0, 1), ray 0
  // becomes about (-0.26, 0.97).
  const int half = mNumConeRays / 2;
  for (int i = 0; i < mNumConeRays; ++i) {
    const float k = static_cast<float>(i - half) * kDegToRad;
    const Vec2 ray(aim.x * std::cos(k) + aim.y * std::sin(k), aim.y * std::cos(k) - aim.x * std::sin(k));
    RaycastHit* hit = Raycast(box, nullptr, origin, ray);
    // Each ray that passes this test makes its own TakeDamage call, so a hero wide enough to cross
    // several rays receives several calls.
    if (hit->mEntity != nullptr && hit->mEntity->mName == heroName && hit->mDistance <= mConeDistance)
      if (HealthLogic* health = hit->mEntity->Get<HealthLogic>())
        health->TakeDamage(mConeDamage, true, static_cast<float>(mConeKnockbackPower), mOwner, 0.0f);
    // The hit record belongs to the caller and has to be freed for every ray, including those that
    // struck nothing.
    delete hit;
    // Only some rays are drawn: with 30 rays, a step of 10 gives 3 lines and a step of 5 gives 6.
    // lineEvery must not be zero.
    if (i % lineEvery == 0) SpawnParticleLine("Knight2ConeParticle", origin, origin + ray * mConeDistance);
  }
}

void Knight2Logic::UpdateConeSmash() {
  Entity* hero1 = FindEntity("player1", "game");
  Entity* hero2 = FindEntity("player2", "game");
  if (hero1 == nullptr || hero2 == nullptr || hero1->Get<Transform>() == nullptr || hero2->Get<Transform>() == nullptr)
    return;
  Sprite* sprite = mOwner->Get<Sprite>();
  const int f = sprite->mAnimData.mCurrentFrame;
  if (!AnimationHeld(sprite)) {
    // mTargetsCaptured stops the same frame from being held again after the charge resumes it. The
    // freeze frame must precede the attack frame, since the fans aim at the spots noted here and a
    // hero who moves during the charge can leave them.
    if (f == mSmashFreezeFrame && !mTargetsCaptured) {
      HoldAnimation(sprite);
      mCapturedHero1 = hero1->Get<Transform>()->mPosition;
      mCapturedHero2 = hero2->Get<Transform>()->mPosition;
      mTargetsCaptured = true;
    } else if (f == mSmashAttackFrame && !mSmashDone) {
      if (mOwner->Get<SquareCollider>() != nullptr) {
        const Vec2 origin = FanOrigin();
        FireFan(origin, mCapturedHero1, "player1", 10);
        FireFan(origin, mCapturedHero2, "player2", 5);
      }
      SoundRegistry::PlayOneShot(mConeSmashSound);
      std::cout << "cone smash" << std::endl;
      mSmashDone = true;
    }
  }
  // Tested separately so that the countdown starts in the update that held the animation. A charge
  // time of zero therefore resumes it at once.
  if (AnimationHeld(sprite)) {
    mSmashChargeTimer -= DeltaTime;
    if (mSmashChargeTimer <= 0.0f) ResumeAnimation(sprite);
  }
  if (sprite->mAnimFinished) SetState(Knight2State::Idle);
}

// Relies on UpdateToss having checked both heroes and their transforms. Heroes at x 100 and 300
// give a midpoint of 200, where the hammer will land.
void Knight2Logic::ThrowHammer() {
  if (!mTargetsCaptured) {
    mCapturedHero1 = FindEntity("player1", "game")->Get<Transform>()->mPosition;
    mCapturedHero2 = FindEntity("player2", "game")->Get<Transform>()->mPosition;
    mTargetsCaptured = true;
  }
  const Vec2 midpoint = mCapturedHero1 + (mCapturedHero2 - mCapturedHero1) * 0.5f;
  Entity* hammer = CreateFromArchetype("Knight2HammerTossAttack");
  // Initialized before the target and start are written, so those values stand over whatever
  // initialization set.
  hammer->InitializeComponents();
  if (FallingHammerLogic* fall = hammer->Get<FallingHammerLogic>()) {
    fall->mTarget = midpoint;
    Transform* transform = hammer->Get<Transform>();
    if (transform != nullptr) {
      const float knightHeight = mOwner->Get<Transform>()->mScale.y;
      // Smaller y is higher: a knight 200 tall and a relative height of 3 start the hammer 300
      // units above the target.
      fall->mStart = Vec2(midpoint.x, midpoint.y - knightHeight * 0.5f * fall->mRelativeStartHeight);
      transform->mPosition = fall->mStart;
      transform->mDirty = true;
    }
    fall->CreateShadow();
  }
  AddToSpace("game", hammer);
  mHammerId = hammer->mId;
  mHammerThrown = true;
}

void Knight2Logic::UpdateToss() {
  Entity* hero1 = FindEntity("player1", "game");
  Entity* hero2 = FindEntity("player2", "game");
  if (hero1 == nullptr || hero2 == nullptr || hero1->Get<Transform>() == nullptr || hero2->Get<Transform>() == nullptr)
    return;
  Sprite* sprite = mOwner->Get<Sprite>();
  Transform* transform = mOwner->Get<Transform>();
  if (sprite->mAnimData.mCurrentFrame >= mTossFreezeFrame && !mHammerThrown) ThrowHammer();
  // The fades and the pull back wait for the throwing animation to end, while the hammer is
  // already on its way.
  if (!sprite->mAnimFinished) return;
  // A sheet shorter than the throw frame still throws once it has played (the toss would wait for a
  // hammer that never flew).
  if (!mHammerThrown) ThrowHammer();

  if (!mTeleported && mHammerThrown) {
    PlayOnce(mTeleportSound, mTeleportOutSoundId);
    mTossFadeOutTimer -= DeltaTime;
    // Alpha is the share of time left: 0.2 of 0.5 seconds gives 0.4. A zero fade time goes
    // straight to the move, so the division is never reached.
    if (mTossFadeOutTimer > 0.0f) {
      sprite->mColor.a = mTossFadeOutTimer / mTeleportOutTime;
    } else {
      if (!mTeleportSpots.empty()) {
        // The collider's bottom centre stands on the spot.
        const Vec2 spot = mTeleportSpots[static_cast<size_t>(mSpotIndex) % mTeleportSpots.size()];
        const SquareCollider* box = mOwner->Get<SquareCollider>();
        const Vec2 offset = box != nullptr ? box->mOffset : Vec2(0.0f, 0.0f);
        const float height = box != nullptr ? box->mHeight : 0.0f;
        // A spot at y 500 with offset 10 and height 80 puts the knight at 450, and the box bottom
        // at 450 + 10 + 40 = 500.
        transform->mPosition = Vec2(spot.x - offset.x, spot.y - offset.y - height * 0.5f);
        transform->mDirty = true;
        // Rolls the spot for the next toss, so the first toss uses entry 0 and the same spot can
        // come up twice running. With no spots, the knight fades back in where it stood.
        mSpotIndex = Rand() % static_cast<int>(mTeleportSpots.size());
      }
      sprite->mColor.a = 0.0f;
      mTeleported = true;
    }
  }

  Entity* hammer = Hammer();
  if (hammer == nullptr) mHammerId = kNoEntity;  // caught or gone: forgotten
  // The fade-in and the pull run side by side. If the catch comes first, SetState(Idle) restores
  // full alpha.
  if (mTeleported && mHammerReady && !mHammerCaught) {
    mTossFadeInTimer -= DeltaTime;
    if (mTossFadeInTimer > 0.0f) {
      PlayOnce(mTeleportSound, mTeleportInSoundId);
      sprite->mColor.a = (mTeleportInTime - mTossFadeInTimer) / mTeleportInTime;
    } else {
      sprite->mColor.a = 1.0f;
    }
    FallingHammerLogic* fall = hammer != nullptr ? hammer->Get<FallingHammerLogic>() : nullptr;
    Transform* flying = hammer != nullptr ? hammer->Get<Transform>() : nullptr;
    if (fall != nullptr && flying != nullptr) {
      const Vec2 catchPoint = ColliderCentre(mOwner);
      const Vec2 toKnight = catchPoint - flying->mPosition;
      // The first distance is kept as the measure of the whole way; on that update nothing has
      // been covered yet and the rotation is skipped.
      if (!fall->mReturnStarted) {
        fall->mReturnOffset = toKnight;
        fall->mReturnStarted = true;
      }
      const float left = Length(toKnight);
      const float all = Length(fall->mReturnOffset);
      // Spinning faster the nearer it gets.
      if (flying->mRotation <= 180.0f && all > 0.0f && left != all) {
        // The angle follows the share of the way covered: 100 of 400 units left with mRotSpeed 1
        // gives 0.75 * 180 = 135 degrees. Once past 180 it is left as it is.
        flying->mRotation = (1.0f - left / all) * 180.0f * mRotSpeed;
        flying->mDirty = true;
      }
      // Home: caught, even by a knight whose box the hammer never touches.
      if (MoveToward(*flying, catchPoint, fall->mTravelSpeed)) {
        mHammerCaught = true;
        MarkForDestroy("game", hammer);
      }
    }
  }
  // A ready hammer that vanished without being caught also ends the toss; otherwise the knight
  // would wait for it indefinitely.
  if (mTeleported && mHammerReady && (mHammerCaught || Hammer() == nullptr)) {
    mHammerId = kNoEntity;
    SetState(Knight2State::Idle);
  }
}
