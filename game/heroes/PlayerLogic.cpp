// PlayerLogic, the shared half. Sections: registration and copying; the freeze flags; input
// handlers; SetState and the animations; Move; Update (death, dash); contact with other entities;
// Initialize.
#include "game/heroes/PlayerLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "editor/Editor.h"
#include "enemies/common/Wander.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/ChainLogic.h"
#include "render/PostProcessing.h"
#include "render/Sprite.h"

// One flag per hero, tested by most input handlers through IsFrozen. The setters below also stop
// the hero, while assigning a flag directly only blocks input.
bool Player1Frozen = false;
bool Player2Frozen = false;
bool CinematicLock = false;
// A single value behind the "mPlayerHP" property of every PlayerLogic, so the heroes share it.
int SharedPlayerHP = 0;

static PlayerLogic PlayerLogicPrototype;

namespace {
// Key 'z' flips the hero's Wander.
constexpr int kWanderKey = 'z';
// The shoulder buttons start a dash, X empties hero 2's orbs.
constexpr int kButtonX = 2;
constexpr int kLeftShoulder = 9;
constexpr int kRightShoulder = 10;
// A dash that has not arrived this long after its expected travel time ends where it stands.
constexpr float kDashGrace = 0.1f;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The levels in which the controller attacks and dashes nothing.
bool IsWalkingLevel() {
  return CurrentLevel != nullptr && (CurrentLevel->mName == "walkback_1" || CurrentLevel->mName == "throneroom_1");
}

// Null when the hero is not in the space or has no PlayerLogic, so freezing works before both
// heroes exist.
PlayerLogic* HeroNamed(const char* name) {
  Entity* hero = FindEntity(name, "game");
  return hero != nullptr ? hero->Get<PlayerLogic>() : nullptr;
}

void FreezeHero(const char* name) {
  // The facing is kept and the state becomes Idle, which also breaks off a dash or a charge.
  // SetState ignores the request during hit-stop; the frozen flag is set all the same.
  if (PlayerLogic* hero = HeroNamed(name)) hero->SetState({PlayerState::Idle, hero->mState.facing, 0});
}

// The hero component of a listener, or null when it has lost it.
PlayerLogic* HeroOf(Entity* listener) { return listener != nullptr ? listener->Get<PlayerLogic>() : nullptr; }
}  // namespace

void SetPlayer1Frozen(bool frozen) {
  Player1Frozen = frozen;
  if (frozen) FreezeHero("player1");
}

void SetPlayer2Frozen(bool frozen) {
  Player2Frozen = frozen;
  if (frozen) FreezeHero("player2");
}

