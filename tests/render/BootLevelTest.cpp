#include <GL/glew.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
struct Screenshot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows from the top
  Pixel At(int x, int y) const {
    const unsigned char* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
    return Pixel{p[0], p[1], p[2]};
  }
  // The pixel under a world point, seen by the boot level's camera at the origin with zoom 1.
  Pixel AtWorld(const Vec2& world) const {
    return At(static_cast<int>((world.x + 400.0f) / 800.0f * width), static_cast<int>((world.y + 250.0f) / 500.0f * height));
  }
};

// The picture the frame presents, read back from the window.
Screenshot PresentAndRead() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PresentToScreen();
  Screenshot shot;
  shot.width = WindowWidth;
  shot.height = WindowHeight;
  std::vector<unsigned char> bottomUp(static_cast<size_t>(shot.width) * shot.height * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  shot.rgb.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(shot.width) * 3;
  for (int y = 0; y < shot.height; ++y)
    std::copy(bottomUp.begin() + (shot.height - 1 - y) * row, bottomUp.begin() + (shot.height - y) * row,
              shot.rgb.begin() + y * row);
  return shot;
}
}  // namespace

TEST(BootLevel, AFrameShowsBothWorldsAGlowingCrystalAndTheUiAndIsSavedAsAPicture) {
  // ctest runs the tests in the build folder; the data tree then becomes the working directory.
  const std::string picture = (std::filesystem::current_path() / "BootLevel.png").string();
  DataTree tree({"shaders", "art", "archetypes", "levels"});
  EngineHarness engine(1000, 100);
  engine.Frames(15);  // the fade-in of one second is over
  ASSERT_NE(FindEntity("BootTorch", "game"), nullptr);
  ASSERT_NE(FindEntity("BootBanner", "ui"), nullptr);

  // Game flow sets the blend once it exists; here the pure world opens around the trees.
  SetUniformVec2("corruptionBlend", "pureCenterWorld", Vec2(-150, 20));
  SetUniformFloat("corruptionBlend", "pureRange", 0.7f);
  SetUniformFloat("corruptionBlend", "falloff", 3.0f);
  SetUniformFloat("corruptionBlend", "bumpScalar", 1.0f);
  const Sprite* torch = FindEntity("BootTorch", "game")->Get<Sprite>();
  const int frameBefore = torch->mAnimData.mCurrentFrame;
  engine.Frames(2);
  EXPECT_NE(torch->mAnimData.mCurrentFrame, frameBefore) << "the torch is animated";

  const Screenshot shot = PresentAndRead();
  ASSERT_TRUE(stbi_write_png(picture.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3) != 0);
  std::cout << "The boot level's frame: " << picture << std::endl;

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
