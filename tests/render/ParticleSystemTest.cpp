/*
 * Checks particles from spawn to pixel: which random numbers a spawn uses, how life, colour, size
 * and position change, what the data file holds, and what DrawParticles puts into the render
 * targets. The spawn and life tests keep a system on an entity outside any space and call
 * SpawnParticle, Burst or Update by hand. The pass tests run on a DrawingEngine, and most fill
 * ParticleDrawList themselves before reading pixels back. Random scripts, DeltaTime and the sine
 * clock are global, so a test sets those it depends on first.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/ParticleSystem.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"
#include "tests/support/TestSupport.h"

namespace {
// A system on an entity with a Transform at `position`, not in any space.
struct SystemOnEntity {
  Entity entity;
  // Owned by `entity`, so it must not be deleted, or used after this object is gone.
  ParticleSystem* system;
  explicit SystemOnEntity(const Vec2& position = Vec2(0, 0)) {
    system = entity.AddComponent<ParticleSystem>();
    entity.AddComponent<Transform>()->mPosition = position;
  }
};

float Distance(const Particle& p, const Vec2& point) {
  return std::hypot(p.mPosition[0] - point.x, p.mPosition[1] - point.y);
}

bool AllFinite(const Particle& p) {
  // Reads the particle as a plain array of floats, so the start of Particle must stay 15 floats
  // without gaps. A float field added there needs a larger count, or the last one goes unchecked.
  const float* f = reinterpret_cast<const float*>(&p);
  for (int i = 0; i < 15; ++i)
    if (!std::isfinite(f[i])) return false;
  return true;
}

// Random numbers that give exactly these fractions of their range: rand() / 32767.
int RandFor(float fraction) { return static_cast<int>(std::lround(fraction * 32767.0f)); }

Particle Square(const Vec2& position, float size, const Color& color) {
  Particle p{};
  p.mPosition[0] = position.x;
  p.mPosition[1] = position.y;
  p.mScale[0] = p.mScale[1] = size;
  p.mColor[0] = color.r;
  p.mColor[1] = color.g;
  p.mColor[2] = color.b;
  p.mColor[3] = color.a;
  return p;
}

// The engine on a tree with the repository's shaders, art and archetypes ("gameEntity" brings
// the game camera); the tree's own boot level is empty.
struct DrawingEngine {
  // Declared before the engine, so the files are there when the engine is built and stay until it
  // is destroyed.
  DataTree tree{{"shaders", "art", "archetypes"}};
  EngineHarness engine;
  DrawingEngine() { engine.Frames(2); }
};
}  // namespace

TEST(ParticleSpawn, DrawsItsRandomNumbersInOrderIntoEachField) {
  SystemOnEntity s(Vec2(10, 20));
  ParticleSystem& ps = *s.system;
  ps.mSpawnRange = 40;
  ps.mMinRotRate = 0;
  ps.mMaxRotRate = 100;
  ps.mMinScale = 10;
  ps.mMaxScale = 30;
  ps.mMinLifeTime = 1;
  ps.mMaxLifeTime = 3;
  ps.mMinAngle = 0;
  ps.mMaxAngle = 180;
  ps.mMinSpeed = 0;
  ps.mMaxSpeed = 200;
  ps.mStartingVelocity = Vec2(5, 6);
  ps.mStartingColor = Color(0.1f, 0.2f, 0.3f, 0.4f);
  ps.mInFront = true;
  // Angle 0 (along +x), distance half the range, rotation rate 100, scale 20, life 2, launch
  // angle 90 degrees (up the screen), speed 200.
  ScriptRand({0, RandFor(0.5f), 32767, RandFor(0.5f), RandFor(0.5f), RandFor(0.5f), 32767});
  Particle p{};
  ps.SpawnParticle(p, s.entity.Get<Transform>());
  // 10 + 0.5 * 40 = 30. RandFor(0.5f) rounds 16383.5 up to 16384, a fraction of about 0.500015,
  // which is why values drawn this way are compared with a tolerance.
  EXPECT_NEAR(p.mPosition[0], 30.0f, 0.01f);
  EXPECT_NEAR(p.mPosition[1], 20.0f, 0.01f);
  EXPECT_NEAR(p.mRotationRate, 100.0f, 0.01f);
  // One number sets both axes, so a particle spawns square: 10 + 0.5 * (30 - 10) = 20.
  EXPECT_NEAR(p.mScale[0], 20.0f, 0.01f);
  EXPECT_EQ(p.mScale[1], p.mScale[0]);
  EXPECT_EQ(p.mScaleAtSpawn, p.mScale[0]);
  EXPECT_NEAR(p.mLife, 2.0f, 0.001f);
  EXPECT_EQ(p.mLifeAtSpawn, p.mLife);
  EXPECT_NEAR(p.mVelocity[0], 5.0f, 0.01f);
  // The launch is added to mStartingVelocity, and its y is negated because y grows down the
  // screen: 6 - 200 = -194.
  EXPECT_NEAR(p.mVelocity[1], 6.0f - 200.0f, 0.01f);
  EXPECT_EQ(p.mColor[3], 0.4f);
  EXPECT_EQ(p.mRotation, 0.0f);
  EXPECT_EQ(p.mInFront, 1u);
}

TEST(ParticleSpawn, EqualBoundsGiveTheLowerBoundAndStillUseTheirNumber) {
  SystemOnEntity s;
  ParticleSystem& ps = *s.system;
  ps.mMinScale = ps.mMaxScale = 7;
  ps.mMinLifeTime = ps.mMaxLifeTime = 0;
  ps.mMinSpeed = 0;
  ps.mMaxSpeed = 100;
  ps.mMinAngle = ps.mMaxAngle = 0;
  // The seventh number is the speed's, whatever the bounds before it.
  ScriptRand({1, 2, 3, 4, 5, 6, 32767});
  Particle p{};
  ps.SpawnParticle(p, s.entity.Get<Transform>());
  EXPECT_EQ(p.mScale[0], 7.0f);
  EXPECT_EQ(p.mLife, 0.0f);
  EXPECT_NEAR(p.mVelocity[0], 100.0f, 0.01f);
  EXPECT_TRUE(AllFinite(p));
}

TEST(ParticleSpawn, ShapesAroundThePointAndAlongTheLine) {
  struct Case {
    const char* shape;
    bool circle;
    float range;
    Vec2 line1, line2;
    Vec2 entity;
  };
  const Case cases[] = {
      {"circle of 50", true, 50, {0, 0}, {0, 0}, {100, -40}},
      {"disc of 50", false, 50, {0, 0}, {0, 0}, {100, -40}},
      {"point", false, 0, {0, 0}, {0, 0}, {100, -40}},
      {"equal line points", false, 0, {30, 30}, {30, 30}, {100, -40}},
      {"line", false, 0, {-200, 10}, {200, 10}, {100, -40}},
      {"line with a spread of 5", false, 5, {-200, 10}, {200, 10}, {100, -40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // The same seed for each shape, so a failing spawn comes back at the same step of the loop on
    // the next run.
    SeedRand(7);
    SystemOnEntity s(c.entity);
    ParticleSystem& ps = *s.system;
    ps.mDrawCircle = c.circle;
    ps.mSpawnRange = c.range;
    ps.mLinePoint1 = c.line1;
    ps.mLinePoint2 = c.line2;
    // Two equal points mean no line: the row with (30, 30) twice must spawn at the entity, (100,
    // -40), and not at (30, 30).
    const bool line = c.line1 != c.line2;
    for (int i = 0; i < 200; ++i) {
      Particle p{};
      ps.SpawnParticle(p, s.entity.Get<Transform>());
      if (!line) {
        const float d = Distance(p, c.entity);
        // The circle puts each particle on the rim, at exactly the range. The disc fills the
        // inside too, so there the distance only has an upper bound.
        if (c.circle)
          ASSERT_NEAR(d, c.range, 0.01f);
        else
          ASSERT_LE(d, c.range + 0.01f);
      } else {
        // Along the line, wherever the entity stands.
        ASSERT_NEAR(p.mPosition[1], c.line1.y, c.range + 0.01f);
        // The spread can carry a particle past either end, so with a spread of 5 x may run from
        // -205 to 205.
        ASSERT_GE(p.mPosition[0], c.line1.x - c.range - 0.01f);
        ASSERT_LE(p.mPosition[0], c.line2.x + c.range + 0.01f);
      }
    }
  }
}

TEST(ParticleSpawn, LineSpawnsFollowTheParameterAndTheSineWave) {
  struct Case {
    float t;
    bool sine;
    float clock;
    Vec2 expected;
  };
  // The line runs (0, 0) to (100, 0); its normal (D.y, -D.x) / |D| points up the screen, -y.
  const Case cases[] = {
      {0.0f, false, 0.0f, {0, 0}},
      {1.0f, false, 0.0f, {100, 0}},
      {0.25f, false, 0.0f, {25, 0}},
      {0.5f, true, 0.0f, {50, -10}},                // sin(pi / 2) with one half-wave
      {0.5f, true, 3.14159265f, {50, 10}},          // the clock moves the wave on
      {1.0f, true, 0.0f, {100, 0}},                 // sin(pi)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << " sine " << c.sine << " clock " << c.clock);
    // Far from the line, so a spawn that added the entity's position would miss by 500.
    SystemOnEntity s(Vec2(500, 500));
    ParticleSystem& ps = *s.system;
    ps.mLinePoint2 = Vec2(100, 0);
    ps.mSinWave = c.sine;
    // The wave adds 10 * sin(pi * t + clock) along the normal. At t = 0.5 that is 10 up the
    // screen, so y is -10; with the clock at pi the sine is -1 and y is 10.
    ps.mSinAmplitude = 10;
    ps.mSinFrequency = 1;
    ParticleSineClock = c.clock;
    // On a line the third number is the parameter t. The first two are the angle and distance of
    // the spread, 0 here so that nothing is added to the point on the line.
    ScriptRand({0, 0, RandFor(c.t)});
    Particle p{};
    ps.SpawnParticle(p, s.entity.Get<Transform>());
    EXPECT_NEAR(p.mPosition[0], c.expected.x, 0.01f);
    EXPECT_NEAR(p.mPosition[1], c.expected.y, 0.01f);
  }
}

TEST(ParticleLife, OneShotSpawnsItsWholePoolOnceThenHidesEachSpentParticle) {
  SystemOnEntity s;
  ParticleSystem& ps = *s.system;
  ps.mContinuous = false;
  ps.mNumParticles = 10;
  ps.mMinLifeTime = ps.mMaxLifeTime = 1.0f;
  ps.mStartingColor = Color(1, 0, 0, 1);
  ps.mEndingColor = Color(0, 0, 1, 0.5f);
  ps.mMinScale = ps.mMaxScale = 40;
  ps.mEndingScale = 20;
  // Gives the pool its size but spawns nothing yet; the first Update does that.
  ps.Initialize();
  ASSERT_EQ(ps.mParticles.size(), 10u);
  DeltaTime = 0.25f;

  ps.Update();  // spawns all ten, moves none
  for (const Particle& p : ps.mParticles) {
    // Still the whole life although DeltaTime is 0.25: the update that spawns the pool does not
    // age it.
    EXPECT_EQ(p.mLife, 1.0f);
    EXPECT_EQ(p.mColor[0], 1.0f);
  }
  ps.Update();
  ps.Update();  // half way: colour and size half way between start and end
  for (const Particle& p : ps.mParticles) {
    EXPECT_NEAR(p.mLife, 0.5f, 1e-6f);
    // Two steps of 0.25 leave half the life, so each value is the mean of its two ends: alpha (1 +
    // 0.5) / 2 = 0.75, size (40 + 20) / 2 = 30.
    EXPECT_NEAR(p.mColor[0], 0.5f, 1e-6f);
    EXPECT_NEAR(p.mColor[2], 0.5f, 1e-6f);
    EXPECT_NEAR(p.mColor[3], 0.75f, 1e-6f);
    EXPECT_NEAR(p.mScale[0], 30.0f, 1e-4f);
  }
  for (int i = 0; i < 3; ++i) ps.Update();  // life -0.25: spent
  for (int i = 0; i < 20; ++i) ps.Update();
  for (const Particle& p : ps.mParticles) {
    EXPECT_LT(p.mLife, 0.0f);
    // A spent particle keeps its place in the pool and is hidden by alpha 0. A one-shot system
    // brings none back, however many updates follow.
    EXPECT_EQ(p.mColor[3], 0.0f);
    EXPECT_TRUE(AllFinite(p));
  }
}

TEST(ParticleLife, ContinuousPoolStartsEmptyAndStreamsIn) {
  SystemOnEntity s(Vec2(50, 60));
  ParticleSystem& ps = *s.system;
  ps.mNumParticles = 4;
  ps.mMinLifeTime = ps.mMaxLifeTime = 1.0f;
  ps.mMinSpeed = ps.mMaxSpeed = 0;
  ps.Initialize();
  DeltaTime = 0.1f;
  ps.Update();  // the respawn-all step of a continuous system spawns nothing
  for (const Particle& p : ps.mParticles) EXPECT_EQ(p.mLifeAtSpawn, 0.0f);
  ps.Update();  // their zero lives run out: each respawns at the entity
  for (const Particle& p : ps.mParticles) {
    // 0 - 0.1 is below zero, which triggers the respawn. The new life is whole, so the time of
    // this step is not taken from it.
    EXPECT_EQ(p.mLife, 1.0f);
    EXPECT_NEAR(Distance(p, Vec2(50, 60)), 0.0f, 1e-4f);
    EXPECT_TRUE(AllFinite(p));
  }
}

TEST(ParticleLife, ContinuousWithoutLifeRespawnsEveryParticleEveryFrame) {
  SystemOnEntity s(Vec2(-30, 0));
  ParticleSystem& ps = *s.system;
  ps.mNumParticles = 3;
  // A life of 0 falls below zero with any positive time step, so each Update after the first has
  // to respawn the whole pool.
  ps.mMinLifeTime = ps.mMaxLifeTime = 0;
  ps.mStartingColor = Color(0, 1, 0, 1);
  ps.Initialize();
  DeltaTime = 0.016f;
  ps.Update();
  for (int frame = 0; frame < 5; ++frame) {
    for (Particle& p : ps.mParticles) p.mPosition[0] = 1e6f;  // marks the particle as not respawned
    ps.Update();
    for (const Particle& p : ps.mParticles) {
      ASSERT_NEAR(p.mPosition[0], -30.0f, 1e-4f);
      ASSERT_EQ(p.mColor[1], 1.0f);
      ASSERT_TRUE(AllFinite(p));
    }
  }
}

TEST(ParticleLife, ZeroLivesLengthsAndCountsMakeNoNaN) {
  struct Case {
    const char* what;
    bool continuous;
    float life;
    bool alongLine;
    bool wellAtParticle;
    int count;
  };
  const Case cases[] = {
      {"one-shot of no life", false, 0, false, false, 5},
      {"continuous of no life", true, 0, false, false, 5},
      {"sliding along a line of no length", true, 1, true, false, 5},
      {"a gravity well at the spawn point", true, 1, false, true, 5},
      {"an empty pool", true, 1, false, false, 0},
      {"a negative count", false, 1, false, false, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SystemOnEntity s(Vec2(5, 5));
    ParticleSystem& ps = *s.system;
    ps.mContinuous = c.continuous;
    ps.mMinLifeTime = ps.mMaxLifeTime = c.life;
    ps.mNumParticles = c.count;
    ps.mMoveAlongLine = c.alongLine;
    // Equal points also switch line spawning off, so the particles start at the entity, (5, 5),
    // and only the motion along the line meets a direction of no length.
    ps.mLinePoint1 = ps.mLinePoint2 = Vec2(0, 0);
    ps.mActivateGravityWell = c.wellAtParticle;
    ps.mGravityWellLocation = Vec2(5, 5);
    ps.mGravityWeight = 100;
    // Speed 0 keeps the particle exactly on the well, where the direction toward it has no length
    // and dividing by that length would give NaN.
    ps.mMinSpeed = ps.mMaxSpeed = c.wellAtParticle ? 0.0f : 50.0f;
    ps.Initialize();
    ps.Burst(0);
    DeltaTime = 0.02f;
    for (int i = 0; i < 10; ++i) ps.Update();
    // A negative count means an empty pool. The max comes before the cast, since -3 as a size_t
    // would be a huge number.
    EXPECT_EQ(ps.mParticles.size(), static_cast<size_t>(std::max(c.count, 0)));
    for (const Particle& p : ps.mParticles) EXPECT_TRUE(AllFinite(p));
  }
}

TEST(ParticleLife, MovesByVelocityAlongTheLineAndTowardTheWell) {
  struct Case {
    const char* what;
    bool alongLine;
    bool well;
    Vec2 expected;  // after one second from the origin, launched at 100 units a second along +x
  };
  const Case cases[] = {
      {"by its velocity", false, false, {100, 0}},
      {"along the line, at its speed", true, false, {0, 100}},
      {"pulled toward the well too", false, true, {100, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SystemOnEntity s;
    ParticleSystem& ps = *s.system;
    ps.mNumParticles = 1;
    ps.mContinuous = false;
    ps.mMinLifeTime = ps.mMaxLifeTime = 10;
    ps.mMinAngle = ps.mMaxAngle = 0;
    ps.mMinSpeed = ps.mMaxSpeed = 100;
    // Such a particle keeps its speed but not its direction: launched at 100 along +x, it moves
    // 100 units a second from the first line point toward the second, which is along +y.
    ps.mMoveAlongLine = c.alongLine;
    ps.mLinePoint1 = Vec2(0, -1000);
    ps.mLinePoint2 = Vec2(0, 1000);
    ps.mActivateGravityWell = c.well;
    ps.mGravityWellLocation = Vec2(100, 100000);  // far down the screen: the pull is along +y
    ps.mGravityWeight = 30;
    ps.Initialize();
    // Only spawns: no time passes for the new particle, so DeltaTime can wait until the particle
    // has been put back at the origin.
    ps.Update();
    // The line is for motion only: spawning along it would move the start, so put it back.
    ps.mParticles[0].mPosition[0] = ps.mParticles[0].mPosition[1] = 0;
    DeltaTime = 0.5f;
    // Two steps of 0.5 make up the one second. The pull moves the particle at a steady 30 units a
    // second and does not build up: 2 * 0.5 * 30 = 30 along y, on top of the 100 along x.
    ps.Update();
    ps.Update();
    EXPECT_NEAR(ps.mParticles[0].mPosition[0], c.expected.x, 0.5f);
    EXPECT_NEAR(ps.mParticles[0].mPosition[1], c.expected.y, 0.5f);
  }
}

TEST(ParticleLife, ChangingTheCountResizesOnTheNextUpdateAndRespawnsAOneShot) {
  SystemOnEntity s;
  ParticleSystem& ps = *s.system;
  ps.mContinuous = false;
  ps.mNumParticles = 2;
  ps.mMinLifeTime = ps.mMaxLifeTime = 0.1f;
  ps.Initialize();
  DeltaTime = 0.2f;
  // Spawns the two particles. The next step takes each to 0.1 - 0.2 = -0.1, which is below zero.
  ps.Update();
  ps.Update();
  ps.Update();  // both spent
  ps.mNumParticles = 5;
  // Resizes the pool; the spawning itself waits for the Update after this one.
  ps.Update();
  EXPECT_EQ(ps.mParticles.size(), 5u);
  ps.Update();  // the respawn-all step: the whole new pool spawns
  // The whole life on all five shows that the two spent particles came back together with the
  // three new ones.
  for (const Particle& p : ps.mParticles) EXPECT_NEAR(p.mLife, 0.1f, 1e-6f);
}

TEST(ParticleBurst, SpawnsThePoolWithVelocitiesOfTheGivenSpeed) {
  SystemOnEntity s(Vec2(3, 4));
  ParticleSystem& ps = *s.system;
  ps.mNumParticles = 2;
  ps.mStartingVelocity = Vec2(1000, 1000);  // replaced by the burst's velocity
  // Seven numbers per spawn, then the burst's direction: 90 degrees (y is not negated), then 180.
  ScriptRand({0, 0, 0, 0, 0, 0, 0, RandFor(0.25f), 0, 0, 0, 0, 0, 0, 0, RandFor(0.5f)});
  // No Initialize came before, so Burst gives the pool its size itself. Each particle uses eight
  // numbers, seven in SpawnParticle and one for the direction, so the second particle begins with
  // the ninth.
  ps.Burst(100);
  ASSERT_EQ(ps.mParticles.size(), 2u);
  EXPECT_NEAR(ps.mParticles[0].mVelocity[0], 0.0f, 0.05f);
  // 0.25 of a full turn is 90 degrees. With y not negated that points down the screen, the
  // opposite of a launch angle of 90 in SpawnParticle.
  EXPECT_NEAR(ps.mParticles[0].mVelocity[1], 100.0f, 0.05f);
  EXPECT_NEAR(ps.mParticles[1].mVelocity[0], -100.0f, 0.05f);
  EXPECT_NEAR(ps.mParticles[1].mVelocity[1], 0.0f, 0.05f);
  EXPECT_NEAR(Distance(ps.mParticles[1], Vec2(3, 4)), 0.0f, 1e-4f);
}

TEST(ParticleSystemFile, ReadsEveryKeyAndItsLayerUnderTheSharedLayerKey) {
  DataTree tree;
  // Property values are arrays: one entry for a number or a flag, two for a point, four for a
  // colour.
  tree.Write("archetypes/Sparks.arc", R"({ "Components" : [ { "Particlesystem" : {
      "mNumParticles" : [ 25 ], "mContinuous" : [ false ], "mMaxSpeed" : [ 40.0 ],
      "mStartingColor" : [ 1.0, 0.5, 0.0, 1.0 ], "mLinePoint2" : [ 7.0, 8.0 ],
      "mCorruptedLayer" : [ 0 ], "mAdditiveBlending" : [ true ] } } ],
      "Name" : "Sparks" })");
  Entity* entity = CreateFromArchetype("Sparks");
  const ParticleSystem* ps = entity->Get<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->mNumParticles, 25);
  EXPECT_FALSE(ps->mContinuous);
  EXPECT_EQ(ps->mMaxSpeed, 40.0f);
  EXPECT_EQ(ps->mStartingColor, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(ps->mLinePoint2, Vec2(7, 8));
  EXPECT_EQ(ps->mLayer.mValue, 1);  // a stored 0
  EXPECT_TRUE(ps->mAdditiveBlending);
  // A file therefore has to name each property that must not be zero, such as the lifetimes.
  EXPECT_EQ(ps->mMaxLifeTime, 0.0f);  // a missing key reads as zero

  SerialNode node;
  entity->Get<ParticleSystem>()->Serialize(node);
  const Json::Value written = node.GetValue()["Particlesystem"];
  EXPECT_TRUE(written.isMember("mCorruptedLayer"));
  EXPECT_FALSE(written.isMember("mLayer"));
  // Adding or removing a stored property changes this count.
  EXPECT_EQ(written.size(), 36u);  // "Name" and the 35 properties
  delete entity;
}

TEST(ParticlePass, DrawsAChunkBoundaryWithEveryParticleInItsPlace) {
  DrawingEngine drawing;
  // The counts lie around 500 and 3000, with 6001 just past twice 3000. With 501 particles the
  // green one has index 499 and the red one 500; with 3001 they are 2999 and 3000. A particle lost
  // at such a step leaves its spot black.
  for (size_t count : {size_t(1), size_t(499), size_t(500), size_t(501), size_t(3000), size_t(3001), size_t(6001)}) {
    SCOPED_TRACE(testing::Message() << count << " particles");
    // Only the last two particles are visible: the one before last green at (-200, 0), the
    // last red at (200, 0); the others have no size.
    std::vector<Particle> pool(count, Square(Vec2(0, 0), 0, Color(1, 1, 1, 1)));
    if (count >= 2) pool[count - 2] = Square(Vec2(-200, 0), 60, Color(0, 1, 0, 1));
    pool[count - 1] = Square(Vec2(200, 0), 60, Color(1, 0, 0, 1));
    ParticleDrawList.clear();
    ParticleDrawRecord record;
    // The record holds only a pointer, so the pool has to outlive the draw. The list is cleared
    // before the next pool is queued and once more after the loop.
    record.mParticles = &pool;
    record.mTexture = GetTexture("blank");
    ParticleDrawList.push_back(record);

    BindAndClearTarget(SceneTarget);
    // false asks for the scene pass rather than the glow pass. The mask 2 stands for the corrupted
    // world, as 4 does for the pure one.
    DrawParticles(false, 2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const Pixel last = RenderHarness::AtWorld(SceneTarget, Vec2(200, 0));
    EXPECT_TRUE(PixelNear(last, 255, 0, 0)) << last;
    if (count >= 2) {
      const Pixel beforeLast = RenderHarness::AtWorld(SceneTarget, Vec2(-200, 0));
      EXPECT_TRUE(PixelNear(beforeLast, 0, 255, 0)) << beforeLast;
    }
    // The rest of the pool is white, but of size 0. Black here shows that such particles cover no
    // pixel.
    const Pixel between = RenderHarness::AtWorld(SceneTarget, Vec2(0, 0));
    EXPECT_TRUE(PixelNear(between, 0, 0, 0)) << between;
  }
  ParticleDrawList.clear();
}

TEST(ParticlePass, KeepsToTheRecordsPassLayerAndBlend) {
  DrawingEngine drawing;
  // A grey square drawn in every pass lies under the tested dark red one.
  std::vector<Particle> grey{Square(Vec2(0, 0), 80, Color(0.5f, 0.5f, 0.5f, 1))};
  std::vector<Particle> red{Square(Vec2(0, 0), 80, Color(0.5f, 0, 0, 1))};
  // At full alpha the red square hides the grey one and leaves 128, 0, 0. Added to it, the reds
  // make 0.5 + 0.5, which is 255, while green and blue keep the grey's 128. A skipped red square
  // leaves plain grey.
  const Pixel shown{128, 0, 0}, added{255, 128, 128}, notDrawn{128, 128, 128};
  struct Case {
    const char* what;
    bool glowPass;
    int mask;
    bool frame, glow, additive;
    int layer;
    Pixel expected;
  };
  // Layer 1 shows in the pass with mask 2 although the two share no bit, so the layer check is not
  // a plain bit test. Layer 4 shows with mask 4 and not with 2, and 6 is 2 + 4, which belongs to
  // both worlds.
  const Case cases[] = {
      {"scene pass", false, 2, true, false, false, 1, shown},
      {"additive", false, 2, true, false, true, 1, added},
      {"glow only, scene pass", false, 2, false, true, false, 1, notDrawn},
      {"glow only, glow pass", true, 2, false, true, false, 1, shown},
      {"frame only, glow pass", true, 2, true, false, false, 1, notDrawn},
      {"pure only, corrupted pass", false, 2, true, false, false, 4, notDrawn},
      {"pure only, pure pass", false, 4, true, false, false, 4, shown},
      {"corrupted and pure, pure pass", false, 4, true, false, false, 6, shown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleDrawList.clear();
    ParticleDrawRecord under;
    under.mTexture = GetTexture("blank");
    under.mParticles = &grey;
    // In both passes, so a skipped square leaves grey and not the clear colour, and can be told
    // from a draw that did nothing at all.
    under.mDrawToFrame = under.mDrawToGlow = true;
    // Queued first, so that the tested square is drawn on top of it.
    ParticleDrawList.push_back(under);
    ParticleDrawRecord tested;
    tested.mParticles = &red;
    tested.mTexture = GetTexture("blank");
    tested.mDrawToFrame = c.frame;
    tested.mDrawToGlow = c.glow;
    tested.mAdditive = c.additive;
    tested.mLayer = c.layer;
    ParticleDrawList.push_back(tested);

    Framebuffer& target = c.glowPass ? GlowTarget : SceneTarget;
    BindAndClearTarget(target);
    DrawParticles(c.glowPass, c.mask);
    const Pixel centre = RenderHarness::AtWorld(target, Vec2(0, 0));
    EXPECT_TRUE(PixelNear(centre, c.expected.r, c.expected.g, c.expected.b)) << centre;
    // The pass leaves the usual blend and depth writes behind.
    GLint source = 0, destination = 0;
    // The additive case needs another destination factor, so this catches a pass that does not put
    // the usual one back.
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
  }
  ParticleDrawList.clear();
}

TEST(ParticlePass, ASystemInTheGameDrawsInItsLayersWorldOnly) {
  DrawingEngine drawing;
  Entity* entity = new Entity();
  entity->SetName("Sparks");
  entity->AddComponent<Transform>()->mPosition = Vec2(100, 50);
  ParticleSystem* ps = entity->AddComponent<ParticleSystem>();
  ps->mContinuous = false;
  ps->mNumParticles = 20;
  // Far longer than the few frames of this test, so no particle runs out, and the equal start and
  // end colours below keep age from changing the pixel.
  ps->mMinLifeTime = ps->mMaxLifeTime = 100;
  ps->mMinSpeed = ps->mMaxSpeed = 0;
  ps->mMinScale = ps->mMaxScale = 40;
  ps->mStartingColor = ps->mEndingColor = Color(0, 0, 1, 1);
  ps->mTexture = GetTexture("blank");
  // 4 is the pure world alone, so the same spot in CorruptedTarget has to stay black.
  ps->mLayer = LayerType(4);
  entity->InitializeComponents();
  // The space now updates and draws the entity and holds it, so the test does not delete it.
  AddToSpace("game", entity);
  drawing.engine.Frames(3);
  const Pixel pure = RenderHarness::AtWorld(PureTarget, Vec2(100, 50));
  const Pixel corrupted = RenderHarness::AtWorld(CorruptedTarget, Vec2(100, 50));
  EXPECT_TRUE(PixelNear(pure, 0, 0, 255)) << pure;
  EXPECT_TRUE(PixelNear(corrupted, 0, 0, 0)) << corrupted;

  ps->mVisible = false;
  drawing.engine.Frame();
  // An invisible system queues no record at all; its particles are not just skipped later by the
  // pass.
  EXPECT_TRUE(ParticleDrawList.empty());
  const Pixel hidden = RenderHarness::AtWorld(PureTarget, Vec2(100, 50));
  EXPECT_TRUE(PixelNear(hidden, 0, 0, 0)) << hidden;
}

TEST(ParticlePass, AUISystemStaysWithTheGameCamera) {
  DrawingEngine drawing;
  Entity* game = FindEntity("gameEntity", "game");
  ASSERT_NE(game, nullptr);
  std::vector<Particle> pool{Square(Vec2(300, 100), 40, Color(1, 1, 0, 1))};
  // The game camera moved by (300, 100): the UI system's particle at (300, 100) shows at the
  // centre of the view, where a world particle at that point shows too.
  game->Get<Transform>()->mPosition = Vec2(300, 100);
  ParticleDrawList.clear();
  ParticleDrawRecord record;
  record.mParticles = &pool;
  record.mTexture = GetTexture("blank");
  record.mInUI = true;
  ParticleDrawList.push_back(record);
  BindAndClearTarget(SceneTarget);
  // No frame runs between the move and this call, so DrawParticles itself has to take the camera's
  // new position into account.
  DrawParticles(false, 2);
  const Pixel centre = RenderHarness::AtWorld(SceneTarget, Vec2(0, 0));
  EXPECT_TRUE(PixelNear(centre, 255, 255, 0)) << centre;
  ParticleDrawList.clear();
}

TEST(BootLevelPicture, ShowsItsParticlesAndWritesAScreenshot) {
  // Fixed before the DataTree is made, so that a later change of the working directory does not
  // move the screenshot.
  const std::filesystem::path out = std::filesystem::current_path() / "screenshots";
  DataTree tree({"shaders", "art", "archetypes", "levels", "fonts"});
  EngineHarness engine;
  // Enough frames for the level's particles to have spawned by the time the picture is read.
  engine.Frames(90);
  Entity* sparks = FindEntity("BootSparks", "game");
  ASSERT_NE(sparks, nullptr);
  ASSERT_NE(sparks->Get<ParticleSystem>(), nullptr);
  EXPECT_FALSE(sparks->Get<ParticleSystem>()->mParticles.empty());
  Entity* title = FindEntity("BootTitle", "ui");
  ASSERT_NE(title, nullptr);

  const Framebuffer& picture = FinalTarget;
  const int width = static_cast<int>(picture.mWidth), height = static_cast<int>(picture.mHeight);
  // The cast comes first, so the whole product is computed as size_t and not as int. Each pixel
  // takes four bytes.
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.mFramebuffer);
  // Rows follow each other without padding, to match the stride of width * 4 given to
  // stbi_write_png.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Also succeeds when the folder is already there from an earlier run.
  std::filesystem::create_directories(out);
  const std::string file = (out / "BootLevel.png").string();
  stbi_flip_vertically_on_write(1);  // GL's rows run from the bottom
  // stbi_write_png returns 0 when it fails to write the file.
  ASSERT_NE(stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4), 0);
  std::cout << "BootLevel screenshot: " << file << std::endl;
}
