#version 330 core
// Full-screen copies: the plain and blurred copies, the glow compose, the silhouette of hidden
// sprites, and the final present with ripple, contrast and vignette. Each flag adds its step.
// The software rasteriser runs both sides of every branch, so the shader keeps its work small
// instead: one set of five fetches serves the plain copy (all at one point) and the blur steps.
in vec2 vTexCoord;
flat in vec2 vRippleCenter;

uniform sampler2D image;     // unit 0
uniform sampler2D addImage;  // unit 1: added when AddTexColor is 1

uniform int RippleOn;
uniform int BlurType;           // 0 plain copy, 1 horizontal blur step, 2 vertical blur step
uniform int UseContrast;        // 1: contrast and vignette (the final present)
uniform int AddTexColor;
uniform int AntiOcclusionPass;  // 1: the silhouette colour where the stencil allows
uniform float contrast;         // 0 leaves the picture as it is; greater raises it (a fade to black uses 6)
uniform float radius;           // ripple radius in screen heights; it grows from 0 after a ripple starts
uniform float aspectRatio;      // window width / height
uniform float vignetteStr;      // 0 none

out vec4 fragColor;

const vec4 kSilhouette = vec4(0.55, 0.75, 1.0, 0.6);
// A Gaussian of nine texels folded into five linear fetches: the filter weighs each pair.
const float kCentreWeight = 0.2270270270;
const float kNearWeight = 0.3162162162;
const float kFarWeight = 0.0702702703;
const float kNearOffset = 1.3846153846;
const float kFarOffset = 3.2307692308;
const float kRippleWidth = 0.08;
const float kRippleStrength = 0.03;
const float kPi = 3.14159265;

vec2 Ripple(vec2 uv) {
  vec2 offset = uv - vRippleCenter;
  offset.x *= aspectRatio;
  float fromCenter = length(offset);
  float ring = fromCenter - radius;
  if (fromCenter <= 0.0 || abs(ring) >= kRippleWidth) return uv;
  // A ring that pushes the picture outwards and fades as it widens.
  float strength = kRippleStrength * (1.0 - abs(ring) / kRippleWidth) * clamp(1.0 - radius, 0.0, 1.0);
  vec2 direction = offset / fromCenter;
  direction.x /= max(aspectRatio, 1e-6);
  return uv + direction * sin(ring / kRippleWidth * kPi) * strength;
}

#ifdef SCREEN_PASS
// The blur's and the compose's own passes, compiled from this file by the post-processing with
// SCREEN_PASS defined: 1 the plain copy, 2 the horizontal and 3 the vertical blur step, 4 the plain
// copy with the glow added (AddTexColor 1), each as the full program draws it with every other
// flag 0, without the work of the steps that are off.
void main() {
  vec2 uv = vTexCoord;
#if SCREEN_PASS == 1 || SCREEN_PASS == 4
  // The five fetches of the plain copy all read this one texel.
  vec3 fetched = texture(image, uv).rgb;
  vec3 color = fetched * kCentreWeight;
  color += (fetched + fetched) * kNearWeight;
  color += (fetched + fetched) * kFarWeight;
#else
  vec2 texel = 1.0 / vec2(textureSize(image, 0));
#if SCREEN_PASS == 2
  vec2 offsetStep = vec2(texel.x, 0.0);
#else
  vec2 offsetStep = vec2(0.0, texel.y);
#endif
  vec3 color = texture(image, uv).rgb * kCentreWeight;
  color += (texture(image, uv + offsetStep * kNearOffset).rgb + texture(image, uv - offsetStep * kNearOffset).rgb) * kNearWeight;
  color += (texture(image, uv + offsetStep * kFarOffset).rgb + texture(image, uv - offsetStep * kFarOffset).rgb) * kFarWeight;
#endif
#if SCREEN_PASS == 4
  color += texture(addImage, uv).rgb;
#endif
  fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
#else
void main() {
  if (AntiOcclusionPass != 0) {
    fragColor = kSilhouette;
    return;
  }
  vec2 uv = RippleOn != 0 ? Ripple(vTexCoord) : vTexCoord;
  vec2 texel = 1.0 / vec2(textureSize(image, 0));
  // The plain copy takes all five fetches at one point; their weights sum to 1.
  vec2 offsetStep = BlurType == 1 ? vec2(texel.x, 0.0) : (BlurType == 2 ? vec2(0.0, texel.y) : vec2(0.0));
  vec3 color = texture(image, uv).rgb * kCentreWeight;
  color += (texture(image, uv + offsetStep * kNearOffset).rgb + texture(image, uv - offsetStep * kNearOffset).rgb) * kNearWeight;
  color += (texture(image, uv + offsetStep * kFarOffset).rgb + texture(image, uv - offsetStep * kFarOffset).rgb) * kFarWeight;
  if (AddTexColor != 0) color += texture(addImage, uv).rgb;
  if (UseContrast != 0) {
    color = (color - 0.5) * max(1.0 + contrast, 0.0) + 0.5;
    vec2 fromCenter = (vTexCoord - 0.5) * vec2(aspectRatio, 1.0);
    float edge = length(fromCenter) / length(vec2(aspectRatio, 1.0) * 0.5);
    color *= 1.0 - clamp(vignetteStr, 0.0, 4.0) * 0.25 * smoothstep(0.4, 1.0, edge);
  }
  fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
#endif
