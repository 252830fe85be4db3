#version 330 core
in vec2 vTexCoord;
in vec4 vColor;

uniform sampler2D image;     // unit 0
uniform int lavaDistortion;  // 1: the batch's sprites shimmer like lava
uniform float timer;         // seconds since start-up

out vec4 fragColor;

const float kLavaWaves = 12.0;
const float kLavaAmplitude = 0.01;

void main() {
  vec2 uv = vTexCoord;
  if (lavaDistortion != 0)
    uv += vec2(sin(uv.y * kLavaWaves + timer * 1.7), cos(uv.x * kLavaWaves + timer * 1.3)) * kLavaAmplitude;
  vec4 c = texture(image, uv) * vColor;
  // Transparent texels write neither depth nor stencil, so they hide nothing behind them.
  if (c.a < 0.004) discard;
  fragColor = c;
}
