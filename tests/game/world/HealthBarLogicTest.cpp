/*
 * Checks how a health bar turns changes of health into a target width and eases toward it, with a
 * glow and edge emitters while it moves. The fixture keeps one bar in space "ui", and its tests
 * call UpdateComponents by hand, one call for one frame. ChangeHealth only sets the target; the
 * width follows in the updates after it. The last test instead runs the bar from the archetype
 * tree through the space's own update and the removal of destroyed entities. Events and spaces are
 * global, so each test ends by clearing them.
 */
#include "game/world/HealthBarLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
const Color kRest(0.9f, 0.2f, 0.3f, 1.0f);
const Color kHit(1.0f, 0.9f, 0.5f, 1.0f);

// A bar of 100 points, 300 x 14 at (400, 470) in space "ui"; its edge emitter archetypes are small
// ones of the test's own (a Transform and a particle system).
class BarWorld : public testing::Test {
 protected:
  BarWorld() {
    const std::string emitter =
        R"({"Name": "E", "Components": [{"Transform": {"Name": "Transform", "Position": [0, 0], "Scale": [0, 0],)"
        R"( "Rotation": [0]}}, {"Particlesystem": {"Name": "Particlesystem", "mNumParticles": [4]}}]})";
    mTree.Write("archetypes/HealthLeftParticles.arc", emitter);
    mTree.Write("archetypes/HealthRightParticles.arc", emitter);
    DeltaTime = 0.1f;
    mBar = NewBar(true, true);
    AddToSpace("ui", mBar);
    mLogic = mBar->Get<HealthBarLogic>();
  }
  ~BarWorld() override {
    ClearEventRegistry();
    DestroyAllSpaces();
  }

  // The caller owns the bar returned: the fixture hands its own to space "ui", while tests that
  // make another delete it themselves.
  static Entity* NewBar(bool transform, bool sprite, int maxHealth = 100) {
    Entity* bar = new Entity();
    bar->SetName("PlayerHealth");
    if (transform) {
      Transform* t = bar->AddComponent<Transform>();
      t->mPosition = Vec2(400, 470);
      t->mScale = Vec2(300, 14);
    }
    if (sprite) bar->AddComponent<Sprite>()->mColor = kRest;
    HealthBarLogic* logic = bar->AddComponent<HealthBarLogic>();
    logic->mMaxHealth = maxHealth;
    logic->mScaleSpeed = 0.5f;
    logic->mDefaultColor = kRest;
    logic->mHitColor = kHit;
    // Comes after the fields are set, because the logic starts from them: mBarHealth at
    // mMaxHealth, and the target at the Transform's width of 300.
    bar->InitializeComponents();
    return bar;
  }

  float Width() const { return mBar->Get<Transform>()->mScale.x; }

  DataTree mTree;
  Entity* mBar = nullptr;
  HealthBarLogic* mLogic = nullptr;
};
}  // namespace

