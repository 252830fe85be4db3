/*
 * Turns collisions with hero attacks into hits on a minion and plays out the flinch that follows.
 * OnCollision filters the events, passes a valid attack to OnHit and then spends the attack. OnHit
 * takes the hit point, tints the sprite red and starts mFlinchTimer; Update runs that timer down,
 * slides the minion by mVelocity meanwhile and restores the colour at the end. The same timer is
 * the immunity, so its length sets both the slide and the gap between hits.
 */
#include "enemies/lava_boss/BossEnemyLogic.h"

#include <cmath>

#include "enemies/common/EnemyLogic.h"
#include "enemies/lava_boss/LavaBossLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"

// Constructing this static object runs the constructor, and with it the factory registration,
// before any level needs the component.
static BossEnemyLogic BossEnemyLogicPrototype;

BossEnemyLogic::BossEnemyLogic() : Component(TypeId, "BossEnemyLogic") {
  RegisterComponentFactory<BossEnemyLogic>(GetName());
  AddProperty("mHP", mHP);
  AddProperty("mFlinchTime", mFlinchTime);
  AddProperty("mIsStunned", mIsStunned);
  AddProperty("mKnockbackDistance", mKnockbackDistance);
  AddProperty("mWalkName", mWalkName);
  AddProperty("mStep1Frame", mStep1Frame);
  AddProperty("mStep2Frame", mStep2Frame);
}

void BossEnemyLogic::Initialize() { Subscribe(EventType::CollisionEvent, &BossEnemyLogic::OnCollision, mOwner); }

void BossEnemyLogic::Update() {
  if (IsEnemyPaused(mOwner)) return;
  mFlinchTimer -= DeltaTime;
  Transform* transform = mOwner->Get<Transform>();
  Entity* boss = FindEntity("lavaBoss", "game");
  const Transform* bossTransform = boss != nullptr ? boss->Get<Transform>() : nullptr;
  // The turn needs a positive x-scale and leaves a negative one, so it happens once and is not
  // undone here when the boss is later on the other side.
  if (transform != nullptr && bossTransform != nullptr &&
      bossTransform->mPosition.x - transform->mPosition.x > 0.0f && transform->mScale.x > 0.0f) {
    transform->mScale.x = -transform->mScale.x;
    transform->mDirty = true;
    // The scale is already negative here: a width of 100 has become -100, so the box offset moves
    // by -50.
    if (SquareCollider* box = mOwner->Get<SquareCollider>()) box->mOffset.x += transform->mScale.x * 0.5f;
  }
  Sprite* sprite = mOwner->Get<Sprite>();
  if (mFlinchTimer <= 0.0f) {
    if (sprite != nullptr) sprite->mColor = Color(1, 1, 1, 1);
    mIsStunned = false;
  } else if (transform != nullptr) {
    transform->mPosition = transform->mPosition + mVelocity * DeltaTime;
    transform->mDirty = true;
  }
  if (sprite != nullptr) {
    const int frame = sprite->GetAnimData().mCurrentFrame;
    if (frame == mStep1Frame || frame == mStep2Frame) SoundRegistry::PlayOneShot(mWalkName);
  }
}

void BossEnemyLogic::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  Entity* attack = collision->mB;
  // An attack already spent (reported again by another leaf of the broad phase) lands nothing more.
  if (collision->mA != listener || attack == nullptr || attack->mDestroy || !IsHeroAttackName(attack->mName)) return;
  // OnHit reads the attack's parent and Transform, so it runs before the attack is marked for
  // destruction. The attack is spent even when the minion is still immune.
  if (BossEnemyLogic* minion = listener->Get<BossEnemyLogic>()) minion->OnHit(attack);
  MarkForDestroy("game", attack);
  if (attack->mName == "pAttackProjectile") {
    Entity* sparks = CreateFromArchetype("spellParticles");
    if (Transform* place = sparks->Get<Transform>())
      if (const Transform* from = attack->Get<Transform>()) {
        place->mPosition = from->mPosition;
        place->mDirty = true;
      }
    AddToSpace("game", sparks);
  }
}

void BossEnemyLogic::OnHit(Entity* attack) {
  if (mFlinchTimer > 0.0f) return;
  mHP -= 1;
  const bool direct = attack->mParent == nullptr;
  Entity* hitter = direct ? attack : attack->mParent;
  if (const PlayerLogic* hero = hitter->Get<PlayerLogic>()) Input::Rumble(hero->mPlayerNum, direct ? 0.6f : 0.8f, 150.0f);
  ShakeGameCamera(50.0f, 0.1f, static_cast<float>(Rand() % 50) / 100.0f * 0.1f);
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor = Color(1, 0, 0, 1);
  const Transform* own = mOwner->Get<Transform>();
  const Transform* from = hitter->Get<Transform>();
  if (!direct && own != nullptr && from != nullptr) {
    mIsStunned = true;
    const Vec2 d = own->mPosition - from->mPosition;
    // Only the horizontal share of the direction counts: a minion 30 to the right of and 40 below
    // the hero is 50 away and slides at 30 / 50 = 0.6 of mKnockbackDistance.
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // A hero standing right on the minion gives no direction to be pushed in.
    mVelocity = distance > 0.0f ? Vec2(d.x / distance * mKnockbackDistance, 0.0f) : Vec2(0.0f, 0.0f);
  }
  if (mHP <= 0) MarkForDestroy("game", mOwner);
  mFlinchTimer = mFlinchTime;
}
