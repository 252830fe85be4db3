// What a player sees of the heads-up display and the tether in temple_1, written as pictures under
// the build folder: the shared bar in its frame while a hit shrinks it, and the tether between the
// heroes, whole and snapped.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/world/ChainLogic.h"
#include "game/world/HealthBarLogic.h"
#include "tests/support/GameWorld.h"

namespace {
void Place(Entity* entity, Vec2 position) {
  Transform* transform = entity->Get<Transform>();
  transform->mPosition = position;
  transform->mDirty = true;
}

// How many points along the middle half of the line between two world points differ between two
// pictures by more than a trace.
int ChangedAlongTheLine(const GameWorld& world, const Screenshot& a, const Screenshot& b, const Vec2& from,
                        const Vec2& to) {
  int changed = 0;
  for (float t = 0.25f; t <= 0.75f; t += 0.01f)
    for (float dy = -4.0f; dy <= 4.0f; dy += 2.0f) {
      const Vec2 at = from + (to - from) * t + Vec2(0, dy);
      const Pixel p = world.AtWorld(a, at), q = world.AtWorld(b, at);
      changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return changed;
}
}  // namespace

TEST(HudPicture, TheBarInItsFrameAndTheTetherBetweenTheHeroes) {
  // Few frames of a tenth of a second: each frame draws both worlds with their glow.
  GameWorld world("temple_1", 100);
  world.WaitForRelease();
  const Vec2 left(-150, 60), right(150, 60);
  Place(world.Hero(1), left);
  Place(world.Hero(2), right);
  world.Frames(8);  // the streams flow and the camera settles between the heroes
  ChainLogic* tether = FindEntity("Chain", "game")->Get<ChainLogic>();
  ASSERT_FALSE(tether->mIsBroken);

  world.Hero(1)->Get<HealthLogic>()->TakeDamage(25, false, 0.0f, nullptr, 0.0f);
  world.Frames(2);
  const Screenshot whole = world.Picture();
  ASSERT_FALSE(SaveScreenshot(whole, "HudBar.png").empty());
  EXPECT_LT(FindEntity("PlayerHealth", "ui")->Get<Transform>()->mScale.x, 300.0f) << "the bar shrinks";
  // The bar's middle shows its hit colour, warm and bright.
  const Pixel middle = whole.AtUI(Vec2(400, 470));
  EXPECT_GT(middle.r, 200) << middle;
  EXPECT_GT(middle.g, 150) << middle;
  // The same view without the streams: of the 255 points looked at along the line, many change.
  tether->mShown = false;
  world.Frame();
  EXPECT_GT(ChangedAlongTheLine(world, whole, world.Picture(), left, right), 20)
      << "the streams show along the line between the heroes";
  tether->mShown = true;

  Place(world.Hero(1), Vec2(-320, 0));
  Place(world.Hero(2), Vec2(320, 0));  // 640 apart, past the break distance
  world.Frames(2);
  ASSERT_TRUE(tether->mIsBroken);
  ASSERT_FALSE(SaveScreenshot(world.Picture(), "TetherBroken.png").empty());
}