TEST_F(BarWorld, ChangesOfHealthSetTheTargetWidth) {
  struct Case {
    const char* what;
    int maxHealth;
    std::vector<int> deltas;
    int health;
    float target;
  };
  // The target is 300 * health / maximum, kept between 0 and 300: 70 of 100 gives 210. The count
  // is capped at the maximum but not at 0, so 130 then -20 leaves -10, and the next heals must
  // first make up that debt.
  const Case cases[] = {
      {"a hit of 30", 100, {30}, 70, 210},
      {"a heal is a negative change", 100, {30, -10}, 80, 240},
      {"health at 0 empties the bar", 100, {100}, 0, 0},
      {"below 0 the count goes on, the bar stays empty", 100, {130, -20}, -10, 0},
      {"a heal that lifts the count above 0 refills", 100, {130, -40}, 10, 30},
      {"a heal past the maximum leaves the bar full", 100, {-50}, 100, 300},
      {"a bar without maximum is empty after any change", 0, {5, -5}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity* bar = NewBar(true, true, c.maxHealth);
    HealthBarLogic* logic = bar->Get<HealthBarLogic>();
    EXPECT_EQ(logic->mBarHealth, c.maxHealth);
    EXPECT_FLOAT_EQ(logic->mTargetWidth, 300.0f);
    for (int delta : c.deltas) logic->ChangeHealth(delta);
    EXPECT_EQ(logic->mBarHealth, c.health);
    EXPECT_FLOAT_EQ(logic->mTargetWidth, c.target);
    // Aimed at the bar with maximum 0, where a plain health / maximum would divide by zero.
    EXPECT_TRUE(std::isfinite(logic->mTargetWidth));
    delete bar;
  }
}

TEST_F(BarWorld, EasesAShareOfTheGapEachFrameAndSnapsTheLastFewTenths) {
  mLogic->ChangeHealth(50);  // 300 -> 150
  std::vector<float> widths;
  // Halving alone would still leave 150 / 4096, about 0.04, after 12 updates, so the exact
  // comparison ends the loop early only if the snap writes the target itself.
  for (int i = 0; i < 12 && Width() != 150.0f; ++i) {
    mBar->UpdateComponents();
    widths.push_back(Width());
    EXPECT_FLOAT_EQ(mBar->Get<Transform>()->mScale.y, 14.0f);
  }
  ASSERT_GE(widths.size(), 3u);
  EXPECT_FLOAT_EQ(widths[0], 225.0f);
  EXPECT_FLOAT_EQ(widths[1], 187.5f);
  EXPECT_FLOAT_EQ(widths[2], 168.75f);
  // Half the gap a frame: 150 + 150 / 2^n is within 0.3 of 150 from n = 9 on.
  EXPECT_EQ(widths.size(), 9u);
  EXPECT_FLOAT_EQ(widths.back(), 150.0f);
}

TEST_F(BarWorld, ASpeedOfOneArrivesAtOnceAndOfZeroOnlyBySnapping) {
  mLogic->mScaleSpeed = 1.0f;
  mLogic->ChangeHealth(40);
  mBar->UpdateComponents();
  EXPECT_FLOAT_EQ(Width(), 180.0f);

  mLogic->mScaleSpeed = 0.0f;
  mLogic->ChangeHealth(10);  // 180 -> 150: never arrives
  for (int i = 0; i < 50; ++i) mBar->UpdateComponents();
  EXPECT_FLOAT_EQ(Width(), 180.0f);
  // A point of health is 3 units wide here, so no change of health could leave a gap of 0.2; the
  // test sets the target directly.
  mLogic->mTargetWidth = 179.8f;  // within the snap
  mBar->UpdateComponents();
  EXPECT_FLOAT_EQ(Width(), 179.8f);
}

TEST_F(BarWorld, GlowsInItsHitColourWhileMovingAndRestsInItsOwn) {
  Sprite* sprite = mBar->Get<Sprite>();
  mLogic->ChangeHealth(10);
  mBar->UpdateComponents();
  EXPECT_TRUE(sprite->mIsGlowing);
  EXPECT_TRUE(sprite->mLavaDistortion);
  EXPECT_EQ(sprite->mColor, kHit);
  // The gap of 30 falls under the snap's 0.3 at the seventh update (30 / 128 = 0.23), so twenty
  // are ample to bring the bar to rest.
  for (int i = 0; i < 20; ++i) mBar->UpdateComponents();
  EXPECT_FALSE(sprite->mIsGlowing);
  EXPECT_FALSE(sprite->mLavaDistortion);
  EXPECT_EQ(sprite->mColor, kRest);
}

TEST_F(BarWorld, EachMovementHasOnePairOfEdgeEmittersAtTheBarsEnds) {
  mLogic->ChangeHealth(10);
  mBar->UpdateComponents();
  Space* ui = GetSpace("ui");
  ASSERT_EQ(ui->mEntities.Size(), 3u) << "the bar and its two emitters";
  Entity* left = FindEntityById("ui", mLogic->mLeftParticlesId);
  Entity* right = FindEntityById("ui", mLogic->mRightParticlesId);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // 400 - 300 / 2 = 250: the ends are taken from the width before this update eased it to 285.
  EXPECT_EQ(left->Get<Transform>()->mPosition, Vec2(250, 470)) << "the left end of the 300 wide bar";
  EXPECT_EQ(right->Get<Transform>()->mPosition, Vec2(550, 470));
  EXPECT_EQ(left->Get<ParticleSystem>()->mStartingColor, kRest);
  EXPECT_EQ(left->Get<ParticleSystem>()->mEndingColor, Color(kHit.r, kHit.g, kHit.b, 0.0f));
  ASSERT_NE(left->Get<TimedDeath>(), nullptr);
  EXPECT_FLOAT_EQ(left->Get<TimedDeath>()->mTimer, 1.0f);
  EXPECT_FALSE(left->Get<TimedDeath>()->mPaused);

  mLogic->ChangeHealth(10);  // a second hit while the bar still moves keeps the pair
  mBar->UpdateComponents();
  EXPECT_EQ(ui->mEntities.Size(), 3u);
  EXPECT_EQ(FindEntityById("ui", mLogic->mLeftParticlesId), left);

  for (int i = 0; i < 20; ++i) mBar->UpdateComponents();
  EXPECT_EQ(mLogic->mLeftParticlesId, -1) << "at rest";
  mLogic->ChangeHealth(10);
  mBar->UpdateComponents();
  // Only the bar is updated here, not the space, so the first pair's TimedDeath never runs down
  // and both pairs are counted: 1 + 2 + 2.
  EXPECT_EQ(ui->mEntities.Size(), 5u) << "the next movement makes a pair of its own";
}

TEST_F(BarWorld, WithoutTransformOnlyTheCountChangesAndWithoutSpriteNoColours) {
  Entity* bare = NewBar(false, false);
  HealthBarLogic* logic = bare->Get<HealthBarLogic>();
  logic->ChangeHealth(30);
  EXPECT_EQ(logic->mBarHealth, 70);
  EXPECT_FLOAT_EQ(logic->mTargetWidth, 0.0f);
  bare->UpdateComponents();
  delete bare;

  // The Sprite goes after the bar was initialised, so the logic must not rely on a pointer to it
  // kept from the start.
  mBar->RemoveComponent(ComponentId::Sprite);
  mLogic->ChangeHealth(50);
  for (int i = 0; i < 20; ++i) mBar->UpdateComponents();
  EXPECT_FLOAT_EQ(Width(), 150.0f);
}

// The committed bar and emitters, as a level runs them: hit after hit, the edge emitters in "ui" go
// a second after they came, so the space never holds more than the bar and one pair.
TEST(HealthBarInTheUI, EdgeEmittersDoNotPileUp) {
  GLWindow window;
  DataTree tree({"archetypes", "art"});
  DeltaTime = 1.0f / 60.0f;
  Entity* bar = CreateFromArchetype("PlayerHealth");
  bar->InitializeComponents();
  AddToSpace("ui", bar);
  HealthBarLogic* logic = bar->Get<HealthBarLogic>();
  ASSERT_NE(logic, nullptr);
  ASSERT_GT(logic->mMaxHealth, 0);
  size_t most = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // A hit or a heal every 80 frames: each movement takes about 41 frames, its emitters 60.
    if (frame % 80 == 0 && frame < 400) logic->ChangeHealth(frame % 160 == 0 ? 7 : -3);
    GetSpace("ui")->Update();
    RemoveDestroyedEntities();
    // Read after the removal, so emitters whose time ran out in this frame's update no longer
    // count.
    most = std::max(most, GetSpace("ui")->mEntities.Size());
  }
  EXPECT_EQ(most, 3u) << "the bar and one pair of emitters at most";
  EXPECT_EQ(GetSpace("ui")->mEntities.Size(), 1u) << "every emitter gone once the bar rested a second";
  ClearEventRegistry();
  DestroyAllSpaces();
}
