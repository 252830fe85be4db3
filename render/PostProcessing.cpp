#include "render/PostProcessing.h"

#include <GL/glew.h>

#include <cmath>
#include <iostream>
#include <string>

#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Window.h"
#include "render/Renderer.h"
#include "render/Shader.h"

Framebuffer SceneTarget;
Framebuffer BlurTargetA;
Framebuffer BlurTargetB;
Framebuffer GlowBlurredTarget;
Framebuffer GlowTarget;
Framebuffer FinalTarget;
Framebuffer CorruptedTarget;
Framebuffer PureTarget;
unsigned int ScreenQuadArray = 0;
unsigned int ScreenQuadBuffer = 0;
float RippleRadius = 1000.0f;
float NoiseOffset = 0.0f;
float ShaderTimer = 0.0f;

namespace {
constexpr const char* kScreenProgram = "textureToScreen";
constexpr const char* kBlendProgram = "corruptionBlend";
constexpr int kTargetWidth = 1500;
constexpr int kBlurWidth = 400;
constexpr int kBlurHeight = 300;
constexpr float kStartUpAspect = 1500.0f / 843.0f;
constexpr GLint kHiddenStencil = 25;  // left by the stencil pass where an anti-occlusion sprite is hidden

// Leaves the new framebuffer bound and overwrites the names in the target, so one that already
// holds GL objects has to go through DeleteTarget first.
void MakeTarget(Framebuffer& target, int width, int height, bool depthStencil) {
  target.mWidth = static_cast<float>(width);
  target.mHeight = static_cast<float>(height);
  glGenFramebuffers(1, &target.mFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.mFramebuffer);

  glGenTextures(1, &target.mColorTexture);
  glBindTexture(GL_TEXTURE_2D, target.mColorTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has only level 0, while GL's default minifying filter expects mipmaps; without
  // this setting the texture would be incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.mColorTexture, 0);

  if (depthStencil) {
    glGenTextures(1, &target.mDepthStencilTexture);
    glBindTexture(GL_TEXTURE_2D, target.mDepthStencilTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, target.mDepthStencilTexture,
                           0);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
}

void DeleteTarget(Framebuffer& target) {
  if (target.mColorTexture != 0) glDeleteTextures(1, &target.mColorTexture);
  if (target.mDepthStencilTexture != 0) glDeleteTextures(1, &target.mDepthStencilTexture);
  if (target.mFramebuffer != 0) glDeleteFramebuffers(1, &target.mFramebuffer);
  target = Framebuffer();
}

struct NamedTarget {
  const char* name;
  Framebuffer* target;
};
// The completeness check and DestroyPostProcessing both walk this table, so a target added to
// CreatePostProcessing must be listed here too, or it is neither checked nor deleted.
const NamedTarget kTargets[] = {{"SceneTarget", &SceneTarget},       {"BlurTargetA", &BlurTargetA},
                                {"BlurTargetB", &BlurTargetB},       {"GlowBlurredTarget", &GlowBlurredTarget},
                                {"GlowTarget", &GlowTarget},         {"FinalTarget", &FinalTarget},
                                {"CorruptedTarget", &CorruptedTarget}, {"PureTarget", &PureTarget}};

// The viewport is not part of a framebuffer's state, so moving between the 400 x 300 blur targets
// and the 1500-wide ones needs it set again.
void SetViewportTo(const Framebuffer& target) {
  glViewport(0, 0, static_cast<GLsizei>(target.mWidth), static_cast<GLsizei>(target.mHeight));
}

void BindScreenTexture(GLenum unit, GLuint texture) {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void DrawScreenQuad() { glDrawArrays(GL_TRIANGLES, 0, 6); }

// The copies, blur steps, compose, blend and present write alpha 1 over the whole target, where
// blending gives the source colour exactly; drawn without blending, the rasteriser need not read
// the target back. The silhouette (alpha 0.6) is blended as before.
void DrawOpaqueScreenQuad() {
  const GLboolean blending = glIsEnabled(GL_BLEND);
  if (blending) glDisable(GL_BLEND);
  DrawScreenQuad();
  if (blending) glEnable(GL_BLEND);
}

// Binds a colour-only target that the next full-screen quad overwrites wholly: no clear is needed.
// The state a clear leaves (clear values, depth and stencil write masks on) is left all the same,
// so the passes after it (and the next frame's clear of the window) find what they always found.
void BindWholeTarget(Framebuffer& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.mFramebuffer);
  SetViewportTo(target);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glStencilMask(0xFF);
  glClearStencil(0xFF);
  glDepthMask(GL_TRUE);
}

// The blur's copies and steps and the compose as programs of their own, compiled from the
// "textureToScreen" files with SCREEN_PASS defined (1 copy, 2 horizontal, 3 vertical step, 4 the
// compose): they draw what the full program draws with those flags, without running its ripple,
// contrast and unused fetches for every pixel. Made on first use; 0 where they could not be made,
// and the full program draws then.
enum ScreenPass { kPlainCopy = 0, kHorizontalStep = 1, kVerticalStep = 2, kCompose = 3, kScreenPasses = 4 };
GLuint BlurPrograms[kScreenPasses] = {0, 0, 0, 0};
bool BlurProgramsTried = false;

void DeleteBlurPrograms() {
  for (GLuint& program : BlurPrograms) {
    if (program != 0) glDeleteProgram(program);
    program = 0;
  }
  BlurProgramsTried = false;
}

void MakeBlurPrograms() {
  BlurProgramsTried = true;
  if (ShaderFolder.empty() || GetShader(kScreenProgram) == 0) return;
  std::string vertex, fragment;
  if (!ReadWholeFile(ShaderFolder + kScreenProgram + ".vert", vertex) ||
      !ReadWholeFile(ShaderFolder + kScreenProgram + ".frag", fragment))
    return;
  const size_t lineEnd = fragment.find('\n');
  if (fragment.compare(0, 8, "#version") != 0 || lineEnd == std::string::npos) return;
  for (int pass = 0; pass < kScreenPasses; ++pass) {
    const std::string source = fragment.substr(0, lineEnd + 1) + "#define SCREEN_PASS " + std::to_string(pass + 1) +
                               "\n" + fragment.substr(lineEnd + 1);
    Shader shader;
    try {
      shader.Compile(vertex.c_str(), source.c_str(), nullptr);
    } catch (const std::string& error) {
      std::cout << "Post-processing: the blur pass " << pass + 1 << " was not made, the full program draws it: "
                << error << std::endl;
    }
    BlurPrograms[pass] = shader.mId;
    if (shader.mId != 0) {
      // The samplers as the full program's passes set them: the picture on unit 0, the glow on 1.
      glUseProgram(shader.mId);
      glUniform1i(glGetUniformLocation(shader.mId, "image"), 0);
      glUniform1i(glGetUniformLocation(shader.mId, "addImage"), 1);
    }
  }
}

// The program that draws one of those passes.
GLuint ScreenPassProgram(ScreenPass pass) {
  if (!BlurProgramsTried) MakeBlurPrograms();
  const GLuint own = BlurPrograms[pass];
  return own != 0 ? own : GetShader(kScreenProgram);
}
GLuint BlurProgram(int blurType) { return ScreenPassProgram(static_cast<ScreenPass>(blurType)); }

// Whether the GlowBlurredTarget is known to hold black: cleared, and not blurred into since.
bool GlowBlurredIsBlack = false;
}  // namespace

// Keeps the result positive and finite: a window with a zero side falls back to AspectRatio, and a
// zero, negative, infinite or NaN AspectRatio to 1500 / 843.
float WindowAspectRatio() {
  if (WindowWidth > 0 && WindowHeight > 0) return static_cast<float>(WindowWidth) / static_cast<float>(WindowHeight);
  if (std::isfinite(AspectRatio) && AspectRatio > 0.0f) return AspectRatio;
  return kStartUpAspect;
}

void CreatePostProcessing() {
  const int width = kTargetWidth;
  // The width is fixed and the height follows the window's shape: for 1920 x 1080 the ratio is
  // 1.7778, and 1500 / 1.7778 = 843.75 rounds to 844.
  const int height = static_cast<int>(std::lround(static_cast<float>(kTargetWidth) / WindowAspectRatio()));
  MakeTarget(SceneTarget, width, height, true);
  MakeTarget(BlurTargetA, kBlurWidth, kBlurHeight, false);
  MakeTarget(BlurTargetB, kBlurWidth, kBlurHeight, false);
  MakeTarget(GlowBlurredTarget, width, height, false);
  MakeTarget(GlowTarget, width, height, false);
  MakeTarget(FinalTarget, width, height, false);
  MakeTarget(CorruptedTarget, width, height, false);
  MakeTarget(PureTarget, width, height, false);
  for (const NamedTarget& named : kTargets) {
    glBindFramebuffer(GL_FRAMEBUFFER, named.target->mFramebuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
      std::cout << "Post-processing: render target " << named.name << " is incomplete (status 0x" << std::hex
                << status << std::dec << ")" << std::endl;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  // Two triangles of x, y, u, v covering clip space from -1 to 1; corner (-1, -1) takes texture
  // coordinate (0, 0) and corner (1, 1) takes (1, 1).
  const float quad[] = {1, 1, 1, 1, -1, 1, 0, 1, -1, -1, 0, 0, 1, 1, 1, 1, -1, -1, 0, 0, 1, -1, 1, 0};
  glGenVertexArrays(1, &ScreenQuadArray);
  glGenBuffers(1, &ScreenQuadBuffer);
  glBindVertexArray(ScreenQuadArray);
  glBindBuffer(GL_ARRAY_BUFFER, ScreenQuadBuffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(1);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void DestroyPostProcessing() {
  GlowBlurredIsBlack = false;
  DeleteBlurPrograms();
  for (const NamedTarget& named : kTargets) DeleteTarget(*named.target);
  if (ScreenQuadArray != 0) glDeleteVertexArrays(1, &ScreenQuadArray);
  if (ScreenQuadBuffer != 0) glDeleteBuffers(1, &ScreenQuadBuffer);
  ScreenQuadArray = 0;
  ScreenQuadBuffer = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, WindowWidth, WindowHeight);
}

void UpdatePostProcessing() {
  NoiseOffset += DeltaTime * 0.125f;
  SetUniformFloat(kBlendProgram, "noiseOffset", NoiseOffset);
  UpdateFadeIn();
  UpdateFadeOut();
  // Grows by 3.5 a second from wherever it stands, so two seconds after StartRipple the radius is
  // about 7.
  SetRippleRadius(RippleRadius + DeltaTime * 3.5f);
  SetUniformFloat(kScreenProgram, "aspectRatio", WindowAspectRatio());
  ShaderTimer += DeltaTime;
  SetUniformFloat("default", "timer", ShaderTimer);
}

void StartRipple(float x, float y) {
  SetRippleRadius(0.0f);
  SetUniformVec2(kScreenProgram, "RippleCenter", Vec2(x, y));
}

void SetRippleRadius(float radius) {
  RippleRadius = radius;
  SetUniformFloat(kScreenProgram, "radius", radius);
}

void SetScreenContrast(float contrast) { SetUniformFloat(kScreenProgram, "contrast", contrast); }

void ResetScreenShaderFlags() {
  SetUniformInt(kScreenProgram, "RippleOn", 0);
  SetUniformInt(kScreenProgram, "BlurType", 0);
  SetUniformInt(kScreenProgram, "UseContrast", 0);
  SetUniformInt(kScreenProgram, "AddTexColor", 0);
}

void BindAndClearTarget(Framebuffer& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.mFramebuffer);
  SetViewportTo(target);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // glClear obeys the stencil write mask, so the mask is opened fully first. The clear value 255
  // differs from kHiddenStencil (25), so untouched pixels fail the silhouette's test.
  glStencilMask(0xFF);
  glClearStencil(0xFF);
  // A batch that does not write depth may have left the depth writes off, which would keep the
  // depth buffer from being cleared.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Draws into the bound framebuffer, which must hold the stencil pass's values; without a stencil
// buffer the test passes everywhere and the quad would cover the whole picture. It leaves depth
// testing on and stencil testing off, whatever they were before.
void AntiOcclusionSilhouette() {
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glStencilFunc(GL_EQUAL, kHiddenStencil, 0xFF);
  glBindVertexArray(ScreenQuadArray);
  SetUniformInt(kScreenProgram, "AntiOcclusionPass", 1);
  DrawScreenQuad();
  SetUniformInt(kScreenProgram, "AntiOcclusionPass", 0);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
}

void BlurPass(int rounds, Framebuffer& source, Framebuffer& destination) {
  glBindVertexArray(ScreenQuadArray);
  ResetScreenShaderFlags();
  // Every step overwrites its whole colour-only target with alpha 1, so none is cleared first.
  // The flags of "textureToScreen" are written as each step sets them, for the passes after the
  // blur; the steps themselves draw with the blur's own programs.
  BindWholeTarget(BlurTargetA);
  BindScreenTexture(GL_TEXTURE0, source.mColorTexture);
  glUseProgram(BlurProgram(0));
  DrawOpaqueScreenQuad();
  for (int round = 0; round < rounds; ++round) {
    BindWholeTarget(BlurTargetB);
    BindScreenTexture(GL_TEXTURE0, BlurTargetA.mColorTexture);
    SetUniformInt(kScreenProgram, "BlurType", 1);
    glUseProgram(BlurProgram(1));
    DrawOpaqueScreenQuad();
    BindWholeTarget(BlurTargetA);
    BindScreenTexture(GL_TEXTURE0, BlurTargetB.mColorTexture);
    SetUniformInt(kScreenProgram, "BlurType", 2);
    glUseProgram(BlurProgram(2));
    DrawOpaqueScreenQuad();
  }
  SetUniformInt(kScreenProgram, "BlurType", 0);
  // The source was read into BlurTargetA above, so the destination may be the source itself. A
  // target with depth and stencil (the SceneTarget) has those cleared as a bound-and-cleared target.
  if (destination.mDepthStencilTexture != 0)
    BindAndClearTarget(destination);
  else
    BindWholeTarget(destination);
  if (&destination == &GlowBlurredTarget) GlowBlurredIsBlack = false;
  BindScreenTexture(GL_TEXTURE0, BlurTargetA.mColorTexture);
  glUseProgram(BlurProgram(0));
  DrawOpaqueScreenQuad();
  glUseProgram(GetShader(kScreenProgram));  // current afterwards, as it always was
  glBindVertexArray(0);
}

void ClearGlowBlurredTarget() {
  // Black stays black until a blur writes into it again.
  if (GlowBlurredIsBlack && GlowBlurredTarget.mFramebuffer != 0) {
    BindWholeTarget(GlowBlurredTarget);
    return;
  }
  BindAndClearTarget(GlowBlurredTarget);
  GlowBlurredIsBlack = true;
}

void ComposePass(Framebuffer& target) {
  SetUniformInt(kScreenProgram, "image", 0);
  SetUniformInt(kScreenProgram, "addImage", 1);
  BindScreenTexture(GL_TEXTURE1, GlowBlurredTarget.mColorTexture);
  BindScreenTexture(GL_TEXTURE0, SceneTarget.mColorTexture);
  ResetScreenShaderFlags();
  SetUniformInt(kScreenProgram, "AddTexColor", 1);
  glBindFramebuffer(GL_FRAMEBUFFER, target.mFramebuffer);
  SetViewportTo(target);
  glBindVertexArray(ScreenQuadArray);
  glUseProgram(ScreenPassProgram(kCompose));
  DrawOpaqueScreenQuad();
  glUseProgram(GetShader(kScreenProgram));  // current afterwards, as it always was
  glBindVertexArray(0);
}

void CorruptionBlendPass() {
  SetUniformInt(kBlendProgram, "corruptedImage", 0);
  SetUniformInt(kBlendProgram, "pureImage", 1);
  SetUniformInt(kBlendProgram, "noiseImage", 2);
  glBindFramebuffer(GL_FRAMEBUFFER, FinalTarget.mFramebuffer);
  SetViewportTo(FinalTarget);
  glBindVertexArray(ScreenQuadArray);
  BindScreenTexture(GL_TEXTURE0, CorruptedTarget.mColorTexture);
  BindScreenTexture(GL_TEXTURE1, PureTarget.mColorTexture);
  BindScreenTexture(GL_TEXTURE2, GetTexture("Noise").mId);
  DrawOpaqueScreenQuad();
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

void PresentToScreen() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, WindowWidth, WindowHeight);
  ResetScreenShaderFlags();
  SetUniformInt(kScreenProgram, "RippleOn", 1);
  SetUniformInt(kScreenProgram, "UseContrast", 1);
  glBindVertexArray(ScreenQuadArray);
  BindScreenTexture(GL_TEXTURE0, FinalTarget.mColorTexture);
  DrawOpaqueScreenQuad();
  glBindVertexArray(0);
}
