/*
 * Advances the rotation by frame time, then rebuilds the emission line of a particle system on the
 * same entity from the updated transform.
 */
#include "game/behaviours/Rotate.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Transform.h"
#include "render/ParticleSystem.h"

static Rotate RotatePrototype;

Rotate::Rotate() : Component(TypeId, "Rotate") {
  RegisterComponentFactory<Rotate>(GetName());
  AddProperty("mRotRate", mRotRate);
}

void Rotate::Update() {
  Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (transform == nullptr) return;
  transform->mRotation += mRotRate * DeltaTime;
  transform->mDirty = true;
  ParticleSystem* particles = mOwner->Get<ParticleSystem>();
  if (particles == nullptr) return;
  Mat3 turn;
  turn.Rotate(transform->mRotation);
  // With mScale.y 40, the line's ends lie 20 units either side of the centre.
  const float half = transform->mScale.y * 0.5f;
  // Only the offset is turned; adding mPosition afterwards keeps the line centred on the entity.
  particles->mLinePoint1 = transform->mPosition + turn.TransformPoint(Vec2(0.0f, half));
  particles->mLinePoint2 = transform->mPosition + turn.TransformPoint(Vec2(0.0f, -half));
}
