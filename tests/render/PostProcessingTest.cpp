#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Window.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
// The value starts as NaN because glGetUniformfv writes nothing when the name has no location
// (-1). A misspelt or optimised-out uniform then fails every EXPECT_EQ and EXPECT_NEAR instead of
// passing as 0. The program is queried by id, so it need not be the current one.
float UniformFloat(const char* program, const char* name) {
  const unsigned int id = GetShader(program);
  float value = NAN;
  glGetUniformfv(id, glGetUniformLocation(id, name), &value);
  return value;
}

// Works as UniformFloat does, with both components starting as NaN; the array must hold two floats
// because GL writes as many as the uniform's type has.
Vec2 UniformVec2(const char* program, const char* name) {
  const unsigned int id = GetShader(program);
  float value[2] = {NAN, NAN};
  glGetUniformfv(id, glGetUniformLocation(id, name), value);
  return Vec2(value[0], value[1]);
}

// The pixel of the window's back buffer under a point of the FinalTarget given in UI units.
Pixel ScreenAtUI(const Vec2& ui) {
  unsigned char rgba[4] = {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  // UI units span 800 x 500 whatever the window size, so the point is scaled first: (200, 250)
  // becomes pixel (375, 421) in a 1500 x 843 window.
  const int x = static_cast<int>(ui.x / 800.0f * static_cast<float>(WindowWidth));
  const int y = static_cast<int>(ui.y / 500.0f * static_cast<float>(WindowHeight));
  // GL counts rows from the bottom while UI y grows downwards, hence the flip; the -1 keeps y = 0
  // on the top row, WindowHeight - 1, rather than one past it.
  glReadPixels(x, WindowHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return Pixel{rgba[0], rgba[1], rgba[2]};
}

// The present on a window cleared as at the start of a frame (its depth test would otherwise keep
// a second present from drawing over the first).
void Present() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PresentToScreen();
}

// The corrupted world red and the pure world green over the whole view.
void FillBothWorlds(RenderHarness& render) {
  // The last argument is the layer: 2 reaches the corrupted target, 4 the pure one. At 800 x 500
  // units around the origin the sprites cover the whole view, so a sampled colour tells which
  // world the blend chose.
  render.AddSprite(Vec2(0, 0), Vec2(800, 500), Color(1, 0, 0, 1), 2);
  render.AddSprite(Vec2(0, 0), Vec2(800, 500), Color(0, 1, 0, 1), 4);
}

// Writes straight into the shader's uniforms, so it takes effect at the next CorruptionBlendPass;
// the callers therefore run that pass again after it.
void SetBlend(const Vec2& centre, float range, float falloff, float bump) {
  SetUniformVec2("corruptionBlend", "pureCenterWorld", centre);
  SetUniformFloat("corruptionBlend", "pureRange", range);
  SetUniformFloat("corruptionBlend", "falloff", falloff);
  SetUniformFloat("corruptionBlend", "bumpScalar", bump);
}
}  // namespace

TEST(PostProcessing, TheEightTargetsHaveTheirSizesAndAreComplete) {
  std::string out;
  {
    DataTree tree({"shaders", "art", "archetypes"});
    // The engine lives and dies inside the capture, so whatever it prints at start-up and shutdown
    // is part of the text searched for "incomplete".
    out = CaptureOutput([&] {
      EngineHarness engine;
      struct Case {
        const char* name;
        const Framebuffer* target;
        int width, height;
        bool depthStencil;
      };
      // The scene target alone has a depth-stencil texture; the two blur targets are a fixed 400 x
      // 300 and the others match the 1500 x 843 window.
      const Case cases[] = {{"scene", &SceneTarget, 1500, 843, true},        {"blur A", &BlurTargetA, 400, 300, false},
                            {"blur B", &BlurTargetB, 400, 300, false},       {"glow blurred", &GlowBlurredTarget, 1500, 843, false},
                            {"glow", &GlowTarget, 1500, 843, false},         {"final", &FinalTarget, 1500, 843, false},
                            {"corrupted", &CorruptedTarget, 1500, 843, false}, {"pure", &PureTarget, 1500, 843, false}};
      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.target->mWidth, static_cast<float>(c.width));
        EXPECT_EQ(c.target->mHeight, static_cast<float>(c.height));
        EXPECT_EQ(c.target->mDepthStencilTexture != 0, c.depthStencil);
        glBindFramebuffer(GL_FRAMEBUFFER, c.target->mFramebuffer);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
      }
    });
  }
  EXPECT_EQ(out.find("incomplete"), std::string::npos) << out;
}

