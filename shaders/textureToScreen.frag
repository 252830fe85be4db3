#version 330 core
// Full-screen copies: the plain and blurred copies, the glow compose, the silhouette of hidden
// sprites, and the final present with ripple, contrast and vignette. Each flag adds its step.
in vec2 vTexCoord;

uniform sampler2D image;     // unit 0
uniform sampler2D addImage;  // unit 1: added when AddTexColor is 1
uniform mat4 projection;     // the active camera's: places RippleCenter on the screen

uniform int RippleOn;
uniform int BlurType;           // 0 plain copy, 1 horizontal blur step, 2 vertical blur step
uniform int UseContrast;        // 1: contrast and vignette (the final present)
uniform int AddTexColor;
uniform int AntiOcclusionPass;  // 1: the silhouette colour where the stencil allows
uniform float contrast;         // 0 leaves the picture as it is; greater raises it (a fade to black uses 6)
uniform vec2 RippleCenter;      // world units
uniform float radius;           // ripple radius in screen heights; it grows from 0 after a ripple starts
uniform float aspectRatio;      // window width / height
uniform float vignetteStr;      // 0 none

out vec4 fragColor;

const vec4 kSilhouette = vec4(0.55, 0.75, 1.0, 0.6);
const float kBlurWeights[5] = float[5](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
const float kRippleWidth = 0.08;
const float kRippleStrength = 0.03;
const float kPi = 3.14159265;

vec2 Ripple(vec2 uv) {
  vec4 center = projection * vec4(RippleCenter, 0.0, 1.0);
  vec2 offset = uv - (center.xy / center.w * 0.5 + 0.5);
  offset.x *= aspectRatio;
  float fromCenter = length(offset);
  float ring = fromCenter - radius;
  if (fromCenter <= 0.0 || abs(ring) >= kRippleWidth) return uv;
  // A ring that pushes the picture outwards and fades as it widens.
  float strength = kRippleStrength * (1.0 - abs(ring) / kRippleWidth) * clamp(1.0 - radius, 0.0, 1.0);
  vec2 direction = offset / fromCenter;
  direction.x /= aspectRatio;
  return uv + direction * sin(ring / kRippleWidth * kPi) * strength;
}

vec3 Blurred(vec2 uv) {
  vec2 texel = 1.0 / vec2(textureSize(image, 0));
  vec2 offsetStep = BlurType == 1 ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
  vec3 sum = texture(image, uv).rgb * kBlurWeights[0];
  for (int i = 1; i < 5; ++i) {
    sum += texture(image, uv + offsetStep * float(i)).rgb * kBlurWeights[i];
    sum += texture(image, uv - offsetStep * float(i)).rgb * kBlurWeights[i];
  }
  return sum;
}

void main() {
  if (AntiOcclusionPass != 0) {
    fragColor = kSilhouette;
    return;
  }
  vec2 uv = RippleOn != 0 ? Ripple(vTexCoord) : vTexCoord;
  vec3 color = BlurType == 0 ? texture(image, uv).rgb : Blurred(uv);
  if (AddTexColor != 0) color += texture(addImage, uv).rgb;
  if (UseContrast != 0) {
    color = (color - 0.5) * max(1.0 + contrast, 0.0) + 0.5;
    vec2 fromCenter = (vTexCoord - 0.5) * vec2(aspectRatio, 1.0);
    float edge = length(fromCenter) / length(vec2(aspectRatio, 1.0) * 0.5);
    color *= 1.0 - clamp(vignetteStr, 0.0, 4.0) * 0.25 * smoothstep(0.4, 1.0, edge);
  }
  fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