PlayerLogic::PlayerLogic() : Component(TypeId, "PlayerLogic") {
  RegisterComponentFactory<PlayerLogic>(GetName());
  AddProperty("mOtherPlayerName", mOtherPlayerName);
  AddProperty("mParticleOnHit", mParticleOnHit);
  AddProperty("mWalkRightAnim", mWalkRightAnim);
  AddProperty("mWalkUpAnim", mWalkUpAnim);
  AddProperty("mWalkDownAnim", mWalkDownAnim);
  AddProperty("mAttackRightAnim", mAttackRightAnim);
  AddProperty("mAttackUpAnim", mAttackUpAnim);
  AddProperty("mAttackDownAnim", mAttackDownAnim);
  AddProperty("mIdleAnim", mIdleAnim);
  AddProperty("mIdleTime", mIdleTime);
  AddProperty("mDashUpTexture", mDashUpTexture);
  AddProperty("mDashDownTexture", mDashDownTexture);
  AddProperty("mDashRightTexture", mDashRightTexture);
  AddProperty("mDashLeftTexture", mDashLeftTexture);
  AddProperty("mUpKey", mUpKey);
  AddProperty("mDownKey", mDownKey);
  AddProperty("mLeftKey", mLeftKey);
  AddProperty("mRightKey", mRightKey);
  AddProperty("mDashKey", mDashKey);
  AddProperty("mAttackKey", mAttackKey);
  AddProperty("mAttackArc", mAttackArc);
  AddProperty("mAttackCD", mAttackCD);
  AddProperty("mComboTime", mComboTime);
  AddProperty("mProjectileLifetime", mProjectileLifetime);
  AddProperty("mReloadTime", mReloadTime);
  AddProperty("mPauseTime_1", mPauseTime_1);
  AddProperty("mPauseTime_2", mPauseTime_2);
  AddProperty("mPauseTime_3", mPauseTime_3);
  AddProperty("mAttackRangeAngle", mAttackRangeAngle);
  AddProperty("mAttackRangeMaxDistance", mAttackRangeMaxDistance);
  AddProperty("mAttackRangeMinDistance", mAttackRangeMinDistance);
  AddProperty("mSpeed", mSpeed);
  AddProperty("mDashSpeed", mDashSpeed);
  AddProperty("mDashDistance", mDashDistance);
  AddProperty("mPlayerNum", mPlayerNum);
  AddProperty("mTargetTime", mTargetTime);
  AddProperty("mDashSoundName", mDashSoundName);
  AddProperty("mAttackSoundName", mAttackSoundName);
  AddProperty("mLandedHitSoundName", mLandedHitSoundName);
  AddProperty("mReloadSoundName", mReloadSoundName);
  // Registers the address of the shared global and not of a member, which is why Clone has to
  // treat this key separately.
  AddProperty("mPlayerHP", SharedPlayerHP);
  AddProperty("mRadius", mRadius);
}

// Returns a new object that the caller owns. Run-time state is copied along with the properties,
// and Initialize later sets the states, the aim and the sound id afresh.
Component* PlayerLogic::Clone() {
  PlayerLogic* copy = new PlayerLogic(*this);
  // The base copy points every record at the copy's own members; "mPlayerHP" is no member of
  // either, so its record keeps addressing the shared value.
  for (PropertyRecord& record : copy->mProperties)
    if (record.mKey == "mPlayerHP") record.mAddress = &SharedPlayerHP;
  return copy;
}

HealthLogic* PlayerLogic::Health() const { return mOwner != nullptr ? mOwner->Get<HealthLogic>() : nullptr; }

// A hero without a HealthLogic is never in hit-stop. While this is true, SetState, Move and both
// kinds of attack do nothing.
bool PlayerLogic::InHitStop() const {
  const HealthLogic* health = Health();
  return health != nullptr && health->mHitStopActive;
}

bool PlayerLogic::IsFrozen() const {
  // The flags go by entity name and not by mPlayerNum, so a hero under another name is never
  // frozen.
  if (mOwner == nullptr) return false;
  return (mOwner->mName == "player1" && Player1Frozen) || (mOwner->mName == "player2" && Player2Frozen);
}

// The step may be 3 here although Attack then makes no strike; the request still enters the Attack
// state, where Update can reset the combo.
bool PlayerLogic::CanAttack() const { return mAttackCooldown <= 0.0f && mComboStep <= 3 && !mReloading; }

// Attack raises the step after each strike, so 1 means the first strike has been made. Outside a
// combo, and for hero 2, whose step stays 0, the pause is 0.
float PlayerLogic::GetPauseTime() const {
  switch (mComboStep) {
    case 1: return mPauseTime_1;
    case 2: return mPauseTime_2;
    case 3: return mPauseTime_3;
    default: return 0.0f;
  }
}

// ---- Input handlers -----------------------------------------------------------------------------

void PlayerLogic::OnKey(Event* event, Entity* listener) {
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || hero->IsFrozen() || EditorFlag) return;
  const int key = static_cast<KeyEvent*>(event)->mValue;
  if (key == hero->mDashKey && hero->mState.state != PlayerState::Dash) return;
  // Up is negative y. The order must match that of keys below, since one index picks from both
  // arrays.
  const Vec2 directions[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  const int keys[4] = {hero->mUpKey, hero->mDownKey, hero->mLeftKey, hero->mRightKey};
  for (int i = 0; i < 4; ++i)
    if (key == keys[i]) {
      // A held key moves the hero once for each event it sends, by speed times frame time. The aim
      // follows the keys, whereas the left stick leaves it alone.
      hero->mMoveInput = directions[i];
      hero->mAimDir = directions[i];
      hero->Move();
      return;
    }
  if (key == hero->mAttackKey) hero->SetState({PlayerState::Attack, hero->mState.facing, 0});
}

