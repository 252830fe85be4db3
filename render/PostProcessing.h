// Post-processing: the off-screen targets the two world layers are drawn into, and the full-screen
// passes around them: the silhouette of hidden sprites, the glow blur, the compose, the blend of the
// corrupted and the pure world through moving noise, and the present with ripple, contrast and
// vignette. Every pass draws the one full-screen quad with "textureToScreen" or "corruptionBlend".
#pragma once

// A render target. Only the SceneTarget has a depth-stencil texture (0 for the others).
struct Framebuffer {
  unsigned int mFramebuffer = 0;
  unsigned int mColorTexture = 0;
  unsigned int mDepthStencilTexture = 0;
  float mWidth = 0.0f;
  float mHeight = 0.0f;
};

// W x H is 1500 x (1500 / the window's aspect ratio at start-up), fixed for the whole run.
extern Framebuffer SceneTarget;        // W x H, colour + depth-stencil: one layer's sprites
extern Framebuffer BlurTargetA;        // 400 x 300: blur ping-pong
extern Framebuffer BlurTargetB;        // 400 x 300
extern Framebuffer GlowBlurredTarget;  // W x H: the blurred glow
extern Framebuffer GlowTarget;         // W x H: glowing sprites and glow particles
extern Framebuffer FinalTarget;        // W x H: the blended picture
extern Framebuffer CorruptedTarget;    // W x H: the composed corrupted world (layer mask 2)
extern Framebuffer PureTarget;         // W x H: the composed pure world (layer mask 4)

// The full-screen quad: six vertices {x, y, u, v}, clip-space positions and texture coordinates.
extern unsigned int ScreenQuadArray;
extern unsigned int ScreenQuadBuffer;

// The shaders' clocks: the ripple radius (1000 until a ripple starts, then growing 3.5 a second),
// the scrolling noise's offset and the "default" timer, in seconds since start-up.
extern float RippleRadius;
extern float NoiseOffset;
extern float ShaderTimer;

constexpr int kBlurRounds = 5;

// The eight targets and the screen quad, once at start-up. A target the driver reports incomplete
// is named in one line.
void CreatePostProcessing();
// Deletes the targets and the screen quad, binds the default framebuffer and sets the viewport to
// the window.
void DestroyPostProcessing();
// Once per frame from the level's update: the noise offset, the level fade steps, the ripple
// radius, the aspect ratio and the timer.
void UpdatePostProcessing();

void StartRipple(float x, float y);  // a ripple from this world point, radius 0
void SetRippleRadius(float radius);
void SetScreenContrast(float contrast);
// "RippleOn", "BlurType", "UseContrast" and "AddTexColor" of "textureToScreen" back to 0.
void ResetScreenShaderFlags();

// Binds the target, sets the viewport to it and clears colour (0, 0, 0, 1), depth and stencil.
void BindAndClearTarget(Framebuffer& target);
// Into the bound SceneTarget: the silhouette colour wherever an anti-occlusion sprite was hidden.
void AntiOcclusionSilhouette();
// A downsampled copy of source, blurred in `rounds` pairs of steps at 400 x 300, copied up into
// destination (which may be the source).
void BlurPass(int rounds, Framebuffer& source, Framebuffer& destination);
// Binds the GlowBlurredTarget holding black: what the blur of an empty glow target gives. It is
// cleared only when a blur wrote into it since it was last cleared.
void ClearGlowBlurredTarget();
// The SceneTarget plus the blurred glow into target, which stays bound.
void ComposePass(Framebuffer& target);
// The corrupted and the pure layer blended into the FinalTarget.
void CorruptionBlendPass();
// The FinalTarget to the window, with ripple, contrast and vignette.
void PresentToScreen();

// The window's width over its height; a window without area (minimised) gives the last aspect
// ratio that was sound, or the start-up one, never an infinite or zero ratio.
float WindowAspectRatio();
