/*
 * Runs a shelled enemy that wanders, chases the nearer hero with limited turning, and slides away
 * when hit. Update works in a fixed order: timers and facing, then death, then the choice between
 * wandering and chasing by distance, then one step of the current state. OnCollision puts a living
 * snail into Spinning from whatever state it is in and lets TakeHit decide whether the hit counts.
 * Two timers limit damage: mFlinchTimer inside TakeHit, and mRearmTimer through mCanBeHit.
 */
#include "enemies/SnailEnemyLogic.h"

#include <cmath>

#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"

static SnailEnemyLogic SnailEnemyLogicPrototype;

SnailEnemyLogic::SnailEnemyLogic() : Component(TypeId, "SnailEnemyLogic") {
  RegisterComponentFactory<SnailEnemyLogic>(GetName());
  AddProperty("mMaxSpeed", mMaxSpeed);
  AddProperty("mMaxForce", mMaxForce);
  AddProperty("mMaxRotation", mMaxRotation);
  AddProperty("mChaseSpeed", mChaseSpeed);
  AddProperty("mHome", mHome);
  AddProperty("mWanderRadius", mWanderRadius);
  AddProperty("mPullRadius", mPullRadius);
  AddProperty("mWanderTimerMax", mWanderTimerMax);
  AddProperty("mTrailTimerMax", mTrailTimerMax);
  AddProperty("mAttackSound", mAttackSound);
  AddProperty("mDeathSound", mDeathSound);
  AddProperty("mDmg", mDmg);
  AddProperty("mFlinchTime", mFlinchTime);
  AddProperty("mKnockbackDistance", mKnockbackDistance);
  AddProperty("mDeathAnim", mDeathAnim);
  AddProperty("mBrokenBiteAnim", mBrokenBiteAnim);
  AddProperty("mBiteAnim", mBiteAnim);
  AddProperty("mSpinAnim", mSpinAnim);
}

void SnailEnemyLogic::Initialize() {
  // A level stores only where an entity stands: a home left at exactly (0, 0) is where it is placed.
  if (mHome == Vec2(0.0f, 0.0f))
    if (const Transform* transform = mOwner->Get<Transform>()) mHome = transform->mPosition;
  Subscribe(EventType::Player1MoveEvent, &SnailEnemyLogic::OnPlayer1Move, mOwner);
  Subscribe(EventType::Player2MoveEvent, &SnailEnemyLogic::OnPlayer2Move, mOwner);
  Subscribe(EventType::CollisionEvent, &SnailEnemyLogic::OnCollision, mOwner);
  // Three counted hits kill it: 3 to 2, then 1, where the broken animation takes over, then 0.
  mHitPoints = 3;
  mBrokenThreshold = 1;
  mRearmTimer = 1.0f;
  mCanBeHit = true;
}

// Keeps the hero's id, not the pointer, so Update can find out that the hero has left. The handler
// is static and reaches the snail through the listener given to Subscribe.
void SnailEnemyLogic::OnPlayer1Move(Event* event, Entity* listener) {
  const auto* move = static_cast<Player1MoveEvent*>(event);
  if (SnailEnemyLogic* snail = listener->Get<SnailEnemyLogic>())
    if (move->mEntity != nullptr) snail->mHero1Id = move->mEntity->mId;
}

void SnailEnemyLogic::OnPlayer2Move(Event* event, Entity* listener) {
  const auto* move = static_cast<Player2MoveEvent*>(event);
  if (SnailEnemyLogic* snail = listener->Get<SnailEnemyLogic>())
    if (move->mEntity != nullptr) snail->mHero2Id = move->mEntity->mId;
}

