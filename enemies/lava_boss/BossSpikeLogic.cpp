/*
 * Drops a spike from a start point to a target, then lets it hurt heroes while it fades. Launch
 * sets the path and creates the shadow; Update moves the spike until Land is called, either from
 * there or from OnCollision on touching the shadow. mLanded separates the two halves: falling
 * before it, fading and damage after it.
 */
#include "enemies/lava_boss/BossSpikeLogic.h"

#include "enemies/lava_boss/LavaBossLogic.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"

static BossSpikeLogic BossSpikeLogicPrototype;

BossSpikeLogic::BossSpikeLogic() : Component(TypeId, "BossSpikeLogic") {
  RegisterComponentFactory<BossSpikeLogic>(GetName());
}

void BossSpikeLogic::Launch(Vec2 start, Vec2 target, float fallSpeed) {
  if (Transform* transform = mOwner->Get<Transform>()) {
    transform->mPosition = start;
    transform->mDirty = true;
  }
  mTarget = target;
  mFallSpeed = fallSpeed;
  Entity* shadow = CreateFromArchetype("spikeShadow");
  if (Transform* place = shadow->Get<Transform>()) {
    place->mPosition = target;
    place->mDirty = true;
  }
  shadow->InitializeComponents();
  AddToSpace("game", shadow);
  // The shadow is kept by id, not by pointer, so Land can look it up again and simply finds
  // nothing if it has already gone.
  mShadowId = shadow->mId;
}

void BossSpikeLogic::Initialize() {
  Subscribe(EventType::CollisionEvent, &BossSpikeLogic::OnCollision, mOwner);
  mLanded = false;
}

// Only removes the shadow and switches the state. A spike that lands by touching its shadow
// therefore stays at the height of the touch, while Update moves it to mTarget.y first.
void BossSpikeLogic::Land() {
  if (Entity* shadow = FindEntityById("game", mShadowId)) MarkForDestroy("game", shadow);
  mLanded = true;
}

void BossSpikeLogic::Update() {
  Transform* transform = mOwner->Get<Transform>();
  if (!mLanded) {
    if (transform == nullptr) return;
    transform->mPosition.y += mFallSpeed * DeltaTime;
    // A spike that falls past its shadow within a frame (a long frame, a shadow without its box)
    // lands on its spot all the same.
    if (transform->mPosition.y >= mTarget.y) {
      transform->mPosition.y = mTarget.y;
      Land();
    }
    transform->mDirty = true;
    return;
  }
  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr) {
    MarkForDestroy("game", mOwner);
    return;
  }
  // Alpha drops by one per second, so a sprite starting at 0.5 is gone after half a second.
  sprite->mColor.a -= DeltaTime;
  if (sprite->mColor.a <= 0.0f) MarkForDestroy("game", mOwner);
}

void BossSpikeLogic::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  Entity* other = collision->mB;
  if (collision->mA != listener || other == nullptr) return;
  BossSpikeLogic* spike = listener->Get<BossSpikeLogic>();
  if (spike == nullptr) return;
  if (other->mId == spike->mShadowId && !spike->mLanded) spike->Land();
  // A hero touched during the fall is not hurt; the contact that lands the spike ends here too
  // unless the other entity is a hero.
  if (!spike->mLanded || other->Get<PlayerLogic>() == nullptr) return;
  Entity* boss = FindEntity("lavaBoss", "game");
  const LavaBossLogic* bossLogic = boss != nullptr ? boss->Get<LavaBossLogic>() : nullptr;
  HealthLogic* health = other->Get<HealthLogic>();
  // Without the boss there is no spike damage to read: the spike then hurts nobody.
  if (bossLogic != nullptr && health != nullptr) health->TakeDamage(bossLogic->mSpikeDmg, true, 0.0f, nullptr, 0.0f);
}