void PlayerLogic::OnKeyPressed(Event* event, Entity* listener) {
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || hero->IsFrozen() || EditorFlag) return;
  if (!static_cast<KeyPressedEvent*>(event)->IsKeyCode(kWanderKey)) return;
  if (Wander* wander = listener->Get<Wander>()) wander->mActive = !wander->mActive;
}

void PlayerLogic::OnCollisionEvent(Event* event, Entity* listener) {
  auto* collision = static_cast<CollisionEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  // Only events that name this hero as mA are handled, so mB is always the other entity.
  if (hero == nullptr || collision->mA != listener) return;
  hero->OnCollision(collision->mB);
}

void PlayerLogic::OnLeftStick(Event* event, Entity* listener) {
  auto* stick = static_cast<LeftJoystickEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || stick->mPlayer != hero->mPlayerNum) return;
  // A centred stick always gets through: at most it stands hero 1 still.
  if (hero->IsFrozen() && (stick->mX != 0.0f || stick->mY != 0.0f)) return;
  hero->mMoveInput = Vec2(stick->mX, stick->mY);
  hero->Move();
}

void PlayerLogic::OnRightStick(Event* event, Entity* listener) {
  auto* stick = static_cast<RightJoystickEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || stick->mPlayer != hero->mPlayerNum || hero->IsFrozen()) return;
  // A centred stick keeps the last aim, so hero 2 can let go and still fire in that direction.
  if (stick->mX != 0.0f || stick->mY != 0.0f) hero->mAimDir = Vec2(stick->mX, stick->mY);
}

void PlayerLogic::OnRightTriggerDown(Event* event, Entity* listener) {
  auto* trigger = static_cast<RightTriggerDownEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || trigger->mPlayer != hero->mPlayerNum || hero->IsFrozen()) return;
  // During a dash SetState parks an attack in mPrevState; once one is parked there, further pulls
  // are dropped.
  const bool attackQueued = hero->mState.state == PlayerState::Dash && hero->mPrevState.state == PlayerState::Attack;
  if (attackQueued || IsWalkingLevel() || !hero->CanAttack() || hero->mState.state == PlayerState::Charge) return;
  // A zero aim would give the shot no direction.
  if (hero->mPlayerNum == 2 && hero->mAimDir == Vec2(0, 0)) return;
  hero->SetState({PlayerState::Attack, hero->mState.facing, 0});
}

// Letting go ends hero 1's attack pose early. mComboStep is left as it is, so the next strike
// continues from that step.
void PlayerLogic::OnRightTriggerReleased(Event* event, Entity* listener) {
  auto* trigger = static_cast<RightTriggerReleasedEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || trigger->mPlayer != hero->mPlayerNum) return;
  if (hero->mPlayerNum == 1 && hero->mState.state == PlayerState::Attack)
    hero->SetState({PlayerState::Idle, hero->mState.facing, 0});
}

void PlayerLogic::OnLeftTriggerDown(Event* event, Entity* listener) {
  auto* trigger = static_cast<LeftTriggerDownEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || trigger->mPlayer != hero->mPlayerNum || hero->mPlayerNum != 2) return;
  const bool attackQueued = hero->mState.state == PlayerState::Dash && hero->mPrevState.state == PlayerState::Attack;
  if (attackQueued || IsWalkingLevel() || !hero->CanAttack() || hero->mState.state == PlayerState::Charge) return;
  hero->SetState({PlayerState::Charge, hero->mState.facing, 0});
}

