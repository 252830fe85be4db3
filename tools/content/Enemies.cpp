// The ordinary enemies: the squirts ("Squirt", the lava boss's minion as well, and the tutorial's
// "Squirt_Blue") with the slime splat their dash leaves ("SquirtTrail"), the baby turtle
// ("BabyTurtle") and the bug ("Bug"). Every one is known to the heroes by its EnemyLogic (their
// attacks aim at it, its DamageLogic hurts them on contact); the squirts and the turtle react to
// hits through it (their EventHandler), the bug through its own BugEnemy1Logic.
#include "tools/content/Enemies.h"

#include "enemies/BabyTurtleLogic.h"
#include "enemies/BugEnemy1Logic.h"
#include "enemies/ai/AIController.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "render/Sprite.h"

using namespace content;

namespace {

struct EnemyStats {
  int maxHealth;
  float flinchTime;      // seconds a hit pushes it back and keeps it from the next hit
  int contactDamage;     // what a touching hero loses while the touch hurts
  bool hurtsOnContact;   // always (the turtle, the bug) or only when its logic says (the squirts dash)
  float knockbackPower;  // the slide it gives a hero it hurts
};

// What every enemy carries: the flags and the hero-facing records, with an ordinary death (shrink
// and fade, then gone).
void AddEnemyBasics(Entity* enemy, const EnemyStats& stats, bool listensForHits) {
  if (listensForHits) enemy->AddComponent<EventHandler>();
  EnemyLogic* flags = enemy->AddComponent<EnemyLogic>();
  flags->mPaused = false;
  flags->mIgnoreCollisions = false;
  flags->mIgnoreKnockback = false;

  DamageLogic* touch = enemy->AddComponent<DamageLogic>();
  touch->mDamage = stats.contactDamage;
  touch->mActive = true;
  touch->mDamageOnCollide = stats.hurtsOnContact;
  touch->mKnockbackPower = stats.knockbackPower;
  touch->mCanKnockback = true;

  HealthLogic* health = enemy->AddComponent<HealthLogic>();
  health->mHealthBarName = "";
  health->mMaxHealth = stats.maxHealth;
  health->mRemoveOnDeath = true;
  health->mFlinchTime = stats.flinchTime;
  health->mKnockbackMagnitude = 0.0f;
  health->mHurtSoundName = SoundName("");  // the hero's landed-hit sound is the hit's sound
  health->mDeathSoundName = SoundName("event:/SFX/EnemyDeath");
  health->mHealSoundName = SoundName("");
  health->mOnDeathParticles = "";
  health->mParticleOffset = Vec2(0, 0);
  health->mShrinkFadeTimer = 0.4f;
}

// A squirt: the decision-tree enemy. The controller draws it 100 units wide (its size while it
// dashes); its box is its body's, below the middle of the sheet.
void MakeSquirt(const char* name, const char* sheets, const EnemyStats& stats) {
  const std::string prefix = sheets;
  Entity* squirt = NewArchetype(name);
  AddTransform(squirt, Vec2(100, 100));
  AddAnimatedSprite(squirt, prefix + "Idle", 0.0f);
  AddBoxCollider(squirt, false, false, 52.0f, 36.0f)->mOffset = Vec2(0, 12);
  AddEnemyBasics(squirt, stats, true);
  AIController* ai = squirt->AddComponent<AIController>();
  ai->mFireAnimation = Animation();
  ai->mSquirtAttackSound = SoundName("event:/SFX/SquirtAttack");
  ai->mClamAnimation = AnimationNamed(prefix + "Idle");
  ai->mAngryAnimation = AnimationNamed(prefix + "Angry");
  ai->mDashAnim = AnimationNamed(prefix + "Dash");
  SaveArchetype(squirt);
}

}  // namespace

CONTENT_ARCHETYPES(Enemies) {
  // Three hits kill a squirt; its dash costs a hero a tenth of the pair's health.
  MakeSquirt("Squirt", "Squirt", {3, 0.3f, 10, false, 400.0f});
  // The tutorial's squirts: two hits, a softer dash.
  MakeSquirt("Squirt_Blue", "SquirtBlue", {2, 0.3f, 6, false, 300.0f});

  // One splat of a dash; the controller gives it its squirt's animation. Gone within half a second.
  Entity* splat = NewArchetype("SquirtTrail");
  AddTransform(splat, Vec2(100, 100));
  AddAnimatedSprite(splat, "SquirtDash", 0.0f);
  TimedDeath* splatLife = splat->AddComponent<TimedDeath>();
  splatLife->mTimer = 0.3f;
  splatLife->mPaused = false;
  splatLife->mFadeOnDeath = true;
  splatLife->mFadeSpeed = 4.0f;
  splatLife->mShrinkOnDeath = false;
  splatLife->mShrinkSpeed = 0.0f;
  SaveArchetype(splat);

  // The baby turtle runs from a hero within 220 units at 130 a second (a hero walks 220), and
  // nips a hero who corners it.
  Entity* turtle = NewArchetype("BabyTurtle");
  AddTransform(turtle, Vec2(64, 64));
  AddAnimatedSprite(turtle, "TurtleWalk", 0.0f);
  AddBoxCollider(turtle, false, false, 44.0f, 30.0f)->mOffset = Vec2(0, 6);
  AddEnemyBasics(turtle, {2, 0.25f, 5, true, 300.0f}, true);
  BabyTurtleLogic* flee = turtle->AddComponent<BabyTurtleLogic>();
  flee->mTriggerRadius = 220.0f;
  flee->mRunAwayLength = 130.0f;
  SaveArchetype(turtle);

  // The bug holds its ground: heroes are pushed off it (a static box), and its bite hurts.
  Entity* bug = NewArchetype("Bug");
  AddTransform(bug, Vec2(64, 64));
  AddAnimatedSprite(bug, "BugIdle", 0.0f);
  AddBoxCollider(bug, false, true, 40.0f, 48.0f)->mOffset = Vec2(0, 4);
  AddEnemyBasics(bug, {4, 0.2f, 10, true, 500.0f}, false);  // its hits come through BugEnemy1Logic
  BugEnemy1Logic* stand = bug->AddComponent<BugEnemy1Logic>();
  stand->mHomeCenter = Vec2(0, 0);  // its position when it is built
  stand->mIsWalkingLeft = true;
  stand->mWalkDistance = 100.0f;
  stand->mWalkSpeed = 70.0f;
  SaveArchetype(bug);
}

namespace content {

void PlaceTempleEnemies(LevelBuilder& level, Vec2 centre) {
  level.Place("game", "Squirt", centre + Vec2(-200, -90));
  level.Place("game", "Squirt", centre + Vec2(210, 80));
  level.Place("game", "BabyTurtle", centre + Vec2(-230, 120));
  level.Place("game", "BabyTurtle", centre + Vec2(240, -110));
  level.Place("game", "Bug", centre);
}

}  // namespace content
