#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

TEST(BootLevel, AFrameShowsBothWorldsAGlowingCrystalAndTheUiAndIsSavedAsAPicture) {
  DataTree tree({"shaders", "art", "archetypes", "levels"});
  EngineHarness engine(1000, 100);
  engine.Frames(15);  // the fade-in of one second is over
  ASSERT_NE(FindEntity("BootTorch", "game"), nullptr);
  ASSERT_NE(FindEntity("BootBanner", "ui"), nullptr);

  const Sprite* torch = FindEntity("BootTorch", "game")->Get<Sprite>();
  const int frameBefore = torch->mAnimData.mCurrentFrame;
  engine.Frames(2);
  EXPECT_NE(torch->mAnimData.mCurrentFrame, frameBefore) << "the torch is animated";

  // The game flow opens the pure world around the camera over most of the view; for this
  // picture it opens around the trees only, so that both worlds show.
  SetUniformVec2("corruptionBlend", "pureCenterWorld", Vec2(-150, 20));
  SetUniformFloat("corruptionBlend", "pureRange", 0.7f);
  CorruptionBlendPass();
  const Screenshot shot = PresentAndRead();
  ASSERT_FALSE(SaveScreenshot(shot, "BootLevel.png").empty());

  // The living tree's crown, in the pure world.
  const Pixel crown = shot.AtWorld(Vec2(-150, 10));
  EXPECT_GT(crown.g, crown.r + 40) << crown;
  EXPECT_GT(crown.g, crown.b + 40) << crown;
  // The corrupted world's violet floor far from it.
  const Pixel floor = shot.AtWorld(Vec2(340, 200));
  EXPECT_GT(floor.b, floor.g + 10) << floor;
  EXPECT_GT(floor.r, floor.g) << floor;
  // The glowing crystal's white core, in front of the pillar behind it.
  const Pixel core = shot.AtWorld(Vec2(0, 10));
  EXPECT_TRUE(core.r > 220 && core.g > 220 && core.b > 220) << core;
  // The banner lies over the pillar behind it: its dark plate and gold rim.
  const Pixel plate = shot.At(750, 84);
  EXPECT_LT(plate.r, 110) << plate;
  EXPECT_GT(plate.b, plate.g) << plate;
}