void PlayerLogic::OnLeftTriggerReleased(Event* event, Entity* listener) {
  auto* trigger = static_cast<LeftTriggerReleasedEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || trigger->mPlayer != hero->mPlayerNum || hero->mState.state != PlayerState::Charge) return;
  // The shots must come first: SetState moves on to Walk, and from there Update turns a hero who
  // is not moving to Idle.
  hero->ChargedShot();
  hero->SetState({PlayerState::Walk, hero->mState.facing, 0});
}

void PlayerLogic::OnButtonPressed(Event* event, Entity* listener) {
  auto* button = static_cast<ButtonPressedEvent*>(event);
  PlayerLogic* hero = HeroOf(listener);
  if (hero == nullptr || button->mPlayer != hero->mPlayerNum || hero->IsFrozen()) return;
  if (listener->Get<Transform>() == nullptr) return;
  if (button->mValue == kLeftShoulder || button->mValue == kRightShoulder) {
    // ComputeDashTarget takes its direction from mMoveInput, so without input the dash would have
    // nowhere to go.
    if (hero->mMoveInput != Vec2(0, 0) && CurrentLevel != nullptr && !IsWalkingLevel())
      hero->SetState({PlayerState::Dash, hero->mState.facing, 0});
  } else if (button->mValue == kButtonX && hero->mPlayerNum == 2) {
    hero->UnloadOrbs();
  }
}

// An empty handler for the events that Initialize subscribes to without needing them.
void PlayerLogic::Ignore(Event*, Entity*) {}

// ---- State machine ------------------------------------------------------------------------------

void PlayerLogic::SetState(PlayerState request) {
  if (InHitStop()) return;
  Sprite* sprite = mOwner != nullptr ? mOwner->Get<Sprite>() : nullptr;
  if (sprite != nullptr) mState.frame = sprite->mAnimData.mCurrentFrame;
  if (mState.state == PlayerState::Dash && request.state == PlayerState::Attack) {
    mPrevState = request;  // the attack waits for the dash to end
    return;
  }
  mNextState = request;
  // Frame 0 means no wish. Any other frame is applied only if the running animation has that many
  // frames.
  if (sprite != nullptr && request.frame != 0 &&
      static_cast<float>(request.frame) < sprite->mAnimData.mCurrentAnimBounds.y)
    sprite->mAnimData.mCurrentFrame = request.frame;
  if (mOwner->Get<Transform>() == nullptr) return;
  switch (request.state) {
    case PlayerState::Dash:
      // The target is fixed once, at the start. UpdateDash then only steers towards it, so input
      // during the dash does not bend the path.
      ComputeDashTarget();
      SoundRegistry::PlayOneShot(mDashSoundName);
      ApplyStateAnimation();
      break;
    case PlayerState::Attack:
      ApplyStateAnimation();
      // Hero 1 strikes at once when the cooldown allows. Hero 2 only starts the animation here,
      // and Update fires the shot when it has finished.
      if (mAttackCooldown <= 0.0f && mPlayerNum == 1) Attack();
      break;
    default:
      ApplyStateAnimation();
      break;
  }
  // For a dash this remembers the state to return to. A second dash started during the first
  // stores Dash here, which UpdateDash turns into Walk.
  mPrevState = mState;
  mState = mNextState;
}

void PlayerLogic::ApplyStateAnimation() {
  if (InHitStop()) return;
  // A repeated request, such as Walk on each frame of walking, must not restart the animation.
  if (mNextState.state == mState.state && mNextState.facing == mState.facing) return;
  Sprite* sprite = mOwner != nullptr ? mOwner->Get<Sprite>() : nullptr;
  if (sprite == nullptr) return;
  mNextState.frame = sprite->mAnimData.mCurrentFrame;
  const int facing = mNextState.facing;
  switch (mNextState.state) {
    case PlayerState::Attack: {
      // Left has no animation of its own: it uses the right one, mirrored by the negative x scale
      // that Move sets.
      const Animation& attack = facing == PlayerState::Up     ? mAttackUpAnim
                                : facing == PlayerState::Down ? mAttackDownAnim
                                                              : mAttackRightAnim;
      sprite->SetAnimation(attack, true, false);
      sprite->mAnimData.mCurrentFrame = mNextState.frame;  // an attack that turns keeps its frame
      // Hero 1's attack sheet holds one pose per combo step, chosen by the strike.
      if (mPlayerNum == 1) sprite->mAnimData.mPlay = false;
      break;
    }
    case PlayerState::Walk: {
      const Animation& walk = facing == PlayerState::Up     ? mWalkUpAnim
                              : facing == PlayerState::Down ? mWalkDownAnim
                                                            : mWalkRightAnim;
      sprite->SetAnimation(walk, true, false);
      break;
    }
    case PlayerState::Idle:
      if (!mIdleAnim.mName.empty()) sprite->SetAnimation(mIdleAnim, true, false);
      break;
    default:
      break;  // Dash and Charge keep whatever animation runs
  }
}

