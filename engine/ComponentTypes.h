// The fixed table of component type ids. The id is also the index of the component's slot in
// Entity::mComponentSlots. Ids 3, 6, 13, 17, 19 and 28 are unused. ComponentTemplate (76) lies one
// past the slot table: it is registered and listed, but no entity can hold it.
#pragma once

namespace ComponentId {
enum : int {
  Sprite = 0, Transform = 1, EventHandler = 2, SquareCollider = 4, CircleCollider = 5, RigidBody = 7,
  DebugDraw = 8, PlayerLogic = 9, SpriteText = 10, Camera = 11, ParticleSystem = 12, TimedDeath = 14,
  BugEnemy1Logic = 15, SpriteShadow = 16, Wander = 18, SnailEnemyLogic = 20, GameLogic = 21,
  LavaBossLogic = 22, ChainLogic = 23, ProjectileLogic = 24, FireGolemLogic = 25, HealthBarLogic = 26,
  ProgressBarLogic = 27, ButtonLogic = 29, Switch = 30, Door = 31, FireTrail = 32, BossEnemyLogic = 33,
  BossSpikeLogic = 34, CrystalLogic = 35, CrystalShardLogic = 36, ChangeLevelLogic = 37,
  BabyTurtleLogic = 38, Oscillate = 39, TileSinkLogic = 40, HealthLogic = 41, EnemyLogic = 42, Tile = 43,
  AssetLoader = 44, MouseFollow = 45, AIController = 46, Cutscene = 47, CutsceneLayer = 48,
  PillarLogic = 49, Rotate = 50, WaitAndVanish = 51, BallzLogic = 52, SpawnOnCollision = 53,
  BlendLayer = 54, SmokerLogic = 55, DamageLogic = 56, SquirtLogic = 57, KingLogic = 58,
  Knight1Logic = 59, Knight2Logic = 60, JockeyLogic = 61, BetaGammaLogic = 62, GrappleLogic = 63,
  CreditsLogic = 64, StatueDisolveLogic = 65, KingSpawner = 66, SwapChain = 67, PurityCrystalLogic = 68,
  OrbitMe = 69, FallingHammerLogic = 70, TeleportSpot = 71, KingBossEnding = 72, UiTextLogic = 73,
  Convulse = 74, DoorTesting = 75, ComponentTemplate = 76,
};
}  // namespace ComponentId

// Number of slots in an entity's table: ids 0..75.
constexpr int kComponentSlotCount = 76;

struct ComponentTypeInfo {
  int id;
  const char* className;
  const char* registeredName;  // differs from the class name for three classes
};

// All 71 classes in id order.
extern const ComponentTypeInfo kComponentTypes[71];

// The table entry of an id, or null for an unused id.
const ComponentTypeInfo* FindComponentType(int id);