TEST(PostProcessing, DestroyingDeletesTheTargetsAndTheScreenQuad) {
  RenderHarness render;
  // The handles are copied first because destroying resets the globals: ScreenQuadArray is 0
  // afterwards, and asking GL about 0 would prove nothing.
  const Framebuffer scene = SceneTarget, pure = PureTarget;
  const unsigned int quadArray = ScreenQuadArray, quadBuffer = ScreenQuadBuffer;
  // Makes sure the quad exists beforehand, otherwise the later EXPECT_FALSE on it would pass
  // without any deletion.
  ASSERT_TRUE(glIsVertexArray(quadArray));
  DestroyPostProcessing();
  EXPECT_FALSE(glIsFramebuffer(scene.mFramebuffer));
  EXPECT_FALSE(glIsTexture(scene.mColorTexture));
  EXPECT_FALSE(glIsTexture(scene.mDepthStencilTexture));
  EXPECT_FALSE(glIsTexture(pure.mColorTexture));
  EXPECT_FALSE(glIsVertexArray(quadArray));
  EXPECT_FALSE(glIsBuffer(quadBuffer));
  EXPECT_EQ(ScreenQuadArray, 0u);
  CreatePostProcessing();  // for the harness's own shutdown
}

TEST(PostProcessing, TheShaderClocksGrowWithTheFrameTimeAndARippleStartsAtRadiusZero) {
  RenderHarness render(100);
  render.Frame();  // the first frame's step is the whole time since start-up
  // Differences from these values are checked, since the first step has an unpredictable length.
  const float noise = NoiseOffset, timer = ShaderTimer, radius = RippleRadius;
  EXPECT_GT(radius, 1000.0f);
  // Four frames of 0.1 make 0.4: the noise moves by 0.4 * 0.125 = 0.05, the timer by 0.4 and the
  // radius by 0.4 * 3.5 = 1.4.
  render.Frames(4);
  EXPECT_NEAR(NoiseOffset - noise, 0.4f * 0.125f, 1e-4);
  EXPECT_NEAR(UniformFloat("corruptionBlend", "noiseOffset"), NoiseOffset, 1e-6);
  EXPECT_NEAR(ShaderTimer - timer, 0.4f, 1e-4);
  EXPECT_NEAR(UniformFloat("default", "timer"), ShaderTimer, 1e-6);
  EXPECT_NEAR(UniformFloat("textureToScreen", "radius"), radius + 0.4f * 3.5f, 1e-3);
  EXPECT_NEAR(UniformFloat("textureToScreen", "aspectRatio"), 1500.0f / 843.0f, 1e-5);

  StartRipple(120, -40);
  // Read before another frame runs, so StartRipple itself has to upload the radius and centre. Two
  // frames later the radius is 0.2 * 3.5 = 0.7.
  EXPECT_EQ(UniformFloat("textureToScreen", "radius"), 0.0f);
  EXPECT_EQ(UniformVec2("textureToScreen", "RippleCenter"), Vec2(120, -40));
  render.Frames(2);
  EXPECT_NEAR(UniformFloat("textureToScreen", "radius"), 0.7f, 1e-5);

  SetScreenContrast(2.5f);
  EXPECT_EQ(UniformFloat("textureToScreen", "contrast"), 2.5f);
}

TEST(PostProcessing, AWindowWithoutAreaGivesNoInfiniteAspectRatio) {
  RenderHarness render;
  struct Case {
    int width, height;
    float aspect;
    float expected;
  };
  // The third column is the AspectRatio left over before the update. A zero height would give
  // infinity, or NaN with a zero width, so the leftover ratio is used if it is finite and above 0,
  // and 1500 / 843 otherwise.
  const Case cases[] = {{1000, 500, 2.0f, 2.0f},
                        {1500, 0, 1500.0f / 843.0f, 1500.0f / 843.0f},       // minimised: the last sound ratio
                        {0, 0, INFINITY, 1500.0f / 843.0f},                  // nothing sound: the start-up one
                        {1500, 0, 0.0f, 1500.0f / 843.0f}};
  for (const Case& c : cases) {
    WindowWidth = c.width;
    WindowHeight = c.height;
    AspectRatio = c.aspect;
    UpdatePostProcessing();
    const float uniform = UniformFloat("textureToScreen", "aspectRatio");
    EXPECT_TRUE(std::isfinite(uniform));
    EXPECT_NEAR(uniform, c.expected, 1e-5) << c.width << " x " << c.height;
  }
  // The globals were overwritten directly, so they are restored the same way before the harness
  // shuts down.
  WindowWidth = 1500;
  WindowHeight = 843;
  AspectRatio = 1500.0f / 843.0f;
}

