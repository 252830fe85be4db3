/*
 * Steps a progress bar by hand and checks that each update covers a tenth of the remaining way to
 * a larger target, restores the starting height and ignores a smaller target.
 */
#include "game/world/ProgressBarLogic.h"

#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/Transform.h"

TEST(ProgressBar, GrowsATenthOfTheWayEachFrameAndNeverShrinks) {
  Entity bar;
  Transform* transform = bar.AddComponent<Transform>();
  transform->mScale = Vec2(100, 20);
  ProgressBarLogic* progress = bar.AddComponent<ProgressBarLogic>();
  bar.InitializeComponents();
  bar.UpdateComponents();
  EXPECT_EQ(transform->mScale, Vec2(100, 20)) << "nothing sets a target: the bar keeps its size";

  progress->mTargetScaleX = 200.0f;
  transform->mScale.y = 5.0f;
  bar.UpdateComponents();
  EXPECT_FLOAT_EQ(transform->mScale.x, 110.0f);
  EXPECT_FLOAT_EQ(transform->mScale.y, 20.0f) << "the height it started with";
  bar.UpdateComponents();
  // 110 + (200 - 110) / 10 = 119: the tenth is of what remains, not of the whole way.
  EXPECT_FLOAT_EQ(transform->mScale.x, 119.0f);

  progress->mTargetScaleX = 50.0f;
  bar.UpdateComponents();
  EXPECT_FLOAT_EQ(transform->mScale.x, 119.0f);

  bar.RemoveComponent(ComponentId::Transform);
  bar.UpdateComponents();  // without a Transform: nothing
}
