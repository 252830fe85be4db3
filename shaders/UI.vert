#version 330 core
// UI sprites, in UI units (x 0..800, y 0..500 downwards) through the fixed UI projection, which
// also maps their depth (-999) into the depth range.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;
layout(location = 3) in float depth;

uniform mat4 projection;

out vec2 vTexCoord;
out vec4 vColor;

void main() {
  gl_Position = projection * vec4(position, depth, 1.0);
  vTexCoord = texCoord;
  vColor = color;
}
