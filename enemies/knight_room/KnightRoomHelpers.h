// What the king, both knights and the hammer share: holding and resuming a sprite's animation,
// one-shot sounds that do not start again while they still play, the collider's world centre and
// spawning the room's effect entities (trails, attack boxes, particle lines).
//
//   HoldAnimation(sprite);                    // the frame stands still
//   PlayOnce(mTeleportSound, mTeleportInSoundId);   // nothing while that one still plays
#pragma once
#include <string>

#include "engine/Math.h"

class Entity;
class Sprite;
struct SoundName;

// The sheet stops on its current frame (the play flag of a copy of its data cleared and written
// back), or plays on from it.
void HoldAnimation(Sprite* sprite);
void ResumeAnimation(Sprite* sprite);
bool AnimationHeld(const Sprite* sprite);
// Starts the animation from its first frame, playing forwards, unfinished even when the sheet it
// replaces wrapped in this frame; an animation without a name (not given in the archetype) leaves
// the sprite as it is.
void PlayAnimation(Sprite* sprite, const struct Animation& animation);

// The id a one-shot sound is kept under before it was ever started.
constexpr unsigned kNoSound = ~0u;
// Whether the one-shot kept under `id` still exists (it plays, or was started this frame).
bool SoundAlive(unsigned id);
// Creates and starts `name` under `id` unless the sound already kept there is alive; an empty name
// plays nothing.
void PlayOnce(const SoundName& name, unsigned& id);

// The centre of the entity's box: its position plus the collider's offset (its position alone
// without a collider); (0, 0) without a Transform.
Vec2 ColliderCentre(const Entity* entity);
// The Transform position of the entity, or `fallback` without one.
Vec2 PositionOr(const Entity* entity, Vec2 fallback);

// An effect entity of the archetype at `position`, initialised and added to "game"; never null.
Entity* SpawnEffect(const std::string& archetype, Vec2 position);
// The same for a particle line: its ParticleSystem (when it has one) emits along from..to.
Entity* SpawnParticleLine(const std::string& archetype, Vec2 from, Vec2 to);
// The unit vector toward `to`, or `fallback` when the two points coincide.
Vec2 AimOr(Vec2 from, Vec2 to, Vec2 fallback);