TEST(PostProcessing, TheBlendShowsThePureWorldAroundItsCentreAndTheCorruptedWorldFarFromIt) {
  RenderHarness render;
  FillBothWorlds(render);
  struct Case {
    const char* name;
    Vec2 centre;
    float range, falloff, bump;
    Vec2 pureAt, corruptedAt;  // world points
  };
  // Sample points lie at the centre and far from it, clear of the soft edge between: in the last
  // case (-380, -240) is about 449 units away, so noise on the edge can't reach either point.
  const Case cases[] = {
      {"at the camera", Vec2(0, 0), 0.5f, 2.0f, 0.0f, Vec2(0, 0), Vec2(350, 200)},
      {"off to the right", Vec2(250, 0), 0.5f, 2.0f, 0.0f, Vec2(250, 0), Vec2(-250, 0)},
      {"with the noise on its edge", Vec2(0, 0), 0.8f, 4.0f, 1.0f, Vec2(0, 0), Vec2(-380, -240)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    render.Frame();
    // Set after the frame and followed by the pass alone, which blends the two worlds the frame
    // has just drawn.
    SetBlend(c.centre, c.range, c.falloff, c.bump);
    CorruptionBlendPass();
    EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(FinalTarget, c.pureAt), 0, 255, 0, 8))
        << RenderHarness::AtWorld(FinalTarget, c.pureAt);
    EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(FinalTarget, c.corruptedAt), 255, 0, 0, 8))
        << RenderHarness::AtWorld(FinalTarget, c.corruptedAt);
  }

  // Until game flow sets the blend, its uniforms are 0 and the corrupted world shows everywhere.
  SetBlend(Vec2(0, 0), 0.0f, 0.0f, 0.0f);
  CorruptionBlendPass();
  // Includes the centre itself and a point right beside it, where a zero range or falloff would be
  // most likely to let green through.
  for (const Vec2& at : {Vec2(0, 0), Vec2(1, 1), Vec2(-390, 240), Vec2(390, -240)})
    EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(FinalTarget, at), 255, 0, 0, 8)) << at;
}

TEST(PostProcessing, ThePresentStretchesTheFinalPictureOverTheWindowWithItsContrast) {
  RenderHarness render;
  // World (-200, 0) is UI (200, 250), as the view's middle is (400, 250). The colour becomes 64,
  // 128, 191 in bytes; UI (600, 250) stays empty.
  render.AddSprite(Vec2(-200, 0), Vec2(200, 200), Color(0.25f, 0.5f, 0.75f, 1), 1);
  render.Frame();
  SetBlend(Vec2(0, 0), 0.0f, 0.0f, 0.0f);
  CorruptionBlendPass();
  Present();
  EXPECT_TRUE(PixelNear(ScreenAtUI(Vec2(200, 250)), 64, 128, 191, 3)) << ScreenAtUI(Vec2(200, 250));
  EXPECT_TRUE(PixelNear(ScreenAtUI(Vec2(600, 250)), 0, 0, 0, 2));

  // Contrast steepens the picture about mid-grey.
  SetScreenContrast(1.0f);
  // Contrast belongs to the present, so no new blend is needed: 0.25 drops to 0, 0.75 rises to 1
  // and 0.5 stays.
  Present();
  EXPECT_TRUE(PixelNear(ScreenAtUI(Vec2(200, 250)), 0, 128, 255, 4)) << ScreenAtUI(Vec2(200, 250));
  SetScreenContrast(0.0f);

  // A smaller window gets the same picture over its whole area; the targets keep their size.
  OnWindowResized(750, 400);
  Present();
  EXPECT_TRUE(PixelNear(ScreenAtUI(Vec2(200, 250)), 64, 128, 191, 3)) << ScreenAtUI(Vec2(200, 250));
  // The present leaves its viewport set, which shows that it followed the window and not the 1500
  // x 843 target.
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 750);
  EXPECT_EQ(viewport[3], 400);
  EXPECT_EQ(FinalTarget.mWidth, 1500.0f);
  EXPECT_EQ(FinalTarget.mHeight, 843.0f);
  OnWindowResized(1500, 843);
}

