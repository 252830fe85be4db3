/*
 * Mouse events and movement are decoupled: the handler stores the pointer in the component, and
 * Update writes it to the transform. Initialize has to run with an owner set, since it makes the
 * subscription.
 */
#include "game/behaviours/MouseFollow.h"

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"

static MouseFollow MouseFollowPrototype;

namespace {
void OnMouse(Event* event, Entity* listener) {
  MouseFollow* follow = listener->Get<MouseFollow>();
  if (follow == nullptr) return;
  const MouseEvent* mouse = static_cast<const MouseEvent*>(event);
  follow->mMouseX = mouse->mX;
  follow->mMouseY = mouse->mY;
}
}  // namespace

MouseFollow::MouseFollow() : Component(TypeId, "ComponentMouseFollow") {
  RegisterComponentFactory<MouseFollow>(GetName());
}

void MouseFollow::Initialize() {
  if (mOwner != nullptr) Subscribe(EventType::MouseEvent, &OnMouse, mOwner);
}

void MouseFollow::Update() {
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr) return;
  // Before the first event both fields are 0, which puts the entity at the world origin.
  transform->mPosition = Vec2(static_cast<float>(mMouseX), static_cast<float>(mMouseY));
  transform->mDirty = true;
}
