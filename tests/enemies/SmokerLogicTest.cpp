// The smoker and its chain: the target it picks, the throw frame by frame with one sound a throw,
// the drag, and the letting go (out of range, its death, its removal), which releases only the
// hero it held.
#include "enemies/SmokerLogic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/GrappleLogic.h"
#include "enemies/common/EnemyLogic.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/EnemyArena.h"
#include "tests/support/TestSupport.h"

namespace {
Animation Sheet(const char* name, int frames, float secondsPerFrame, bool loops) {
  Animation animation;
  animation.mXFrames = frames;
  animation.mYFrames = 1;
  animation.mEndFrame = static_cast<float>(frames);
  animation.mAnimSpeed = secondsPerFrame;
  animation.mName = name;
  animation.mContinuous = loops;
  return animation;
}

// The smoker's world: the game's sounds (mixed by hand), its two animations as the art has them
// (the throw of 36 frames, each shown for three frames of 1/16 s) and its chain's archetype.
class SmokerWorld {
 public:
  SmokerWorld() : mTree({"media"}) {
    AnimationRegistry["golem_walk3"] = Sheet("golem_walk3", 4, 0.1f, true);
    AnimationRegistry["golem_throw3"] = Sheet("golem_throw3", 36, 0.15f, false);
    Entity* chain = NewEntityWithTransform("SmokerChainParticle", Vec2(10, 10));
    ParticleSystem* particles = chain->AddComponent<ParticleSystem>();
    particles->mNumParticles = 50;
    particles->mActivateGravityWell = true;
    GrappleLogic* grapple = chain->AddComponent<GrappleLogic>();
    grapple->mPeriod = 200.0f;
    grapple->mHeight = 120.0f;
    grapple->mRangeBegin = -1.0f;
    grapple->mRangeEnd = 1.0f;
    grapple->mSpeed = 1.0f;
    grapple->mChainCurveFactor = 300.0f;
    grapple->mCurveDegree = 30.0f;
    EXPECT_TRUE(chain->SaveArchetype());
    delete chain;
  }
  ~SmokerWorld() {
    Player1Frozen = false;
    Player2Frozen = false;
    // The sheets made here are not the art's: a game started later in this process loads its own.
    AnimationRegistry.erase("golem_walk3");
    AnimationRegistry.erase("golem_throw3");
  }

 private:
  DataTree mTree;
  AudioHarness mAudio;
};

Entity* MakeSmoker() {
  Entity* smoker = NewEntityWithTransform("TestSmoker", Vec2(120, 120));
  smoker->AddComponent<Sprite>()->SetAnimation(Sheet("golem_walk3", 4, 0.1f, true), true, false);
  smoker->AddComponent<SquareCollider>()->mStatic = true;
  smoker->AddComponent<EnemyLogic>();
  HealthLogic* health = smoker->AddComponent<HealthLogic>();
  health->mMaxHealth = 4;
  SmokerLogic* logic = smoker->AddComponent<SmokerLogic>();
  logic->mThrowRadius = 300.0f;
  logic->mPullSpeed = 160.0f;  // ten units a frame with the full drag
  logic->mYankFactorStart = 0.5f;
  logic->mGolemAttackName = SoundName("event:/SFX/GolemAttack");
  logic->mAttackSoundFrame = 14;
  return smoker;
}

SmokerLogic& Logic(Entity* smoker) { return *smoker->Get<SmokerLogic>(); }
Entity* ChainOf(Entity* smoker) { return FindEntityById("game", Logic(smoker).mChainId); }
ParticleSystem& Particles(Entity* smoker) { return *ChainOf(smoker)->Get<ParticleSystem>(); }
int ThrowFrame(Entity* smoker) {
  const AnimationData data = smoker->Get<Sprite>()->GetAnimData();
  return data.mAnimName == "golem_throw3" ? data.mCurrentFrame : -1;
}

// Frames until the throw shows frame `frame`, in which every sound ends at once (as a short one
// would, or any on a slow machine): each attack one-shot a frame made is counted, then all are gone
// before the next frame.
int AttackSoundsUntilThrowFrame(EnemyArena& arena, Entity* smoker, int frame) {
  int made = 0;
  for (int i = 0; i < 200 && ThrowFrame(smoker) != frame; ++i) {
    const unsigned first = SoundRegistry::NextOneShotId;
    arena.Frame();
    for (const auto& entry : SoundRegistry::OneShotSounds)
      made += entry.first >= first && entry.second->mEventPath == "event:/SFX/GolemAttack" ? 1 : 0;
    SoundRegistry::StopAll();
  }
  return made;
}

// Frames until the throw shows frame `frame` (at most 200).
void UntilThrowFrame(EnemyArena& arena, Entity* smoker, int frame) {
  for (int i = 0; i < 200 && ThrowFrame(smoker) != frame; ++i) arena.Frame();
  ASSERT_EQ(ThrowFrame(smoker), frame);
}
}  // namespace

