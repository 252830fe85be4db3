// PlayerLogic's attack half. Sections: the shared target search; hero 1's strike, lunge and trail;
// hero 2's shots, charge, orbs and reticle.
#include "game/heroes/HeroAttacks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/BallzLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/heroes/ProjectileLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

namespace {
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
constexpr float kPi = 3.14159265f;
}  // namespace

// The range is used as the first best distance, so a hit must be strictly nearer to count. When
// nothing is found, distance still holds the range, so callers must test entity and not distance.
FanHit NearestEnemyInFan(SquareCollider* own, Vec2 origin, float centreRadians, float arcRadians, float range) {
  FanHit best;
  best.distance = range;
  for (int i = 0; i < kAttackSearchRays; ++i) {
    // Over 90 degrees the rays lie 0.18 degrees apart. The first lies on the starting edge and the
    // last stops one step short of the other edge.
    const float angle = centreRadians - arcRadians * 0.5f + static_cast<float>(i) * arcRadians / kAttackSearchRays;
    RaycastHit* hit = Raycast(own, nullptr, origin, Vec2(std::cos(angle), std::sin(angle)));
    if (hit->mEntity != nullptr && hit->mEntity->GetSlot(ComponentId::EnemyLogic) != nullptr &&
        hit->mDistance < best.distance) {
      best.entity = hit->mEntity;
      best.distance = hit->mDistance;
      best.point = hit->mPoint;
    }
    // Raycast hands over a heap object for each ray, and without this delete a single search would
    // leak 500 of them.
    delete hit;
  }
  return best;
}

// ---- Hero 1: the melee combo ------------------------------------------------------------------

Vec2 PlayerLogic::FindMeleeTarget() {
  // Angles are in degrees with y growing downwards, so Up is -90 and Down is +90.
  float centre = 0.0f;
  switch (mState.facing) {
    case PlayerState::Up: centre = -90.0f; break;
    case PlayerState::Down: centre = 90.0f; break;
    case PlayerState::Left: centre = 180.0f; break;
    case PlayerState::Right: centre = 0.0f; break;
    default: return Vec2(0, 0);
  }
  SquareCollider* own = mOwner->Get<SquareCollider>();
  if (own == nullptr) return Vec2(0, 0);
  const FanHit hit =
      NearestEnemyInFan(own, own->mCenter, centre * kDegToRad, mAttackRangeAngle * kDegToRad, mAttackRangeMaxDistance);
  // Only the nearest enemy is judged. If it is closer than the minimum distance the answer is the
  // zero vector, even when another enemy stands further out, and Attack then strikes without a
  // lunge.
  if (hit.entity == nullptr || hit.distance < mAttackRangeMinDistance || hit.entity->Get<SquareCollider>() == nullptr)
    return Vec2(0, 0);
  return hit.point - own->mCenter;
}

// Lays one trail between two world positions. The particle settings are written before the entity
// joins the space, and the trail is kept out of saved levels.
void PlayerLogic::SpawnDashTrail(const Texture2D& texture, int count, Vec2 from, Vec2 to) {
  Entity* trail = CreateFromArchetype("Dash_Trail");
  trail->mSaveToLevel = false;
  if (ParticleSystem* particles = trail->Get<ParticleSystem>()) {
    particles->mLinePoint1 = from;
    particles->mLinePoint2 = to;
    particles->mTexture = texture;
    particles->mNumParticles = count;
    particles->mContinuous = false;
    particles->mStartingColor.a = 0.25f;
  }
  AddToSpace("game", trail);
}

