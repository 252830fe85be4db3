/*
 * Holds the constant table that ties each component type id to its class name and registered name,
 * and the lookup that searches it by id. The table is read-only and needs no setup call. Lookups
 * hand out pointers into it, so callers share the same rows and must not delete them.
 */
#include "engine/ComponentTypes.h"

// Ids have gaps, so a row's position is not its id: id 4 sits at index 3, and id 76 at index 70.
// The two names differ for ids 12, 43 and 45, so take care which one is used as a key. The size is
// fixed at 71: a surplus row does not compile, while a missing one leaves a zeroed row at the end,
// with id 0 and null names.
const ComponentTypeInfo kComponentTypes[71] = {
    {0, "Sprite", "Sprite"}, {1, "Transform", "Transform"}, {2, "EventHandler", "EventHandler"},
    {4, "SquareCollider", "SquareCollider"}, {5, "CircleCollider", "CircleCollider"},
    {7, "RigidBody", "RigidBody"}, {8, "DebugDraw", "DebugDraw"}, {9, "PlayerLogic", "PlayerLogic"},
    {10, "SpriteText", "SpriteText"}, {11, "Camera", "Camera"},
    {12, "ParticleSystem", "Particlesystem"}, {14, "TimedDeath", "TimedDeath"},
    {15, "BugEnemy1Logic", "BugEnemy1Logic"}, {16, "SpriteShadow", "SpriteShadow"},
    {18, "Wander", "Wander"}, {20, "SnailEnemyLogic", "SnailEnemyLogic"},
    {21, "GameLogic", "GameLogic"}, {22, "LavaBossLogic", "LavaBossLogic"},
    {23, "ChainLogic", "ChainLogic"}, {24, "ProjectileLogic", "ProjectileLogic"},
    {25, "FireGolemLogic", "FireGolemLogic"}, {26, "HealthBarLogic", "HealthBarLogic"},
    {27, "ProgressBarLogic", "ProgressBarLogic"}, {29, "ButtonLogic", "ButtonLogic"},
    {30, "Switch", "Switch"}, {31, "Door", "Door"}, {32, "FireTrail", "FireTrail"},
    {33, "BossEnemyLogic", "BossEnemyLogic"}, {34, "BossSpikeLogic", "BossSpikeLogic"},
    {35, "CrystalLogic", "CrystalLogic"}, {36, "CrystalShardLogic", "CrystalShardLogic"},
    {37, "ChangeLevelLogic", "ChangeLevelLogic"}, {38, "BabyTurtleLogic", "BabyTurtleLogic"},
    {39, "Oscillate", "Oscillate"}, {40, "TileSinkLogic", "TileSinkLogic"},
    {41, "HealthLogic", "HealthLogic"}, {42, "EnemyLogic", "EnemyLogic"},
    {43, "Tile", "ComponentTile"}, {44, "AssetLoader", "AssetLoader"},
    {45, "MouseFollow", "ComponentMouseFollow"}, {46, "AIController", "AIController"},
    {47, "Cutscene", "Cutscene"}, {48, "CutsceneLayer", "CutsceneLayer"},
    {49, "PillarLogic", "PillarLogic"}, {50, "Rotate", "Rotate"},
    {51, "WaitAndVanish", "WaitAndVanish"}, {52, "BallzLogic", "BallzLogic"},
    {53, "SpawnOnCollision", "SpawnOnCollision"}, {54, "BlendLayer", "BlendLayer"},
    {55, "SmokerLogic", "SmokerLogic"}, {56, "DamageLogic", "DamageLogic"},
    {57, "SquirtLogic", "SquirtLogic"}, {58, "KingLogic", "KingLogic"},
    {59, "Knight1Logic", "Knight1Logic"}, {60, "Knight2Logic", "Knight2Logic"},
    {61, "JockeyLogic", "JockeyLogic"}, {62, "BetaGammaLogic", "BetaGammaLogic"},
    {63, "GrappleLogic", "GrappleLogic"}, {64, "CreditsLogic", "CreditsLogic"},
    {65, "StatueDisolveLogic", "StatueDisolveLogic"}, {66, "KingSpawner", "KingSpawner"},
    {67, "SwapChain", "SwapChain"}, {68, "PurityCrystalLogic", "PurityCrystalLogic"},
    {69, "OrbitMe", "OrbitMe"}, {70, "FallingHammerLogic", "FallingHammerLogic"},
    {71, "TeleportSpot", "TeleportSpot"}, {72, "KingBossEnding", "KingBossEnding"},
    {73, "UiTextLogic", "UiTextLogic"}, {74, "Convulse", "Convulse"},
    {75, "DoorTesting", "DoorTesting"}, {76, "ComponentTemplate", "ComponentTemplate"},
};

// Scans by id rather than indexing because of the gaps. Id 3 matches no row and gives null, as
// does a negative id or one above 76.
const ComponentTypeInfo* FindComponentType(int id) {
  // Bound by reference, since the address returned must be that of the table row and not of a loop
  // copy.
  for (const ComponentTypeInfo& info : kComponentTypes)
    if (info.id == id) return &info;
  return nullptr;
}
