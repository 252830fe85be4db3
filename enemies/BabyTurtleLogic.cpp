/*
 * Pushes its owner directly away from the closest hero: squared distance is checked against the
 * squared trigger radius, then the hero-to-turtle direction, scaled by speed and frame time, is
 * added to the position.
 */
#include "enemies/BabyTurtleLogic.h"

#include "enemies/ai/Steering.h"
#include "enemies/ai/Targets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Transform.h"

static BabyTurtleLogic BabyTurtleLogicPrototype;

BabyTurtleLogic::BabyTurtleLogic() : Component(TypeId, "BabyTurtleLogic") {
  RegisterComponentFactory<BabyTurtleLogic>(GetName());
  AddProperty("mTriggerRadius", mTriggerRadius);
  AddProperty("mRunAwayLength", mRunAwayLength);
}

void BabyTurtleLogic::Update() {
  Transform* transform = mOwner->Get<Transform>();
  const Entity* hero = GetClosestPlayer(mOwner);
  if (transform == nullptr || hero == nullptr) return;
  if (GetClosestPlayerDistanceSq(mOwner) > mTriggerRadius * mTriggerRadius) return;
  Vec2 away = DirectionTo(hero->Get<Transform>()->mPosition, transform->mPosition);
  // Equal positions give a zero direction, which would pin the turtle in place.
  if (away == Vec2(0.0f, 0.0f)) away = UnitVectorOfDegrees(Rand() % 360);
  transform->mPosition = transform->mPosition + away * (mRunAwayLength * DeltaTime);
  transform->mDirty = true;
}