// Hero 2 spends an orb and fires a shot, and is called from Update when the attack animation has
// finished. Hero 1 places a strike entity and may lunge, and is called from within SetState,
// before the new state has been stored there.
void PlayerLogic::Attack() {
  if (InHitStop() || mOwner == nullptr) return;
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;

  if (mPlayerNum == 2) {
    // The first loaded orb is spent and fires from where it circles; an orb that has not been
    // placed yet (at exactly (0, 0)) is spent without a shot.
    bool fired = false;
    for (size_t i = 0; i < mOrbs.size() && !fired; ++i) {
      Entity* orb = Orb(i);
      BallzLogic* ball = orb != nullptr ? orb->Get<BallzLogic>() : nullptr;
      const Transform* at = orb != nullptr ? orb->Get<Transform>() : nullptr;
      if (ball == nullptr || at == nullptr || !ball->mIsLoaded) continue;
      ball->mIsLoaded = false;
      mLoadedCount -= 1;
      if (at->mPosition == Vec2(0, 0)) continue;
      // The shot takes the damage set in its archetype, because FireShot ignores a negative value.
      FireShot(at->mPosition, AimAssist(at->mPosition, mAimDir, mAttackRangeAngle, mAttackRangeMaxDistance), -1);
      fired = true;
    }
    if (!fired) {
      mLoadedCount = 0;  // the upkeep starts a reload on the next frame
      return;
    }
    SoundRegistry::PlayOneShot(mAttackSoundName);
    mState.state = PlayerState::Attack;
    ApplyStateAnimation();
    mAttackCooldown = mAttackCD;
    return;
  }

  // Steps 0, 1 and 2 are the three strikes of a combo. At 3 nothing happens until Update resets
  // the step when the combo timer has run out.
  if (mComboStep == 3) return;
  Entity* strike = CreateFromArchetype(mAttackArc);
  SquareCollider* box = strike->Get<SquareCollider>();
  if (box != nullptr) box->mGhost = true;
  // The push grows along the combo: 500, 800, then 1100.
  if (DamageLogic* damage = strike->Get<DamageLogic>())
    damage->mKnockbackPower = 500.0f + 300.0f * static_cast<float>(mComboStep);

  const SquareCollider* own = mOwner->Get<SquareCollider>();
  const float heroW = own != nullptr ? own->mWidth : 0.0f, heroH = own != nullptr ? own->mHeight : 0.0f;
  // The width is read before the swap below. For Up and Down it is therefore the box's height
  // afterwards, and the same quarter rule works in all four directions.
  const float w = box != nullptr ? box->mWidth : 0.0f;
  Vec2 offset;
  switch (mState.facing) {
    // Half the hero plus a quarter of the strike, so the box overlaps the hero's edge: a hero 100
    // wide and a strike 80 wide give 50 + 20 = 70.
    case PlayerState::Right: offset = Vec2(heroW * 0.5f + w * 0.25f, 0); break;
    case PlayerState::Left: offset = Vec2(-(heroW * 0.5f + w * 0.25f), 0); break;
    case PlayerState::Up:
    case PlayerState::Down:
      if (box != nullptr) std::swap(box->mWidth, box->mHeight);
      offset = Vec2(0, (heroH * 0.5f + w * 0.25f) * (mState.facing == PlayerState::Up ? -1.0f : 1.0f));
      break;
    default: break;
  }

  const Vec2 colliderOffset = own != nullptr ? own->mOffset : Vec2(0, 0);
  Vec2 base = own != nullptr ? own->mCenter : transform->mPosition;
  const Vec2 v = FindMeleeTarget();
  const float reach = Length(v);
  // The zero vector from FindMeleeTarget fails this test, and reach > 0 also protects the division
  // by reach when the minimum distance is 0.
  if (reach > mAttackRangeMinDistance && reach > 0.0f) {
    // Lunge so that the box lands on the target (a target nearer than the offset steps back).
    const float travel = reach - Length(offset);
    const Vec2 from = transform->mPosition;
    // The search measured from the collider's centre, so the collider offset is taken off to get a
    // transform position and added again for the strike's base.
    const Vec2 to = (base - colliderOffset) + v * (travel / reach);
    transform->mPosition = to;
    transform->mDirty = true;
    const Texture2D& texture = mState.facing == PlayerState::Up     ? mDashUpTexture
                               : mState.facing == PlayerState::Down ? mDashDownTexture
                               : mState.facing == PlayerState::Left ? mDashLeftTexture
                                                                    : mDashRightTexture;
    // One particle for every 20 units, so 130 gives 6; max keeps at least one for a short or
    // negative travel.
    SpawnDashTrail(texture, std::max(1, static_cast<int>(travel / 20.0f)), from, to);
    // The collider's mCenter still holds the place before the lunge, so the strike must be placed
    // from the new position.
    base = to + colliderOffset;
  }
  if (Transform* at = strike->Get<Transform>()) {
    at->mPosition = base + offset;
    at->mDirty = true;
  }
  // TakeDamage replaces an attack entity by its parent, so the victim is pushed away from the hero
  // and not from the strike box.
  strike->mParent = mOwner;
  AddToSpace("game", strike);

  // A sound that still exists under the stored id is played again; a new one is created only when
  // the id is unset or its sound has gone.
  Sound* sound = mAttackSoundId >= 0 ? SoundRegistry::GetSound(static_cast<unsigned>(mAttackSoundId)) : nullptr;
  if (sound == nullptr && !mAttackSoundName.mPath.empty()) {
    unsigned id = 0;
    sound = SoundRegistry::CreateSound(mAttackSoundName.mPath, &id);
    mAttackSoundId = static_cast<int>(id);
  }
  if (sound != nullptr) sound->Play();

  mState.state = PlayerState::Attack;
  ApplyStateAnimation();
  if (Sprite* sprite = mOwner->Get<Sprite>()) {
    // One pose per strike.
    const bool inSheet = static_cast<float>(mComboStep) < sprite->mAnimData.mCurrentAnimBounds.y;
    sprite->mAnimData.mCurrentFrame = inSheet ? mComboStep : 0;
  }
  // The step is raised after the strike has used it, so GetPauseTime sees 1 to 3 during the combo.
  // Each strike also restarts the combo timer.
  mComboStep += 1;
  mComboTimer = mComboTime;
  mAttackCooldown = mAttackCD;
}

