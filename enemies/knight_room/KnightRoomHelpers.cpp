/*
 * Shared helpers for pausing and starting sprite animations, keeping a single sound alive,
 * locating entities and spawning effects into the "game" space. The animation, sound and position
 * helpers accept missing sprites, sounds or transforms and then do nothing or return a fallback,
 * so callers can use them without checks.
 */
#include "enemies/knight_room/KnightRoomHelpers.h"

#include "enemies/ai/Steering.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/PropertyTypes.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "render/Animation.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

// Changes a copy of the animation data and sets it back, so the other fields, such as the current
// frame, are carried over and ResumeAnimation continues from there.
void HoldAnimation(Sprite* sprite) {
  if (sprite == nullptr) return;
  AnimationData data = sprite->GetAnimData();
  data.mPlay = false;
  sprite->SetAnimData(data);
}

void ResumeAnimation(Sprite* sprite) {
  if (sprite == nullptr) return;
  AnimationData data = sprite->GetAnimData();
  data.mPlay = true;
  sprite->SetAnimData(data);
}

bool AnimationHeld(const Sprite* sprite) { return sprite != nullptr && !sprite->mAnimData.mPlay; }

// An empty animation name leaves the current animation running.
void PlayAnimation(Sprite* sprite, const Animation& animation) {
  if (sprite == nullptr || animation.mName.empty()) return;
  sprite->SetAnimation(animation, true, false);
  // A looping sheet that wrapped this frame would report the new one finished before it plays.
  sprite->mAnimWrapped = false;
}

bool SoundAlive(unsigned id) { return id != kNoSound && SoundRegistry::GetSound(id) != nullptr; }

// Can be called every frame: the caller's id remembers the sound, and a new one is created only
// once the old one is gone. Each caller needs its own id per sound.
void PlayOnce(const SoundName& name, unsigned& id) {
  if (name.mPath.empty() || SoundAlive(id)) return;
  if (Sound* sound = SoundRegistry::CreateSound(name.mPath, &id)) sound->Play();
}

// Adds the collider's offset to the position; an entity without a transform yields (0, 0), which
// looks the same as a real centre there.
Vec2 ColliderCentre(const Entity* entity) {
  const Transform* transform = entity != nullptr ? entity->Get<Transform>() : nullptr;
  if (transform == nullptr) return Vec2(0.0f, 0.0f);
  const SquareCollider* box = entity->Get<SquareCollider>();
  return box != nullptr ? transform->mPosition + box->mOffset : transform->mPosition;
}

Vec2 PositionOr(const Entity* entity, Vec2 fallback) {
  const Transform* transform = entity != nullptr ? entity->Get<Transform>() : nullptr;
  return transform != nullptr ? transform->mPosition : fallback;
}

Entity* SpawnEffect(const std::string& archetype, Vec2 position) {
  Entity* effect = CreateFromArchetype(archetype);
  if (Transform* transform = effect->Get<Transform>()) {
    // Placed before InitializeComponents, so components that read the position while initializing
    // see the final one.
    transform->mPosition = position;
    transform->mDirty = true;
  }
  effect->InitializeComponents();
  AddToSpace("game", effect);
  return effect;
}

Entity* SpawnParticleLine(const std::string& archetype, Vec2 from, Vec2 to) {
  Entity* line = CreateFromArchetype(archetype);
  if (Transform* transform = line->Get<Transform>()) {
    // The entity sits halfway along the line: (0, 0) to (100, 40) puts it at (50, 20). The end
    // points are absolute positions, set before initialization as well.
    transform->mPosition = (from + to) * 0.5f;
    transform->mDirty = true;
  }
  if (ParticleSystem* particles = line->Get<ParticleSystem>()) {
    particles->mLinePoint1 = from;
    particles->mLinePoint2 = to;
  }
  line->InitializeComponents();
  AddToSpace("game", line);
  return line;
}

// Coinciding points have no direction; the fallback keeps callers from working with a zero vector.
Vec2 AimOr(Vec2 from, Vec2 to, Vec2 fallback) {
  const Vec2 aim = DirectionTo(from, to);
  return aim == Vec2(0.0f, 0.0f) ? fallback : aim;
}