// ---- Walking ------------------------------------------------------------------------------------

void PlayerLogic::Move() {
  if (InHitStop() || mState.state == PlayerState::Dash) return;
  if (mPlayerNum == 1 && mState.state == PlayerState::Attack) return;
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr) return;
  const float speed = mState.state == PlayerState::Charge ? mSpeed * 0.5f : mSpeed;
  // Input of 0.5 at speed 300 over 0.016 seconds gives 2.4 units, or 1.2 while charging.
  const Vec2 step = mMoveInput * (speed * DeltaTime);
  transform->mPosition = transform->mPosition + step;
  transform->mDirty = true;
  // A zero step stands hero 1 still straight away. Hero 2 is left to Update, which turns Walk to
  // Idle when nothing has moved him.
  if (step == Vec2(0, 0)) {
    if (mPlayerNum == 1 && mState.state != PlayerState::Idle && mState.state != PlayerState::Attack &&
        mPrevState.state != PlayerState::Attack)
      SetState({PlayerState::Idle, mState.facing, 0});
    return;
  }
  // Update reads and clears this flag once a frame to tell walking from standing.
  mMovedThisFrame = true;
  // The facing of the step's angle (y grows downwards, so down the screen is +90 degrees): Left
  // beyond +-135, Right within +-45, Down between 45 and 135, Up elsewhere, the exact diagonals
  // included. Compared on the components, so an exact diagonal is exactly one.
  const float ax = std::fabs(step.x), ay = std::fabs(step.y);
  int facing = PlayerState::Up;
  if (step.x < 0.0f && ay < ax) {
    facing = PlayerState::Left;
    // Only Left and Right touch the mirror, so a hero who turns up or down keeps the side he last
    // faced.
    transform->mScale.x = -std::fabs(transform->mScale.x);
  } else if (step.x > 0.0f && ay < ax) {
    facing = PlayerState::Right;
    transform->mScale.x = std::fabs(transform->mScale.x);
  } else if (step.y > 0.0f && ax < ay) {
    facing = PlayerState::Down;
  }
  // Hero 2 can walk while attacking or charging: his state and frame are kept and only the facing
  // changes. Hero 1 always goes to Walk.
  if (mPlayerNum == 1 || mState.state == PlayerState::Idle)
    SetState({PlayerState::Walk, facing, 0});
  else
    SetState({mState.state, facing, mState.frame});
}

// ---- Dash ---------------------------------------------------------------------------------------