// ---- Hero 2: shots --------------------------------------------------------------------------

Vec2 PlayerLogic::AimAssist(Vec2 origin, Vec2 aim, float arcDegrees, float range) {
  const float centre = std::atan2(aim.y, aim.x);
  const FanHit hit = NearestEnemyInFan(mOwner->Get<SquareCollider>(), origin, centre, arcDegrees * kPi / 180.0f, range);
  if (hit.entity != nullptr && hit.distance >= mAttackRangeMinDistance) return hit.point - origin;
  return aim;
}

// Builds one projectile from the same mAttackArc archetype field that hero 1 uses for strikes. The
// hero becomes its parent so that a hit is traced back to him.
void PlayerLogic::FireShot(Vec2 position, Vec2 direction, int damage) {
  Entity* shot = CreateFromArchetype(mAttackArc);
  if (SquareCollider* box = shot->Get<SquareCollider>()) box->mGhost = true;
  if (Transform* at = shot->Get<Transform>()) {
    at->mPosition = position;
    at->mDirty = true;
  }
  if (TimedDeath* death = shot->Get<TimedDeath>()) death->mTimer = mProjectileLifetime;
  if (ProjectileLogic* flight = shot->Get<ProjectileLogic>()) flight->mDirection = direction;
  // Zero is a real value here and makes a harmless shot; only a negative one keeps the archetype's
  // damage.
  if (damage >= 0)
    if (DamageLogic* hurt = shot->Get<DamageLogic>()) hurt->mDamage = damage;
  shot->mParent = mOwner;
  AddToSpace("game", shot);
}