TEST(SmokerLogic, ItTakesTheHeroItSeesHero2WhenItSeesBothAndKeepsItsTarget) {
  SmokerWorld world;
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(-600, 0));
  arena.PlaceHero(2, Vec2(600, 0));
  Entity* smoker = arena.Add(MakeSmoker(), Vec2(0, 0));
  arena.Frame();
  EXPECT_EQ(Logic(smoker).mTargetId, arena.Hero(2)->mId);
  EXPECT_EQ(Logic(smoker).mState, SmokerLogic::Searching) << "600 away is out of its throw";
  arena.PlaceHero(1, Vec2(-200, 0));  // hero 1 comes near, but hero 2 stays its target
  arena.Frames(5);
  EXPECT_EQ(Logic(smoker).mTargetId, arena.Hero(2)->mId);
  EXPECT_EQ(Logic(smoker).mState, SmokerLogic::Searching);
  EXPECT_FALSE(Player1Frozen);
}

TEST(SmokerLogic, AThrowShowsLaunchesAndDragsOnItsFramesWithOneSoundAThrow) {
  SmokerWorld world;
  EnemyArena arena;
  arena.PlaceHero(1, Vec2(-290, 40));
  arena.PlaceHero(2, Vec2(0, 1500));  // beyond its sight
  Entity* smoker = arena.Add(MakeSmoker(), Vec2(0, 40));
  ASSERT_NE(ChainOf(smoker), nullptr);
  EXPECT_FALSE(ChainOf(smoker)->mSaveToLevel);
  EXPECT_FALSE(Particles(smoker).mVisible);
  EXPECT_EQ(ChainOf(smoker)->Get<GrappleLogic>()->mAnchor, Vec2(-500, 40)) << "500 units to its left";

  arena.Frames(2);
  EXPECT_EQ(Logic(smoker).mState, SmokerLogic::Attacking);
  EXPECT_EQ(ThrowFrame(smoker), 0);
  // The sound on frame 14, once, although the frame lasts three game frames.
  EXPECT_EQ(AttackSoundsUntilThrowFrame(arena, smoker, 15), 1);
  EXPECT_TRUE(Particles(smoker).mVisible);
  EXPECT_TRUE(ChainOf(smoker)->Get<GrappleLogic>()->mActive);
  EXPECT_FALSE(Player1Frozen) << "thrown, not yet holding";
  UntilThrowFrame(arena, smoker, 21);
  EXPECT_EQ(Particles(smoker).mNumParticles, 1001);
  EXPECT_EQ(Particles(smoker).mLinePoint1, arena.Hero(1)->Get<Transform>()->mPosition) << "launched onto the hero";
  EXPECT_EQ(PositionOf(arena.Hero(1)), Vec2(-290, 40));
  UntilThrowFrame(arena, smoker, 25);
  EXPECT_TRUE(Player1Frozen);
  EXPECT_FALSE(Player2Frozen);
  EXPECT_NEAR(PositionOf(arena.Hero(1)).x, -285.0f, 1e-3f) << "dragged at half the pull speed";
  UntilThrowFrame(arena, smoker, 32);
  arena.Frames(6);
  EXPECT_EQ(ThrowFrame(smoker), 32) << "the pose is held";
  EXPECT_EQ(Logic(smoker).mYankFactor, 1.0f);
  EXPECT_FALSE(ChainOf(smoker)->Get<GrappleLogic>()->mActive);
  const float x = PositionOf(arena.Hero(1)).x;
  arena.Frame();
  EXPECT_NEAR(PositionOf(arena.Hero(1)).x, x + 10.0f, 1e-3f) << "the full drag";
  EXPECT_EQ(PositionOf(arena.Hero(1)).y, 40.0f);
  EXPECT_EQ(Particles(smoker).mLinePoint1, PositionOf(arena.Hero(1))) << "the chain stays on the hero";

  // The hero is pulled out of range (by the tether, say): let go, chain hidden, hero free.
  arena.PlaceHero(1, Vec2(-400, 40));
  arena.Frame();
  EXPECT_FALSE(Player1Frozen);
  EXPECT_EQ(Logic(smoker).mState, SmokerLogic::Searching);
  EXPECT_FALSE(Particles(smoker).mVisible);
  // Back in range: a second throw, and a second sound.
  arena.PlaceHero(1, Vec2(-290, 40));
  arena.Frames(2);
  EXPECT_EQ(ThrowFrame(smoker), 0);
  EXPECT_EQ(AttackSoundsUntilThrowFrame(arena, smoker, 15), 1);
}

TEST(SmokerLogic, TheDragEndsWithTheSmokersDeathOrRemovalAndFreesTheHero) {
  for (const bool removed : {false, true}) {
    SmokerWorld world;
    EnemyArena arena;
    arena.PlaceHero(1, Vec2(-250, 0));
    arena.PlaceHero(2, Vec2(0, 1500));
    Entity* smoker = arena.Add(MakeSmoker(), Vec2(0, 0));
    const int chainId = Logic(smoker).mChainId;
    arena.Frames(2);
    UntilThrowFrame(arena, smoker, 26);
    ASSERT_TRUE(Player1Frozen);
    if (removed) MarkForDestroy("game", smoker);
    else smoker->Get<HealthLogic>()->mCurrentHealth = 0;
    arena.Frame();
    EXPECT_FALSE(Player1Frozen) << removed;
    const Vec2 at = PositionOf(arena.Hero(1));
    arena.Frames(3);
    EXPECT_EQ(PositionOf(arena.Hero(1)), at) << "no more drag";
    EXPECT_FALSE(Player1Frozen) << removed;
    if (removed) EXPECT_EQ(FindEntityById("game", chainId), nullptr) << "the chain goes with it";
  }
}

