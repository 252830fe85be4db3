#include "game/world/CrystalShardLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"

static CrystalShardLogic CrystalShardLogicPrototype;

namespace {
constexpr int kShardHeal = 5;

// Either hero, not only the one it homes on, picks an armed shard up.
void OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  if (collision->mB->mName != "player1" && collision->mB->mName != "player2") return;
  CrystalShardLogic* shard = listener->Get<CrystalShardLogic>();
  if (shard == nullptr) return;
  // Refused while that hero is in hit-stop, flinching or invincible; the shard goes all the same.
  if (HealthLogic* health = collision->mB->Get<HealthLogic>()) health->TakeDamage(-kShardHeal, false, 0.0f, nullptr, 0.0f);
  if (shard->mInvulTime <= 0.0f) MarkForDestroy("game", listener);
}

// The unit vector of `v`, or (0, 0) for a vector too short to have a direction.
Vec2 DirectionOf(Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (!(length > 1e-6f)) return Vec2(0.0f, 0.0f);
  return Vec2(v.x / length, v.y / length);
}
}  // namespace

CrystalShardLogic::CrystalShardLogic() : Component(TypeId, "CrystalShardLogic") {
  RegisterComponentFactory<CrystalShardLogic>(GetName());
  AddProperty("mAcceleration", mAcceleration);
  AddProperty("mClosePlayerName", mClosePlayerName);
  AddProperty("mInvulTime", mInvulTime);
}

void CrystalShardLogic::Update() {
  if (mOwner == nullptr) return;
  Transform* transform = mOwner->Get<Transform>();
  if (transform == nullptr) return;
  // A hero who has left the game leaves its shards hanging where they are.
  Entity* target = FindEntity(mClosePlayerName, "game");
  const Transform* targetTransform = target != nullptr ? target->Get<Transform>() : nullptr;
  if (targetTransform == nullptr) return;
  // On its hero the shard has no way to go: it stays (and is picked up by the touch).
  const Vec2 toTarget = DirectionOf(targetTransform->mPosition - transform->mPosition);

  if (mInvulTime <= 0.0f && !mArmed) {
    SquareCollider* box = mOwner->Get<SquareCollider>();
    if (box == nullptr) box = mOwner->AddComponent<SquareCollider>();
    box->mGhost = true;
    if (mOwner->GetSlot(ComponentId::EventHandler) != nullptr)
      Subscribe(EventType::CollisionEvent, &OnCollision, mOwner);
    mArmed = true;
  }

  if (mInvulTime > 0.0f && mLaunchSpeed > 0.0f) {
    // Spent, it stops rather than turning back.
    mLaunchSpeed = std::max(0.0f, mLaunchSpeed - mAcceleration);
    mShardVelocity = DirectionOf(mShardVelocity) * mLaunchSpeed;
    mInvulTime -= DeltaTime;
  } else {
    mHomingSpeed += mAcceleration;
    mInvulTime = 0.0f;
    mShardVelocity = toTarget * mHomingSpeed;
  }
  transform->mPosition = transform->mPosition + mShardVelocity * DeltaTime;
  transform->mDirty = true;
}