namespace {
const Transform* HeroTransform(int id) {
  const Entity* hero = id >= 0 ? FindEntityById("game", id) : nullptr;
  return hero != nullptr ? hero->Get<Transform>() : nullptr;
}

// The shell's size with the sign of the current x scale (the facing decides the sign).
void SetSize(Transform& transform, float size) {
  transform.mScale = Vec2(transform.mScale.x < 0.0f ? -size : size, size);
  transform.mDirty = true;
}

SquareCollider* BoxOfFirst(const char* name) {
  Entity* entity = FindEntity(name, "game");
  return entity != nullptr ? entity->Get<SquareCollider>() : nullptr;
}

constexpr float kPi = 3.14159265358979f;
}  // namespace

void SnailEnemyLogic::Update() {
  if (IsEnemyPaused(mOwner)) return;
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  Sprite* sprite = mOwner->Get<Sprite>();
  // True only with a sprite, which is why the branches that test it use sprite without a check of
  // their own.
  const bool finished = sprite != nullptr && sprite->mAnimFinished;

  mFlinchTimer -= DeltaTime;
  if (mFlinchTimer <= 0.0f && sprite != nullptr) sprite->mColor = Color(1, 1, 1, 1);

  // Drawn facing left: mirrored while it faces right.
  const float width = std::fabs(transform->mScale.x);
  // mFacing is set when a chase starts, not while the snail turns or wanders, so the mirroring
  // holds between chases. With a width of 75, facing right gives -75.
  const float sx = mFacing.x > 0.0f ? -width : width;
  if (sx != transform->mScale.x) {
    transform->mScale.x = sx;
    transform->mDirty = true;
  }

  // Re-arms about once a second; a counted hit sets the timer back to 1, so the next chance is a
  // full second later.
  if (mRearmTimer <= 0.0f) {
    mCanBeHit = true;
    mRearmTimer = 1.0f;
  } else {
    mRearmTimer -= DeltaTime;
  }

  if (mHitPoints <= 0) {
    if (mDeathSoundPending) {
      SoundRegistry::PlayOneShot(mDeathSound);
      mDeathSoundPending = false;
    }
    if (DamageLogic* touch = mOwner->Get<DamageLogic>()) touch->mDamageOnCollide = false;  // a dying shell is harmless
    if (sprite == nullptr) {
      MarkForDestroy("game", mOwner);
    } else if (finished) {
      // The animation running at death plays out and gives way to mDeathAnim, whose end removes
      // the entity. This rests on mDeathAnim carrying the name EnemyExplode; under another name it
      // would start over each time it ended.
      if (sprite->GetAnimData().mAnimName == "EnemyExplode") {
        MarkForDestroy("game", mOwner);
      } else {
        SetSize(*transform, 175.0f);
        sprite->SetAnimation(mDeathAnim, true, false);
      }
    }
    return;
  }

  // Stands before the check for both heroes, so the broken shell shows even while one is missing.
  if (mHitPoints == mBrokenThreshold && finished && mState == Wandering) {
    sprite->SetAnimation(mBrokenBiteAnim, true, false);
    SetSize(*transform, 100.0f);
  }

  const Transform* hero1 = HeroTransform(mHero1Id);
  const Transform* hero2 = HeroTransform(mHero2Id);
  // Both heroes are needed in every state; with one gone the snail stays where it is, though the
  // timers and the death above still run.
  if (hero1 == nullptr || hero2 == nullptr) return;
  const Vec2 position = transform->mPosition;

  const float d1 = DistanceSq(position, hero1->mPosition);
  const float d2 = DistanceSq(position, hero2->mPosition);
  const float pull = mPullRadius * mPullRadius;
  // Squared distances: with mPullRadius 200 a hero 150 away counts (22500 < 40000), one at exactly
  // 200 does not. On a tie the target is hero 2.
  if (d1 < pull || d2 < pull) {
    mTarget = d2 > d1 ? hero1->mPosition : hero2->mPosition;
    if (mState == Wandering) {
      const Vec2 toHero = DirectionTo(position, mTarget);
      // A snail standing exactly on the hero has no direction to take and keeps its last heading.
      if (toHero != Vec2(0.0f, 0.0f)) mHeading = toHero;
      mFacing = mHeading;
      mState = Chasing;
    }
  } else {
    mState = Wandering;  // out of a spin as well
  }

  if (mState == Wandering) {
    if (finished) {
      sprite->SetAnimation(mHitPoints > mBrokenThreshold ? mBiteAnim : mBrokenBiteAnim, true, false);
      SetSize(*transform, 100.0f);
    }
    // mTarget is shared with the chase: after one, the snail heads for the hero's last position in
    // range until this timer runs out.
    if (mWanderTimer <= 0.0f) {
      mTarget = PickWanderTarget(mOwner, mWanderRadius, mHome);
      mWanderTimer = mWanderTimerMax;
    }
    if (!WithinSquare(transform->mPosition, mTarget, 3.0f)) MoveToward(*transform, mTarget, mMaxSpeed * DeltaTime);
    mWanderTimer -= DeltaTime;
  } else if (mState == Chasing) {
    if (mAttackSoundTimer <= 0.0f) {
      SoundRegistry::PlayOneShot(mAttackSound);
      mAttackSoundTimer = mAttackSoundInterval;
    } else {
      mAttackSoundTimer -= DeltaTime;
    }
    if (finished) {
      SetSize(*transform, 75.0f);
      sprite->SetAnimation(mSpinAnim, true, false);
    }
    // With mTrailTimerMax 0.2 and mChaseSpeed 300, a trail is dropped about every 60 units.
    if (mTrailTimer <= 0.0f) {
      Entity* trail = CreateFromArchetype("FireTrail");
      trail->mSaveToLevel = false;
      if (Transform* at = trail->Get<Transform>()) {
        at->mPosition = transform->mPosition;
        at->mDirty = true;
      }
      trail->InitializeComponents();
      AddToSpace("game", trail);
      mTrailTimer = mTrailTimerMax;
    }
    mTrailTimer -= DeltaTime;

    // Turns toward the target at its limited rate, then rolls on along its heading.
    const Vec2 d = DirectionTo(transform->mPosition, mTarget);
    if (d != Vec2(0.0f, 0.0f)) {
      // Rounding can put the dot product of two unit vectors just beyond 1, where acos gives NaN.
      const float dot = std::fmax(-1.0f, std::fmin(1.0f, mHeading.x * d.x + mHeading.y * d.y));
      const float degrees = std::acos(dot) * 180.0f / kPi;
      // Within 10 degrees it rolls straight on, which keeps it from swinging to and fro across the
      // line to the target.
      if (degrees > 10.0f) {
        // With mMaxRotation 90 at 60 frames a second the step is 1.5 degrees. The sign of the
        // cross product picks the side: heading (1, 0) and target direction (0, 1) give 1, so r
        // stays positive and the heading becomes about (0.9997, 0.026).
        float r = mMaxRotation * kPi / 180.0f * DeltaTime;
        if (mHeading.x * d.y - mHeading.y * d.x < 0.0f) r = -r;
        const Vec2 turned(mHeading.x * std::cos(r) - mHeading.y * std::sin(r),
                          mHeading.x * std::sin(r) + mHeading.y * std::cos(r));
        const Vec2 unit = DirectionTo(Vec2(0.0f, 0.0f), turned);
        if (unit != Vec2(0.0f, 0.0f)) mHeading = unit;  // kept at length 1
      }
    }
    transform->mPosition = transform->mPosition + mHeading * (mChaseSpeed * DeltaTime);
    transform->mDirty = true;
  } else {
    if (finished) sprite->SetAnimation(LoadAnimation("TurtleSpin", "../art/TurtleSpin.anim", "../art/"), true, false);
    SetSize(*transform, 75.0f);
    RaycastHit* hit = Raycast(mOwner->Get<SquareCollider>(), BoxOfFirst("pAttack"), transform->mPosition,
                              mSpinDirection, BoxOfFirst("pAttackProjectile"));
    // It rolls toward the wall ahead when one lies within its reach, else to its spin target,
    // slowing as it nears the end.
    mSpinEnd = hit->mEntity != nullptr && hit->mDistance <= mSpinReach ? hit->mPoint : mSpinTarget;
    // The hit is this code's to delete, once its point has been copied into mSpinEnd.
    delete hit;
    // The speed equals the distance left: 200 units a second at 200 units, 50 at 50. Such a roll
    // never quite arrives, so coming near enough to the end has to finish the spin.
    const float left = std::sqrt(DistanceSq(transform->mPosition, mSpinEnd));
    MoveToward(*transform, mSpinEnd, left * DeltaTime);
    if (WithinSquare(transform->mPosition, mSpinEnd, 40.0f)) mState = Wandering;
  }
}

