// The lava boss's phase loop, beams and attack actions, played through in the boss arena.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/lava_boss/BossSpikeLogic.h"
#include "enemies/lava_boss/LavaBossLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/enemies/lava_boss/LavaBossArena.h"

namespace {
const Sprite& BossSprite(const LavaBossArena& fight) { return *fight.Boss()->Get<Sprite>(); }
// Compares the sheet path now on the sprite, not the boss's action, because a smash animation also
// plays as part of the phase loop while no attack action is running.
bool Playing(const LavaBossArena& fight, const Animation& animation) {
  return BossSprite(fight).mAnimData.mAnimPath == animation.mPath;
}
// Frames until the boss shows the frame of its smash animation that comes just before `frame`.
void UntilSmashFrameBefore(LavaBossArena& fight, int frame) {
  // Stopping one cell early lets the caller change the state and then run the deciding frame
  // itself: for frame 3 it stops on cell 2. If that cell is already showing, no frame is run.
  fight.FramesUntil([&] { return Playing(fight, fight.mSmash) && BossSprite(fight).mAnimData.mCurrentFrame == frame - 1; });
}
int HeroHealth(EnemyArena& arena, int player) { return arena.Hero(player)->Get<HealthLogic>()->mCurrentHealth; }
}  // namespace

TEST(LavaBossPhases, EachSmashAnimationFiresOneSmashAndOneMinionAndTheIdleOnesNone) {
  LavaBossArena fight;
  fight.SkipToFight();
  int smashAnimations = 0;
  bool wasSmash = false;
  // The baseline leaves out minions that came out before the counting starts.
  const int before = fight.Count("Squirt");
  for (int n = 0; n < 120; ++n) {
    fight.Frame();
    const bool smash = Playing(fight, fight.mSmash);
    // Counts starts, not frames: it adds 1 only when a smash is showing and the previous frame
    // showed something else, so a smash lasting six frames counts once.
    smashAnimations += smash && !wasSmash;
    wasSmash = smash;
  }
  EXPECT_GE(smashAnimations, 5);
  // The one running at the end may not have reached its smash frame yet.
  const int spawned = fight.Count("Squirt") - before;
  EXPECT_TRUE(spawned == smashAnimations || spawned == smashAnimations - 1) << spawned << " / " << smashAnimations;
  EXPECT_EQ(fight.Logic().mPhase, kBossFight) << "cycle 1: smashes never lead to a charge";
  EXPECT_EQ(fight.Logic().mSmashCount, 0);
  // The minion comes out where the boss smashes: mirrored while it faces right (the heroes are
  // to its left here, so it faces left: positive x-scale).
  Entity* minion = FindEntity("Squirt", "game");
  // The boss is at (0, 0), so this is mSmashLeftPosition unchanged; mirrored, x would be 100.
  EXPECT_EQ(minion->Get<Transform>()->mPosition, Vec2(-100, 60));
  EXPECT_FALSE(minion->mSaveToLevel);
}

TEST(LavaBossPhases, WithPillarsStandingOnlyTheFifthSmashFromTheThirdCycleOnCharges) {
  struct Case {
    int cycle;
    bool charges;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
    LavaBossArena fight;
    fight.SkipToFight();
    // The cycle is overwritten once the fight has begun, which saves playing the earlier cycles.
    // Each case has an arena of its own, so no smash count carries over.
    fight.Logic().mCycle = c.cycle;
    for (int smash = 1; smash <= 5; ++smash) {
      UntilSmashFrameBefore(fight, 3);
      // Checked before every smash, so a charge that came too early, say on the fourth, fails here
      // and not at the end.
      EXPECT_EQ(fight.Logic().mPhase, kBossFight) << c.cycle << " before smash " << smash;
      fight.Frame();
    }
    EXPECT_EQ(fight.Logic().mPhase, c.charges ? kBossCharge : kBossFight) << c.cycle;
    // Smashes are counted from cycle 3 on: five of them give 5 there, while in cycles 1 and 2 the
    // counter stays at 0.
    EXPECT_EQ(fight.Logic().mSmashCount, c.charges ? 5 : 0) << c.cycle;
  }
}

