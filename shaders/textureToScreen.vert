#version 330 core
// The full-screen quad: clip-space positions and texture coordinates 0..1. The ripple's centre is
// placed on the screen here, once per vertex, rather than for every fragment.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;

uniform mat4 projection;   // the active camera's
uniform vec2 RippleCenter;  // world units

out vec2 vTexCoord;
flat out vec2 vRippleCenter;  // in texture coordinates of the screen

void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  vTexCoord = texCoord;
  vec4 center = projection * vec4(RippleCenter, 0.0, 1.0);
  // Without a camera matrix the ripple's centre lies far off the screen.
  vRippleCenter = abs(center.w) > 1e-6 ? center.xy / center.w * 0.5 + 0.5 : vec2(1e6);
}
