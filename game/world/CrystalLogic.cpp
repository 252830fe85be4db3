#include "game/world/CrystalLogic.h"

#include <cmath>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/CrystalShardLogic.h"

int ShardCount = 0;
Entity* ShardPrototype = nullptr;

static CrystalLogic CrystalLogicPrototype;

namespace {
constexpr float kPi = 3.14159265358979f;

bool IsHeroAttack(const Entity* entity) { return entity->mName == "pAttack" || entity->mName == "pAttackProjectile"; }

// Every hero attack that touches the crystal costs it a point and is absorbed.
void OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  Entity* attack = collision->mB;
  // The pass meets a pair twice a frame; an attack already absorbed (here or elsewhere) is spent.
  if (!IsHeroAttack(attack) || attack->mDestroy) return;
  CrystalLogic* crystal = listener->Get<CrystalLogic>();
  if (crystal == nullptr) return;
  crystal->mHealth -= 1;
  Entity* hero = attack->mParent;
  if (hero != nullptr) crystal->mBreakerId = hero->mId;
  MarkForDestroy("game", attack);
  if (attack->mName == "pAttackProjectile") {
    Entity* sparks = CreateFromArchetype("spellParticles");
    Transform* at = sparks->Get<Transform>();
    const Transform* from = attack->Get<Transform>();
    if (at != nullptr && from != nullptr) {
      at->mPosition = from->mPosition;
      at->mDirty = true;
    }
    AddToSpace("game", sparks);
  }
  if (hero == nullptr) return;
  if (const PlayerLogic* logic = hero->Get<PlayerLogic>()) SoundRegistry::PlayOneShot(logic->mLandedHitSoundName);
}
}  // namespace

CrystalLogic::CrystalLogic() : Component(TypeId, "CrystalLogic") {
  RegisterComponentFactory<CrystalLogic>(GetName());
  AddProperty("mHealth", mHealth);
  AddProperty("mShardSpeed", mShardSpeed);
  AddProperty("mNumShards", mNumShards);
  AddProperty("mCrystalBreakName", mCrystalBreakName);
}

void CrystalLogic::Initialize() {
  if (mOwner != nullptr && mOwner->GetSlot(ComponentId::EventHandler) != nullptr)
    Subscribe(EventType::CollisionEvent, &OnCollision, mOwner);
}

void CrystalLogic::Update() {
  if (ShardPrototype == nullptr) {
    ShardPrototype = CreateFromArchetype("CrystalShard");
    ShardPrototype->InitializeComponents();
  }
  if (mOwner == nullptr || mHealth > 0 || mBreakerId == kNoBreaker) return;
  // A breaker that has left the game breaks nothing until another hero strikes.
  Entity* breaker = FindEntityById("game", mBreakerId);
  if (breaker == nullptr) return;
  Burst(breaker);
}

void CrystalLogic::Burst(Entity* breaker) {
  const Transform* own = mOwner->Get<Transform>();
  const Transform* from = breaker->Get<Transform>();
  const Vec2 at = own != nullptr ? own->mPosition : Vec2(0.0f, 0.0f);
  const Vec2 away = from != nullptr ? at - from->mPosition : Vec2(0.0f, 0.0f);
  // Pointing away from the breaker; atan2 of (0, 0) is 0, so a breaker on the crystal throws right.
  const float awayDegrees = std::atan2(away.y, away.x) * 180.0f / kPi;
  for (int i = 0; i < mNumShards; ++i) {
    Entity* shard = Entity::Clone(ShardPrototype);
    shard->SetName(ShardPrototype->mName);
    shard->InitializeComponents();
    if (Transform* transform = shard->Get<Transform>()) {
      transform->mPosition = at;
      transform->mDirty = true;
    }
    // A spread of -30 to +30 degrees around the way out, and 0.5 to 1 of the crystal's speed.
    const float degrees = awayDegrees + static_cast<float>(Rand()) / 546.1166f - 30.0f;
    const float share = static_cast<float>(Rand()) / 65534.0f + 0.5f;
    if (CrystalShardLogic* logic = shard->Get<CrystalShardLogic>()) {
      logic->mClosePlayerName = breaker->mName;
      const float radians = degrees * kPi / 180.0f;
      logic->mShardVelocity = Vec2(std::cos(radians), std::sin(radians)) * (mShardSpeed * share);
      logic->mLaunchSpeed = mShardSpeed * share;
    }
    AddToSpace("game", shard);
  }
  SoundRegistry::PlayOneShot(mCrystalBreakName);
  MarkForDestroy("game", mOwner);
}
