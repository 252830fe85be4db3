#version 330 core
in vec2 vTexCoord;
in vec4 vColor;

uniform sampler2D image;  // unit 0

out vec4 fragColor;

// Only the bright part of a glowing sprite glows: dark texels fade out of the glow target.
const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);
const float kDarkEnd = 0.2;
const float kBrightStart = 0.6;

void main() {
  vec4 c = texture(image, vTexCoord) * vColor;
  if (c.a < 0.004) discard;
  float brightness = smoothstep(kDarkEnd, kBrightStart, dot(c.rgb, kLuminance));
  fragColor = vec4(c.rgb * brightness, c.a);
}