TEST(LavaBossPhases, TheLastPillarFallingInTheFrameOfTheFifthSmashStunsRatherThanCharges) {
  LavaBossArena fight;
  fight.SkipToFight();
  fight.Logic().mCycle = 3;
  // Four smashes are taken as done, so the next one is the fifth, which would start a charge in
  // cycle 3.
  fight.Logic().mSmashCount = 4;
  UntilSmashFrameBefore(fight, 3);
  // The last hits land: by the boss's next look no pillar stands.
  for (int i = 0; i < 4; ++i) {
    // The fields are written directly because FellPillar runs frames of its own, and here all four
    // falls must land in the same frame as the smash.
    fight.PillarLogicAt(i).mHealth = 0;
    fight.PillarLogicAt(i).mStanding = false;
  }
  const int minions = fight.Count("Squirt");
  fight.Frame();
  // The count and the new minion show that the smash was carried out in full; only its charge gave
  // way to the stun, so the missing pillars take precedence.
  EXPECT_EQ(fight.Logic().mSmashCount, 5) << "the smash fired";
  EXPECT_EQ(fight.Count("Squirt"), minions + 1);
  EXPECT_EQ(fight.Logic().mPhase, kBossStunned);
  EXPECT_TRUE(Playing(fight, fight.mDeath)) << "the collapse";
}

TEST(LavaBossPhases, PillarsFelledDuringASmashChargeStayDownAndTheBossIsStunnedAtOnce) {
  LavaBossArena fight;
  fight.SkipToFight();
  fight.Logic().mCycle = 3;
  fight.Logic().mSmashCount = 4;
  UntilSmashFrameBefore(fight, 3);
  fight.Frame();
  ASSERT_EQ(fight.Logic().mPhase, kBossCharge);
  // Four pillars with three hits each and two frames a hit take 24 frames, within the 32 of the
  // charge. Unlike a charge that follows a stun, this one does not raise the pillars again.
  fight.FellAllPillars();
  fight.FramesUntil([&] { return fight.Logic().mPhase == kBossFight; });
  // The phase has only just returned to the fight; the missing pillars are noticed on the frame
  // after, so one more is needed.
  fight.Frame();
  EXPECT_EQ(fight.Logic().mPhase, kBossStunned) << "the next Fight frame saw no pillar";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(fight.PillarLogicAt(i).mStanding) << i;
  EXPECT_FALSE(fight.BossInvincible());
}

TEST(LavaBossPhases, BeamsGrowTowardThePillarsAndTheExplosionHurtsWhatTheyReachThroughWalls) {
  LavaBossArena fight;
  fight.SkipToFight();
  // Hero 1 stands due left of the boss, behind a wall; hero 2 behind a wall of another name.
  fight.Arena().PlaceHero(1, Vec2(-250, 0));
  // The tangent term is zero, so this is (250, 150), about 31 degrees below the line to the
  // right-hand pillar.
  fight.Arena().PlaceHero(2, Vec2(250, 150 * std::tan(0.0f) + 150));
  Entity* wall = NewEntityWithTransform("Wall_Archetype", Vec2(20, 100));
  wall->AddComponent<SquareCollider>()->mStatic = true;
  // The wall spans x from -190 to -170, squarely between the boss and hero 1 at -250.
  fight.Arena().Add(wall, Vec2(-180, 0));
  Entity* rock = NewEntityWithTransform("Rock", Vec2(20, 400));
  rock->AddComponent<SquareCollider>()->mStatic = true;
  // The rock spans x from 190 to 210 and y from -50 to 350. The line from the boss to hero 2
  // crosses x = 200 at y = 120, so the rock covers it.
  fight.Arena().Add(rock, Vec2(200, 150));
  fight.FellAllPillars();
  fight.FramesUntil([&] { return fight.Logic().mPhase == kBossCharge; });
  fight.Frame();

  LavaBossLogic& boss = fight.Logic();
  // Read before the frame, because the beams of that frame are expected to match the timer as it
  // stood going in. With 1.9375 s left of 2, progress is 0.03125 and a free beam is 37.5 units
  // long.
  const float timer = boss.mChargeTimer;
  fight.Frame();
  const std::vector<Entity*> beams = boss.ResolveBeams();
  // There is one beam per degree, and the index is the angle: 0 points right, 45 right and down,
  // 180 left. The assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(beams.size(), 360u);
  // Early in the charge: short beams everywhere, none visible yet.
  const float progress = 1.0f - timer / boss.mMaxChargeTime;
  // These references are read until the end of the test, through charge, explosion and the return
  // to the fight, so the beams must be hidden and reused, not recreated.
  const ParticleSystem& east = *beams[0]->Get<ParticleSystem>();
  const ParticleSystem& southEast = *beams[45]->Get<ParticleSystem>();
  EXPECT_NEAR(east.mLinePoint2.x, 1200.0f * progress, 0.5f);
  EXPECT_NEAR(southEast.mLinePoint2.x, 1200.0f * progress * std::cos(3.1415927f / 4), 0.5f);
  EXPECT_FALSE(east.mVisible);
  // Later the beam toward the right-hand pillar stops at its face; the one beside it reaches on.
  fight.FramesUntil([&] { return boss.mChargeTimer < boss.mMaxChargeTime - 1.2f; });
  // The pillar is 60 wide and centred on 400, so its near face is at 400 - 30 = 370.
  EXPECT_NEAR(east.mLinePoint2.x, 370.0f, 0.5f) << "the pillar's left edge";
  // At x = 370 this beam is about 214 units down, clear of the pillar, which ends at 80. It also
  // crosses the rock, yet its drawn end is expected beyond it: the rock matters for who is hurt,
  // not for the length of the line.
  EXPECT_GT(beams[30]->Get<ParticleSystem>()->mLinePoint2.x, 370.0f);
  EXPECT_TRUE(east.mVisible);
  EXPECT_TRUE(east.mActivateGravityWell) << "charging draws the particles in";

  const int hero1 = HeroHealth(fight.Arena(), 1);
  const int hero2 = HeroHealth(fight.Arena(), 2);
  EXPECT_EQ(hero1, 100) << "charging beams hurt nobody";
  fight.FramesUntil([&] { return boss.mPhase == kBossExplode; });
  // A few frames into the explosion are enough for damage to land, and both heroes have been in
  // reach since before the charge.
  fight.Frames(3);
  EXPECT_LT(HeroHealth(fight.Arena(), 1), hero1) << "walls do not stop the beams";
  EXPECT_EQ(HeroHealth(fight.Arena(), 2), hero2) << "anything else does";
  // This is the beam toward hero 1; in the explosion it no longer draws its particles inward.
  EXPECT_FALSE(beams[180]->Get<ParticleSystem>()->mActivateGravityWell);
  fight.FramesUntil([&] { return boss.mPhase == kBossFight; });
  EXPECT_FALSE(east.mVisible) << "hidden again";
}

