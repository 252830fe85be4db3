#include "enemies/BugEnemy1Logic.h"

#include "enemies/common/EnemyLogic.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"

static BugEnemy1Logic BugEnemy1LogicPrototype;

// The bug's JSON form is the generic one: the four keys, each in a one-element array, every key
// read (a missing one reads as 0 or false).
BugEnemy1Logic::BugEnemy1Logic() : Component(TypeId, "BugEnemy1Logic") {
  RegisterComponentFactory<BugEnemy1Logic>(GetName());
  AddProperty("mHomeCenter", mHomeCenter);
  AddProperty("mIsWalkingLeft", mIsWalkingLeft);
  AddProperty("mWalkDistance", mWalkDistance);
  AddProperty("mWalkSpeed", mWalkSpeed);
}

void BugEnemy1Logic::Initialize() {
  Subscribe(EventType::CollisionEvent, &BugEnemy1Logic::OnCollision, mOwner);
  if (mHomeCenter == Vec2(0.0f, 0.0f))
    if (const Transform* transform = mOwner->Get<Transform>()) mHomeCenter = transform->mPosition;
}

void BugEnemy1Logic::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  Entity* attack = collision->mB;
  // An attack already spent (marked for removal) lands nothing more.
  if (collision->mA != listener || attack == nullptr || attack->mDestroy || attack->mParent == nullptr) return;
  if (!IsHeroAttackName(attack->mName)) return;
  PlayerLogic* hero = AttackingHero(attack);
  HealthLogic* health = listener->Get<HealthLogic>();
  if (hero != nullptr && health != nullptr) {
    const float pause = hero->GetPauseTime();
    health->TakeDamage(1, true, 1.0f, attack, pause);
    HoldInHitStop(attack->mParent, pause);
  }
  MarkForDestroy("game", attack);
}
