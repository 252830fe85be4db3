/*
 * Turns a collision between an enemy and a hero's attack into damage, knockback, hit-stop and
 * sound, and offers the same checks as free functions. The handler is static: it receives the
 * enemy as its listener and reaches the hero through the attack's parent. The helpers accept null
 * entities and answer false or null, or do nothing.
 */
#include "enemies/common/EnemyLogic.h"

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"

// Constructing this object at program start runs the constructor, which registers the factory for
// the type.
static EnemyLogic EnemyLogicPrototype;

EnemyLogic::EnemyLogic() : Component(TypeId, "EnemyLogic") {
  RegisterComponentFactory<EnemyLogic>(GetName());
  AddProperty("mPaused", mPaused);
  AddProperty("mIgnoreCollisions", mIgnoreCollisions);
  AddProperty("mIgnoreKnockback", mIgnoreKnockback);
}

// Building an enemy leaves CinematicLock alone (a squirt spawned by a boss would otherwise end a
// door's or the heroes' death lock); the level change clears it when a level starts.
void EnemyLogic::Initialize() {
  if (mOwner->GetSlot(ComponentId::EventHandler) != nullptr)
    Subscribe(EventType::CollisionEvent, &EnemyLogic::OnCollision, mOwner);
}

void EnemyLogic::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  Entity* attack = collision->mB;
  // An attack already spent (marked for removal) lands nothing more.
  if (collision->mA != listener || attack == nullptr || attack->mDestroy || attack->mParent == nullptr) return;
  const EnemyLogic* enemy = listener->Get<EnemyLogic>();
  if (enemy == nullptr || enemy->mIgnoreCollisions || enemy->mPaused) return;
  PlayerLogic* hero = AttackingHero(attack);
  // The sound comes before the checks on damage and health, so a hero's attack that can do no
  // damage is still heard.
  if (hero != nullptr) SoundRegistry::PlayOneShot(hero->mLandedHitSoundName);
  const DamageLogic* hit = attack->Get<DamageLogic>();
  HealthLogic* health = listener->Get<HealthLogic>();
  if (hit == nullptr || hero == nullptr || health == nullptr) return;
  // The attack's own damage is only compared with zero, never used as the amount: an mDamage of 3
  // takes 1 point, or 10 in god mode, and an mDamage of 0 takes 1 in both.
  const int damage = GodModeFlag && hit->mDamage != 0 ? 10 : 1;
  // Read once, so that enemy and hero are held for the same time.
  const float pause = hero->GetPauseTime();
  health->TakeDamage(damage, hit->mCanKnockback && !enemy->mIgnoreKnockback, hit->mKnockbackPower, attack, pause);
  HoldInHitStop(attack->mParent, pause);
  MarkForDestroy("game", attack);
}

bool IsEnemyPaused(const Entity* entity) {
  const EnemyLogic* enemy = entity != nullptr ? entity->Get<EnemyLogic>() : nullptr;
  return enemy != nullptr && enemy->mPaused;
}

bool IsOutOfHealth(const Entity* entity) {
  const HealthLogic* health = entity != nullptr ? entity->Get<HealthLogic>() : nullptr;
  // An entity without a HealthLogic does not count as out of health.
  return health != nullptr && health->mCurrentHealth <= 0;
}

PlayerLogic* AttackingHero(const Entity* attack) {
  return attack != nullptr && attack->mParent != nullptr ? attack->mParent->Get<PlayerLogic>() : nullptr;
}

bool IsHeroAttackName(const std::string& name) { return name == "pAttack" || name == "pAttackProjectile"; }

void HoldInHitStop(Entity* entity, float seconds) {
  HealthLogic* health = entity != nullptr ? entity->Get<HealthLogic>() : nullptr;
  if (health == nullptr) return;
  // The time replaces what is left and is not added to it: holding for 0.1 with 0.3 remaining
  // leaves 0.1.
  health->mHitStopTimer = seconds;
  health->mHitStopActive = true;
}
