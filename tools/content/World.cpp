// The things of the world the heroes use on their way through the levels:
// - the level exits, one archetype per level they lead to ("Exit_" + level): a glowing archway with
//   a ghost box in its opening that takes the heroes on when one of them steps in;
// - the healing "Crystal" (three hits), the "CrystalShard" it bursts into (every crystal's shards
//   are clones of one built from it) and the "spellParticles" a spell leaves on a crystal;
// - the temple's gate "TempleDoor" (numbered in level order by its DoorTesting, so the k-th gate of
//   a level opens with its k-th switch) and its "Switch" (the name a switch entity must have).
#include <string>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "game/behaviours/TimedDeath.h"
#include "game/world/CrystalLogic.h"
#include "game/world/CrystalShardLogic.h"
#include "game/world/Door.h"
#include "game/world/DoorTesting.h"
#include "game/world/Switch.h"
#include "render/ParticleSystem.h"
#include "game/world/ChangeLevelLogic.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
// The levels an exit leads to, in the order the game runs through them; "MainMenu" ends the way
// back in the throne room.
const char* const kExitTargets[] = {"temple_1",   "KnightBossRoom", "lava_1_fixed", "LavaBossRoom",
                                    "walkback_1", "throneroom_1",   "MainMenu"};

void MakeExit(const std::string& target) {
  Entity* exit = NewArchetype("Exit_" + target);
  AddTransform(exit, Vec2(120, 150));
  AddAnimatedSprite(exit, "ExitPortal", 0.0f)->mIsGlowing = true;
  // The opening only, below the arch's top: a hero walks into the light, not into the stone.
  AddBoxCollider(exit, true, true, 70, 100)->mOffset = Vec2(0, 20);
  exit->AddComponent<ChangeLevelLogic>()->mNextLevelName = target;
  SaveArchetype(exit);
}
void MakeCrystals() {
  Entity* crystal = NewArchetype("Crystal");
  AddTransform(crystal, Vec2(72, 96));
  AddAnimatedSprite(crystal, "Crystal", 0.0f)->mIsGlowing = true;
  // The body of the cluster: the heroes walk round it, and their swings and spells land on it.
  AddBoxCollider(crystal, false, true, 56, 64)->mOffset = Vec2(0, 10);
  crystal->AddComponent<EventHandler>();
  CrystalLogic* logic = crystal->AddComponent<CrystalLogic>();
  logic->mHealth = 3;
  logic->mShardSpeed = 500.0f;
  logic->mNumShards = 6;
  logic->mCrystalBreakName = SoundName("event:/SFX/CrystalBreak");
  SaveArchetype(crystal);

  // Thrown out at 250 to 500 units a second, it slows by 15 each frame (spent within about half a
  // second at sixty frames), then homes on its hero 15 units a second faster every frame.
  Entity* shard = NewArchetype("CrystalShard");
  AddTransform(shard, Vec2(24, 24));
  AddSprite(shard, "CrystalShard", 0.0f)->mIsGlowing = true;
  shard->AddComponent<EventHandler>();
  CrystalShardLogic* flight = shard->AddComponent<CrystalShardLogic>();
  flight->mAcceleration = 15.0f;
  flight->mInvulTime = 0.6f;
  SaveArchetype(shard);

  Entity* sparks = NewArchetype("spellParticles");
  AddTransform(sparks, Vec2(0, 0));
  ParticleSystem* burst = sparks->AddComponent<ParticleSystem>();
  burst->mMinRotRate = 0.0f;
  burst->mMaxRotRate = 0.0f;
  burst->mMinAngle = 0.0f;
  burst->mMaxAngle = 360.0f;
  burst->mMinSpeed = 60.0f;
  burst->mMaxSpeed = 220.0f;
  burst->mMinLifeTime = 0.25f;
  burst->mMaxLifeTime = 0.5f;
  burst->mContinuous = false;
  burst->mNumParticles = 16;
  burst->mMinScale = 6.0f;
  burst->mMaxScale = 12.0f;
  burst->mTexture = TextureNamed("SpellSpark");
  burst->mStartingColor = Color(0.85f, 1.0f, 1.0f, 1.0f);
  burst->mEndingColor = Color(0.3f, 0.85f, 1.0f, 0.0f);
  burst->mEndingScale = 1.0f;
  burst->mSpawnRange = 8.0f;
  burst->mInFront = true;
  burst->mDrawToFrame = true;
  burst->mDrawToGlow = true;
  burst->mAdditiveBlending = true;
  burst->mLayer = LayerType(1);
  TimedDeath* life = sparks->AddComponent<TimedDeath>();
  life->mTimer = 1.0f;
  life->mPaused = false;
  SaveArchetype(sparks);
}
void MakeDoorAndSwitch() {
  Entity* door = NewArchetype("TempleDoor");
  AddTransform(door, Vec2(160, 128));
  AddAnimatedSprite(door, "TempleDoor", 0.0f);
  AddBoxCollider(door, false, true);  // the closed gate bars the way; open, it is a ghost
  door->AddComponent<Door>()->mDoorOpenSound = SoundName("event:/SFX/DoorOpen");
  door->AddComponent<DoorTesting>();
  SaveArchetype(door);

  Entity* lever = NewArchetype("Switch");
  AddTransform(lever, Vec2(64, 80));
  AddSprite(lever, "TempleSwitch", 0.0f);
  AddBoxCollider(lever, false, true, 48, 60)->mOffset = Vec2(0, 8);
  // Sparks hover over the rune until it is struck.
  ParticleSystem* sparks = lever->AddComponent<ParticleSystem>();
  sparks->mMinRotRate = 0.0f;
  sparks->mMaxRotRate = 0.0f;
  sparks->mMinAngle = 60.0f;
  sparks->mMaxAngle = 120.0f;
  sparks->mMinSpeed = 10.0f;
  sparks->mMaxSpeed = 30.0f;
  sparks->mMinLifeTime = 0.6f;
  sparks->mMaxLifeTime = 1.2f;
  sparks->mContinuous = true;
  sparks->mNumParticles = 8;
  sparks->mMinScale = 4.0f;
  sparks->mMaxScale = 8.0f;
  sparks->mTexture = TextureNamed("SwitchSpark");
  sparks->mStartingColor = Color(0.7f, 1.0f, 0.95f, 1.0f);
  sparks->mEndingColor = Color(0.2f, 0.8f, 0.7f, 0.0f);
  sparks->mEndingScale = 1.0f;
  sparks->mSpawnRange = 18.0f;
  sparks->mStartingVelocity = Vec2(0.0f, 0.0f);
  sparks->mInFront = true;
  sparks->mDrawToFrame = true;
  sparks->mDrawToGlow = true;
  sparks->mAdditiveBlending = true;
  sparks->mLayer = LayerType(1);
  lever->AddComponent<Switch>()->mSwitchName = SoundName("event:/SFX/Switch");
  SaveArchetype(lever);
}
}  // namespace

CONTENT_ARCHETYPES(World) {
  for (const char* target : kExitTargets) MakeExit(target);
  MakeCrystals();
  MakeDoorAndSwitch();
}
