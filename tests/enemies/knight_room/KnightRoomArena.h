// The knight boss room's cast for the tests, in an EnemyArena: the king and both knights built in
// code (the same components as their archetypes, with small sheets whose frames step once a
// frame), placed where the room puts them, and a "gameEntity" with the camera when a test needs it.
#pragma once
#include <string>

#include "engine/Math.h"
#include "render/Animation.h"
#include "tests/support/EnemyArena.h"

class Entity;
class KingLogic;
class Knight1Logic;
class Knight2Logic;

// A sheet of `frames` cells across that steps one cell every arena frame (1/16 s).
Animation TestSheet(const std::string& name, int frames);

// The sword knight: 120 x 160, a box of 60 x 100, 5 hit points; unsheathing over 4 frames, a swing
// of 20 (teleport freeze 9, attack from 15), a dash of 12 (anticipation on 3, moving on 6).
Entity* MakeTestKnight1();
// The hammer knight: 140 x 180, a box of 80 x 120, 5 hit points; unsheathing over 4 frames, a
// smash of 16 (capture on 10, fans on 14), a toss of 30 (throw from 28).
Entity* MakeTestKnight2();
// The king: 80 x 120, a box, 3 hit points, march at 400 units a second, walk at 800.
Entity* MakeTestKing();

struct KnightRoom {
  Entity* king = nullptr;
  Entity* knight1 = nullptr;
  Entity* knight2 = nullptr;
  KingLogic& King() const;
  Knight1Logic& Sword() const;
  Knight2Logic& Hammer() const;
};
// Knight1 at (1200, 560) and Knight2 at (2400, 452), then the king at (1650, 700) (added last, as
// the spawner does). The heroes stand at (1530, 1313) and (1793, 1313).
KnightRoom PlaceKnightRoom(EnemyArena& arena);
// Runs frames until the intro is over (at most `limit`); false when it did not end.
bool RunIntro(EnemyArena& arena, const KnightRoom& room, int limit = 400);
// "gameEntity" with a Camera and a GameLogic (not initialised: no music), added to "game".
Entity* AddCameraEntity();
// The number of entities named `name` in "game".
int CountInGame(const std::string& name);
// Writes the entity as the archetype of its name into the current data tree and deletes it.
void SaveTestArchetype(Entity* entity);
// The hammer ("Knight2HammerTossAttack": 60 x 60 ghost box, falling 800 units a second from two
// half knight-heights up, 9 damage within 150 units, back at 60 units a frame) and its shadow
// ("HammerShadow": an 80 x 30 ghost box).
void SaveHammerArchetypes();
// The room's effects as bare entities with a Transform: the trails, the sword's attack boxes and
// the hammer's particle lines.
void SaveEffectArchetypes();