TEST(LavaBossPhases, TheAttackTimerStartsASmashThenASpikeAttackEachWithItsAnimation) {
  LavaBossArena fight;
  fight.Logic().mAttackTime = 0.5f;
  // The period and the running countdown are separate, so both are set; otherwise the first attack
  // would still wait for the old countdown.
  fight.Logic().mAttackTimer = 0.5f;
  fight.SkipToFight();
  // Hero 1 stands level with the smash point (-100, 60), in the middle fan's way; hero 2 in none.
  fight.Arena().PlaceHero(1, Vec2(-300, 60));
  fight.Arena().PlaceHero(2, Vec2(-320, -200));
  const int before1 = HeroHealth(fight.Arena(), 1);
  const int before2 = HeroHealth(fight.Arena(), 2);
  fight.FramesUntil([&] { return fight.Logic().mAction == kBossSmashAttack; });
  EXPECT_TRUE(Playing(fight, fight.mSmash));
  // The fans come out at a later cell of the animation than the one the attack starts on, hence
  // the short wait.
  fight.FramesUntil([&] { return fight.Count("bossSmashParticles") > 0; }, 10);
  EXPECT_EQ(fight.Count("bossSmashParticles"), 3) << "three fans";
  Entity* fan = FindEntity("bossSmashParticles", "game");
  ASSERT_NE(fan->Get<TimedDeath>(), nullptr);
  EXPECT_FALSE(fan->Get<TimedDeath>()->mPaused);
  // The variance is the full width of a fan: 150 with a variance of 20 runs from 140 to 160.
  EXPECT_FLOAT_EQ(fan->Get<ParticleSystem>()->mMinAngle, 140.0f);
  EXPECT_FLOAT_EQ(fan->Get<ParticleSystem>()->mMaxAngle, 160.0f);
  // Exactly one mSmashDmg of 7 is lost, although three fans went out at the same time.
  EXPECT_EQ(HeroHealth(fight.Arena(), 1), before1 - 7) << "through the boss's own body and shield";
  EXPECT_EQ(HeroHealth(fight.Arena(), 2), before2);

  fight.FramesUntil([&] { return fight.Logic().mAction == kBossIdle; }, 20);
  fight.FramesUntil([&] { return fight.Logic().mAction == kBossSpikeAttack; });
  EXPECT_TRUE(Playing(fight, fight.mSpike));
  fight.FramesUntil([&] { return fight.Count("bossSpike") > 0; }, 10);
  // mSpikeCount is 4, and each spike comes with a shadow of its own.
  EXPECT_EQ(fight.Count("bossSpike"), 4);
  EXPECT_EQ(fight.Count("spikeShadow"), 4);
  // The fans are gone within their second.
  fight.Logic().mAttackTime = fight.Logic().mAttackTimer = 1000.0f;
  fight.Frames(20);
  EXPECT_EQ(fight.Count("bossSmashParticles"), 0);
}

