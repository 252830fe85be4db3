#version 330 core
// Blends the corrupted and the pure world: the pure world shows around pureCenterWorld out to
// pureRange (in half view heights: 1 reaches the top and bottom edges of the view, whatever the
// zoom), fading toward that edge the faster the smaller falloff is, and the edge is roughened by
// the scrolling noise, bumpScalar times. With pureRange 0 (nothing set yet) the corrupted world
// shows everywhere.
in vec2 vTexCoord;
in vec2 vClip;
in vec2 vWorld;
flat in vec2 vCenterClip;

uniform sampler2D corruptedImage;  // unit 0
uniform sampler2D pureImage;       // unit 1
uniform sampler2D noiseImage;      // unit 2: the texture "Noise"
uniform float noiseOffset;         // grows with time: the noise scrolls
uniform float pureRange;
uniform float falloff;
uniform float bumpScalar;          // strength of the noise on the edge

out vec4 fragColor;

// The view shows 800 x 500 world units: its clip x spans 1.6 times the world length of its y.
const vec2 kViewAspect = vec2(1.6, 1.0);
const float kNoiseWorldSize = 1024.0;  // world units covered by one tile of the noise
const float kNoiseReach = 0.5;         // half view heights the noise moves the edge at bumpScalar 1

void main() {
  float fromCenter = length((vClip - vCenterClip) * kViewAspect);
  float noise = texture(noiseImage, vWorld / kNoiseWorldSize + vec2(noiseOffset, noiseOffset * 0.5)).r;
  fromCenter += (noise - 0.5) * bumpScalar * kNoiseReach;

  float reach = clamp(max(fromCenter, 0.0) / max(pureRange, 1e-4), 0.0, 1.0);
  float pure = 1.0 - pow(reach, max(falloff, 0.01));
  vec3 color = mix(texture(corruptedImage, vTexCoord).rgb, texture(pureImage, vTexCoord).rgb, pure);
  fragColor = vec4(color, 1.0);
}
