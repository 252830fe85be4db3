// EnemyArena: enemies and the heroes they chase, without a window, for the tests of enemy logic.
// The two heroes are stand-ins ("player1" and "player2" in space "game": a Transform and a box
// collider, nothing else, so they only stand where a test puts them). A frame is the part of the
// game's frame that gameplay meets: every space's update (drawing off), the collision pass, the
// end-of-frame removal and the emptying of the contact lists, with DeltaTime fixed. The project's
// random sequence starts from its first value; CinematicLock starts (and ends) clear.
//
//   EnemyArena arena;                      // heroes at (-1000, 0) and (1000, 0)
//   Entity* squirt = arena.Add(MakeSomething(), Vec2(0, 0));   // initialised and in "game"
//   arena.PlaceHero(1, Vec2(250, 0));
//   arena.Frames(3);
//
// No data tree is set up: an archetype a component builds ("SquirtTrail") yields an entity without
// components, still named like the archetype, which a test can count.
#pragma once
#include "engine/Math.h"

class Entity;
class PlayerLogic;

class EnemyArena {
 public:
  // Frames of `deltaTime` seconds (1/16 s by default: sums of it are exact in binary).
  explicit EnemyArena(float deltaTime = 0.0625f);
  ~EnemyArena();
  EnemyArena(const EnemyArena&) = delete;
  EnemyArena& operator=(const EnemyArena&) = delete;

  // "player1" or "player2" in "game"; null once removed.
  Entity* Hero(int player) const;
  void PlaceHero(int player, Vec2 position);
  // The hero leaves the game (it is deleted at once).
  void RemoveHero(int player);
  // Gives the stand-in what a real hero has for the enemy side: a HealthLogic and a PlayerLogic
  // (not initialised: no keys, orbs or bindings), so that an attack entity whose parent it is
  // counts as a hero's, with the hit-stop of `comboStep` (pause times 0.05, 0.07, 0.12 s).
  PlayerLogic& ArmHero(int player, int comboStep = 1);

  // Places the entity, initialises its components and adds it to "game".
  Entity* Add(Entity* entity, Vec2 position);

  void Frame();
  void Frames(int count);
  // One frame of its own length (a long frame, a stall); DeltaTime returns to the arena's after.
  void FrameOf(float seconds);

 private:
  float mDeltaTime;
};

// An entity with a Transform of that size at the origin, named `name`.
Entity* NewEntityWithTransform(const char* name, Vec2 size);
// An attack entity as the heroes spawn them ("pAttack", "pAttackProjectile"): a ghost box of 30 x 30
// with a DamageLogic (damage 1, knockback power 500), whose parent is `parent`; not yet in a space.
Entity* NewHeroAttack(const char* name, Entity* parent);
Vec2 PositionOf(const Entity* entity);
