#version 330 core
// The full-screen quad: clip-space positions and texture coordinates 0..1. The world point under
// each corner and the pure world's centre on the screen are found here, once per vertex, so that
// the fragments only interpolate them (the view is affine, so the interpolation is exact).
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;

uniform mat4 projection;     // the active camera's
uniform vec2 pureCenterWorld;

out vec2 vTexCoord;
out vec2 vClip;
out vec2 vWorld;
flat out vec2 vCenterClip;

void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  vTexCoord = texCoord;
  vClip = position;
  // A camera matrix that cannot be inverted (none uploaded yet) leaves the world point at the origin.
  bool invertible = abs(determinant(projection)) > 1e-20;
  vWorld = invertible ? (inverse(projection) * vec4(position, 0.0, 1.0)).xy : vec2(0.0);
  vec4 center = projection * vec4(pureCenterWorld, 0.0, 1.0);
  // Without a camera matrix the centre lies far off the screen: the corrupted world shows.
  vCenterClip = abs(center.w) > 1e-6 ? center.xy / center.w : vec2(1e6);
}
