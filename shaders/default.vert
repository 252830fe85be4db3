#version 330 core
// World sprites and debug lines (the line vertex array feeds inputs 0 to 2 only, so their depth
// reads 0), through the active camera's projection.
layout(location = 0) in vec2 position;  // world units
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
layout(location = 3) in float depth;    // the sprite's mZLayer: about minus the world y of its bottom edge

uniform mat4 projection;

out vec2 vTexCoord;
out vec4 vColor;

// Depths of -50000..50000 world units cover the depth range; a smaller depth lies nearer, so it
// passes GL_LESS against a larger one. The ends stay inside the clear depth of 1.
const float kDepthScale = 1.0 / 50000.0;
const float kDepthLimit = 0.9999;

void main() {
  gl_Position = projection * vec4(position, 0.0, 1.0);
  gl_Position.z = clamp(depth * kDepthScale, -kDepthLimit, kDepthLimit) * gl_Position.w;
  vTexCoord = texCoord;
  vColor = color;
}