void PlayerLogic::ComputeDashTarget() {
  Transform* transform = mOwner->Get<Transform>();
  const Vec2 position = transform->mPosition;
  // The input's length counts, so a half-tilted stick dashes half of mDashDistance.
  Vec2 d = mMoveInput * mDashDistance;
  const float length = Length(d);
  if (length > 0.0f) {
    const Vec2 direction = d * (1.0f / length);
    SquareCollider* own = mOwner->Get<SquareCollider>();
    RaycastHit* hit = Raycast(own, nullptr, position, direction);
    if (hit->mEntity != nullptr && length > hit->mDistance) {
      // Stop at the wall with the hero's edge, not its centre, on the hit point: a centre on the
      // wall could never be reached.
      float halfWidth = std::fabs(transform->mScale.x) * 0.5f, halfHeight = std::fabs(transform->mScale.y) * 0.5f;
      if (own != nullptr) {
        halfWidth = own->mWidth * 0.5f;
        halfHeight = own->mHeight * 0.5f;
      }
      // The hero's half size measured along the dash: for half sizes 40 and 60 it is 40 sideways,
      // 60 up or down, and about 71 on a diagonal.
      const float halfExtent = std::fabs(direction.x) * halfWidth + std::fabs(direction.y) * halfHeight;
      // A dash of 300 with a wall at 200 and a half width of 40 ends after 160. A hero already
      // touching the wall gets 0 and not a step backwards.
      d = direction * std::max(0.0f, hit->mDistance - halfExtent);
    }
    delete hit;
  }
  mDashTarget = position + d;
  // 160 units at speed 800 allow 0.2 + 0.1 = 0.3 seconds. With a speed of 0 the limit is 0, and
  // the first UpdateDash ends the dash.
  mDashTimeLeft = mDashSpeed > 0.0f ? Length(d) / mDashSpeed + kDashGrace : 0.0f;
}

void PlayerLogic::UpdateDash() {
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  const Vec2 v = mDashTarget - transform->mPosition;
  const float dist = Length(v);
  const float r = std::fabs(std::min(transform->mScale.x, transform->mScale.y)) * 0.5f;
  mDashTimeLeft -= DeltaTime;
  if (dist <= r || mDashTimeLeft <= 0.0f) {
    // The state must leave Dash before SetState is called, because SetState would otherwise park a
    // queued attack again instead of starting it.
    mState.state = PlayerState::Walk;
    if (mPrevState.state != PlayerState::Dash)
      SetState(mPrevState);  // the state from before the dash, or the attack queued during it
    else
      SetState({PlayerState::Walk, mState.facing, 0});
  }
  // Runs on the ending frame too, so the hero still closes the last bit of distance. The check
  // also avoids dividing by zero when he stands on the target.
  if (dist > 0.0f) {
    // Never past the target: a long frame ends the dash there instead of swinging around it.
    const float step = std::min(mDashSpeed * DeltaTime, dist);
    transform->mPosition = transform->mPosition + v * (step / dist);
    transform->mDirty = true;
  }
}

// ---- Update -------------------------------------------------------------------------------------