// Fires the loaded orbs that have spun up far enough, all in the same call. The cooldown starts
// even when none of them qualified.
void PlayerLogic::ChargedShot() {
  if (InHitStop() || mOwner == nullptr || mPlayerNum == 1) return;
  const Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  for (size_t i = 0; i < mOrbs.size(); ++i) {
    Entity* orb = Orb(i);
    BallzLogic* ball = orb != nullptr ? orb->Get<BallzLogic>() : nullptr;
    if (ball == nullptr) continue;
    const Transform* at = orb->Get<Transform>();
    // Orbs spin up from 1 by 10 a second, so a charge must be held for a little over half a second
    // to pass 6.
    if (ball->mIsLoaded && ball->mSpinSpeed > 6.0f && at != nullptr) {
      mLoadedCount -= 1;
      ball->mIsLoaded = false;
      ball->mSpinSpeed = 1.0f;
      // Each orb flies outward from the hero.
      FireShot(at->mPosition, AimAssist(at->mPosition, at->mPosition - transform->mPosition, 60.0f, 500.0f),
               mChargeLevel);
    } else {
      // An orb that does not fire loses its spin as well but stays loaded, so the next charge
      // starts from 1.
      ball->mSpinSpeed = 1.0f;
    }
  }
  mAttackCooldown = mAttackCD;
}

void PlayerLogic::UnloadOrbs() {
  // Attack and Charge are using the orbs and a reload is filling them, so emptying waits for
  // another state. Once the count reaches 0, UpdateOrbs begins the reload.
  if (mReloading || mState.state == PlayerState::Attack || mState.state == PlayerState::Charge) return;
  for (size_t i = 0; i < mOrbs.size(); ++i) {
    Entity* orb = Orb(i);
    BallzLogic* ball = orb != nullptr ? orb->Get<BallzLogic>() : nullptr;
    if (ball == nullptr || !ball->mIsLoaded) continue;
    ball->mIsLoaded = false;
    mLoadedCount -= 1;
  }
}

// ---- Hero 2: the orbs and the reticle -------------------------------------------------------

Entity* PlayerLogic::Orb(size_t index) const {
  if (index >= mOrbs.size()) return nullptr;
  // Orbs are kept by id and looked up on each use, so one that has been removed or marked for
  // destruction gives null and not a dangling pointer. Callers must test for it.
  Entity* orb = FindEntityById("game", mOrbs[index]);
  return orb != nullptr && !orb->mDestroy ? orb : nullptr;
}

// Places the orbs evenly on a circle of mRadius around the hero, and makes the reticle unless the
// space already holds one. Initialize calls it for hero 2 only.
void PlayerLogic::CreateOrbs() {
  mReloadTimer = mReloadTime;
  mOrbs.clear();
  const Transform* transform = mOwner->Get<Transform>();
  Vec2 offset(mRadius, 0.0f);
  // Six orbs, for example, stand 60 degrees apart, the first directly to the hero's right.
  const float step = 360.0f / static_cast<float>(mOrbCount);
  for (int i = 0; i < mOrbCount; ++i) {
    Entity* orb = CreateFromArchetype("ballz");
    orb->mSaveToLevel = false;
    orb->InitializeComponents();  // loaded
    BallzLogic* ball = orb->Get<BallzLogic>();
    Transform* at = orb->Get<Transform>();
    if (ball != nullptr && at != nullptr && transform != nullptr) {
      ball->mOrbitCentre = transform->mPosition;
      ball->mOrbitOffset = offset;
      at->mPosition = transform->mPosition + offset;
      at->mDirty = true;
      offset = RotateDegrees(offset, step);
    }
    AddToSpace("game", orb);
    mOrbs.push_back(orb->mId);
    mLoadedCount += 1;
  }
  Entity* reticle = FindEntity("Reticle", "game");
  if (reticle == nullptr) {
    reticle = CreateFromArchetype("Reticle");
    // Made by the hero at every load: a saved copy would come back beside the new one.
    reticle->mSaveToLevel = false;
    reticle->InitializeComponents();
    AddToSpace("game", reticle);
  }
  mReticle = reticle->mId;
}

