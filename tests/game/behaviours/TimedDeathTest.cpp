/*
 * Checks when a TimedDeath component marks its entity for removal, alone and together with fading
 * and shrinking. The fixture fixes the step at 0.1 s; the tests update a single entity's
 * components directly and count the frames until mDestroy is set. Marking does not remove
 * anything: the entity stays in its space, and can still be inspected, until
 * RemoveDestroyedEntities runs.
 */
#include "game/behaviours/TimedDeath.h"

#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
struct TimedDeathWorld : testing::Test {
  TimedDeathWorld() { DeltaTime = 0.1f; }
  ~TimedDeathWorld() override { DestroyAllSpaces(); }

  Entity* Add(const std::string& space, float timer, bool paused) {
    Entity* entity = new Entity();
    entity->AddComponent<Transform>()->mScale = Vec2(1, 1);
    entity->AddComponent<Sprite>();
    TimedDeath* death = entity->AddComponent<TimedDeath>();
    death->mTimer = timer;
    death->mPaused = paused;
    AddToSpace(space, entity);
    return entity;
  }
  // Frames until the entity is marked, at most `limit`.
  static int FramesUntilMarked(Entity* entity, int limit) {
    // Counts from 1, so the result is the number of updates needed; -1 means the limit passed
    // without a mark.
    for (int frame = 1; frame <= limit; ++frame) {
      entity->UpdateComponents();
      if (entity->mDestroy) return frame;
    }
    return -1;
  }
};
}  // namespace

TEST_F(TimedDeathWorld, ARunningTimerMarksItsEntityWhenItRunsOutAndAPausedOneNever) {
  // 0.25 s at 0.1 s a frame is spent in the third frame: 0.15, 0.05, -0.05.
  EXPECT_EQ(FramesUntilMarked(Add("game", 0.25f, false), 100), 3);
  EXPECT_EQ(FramesUntilMarked(Add("game", 0.25f, true), 100), -1) << "a paused timer never runs out";
  EXPECT_EQ(FramesUntilMarked(Add("game", 0.0f, false), 100), 1);
}

TEST_F(TimedDeathWorld, AnEntityOfAnotherSpaceIsMarkedInItsOwnSpace) {
  Entity* particles = Add("ui", 0.05f, false);
  EXPECT_EQ(FramesUntilMarked(particles, 5), 1);
  RemoveDestroyedEntities();
  EXPECT_TRUE(GetSpace("ui")->mEntities.Empty()) << "effects in ui must not pile up";
}

TEST_F(TimedDeathWorld, FadeAndShrinkRunTogetherAndTheEntityGoesWhenBothAreSpent) {
  Entity* entity = Add("game", 0.0f, false);
  TimedDeath* death = entity->Get<TimedDeath>();
  death->mFadeOnDeath = true;
  death->mFadeSpeed = 5.0f;    // alpha 1 -> 0 in two frames
  death->mShrinkOnDeath = true;
  death->mShrinkSpeed = 2.5f;  // width 1 -> 0 in four frames
  // Alpha goes 0.5, 0 and width 0.75, 0.5, 0.25, 0. The width is spent at the end of frame 4, and
  // frame 5 finds both spent and marks the entity.
  const int frames = FramesUntilMarked(entity, 20);
  EXPECT_EQ(frames, 5) << "the first frame that begins with width and alpha spent";
  EXPECT_LE(entity->Get<Sprite>()->mColor.a, 0.0f);
  EXPECT_LE(entity->Get<Transform>()->mScale.x, 0.0f);
  EXPECT_FLOAT_EQ(entity->Get<Transform>()->mScale.y, 1.0f) << "only the width shrinks";
}

TEST_F(TimedDeathWorld, WithoutSpriteOrTransformTheEntityStillGoes) {
  Entity* bare = new Entity();
  bare->AddComponent<TimedDeath>()->mPaused = false;
  bare->Get<TimedDeath>()->mFadeOnDeath = true;
  bare->Get<TimedDeath>()->mShrinkOnDeath = true;
  AddToSpace("game", bare);
  // With nothing to fade or shrink, neither effect may hold the entity back.
  EXPECT_EQ(FramesUntilMarked(bare, 3), 1);
}