void PlayerLogic::Update() {
  if (DeltaTime > 1.0f || mOwner == nullptr) return;
  Sprite* sprite = mOwner->Get<Sprite>();
  Transform* transform = mOwner->Get<Transform>();

  if (mIsDying) {
    if (sprite != nullptr && sprite->mColor.a <= 0.0f) {
      // Both heroes fade and both get here, so the request is skipped when that level is already
      // pending.
      if (PendingLevelName != "lose") GoToLevel("lose");
      return;
    }
    if (Entity* chain = FindEntity("Chain", "game"))
      if (ChainLogic* tether = chain->Get<ChainLogic>()) {
        tether->mBreakingDist = 0.0f;
        tether->mBaseBreakingDist = 0.0f;
      }
    // One unit of alpha a second, so an opaque hero is gone after about one second.
    if (sprite != nullptr) sprite->mColor.a -= DeltaTime;
    // Repeated on each frame of the fade, so a release from elsewhere does not last.
    SetPlayer1Frozen(true);
    SetPlayer2Frozen(true);
  }

  if (mPlayerNum == 2) {
    UpdateOrbs();
  } else if (sprite != nullptr && mState.state == PlayerState::Idle && !mIdleAnim.mName.empty() &&
             sprite->mAnimData.mAnimName != mIdleAnim.mName) {
    sprite->SetAnimation(mIdleAnim, true, false);
  }

  // A walking hero that no input moved this frame (the keyboard sends nothing once its keys are
  // up) stands instead of walking on the spot.
  const bool moved = mMovedThisFrame;
  mMovedThisFrame = false;

  if (InHitStop()) return;

  if (StartsDying()) return;

  // Stops falling once it is below 0, while the cooldown below keeps falling; for both, 0 or less
  // means the time is over.
  if (mComboTimer >= 0.0f) mComboTimer -= DeltaTime;
  mAttackCooldown -= DeltaTime;

  if (mState.state == PlayerState::Walk && !moved) SetState({PlayerState::Idle, mState.facing, 0});

  if (mState.state == PlayerState::Attack && sprite != nullptr && sprite->mAnimData.mAnimName == mIdleAnim.mName) {
    mState.frame = sprite->mAnimData.mCurrentFrame;
    const Animation& attack = mState.facing == PlayerState::Up     ? mAttackUpAnim
                              : mState.facing == PlayerState::Down ? mAttackDownAnim
                                                                   : mAttackRightAnim;
    sprite->SetAnimation(attack, true, false);
    sprite->mAnimData.mPlay = false;
    sprite->mAnimData.mCurrentFrame = mState.frame;
  }

  if (mState.state == PlayerState::Attack) {
    if (mPlayerNum == 1) {
      // The combo ends when no further strike has restarted the timer in time. This is also what
      // lets a hero at step 3 strike again.
      if (mComboTimer <= 0.0f) {
        mComboStep = 0;
        mState.state = PlayerState::Idle;  // the idle animation comes with the next frame
      }
    } else if (sprite != nullptr && sprite->mAnimFinished) {
      // The shot is fired before the state leaves Attack, so one finished animation gives one
      // call.
      Attack();
      mComboStep = 0;
      SetState({PlayerState::Walk, mState.facing, 0});
    }
  } else if (mState.state == PlayerState::Charge && mPlayerNum == 2) {
    SpinUpOrbs();
  }

  if (mState.state == PlayerState::Dash && transform != nullptr) UpdateDash();
}

// Begins the defeat when the shared health bar has shrunk to a width of 10 or less. Each hero
// checks this for himself and returns true only once; Update skips the rest of that frame, and the
// fade starts on the next.
bool PlayerLogic::StartsDying() {
  if (mIsDying) return false;
  Entity* bar = FindEntity("PlayerHealth", "ui");
  const Transform* barTransform = bar != nullptr ? bar->Get<Transform>() : nullptr;
  // The bar's scale is what counts here, not mCurrentHealth. Without a bar in the "ui" space no
  // hero starts dying.
  if (barTransform == nullptr || barTransform->mScale.x > 10.0f) return false;
  if (mPlayerNum == 2) UnloadOrbs();
  // From here TakeDamage turns away hits and heals alike, so nothing disturbs the fade.
  if (HealthLogic* health = Health()) health->mInvincible = true;
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  CinematicLock = true;
  mIsDying = true;
  return true;
}

// ---- Contact ------------------------------------------------------------------------------------