// Runs every frame for hero 2, during hit-stop too, because Update calls it before its hit-stop
// check. It handles the reload, keeps the orbs centred on the hero and places the reticle.
void PlayerLogic::UpdateOrbs() {
  const Transform* transform = mOwner->Get<Transform>();
  // A dying hero does not reload, so orbs emptied by StartsDying stay empty.
  if (mLoadedCount <= 0 && !mIsDying) {
    mLoadedCount = 0;
    mReloading = true;
    SoundRegistry::PlayOneShot(mReloadSoundName);
  }
  if (mReloading) {
    mReloadTimer -= DeltaTime;
    // A reload time of 0 reloads at once.
    mLoadedCount = mReloadTime > 0.0f
                       ? static_cast<int>(std::floor((1.0f - mReloadTimer / mReloadTime) * static_cast<float>(mOrbCount)))
                       : mOrbCount;
  }
  for (size_t i = 0; i < mOrbs.size(); ++i) {
    Entity* orb = Orb(i);
    BallzLogic* ball = orb != nullptr ? orb->Get<BallzLogic>() : nullptr;
    if (ball == nullptr) continue;
    if (transform != nullptr) ball->mOrbitCentre = transform->mPosition;
    if (mReloading) {
      // The spin falls with the time left: 21 at one second, 11 at half a second, and 1 at the
      // end.
      ball->mSpinSpeed = mReloadTimer > 0.0f ? mReloadTimer * 20.0f + 1.0f : 1.0f;
      // Orb k loads when the count reaches k; a long frame that jumps the count loads the orbs it
      // passed as well.
      if (static_cast<int>(i) <= mLoadedCount) ball->mIsLoaded = true;
    }
  }
  // The last frame can push the timer below 0 and the computed count past mOrbCount, so the count
  // is set exactly, every orb still found is loaded and the timer is refilled for the next reload.
  if (mReloading && mReloadTimer <= 0.0f) {
    mLoadedCount = mOrbCount;
    mReloading = false;
    mReloadTimer = mReloadTime;
    for (size_t i = 0; i < mOrbs.size(); ++i)
      if (Entity* orb = Orb(i))
        if (BallzLogic* ball = orb->Get<BallzLogic>()) ball->mIsLoaded = true;
  }
  Entity* reticle = FindEntityById("game", mReticle);
  Transform* marker = reticle != nullptr ? reticle->Get<Transform>() : nullptr;
  if (marker != nullptr && transform != nullptr) {
    // mAimDir is not normalised, so a half-tilted stick puts the reticle about 50 units away
    // instead of 100.
    marker->mPosition = transform->mPosition + mAimDir * 100.0f;
    marker->mDirty = true;
  }
}

void PlayerLogic::SpinUpOrbs() {
  for (size_t i = 0; i < mOrbs.size(); ++i) {
    Entity* orb = Orb(i);
    BallzLogic* ball = orb != nullptr ? orb->Get<BallzLogic>() : nullptr;
    if (ball == nullptr) continue;
    // From 1 the spin takes about 1.9 seconds to reach 20. A step may overshoot slightly, and the
    // next frame sets it back to 20.
    if (ball->mSpinSpeed < 20.0f)
      ball->mSpinSpeed += DeltaTime * 10.0f;
    else
      ball->mSpinSpeed = 20.0f;
    // The level is shared by the orbs and taken from the last one visited; ChargedShot uses it as
    // damage. A spin of 7 gives 2 and the full 20 gives 6.
    mChargeLevel = static_cast<int>(ball->mSpinSpeed / 3.0f);
    Sprite* sprite = orb->Get<Sprite>();
    if (sprite == nullptr || mChargeLevel < 1 || mChargeLevel > 6) continue;
    const float a = sprite->mColor.a;
    // White from a spin of 3, yellow from 6 and red from 12. The alpha is carried over, so only
    // the colour changes.
    if (mChargeLevel == 1) sprite->mColor = Color(1, 1, 1, a);
    else if (mChargeLevel <= 3) sprite->mColor = Color(1, 1, 0, a);
    else sprite->mColor = Color(1, 0, 0, a);
  }
}
