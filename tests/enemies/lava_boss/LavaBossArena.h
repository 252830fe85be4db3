// LavaBossArena: the lava boss fight without a window. An EnemyArena (stand-in heroes armed with a
// PlayerLogic and a HealthLogic, fixed frames of 1/16 s, the project's random sequence) on a data
// tree holding small archetypes of everything the boss makes (pillars of 3 hit points with intros
// of a quarter second, a shield of 40 particles, beams, crosses, minions named "Squirt", spikes and
// their shadows, the exit "Cutscene_4"), "gameEntity" with the game camera and the game flow, and
// the boss "lavaBoss" at (0, 0) with animations of one sheet cell per frame.
//
//   LavaBossArena fight;            // the boss rises: its intro plays
//   fight.SkipToFight();            // intro and pillar sequence played through
//   fight.Hit(fight.PillarAt(0));   // a hero attack on a pillar
#pragma once
#include <string>

#include "engine/Math.h"
#include "render/Animation.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

class Entity;
class LavaBossLogic;
class PillarLogic;

class LavaBossArena {
 public:
  // Frames per animation of the boss: intro 4, idle 4, smash 6 (smash on 3, rumble on 4), spike 5
  // (front smash on 2), death 8 (ten arena frames each). Each other frame of an animation lasts one arena frame.
  static constexpr int kIntroFrames = 4;
  static constexpr int kPillarHealth = 3;
  static constexpr float kPillarIntro = 0.25f;  // four arena frames
  static constexpr int kShieldParticles = 40;

  // `build` false leaves the boss out (a test adds its own with AddBoss).
  explicit LavaBossArena(bool build = true);

  Entity* AddBoss();
  // Frames until the pillar sequence is over (fails the test after 200).
  void SkipToFight();
  void Frame() { mArena.Frame(); }
  void Frames(int n) { mArena.Frames(n); }
  // Frames until `done` holds (fails after `limit`); the number of frames run.
  template <typename F>
  int FramesUntil(F done, int limit = 400) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      Frame();
    }
    ADD_FAILURE() << "not reached in " << limit << " frames";
    return limit;
  }

  Entity* Boss() const;
  LavaBossLogic& Logic() const;
  Entity* PillarAt(int i) const;
  PillarLogic& PillarLogicAt(int i) const;
  int BossHealth() const;
  bool BossInvincible() const;
  // Entities of that name in "game" not marked for removal.
  int Count(const std::string& name) const;
  // A hero's attack ("pAttack", parented to hero 1) placed on the target, in "game" for one pass.
  Entity* Hit(Entity* target, const char* name = "pAttack");
  // Knocks every pillar down (one hit a flash, as heroes would).
  void FellAllPillars();
  void FellPillar(int i);

  EnemyArena& Arena() { return mArena; }

  Animation mIdle, mIntro, mSmash, mSpike, mDeath;

 private:
  DataTree mTree;
  EnemyArena mArena;
  int mBossId = -1;
};

// An animation of `frames` cells across one row, one frame per `speed` seconds, looping or not.
Animation TestAnimation(const std::string& name, int frames, float speed, bool continuous);
