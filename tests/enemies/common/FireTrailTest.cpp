// A fire patch burns out its life time, then shrinks every frame, stops burning (its box goes) once
// small and is gone at a unit wide.
#include "enemies/common/FireTrail.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/DebugDraw.h"
#include "tests/support/EnemyArena.h"

namespace {
Entity* MakeTrail(Vec2 scale, float life, float factor) {
  Entity* trail = NewEntityWithTransform("FireTrail", scale);
  trail->AddComponent<SquareCollider>()->mGhost = true;
  trail->AddComponent<DebugDraw>();
  FireTrail* fire = trail->AddComponent<FireTrail>();
  fire->mMaxLifeTime = life;
  fire->mScaleFactor = factor;
  return trail;
}

bool InColliderList(const Entity* entity) {
  return std::find(ColliderList.begin(), ColliderList.end(), entity) != ColliderList.end();
}
}  // namespace

TEST(FireTrail, ItBurnsItsLifeThenHalvesEachFrameLosesItsBoxAt25AndIsGoneAtOne) {
  EnemyArena arena;  // frames of 1/16 s
  Entity* trail = arena.Add(MakeTrail(Vec2(100, 80), 0.25f, 0.5f), Vec2(0, 0));
  const int id = trail->mId;
  arena.Frames(3);  // 0.1875 s: still burning at full size
  EXPECT_EQ(trail->Get<Transform>()->mScale, Vec2(100, 80));
  ASSERT_TRUE(InColliderList(trail));
  // The life runs out on the fourth frame; from then on it halves every frame.
  const float widths[] = {50.0f, 25.0f, 12.5f, 6.25f, 3.125f, 1.5625f};
  for (float width : widths) {
    arena.Frame();
    ASSERT_EQ(trail->Get<Transform>()->mScale.x, width);
    const bool small = width <= 25.0f;
    EXPECT_EQ(trail->Get<SquareCollider>() == nullptr, small) << width;
    EXPECT_EQ(trail->GetSlot(ComponentId::DebugDraw) == nullptr, small) << width;
    EXPECT_EQ(InColliderList(trail), !small) << width;
  }
  EXPECT_EQ(trail->Get<Transform>()->mScale.y, 80.0f / 64.0f) << "both sides shrink";
  arena.Frame();  // 0.78 units wide: gone at the end of the frame
  EXPECT_EQ(FindEntityById("game", id), nullptr);
}

TEST(FireTrail, AFactorOfOneKeepsItBurningAndANegativeScaleStartsItsLifeAgain) {
  EnemyArena arena;
  Entity* steady = arena.Add(MakeTrail(Vec2(60, 60), 0.125f, 1.0f), Vec2(0, 0));
  Entity* mirrored = arena.Add(MakeTrail(Vec2(-60, 60), 0.125f, 0.5f), Vec2(300, 0));
  arena.Frames(40);
  EXPECT_EQ(steady->Get<Transform>()->mScale, Vec2(60, 60));
  EXPECT_NE(steady->Get<SquareCollider>(), nullptr);
  EXPECT_EQ(mirrored->Get<Transform>()->mScale, Vec2(-60, 60)) << "it never shrinks";
  EXPECT_GT(mirrored->Get<FireTrail>()->mLifeTimer, 0.0f) << "its life starts again each time it runs out";
  EXPECT_NE(mirrored->Get<SquareCollider>(), nullptr);
}