void SnailEnemyLogic::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  Entity* attack = collision->mB;
  // An attack already spent (marked for removal) lands nothing more.
  if (collision->mA != listener || attack == nullptr || attack->mDestroy || !IsHeroAttackName(attack->mName)) return;
  SnailEnemyLogic* snail = listener->Get<SnailEnemyLogic>();
  Transform* transform = listener->Get<Transform>();
  if (snail == nullptr || transform == nullptr || snail->mHitPoints <= 0) return;

  // Driven away from the hitter along the axis of their larger separation (across on a tie).
  const Entity* hitter = attack->mParent != nullptr && attack->mParent->Get<Transform>() != nullptr ? attack->mParent : attack;
  if (const Transform* from = hitter->Get<Transform>()) {
    const Vec2 d = from->mPosition - transform->mPosition;
    // d points at the hitter, so the spin takes the opposite sign: a hitter offset by (30, 10)
    // gives (-1, 0) and a spin target 200 units toward negative x. A hitter at the very same spot
    // gives (1, 0).
    if (std::fabs(d.y) > std::fabs(d.x))
      snail->mSpinDirection = Vec2(0.0f, d.y > 0.0f ? -1.0f : 1.0f);
    else
      snail->mSpinDirection = Vec2(d.x > 0.0f ? -1.0f : 1.0f, 0.0f);
  }
  // Set before the hit is judged, so a blow that costs no hit point still knocks the snail away.
  snail->mState = Spinning;
  snail->mSpinTarget = transform->mPosition + snail->mSpinDirection * 200.0f;

  // One hit a second counts; the second starts at the hit that counted.
  if (snail->mCanBeHit && snail->TakeHit(attack)) {
    snail->mCanBeHit = false;
    snail->mRearmTimer = 1.0f;
  }

  // The attack is spent whether or not it counted. It is only marked here, so its name and
  // transform can still be read below.
  MarkForDestroy("game", attack);
  if (attack->mName == "pAttackProjectile") {
    Entity* sparks = CreateFromArchetype("spellParticles");
    sparks->mSaveToLevel = false;
    const Transform* at = attack->Get<Transform>();
    if (Transform* place = sparks->Get<Transform>(); place != nullptr && at != nullptr) {
      place->mPosition = at->mPosition;
      place->mDirty = true;
    }
    AddToSpace("game", sparks);
  }
}

// Returns whether a hit point was lost, which tells OnCollision to start the one-second wait.
bool SnailEnemyLogic::TakeHit(Entity* attack) {
  if (mFlinchTimer > 0.0f || attack == nullptr) return false;
  mHitPoints -= 1;
  Entity* hitter = attack->mParent != nullptr ? attack->mParent : attack;
  if (const PlayerLogic* hero = hitter->Get<PlayerLogic>())
    Input::Rumble(hero->mPlayerNum, hitter == attack ? 0.6f : 0.8f, 150.0f);
  if (Entity* game = FindEntity("gameEntity", "game"))
    if (Camera* camera = game->Get<Camera>()) camera->Shake(50.0f, 0.1f, static_cast<float>(Rand() % 50) / 100.0f * 0.1f);
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor = Color(1, 0, 0, 1);
  mFlinchTimer = mFlinchTime;
  return true;
}