TEST(SmokerLogic, ASmokerGoingUndoesOnlyWhatItDid) {
  SmokerWorld world;
  EnemyArena arena;
  // Something else holds both heroes (a fade-in, a cutscene).
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  // A smoker built and dropped without playing, as a level preload does, and one that never saw a
  // hero, leave them held.
  delete MakeSmoker();
  Entity* idle = arena.Add(MakeSmoker(), Vec2(0, 0));
  arena.Frame();
  MarkForDestroy("game", idle);
  arena.Frame();
  EXPECT_TRUE(Player1Frozen);
  EXPECT_TRUE(Player2Frozen);
  // One that drags hero 1 releases hero 1 only.
  SetPlayer1Frozen(false);
  arena.PlaceHero(1, Vec2(-250, 0));
  arena.PlaceHero(2, Vec2(0, 1500));
  Entity* smoker = arena.Add(MakeSmoker(), Vec2(0, 0));
  arena.Frames(2);
  UntilThrowFrame(arena, smoker, 26);
  ASSERT_TRUE(Player1Frozen);
  MarkForDestroy("game", smoker);
  arena.Frame();
  EXPECT_FALSE(Player1Frozen);
  EXPECT_TRUE(Player2Frozen);
}

TEST(SmokerLogic, TheDragPullsStraightTowardTheSmokerWithNothingForItsRayToMeet) {
  SmokerWorld world;
  EnemyArena arena;
  Entity* smoker = arena.Add(MakeSmoker(), Vec2(500, 300));
  arena.Hero(1)->RemoveComponent(ComponentId::SquareCollider);  // nothing on the line to hit
  arena.PlaceHero(1, Vec2(300, 300));
  Logic(smoker).mTargetId = arena.Hero(1)->mId;
  Logic(smoker).mYankFactor = 1.0f;
  Logic(smoker).Pull();
  EXPECT_EQ(PositionOf(arena.Hero(1)), Vec2(310, 300));
  EXPECT_TRUE(Player1Frozen);
}

TEST(GrappleLogic, TheSweepRunsForwardFacingLeftAndBackFacingRightEndingAtTheFarBound) {
  struct Case {
    bool facingLeft;
    float start, end;  // where the sweep starts, and where it begins again once done
  };
  for (const Case& c : {Case{true, 0.0f, 0.0f}, Case{false, 0.25f, 0.25f}}) {
    EnemyArena arena;  // frames of 1/16 s
    Entity* chain = NewEntityWithTransform("SmokerChainParticle", Vec2(10, 10));
    chain->AddComponent<ParticleSystem>();
    GrappleLogic* grapple = chain->AddComponent<GrappleLogic>();
    grapple->mRangeBegin = 0.0f;
    grapple->mRangeEnd = 0.25f;
    grapple->mSpeed = 4.0f;
    grapple->mPeriod = 100.0f;
    grapple->mHeight = 50.0f;
    grapple->mChainCurveFactor = 200.0f;
    arena.Add(chain, Vec2(0, 0));
    grapple->mFacingLeft = c.facingLeft;
    grapple->mSweep = c.start;
    grapple->mAnchor = Vec2(-500, 0);
    grapple->mSmokerPoint = Vec2(0, 0);
    grapple->mActive = true;
    for (int frame = 1; frame <= 4; ++frame) {
      arena.Frame();
      EXPECT_FALSE(grapple->mDone) << c.facingLeft << " " << frame;
    }
    arena.Frame();
    EXPECT_TRUE(grapple->mDone) << c.facingLeft;
    EXPECT_EQ(grapple->mSweep, c.end) << c.facingLeft;
    // Half way (a swing fraction of 1/2, a quarter turn): the free end a quarter of pi times the
    // period beside the anchor, and cos(pi / 4) of the height below it.
    grapple->mSweep = 0.125f;
    arena.Frame();
    const ParticleSystem& particles = *chain->Get<ParticleSystem>();
    EXPECT_NEAR(particles.mLinePoint1.x, -500.0f + 100.0f * 3.14159265f / 4.0f, 1e-3f);
    EXPECT_NEAR(particles.mLinePoint1.y, 50.0f * std::sqrt(0.5f), 1e-3f);
    EXPECT_EQ(particles.mLinePoint2, Vec2(0, 0));
    EXPECT_NEAR(std::hypot(particles.mStartingVelocity.x, particles.mStartingVelocity.y), 200.0f, 1e-2f);
    grapple->Reset();
    EXPECT_FALSE(grapple->mActive);
    EXPECT_FALSE(particles.mVisible);
  }
}