TEST(LavaBossPhases, SpikesFallInABandAroundTheBossAndLandOnTheirShadowsEvenWhenTheyPassThem) {
  LavaBossArena fight;
  fight.SkipToFight();
  Transform* boss = fight.Boss()->Get<Transform>();
  // Far from the origin, a position worked out without the boss's own would be plainly wrong.
  boss->mPosition = Vec2(2000, 1000);
  // The position was written directly, so the flag marks the transform as changed before the next
  // frame uses it.
  boss->mDirty = true;
  fight.Frame();
  // Draws: landing band, across, landing depth, speed. mPillarDist is (400, 300).
  ScriptRand({0, 32767, 0, 32767});
  // The scripted values are the two ends of the random range, so the results are exact: the across
  // draw gives the full 400 to the right, the band draw the side above the boss (-300), and the
  // depth draw adds 200.
  fight.Logic().SpikeAttack(1);
  Entity* spike = FindEntity("bossSpike", "game");
  ASSERT_NE(spike, nullptr);
  EXPECT_EQ(spike->Get<Transform>()->mPosition, Vec2(2000 + 400, 1000 - 700));
  BossSpikeLogic& logic = *spike->Get<BossSpikeLogic>();
  // The target is (2400, 900) and the spike starts at (2400, 300), straight above it with 600
  // units to fall.
  EXPECT_EQ(logic.mTarget, Vec2(2400, 1000 - 300 + 200));
  EXPECT_FLOAT_EQ(logic.mFallSpeed, 200.0f);
  EXPECT_EQ(FindEntity("spikeShadow", "game")->Get<Transform>()->mPosition, logic.mTarget);

  // Falling, it hurts nobody.
  fight.Arena().Hero(1)->Get<HealthLogic>()->mFlinchTime = 1.0f;  // one hit, then a guard
  const int health = HeroHealth(fight.Arena(), 1);
  fight.Arena().PlaceHero(1, spike->Get<Transform>()->mPosition);
  // The hero stands on the spike in mid-air, so contact is certain and only the fact that it has
  // not landed spares him.
  fight.Frame();
  EXPECT_EQ(HeroHealth(fight.Arena(), 1), health);
  // A stall: the spike would fall 600 units at once, far past its shadow.
  fight.Arena().PlaceHero(1, Vec2(0, 2000));
  // At 200 units a second a 3 s step covers the whole 600, and the spike has already been falling
  // for a frame. The landing must therefore be found by passing the target, not by meeting it, and
  // the position set back onto it.
  fight.Arena().FrameOf(3.0f);
  EXPECT_TRUE(logic.mLanded);
  EXPECT_EQ(spike->Get<Transform>()->mPosition, logic.mTarget);
  EXPECT_EQ(fight.Count("spikeShadow"), 0);
  fight.Arena().PlaceHero(1, logic.mTarget);
  fight.Frames(2);
  // The hero touches the spike for two frames but loses mSpikeDmg, 5, just once, because the
  // flinch of 1 s set above guards him after the first hit.
  EXPECT_EQ(HeroHealth(fight.Arena(), 1), health - 5) << "a landed spike hurts a hero it touches";
  fight.Frames(20);
  EXPECT_EQ(fight.Count("bossSpike"), 0) << "faded out within a second";
}

TEST(LavaBossPhases, EachNovaIsAnnouncedOnceAndTheStunEndsInTheNextCycle) {
  LavaBossArena fight;
  fight.SkipToFight();
  fight.FellAllPillars();
  fight.Frame();
  ASSERT_EQ(fight.Logic().mPhase, kBossStunned);
  // The capture runs from the stun through charge and explosion to the next fight, so a second
  // announcement anywhere in that round would be counted.
  const std::string printed = CaptureOutput([&] {
    fight.FramesUntil([&] { return fight.Logic().mPhase == kBossExplode; });
    fight.FramesUntil([&] { return fight.Logic().mPhase == kBossFight; });
  });
  int novas = 0;
  // Each search starts one character after the last match, so every occurrence is counted once and
  // the loop ends when none is left.
  for (size_t at = printed.find("novablast\n"); at != std::string::npos; at = printed.find("novablast\n", at + 1)) ++novas;
  EXPECT_EQ(novas, 1) << printed;
  EXPECT_EQ(fight.Logic().mCycle, 2);
  EXPECT_TRUE(Playing(fight, fight.mSmash)) << "back to the fight with a smash";
  // Both timers are compared exactly, which holds because they are set back to their full values
  // rather than counted up again; a leftover would shorten the next charge or explosion.
  EXPECT_EQ(fight.Logic().mChargeTimer, fight.Logic().mMaxChargeTime);
  EXPECT_EQ(fight.Logic().mExplodeTimer, fight.Logic().mMaxExplodeTime);
}