TEST(PostProcessing, AGlowingSpriteShinesBeyondItsEdgesAndAPlainOneDoesNot) {
  for (bool glowing : {false, true}) {
    SCOPED_TRACE(glowing ? "glowing" : "plain");
    // A new harness for each round keeps the plain and the glowing sprite out of each other's
    // targets.
    RenderHarness render;
    Entity* e = render.AddSprite(Vec2(0, 0), Vec2(80, 80), Color(1, 1, 1, 1), 1);
    e->Get<Sprite>()->mIsGlowing = glowing;
    render.Frame();
    for (const Framebuffer* target : {&CorruptedTarget, &PureTarget}) {
      const Pixel beside = RenderHarness::AtWorld(*target, Vec2(0, 46));  // 6 units below the edge
      // The sprite ends at y = 40, so red above 10 at y = 46 can come only from the glow; the
      // comparison demands it for the glowing sprite and forbids it for the plain one.
      EXPECT_EQ(beside.r > 10, glowing) << beside;
      EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(*target, Vec2(0, 0)), 255, 255, 255));
    }
  }
}

namespace {
std::vector<unsigned char> ReadWholeTarget(const Framebuffer& target) {
  const int w = static_cast<int>(target.mWidth), h = static_cast<int>(target.mHeight);
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.mFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}

// The blur as the one full-screen program draws it, step by step, each target cleared and
// blended over as a plain draw would be.
void BlurWithTheFullProgram(int rounds, Framebuffer& source, Framebuffer& destination) {
  const unsigned int program = GetShader("textureToScreen");
  glBindVertexArray(ScreenQuadArray);
  ResetScreenShaderFlags();
  auto step = [&](Framebuffer& into, const Framebuffer& from, int blurType) {
    SetUniformInt("textureToScreen", "BlurType", blurType);
    BindAndClearTarget(into);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.mColorTexture);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 6);
  };
  step(BlurTargetA, source, 0);
  for (int round = 0; round < rounds; ++round) {
    step(BlurTargetB, BlurTargetA, 1);
    step(BlurTargetA, BlurTargetB, 2);
  }
  step(destination, BlurTargetA, 0);
  glBindVertexArray(0);
}
}  // namespace

// The blur draws its copies and steps with programs of its own and without clearing or blending
// the targets it overwrites: the picture must be the one the full program gives, byte for byte.
TEST(PostProcessing, TheBlurGivesThePictureOfTheFullProgramByteForByte) {
  RenderHarness render;
  // Hard edges, soft colours and a glow, in both worlds: every blur step has something to move.
  render.AddSprite(Vec2(-150, -60), Vec2(120, 90), Color(1, 0.2f, 0.1f, 1), 2);
  render.AddSprite(Vec2(40, 30), Vec2(200, 40), Color(0.1f, 0.9f, 0.4f, 0.7f), 1);
  Entity* glow = render.AddSprite(Vec2(200, -120), Vec2(60, 60), Color(0.9f, 0.8f, 1, 1), 1);
  glow->Get<Sprite>()->mIsGlowing = true;
  render.Frame();
  for (int rounds : {0, 1, 5}) {
    SCOPED_TRACE(rounds);
    BlurWithTheFullProgram(rounds, CorruptedTarget, GlowBlurredTarget);
    const std::vector<unsigned char> expected = ReadWholeTarget(GlowBlurredTarget);
    BlurPass(rounds, CorruptedTarget, GlowBlurredTarget);
    EXPECT_TRUE(ReadWholeTarget(GlowBlurredTarget) == expected);
    // In place, as the pause blurs a layer: the PureTarget holds a copy of the corrupted picture.
    auto copyPicture = [] {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, CorruptedTarget.mFramebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, PureTarget.mFramebuffer);
      const GLint w = static_cast<GLint>(PureTarget.mWidth), h = static_cast<GLint>(PureTarget.mHeight);
      glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    };
    copyPicture();
    BlurWithTheFullProgram(rounds, PureTarget, PureTarget);
    const std::vector<unsigned char> inPlace = ReadWholeTarget(PureTarget);
    copyPicture();
    BlurPass(rounds, PureTarget, PureTarget);
    EXPECT_TRUE(ReadWholeTarget(PureTarget) == inPlace);
  }
  // The compose of the scene and the blurred glow, drawn by the full program with its flags.
  BlurPass(kBlurRounds, CorruptedTarget, GlowBlurredTarget);
  ComposePass(PureTarget);
  const std::vector<unsigned char> composed = ReadWholeTarget(PureTarget);
  BindAndClearTarget(PureTarget);
  glBindFramebuffer(GL_FRAMEBUFFER, PureTarget.mFramebuffer);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, GlowBlurredTarget.mColorTexture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, SceneTarget.mColorTexture);
  glUseProgram(GetShader("textureToScreen"));  // its flags as the compose left them
  glBindVertexArray(ScreenQuadArray);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  glBindVertexArray(0);
  EXPECT_TRUE(ReadWholeTarget(PureTarget) == composed);
}