void PlayerLogic::OnCollision(Entity* other) {
  if (other == nullptr) return;
  Transform* transform = mOwner->Get<Transform>();
  // Touching the partner mends a broken tether.
  Entity* partner = FindEntity(mOtherPlayerName, "game");
  if (partner != nullptr && other->mName == mOtherPlayerName) {
    Entity* chain = FindEntity("Chain", "game");
    ChainLogic* tether = chain != nullptr ? chain->Get<ChainLogic>() : nullptr;
    if (tether != nullptr && tether->mIsBroken) {
      // Cleared at once, so the ripple and the sound come once for each break and not on every
      // frame of contact.
      tether->mIsBroken = false;
      const Transform* partnerTransform = partner->Get<Transform>();
      if (transform != nullptr && partnerTransform != nullptr) {
        const Vec2 middle = (transform->mPosition + partnerTransform->mPosition) * 0.5f;
        StartRipple(middle.x, middle.y);
      }
      SoundRegistry::PlayOneShot(tether->mTetherReattachName);
    }
  }

  HealthLogic* health = Health();
  if (health == nullptr || other->GetSlot(ComponentId::EnemyLogic) == nullptr) return;
  // Stays 0 unless the enemy carries an active contact attack, and TakeDamage ignores 0.
  int damage = 0;
  float power = 0.0f;
  if (const DamageLogic* attack = other->Get<DamageLogic>())
    if (attack->mActive && attack->mDamageOnCollide) {
      damage = attack->mDamage;
      power = attack->mKnockbackPower;
    }
  // The enemy is the source, so the hero is pushed away from it. His own hit-stop is the pause of
  // the current combo step, and 0 outside a combo.
  health->TakeDamage(damage, true, power, other, GetPauseTime());
  if (damage > 0 && transform != nullptr) {
    Entity* particles = CreateFromArchetype(mParticleOnHit);
    particles->mSaveToLevel = false;
    TimedDeath* death = particles->Get<TimedDeath>();
    // The archetype may lack a TimedDeath; one is added so that the burst gets its one-second
    // timer either way.
    if (death == nullptr) death = particles->AddComponent<TimedDeath>();
    if (death != nullptr) {
      death->mTimer = 1.0f;
      death->mPaused = false;
    }
    if (Transform* at = particles->Get<Transform>()) {
      at->mPosition = transform->mPosition;
      at->mDirty = true;
    }
    particles->InitializeComponents();
    AddToSpace("game", particles);
  }
  // Every contact frame with an enemy during a combo holds that enemy in hit-stop.
  if (HealthLogic* enemyHealth = other->Get<HealthLogic>()) {
    // Writes the timer directly instead of calling TakeDamage, so the enemy loses no health and
    // gets no flinch here. With a pause of 0 the flag falls again in the enemy's next timer
    // update.
    enemyHealth->mHitStopTimer = GetPauseTime();
    enemyHealth->mHitStopActive = true;
  }
}

// ---- Initialize ---------------------------------------------------------------------------------

void PlayerLogic::Initialize() {
  Subscribe(EventType::KeyEvent, &PlayerLogic::OnKey, mOwner);
  Subscribe(EventType::KeyPressedEvent, &PlayerLogic::OnKeyPressed, mOwner);
  Subscribe(EventType::CollisionEvent, &PlayerLogic::OnCollisionEvent, mOwner);
  Subscribe(EventType::CollisionEnterEvent, &PlayerLogic::Ignore, mOwner);
  Subscribe(EventType::LeftJoystickEvent, &PlayerLogic::OnLeftStick, mOwner);
  Subscribe(EventType::RightJoystickEvent, &PlayerLogic::OnRightStick, mOwner);
  Subscribe(EventType::RightTriggerDownEvent, &PlayerLogic::OnRightTriggerDown, mOwner);
  Subscribe(EventType::RightTriggerReleasedEvent, &PlayerLogic::OnRightTriggerReleased, mOwner);
  Subscribe(EventType::LeftTriggerDownEvent, &PlayerLogic::OnLeftTriggerDown, mOwner);
  Subscribe(EventType::LeftTriggerReleasedEvent, &PlayerLogic::OnLeftTriggerReleased, mOwner);
  Subscribe(EventType::ButtonPressedEvent, &PlayerLogic::OnButtonPressed, mOwner);
  Subscribe(EventType::ButtonReleasedEvent, &PlayerLogic::Ignore, mOwner);

  // Straight up and not zero, so hero 2 can fire before the right stick has been touched.
  mAimDir = Vec2(0, -1);
  // Starts as Walk on purpose: the Idle request below then counts as a change, and
  // ApplyStateAnimation really sets the idle animation.
  mState = {PlayerState::Walk, PlayerState::Right, 0};
  mPrevState = mState;
  mNextState = {PlayerState::Idle, PlayerState::Right, 0};
  Player1Frozen = false;
  Player2Frozen = false;
  SetState({PlayerState::Idle, PlayerState::Right, 0});
  mIsDying = false;
  // The id belonged to an earlier sound, if any; -1 makes the first strike create its own.
  mAttackSoundId = -1;
  if (mPlayerNum == 2) CreateOrbs();
  // Frozen until the level's fade-in ends or another part releases them.
  Player1Frozen = true;
  Player2Frozen = true;
}
