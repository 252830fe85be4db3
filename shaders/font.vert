#version 330 core
// Text glyphs, in the units of their entity (UI units for texts in UI spaces) through the UI
// projection. The text vertex array feeds inputs 0 to 2.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 color;

uniform mat4 projection;

out vec2 vTexCoord;
out vec4 vColor;

void main() {
  gl_Position = projection * vec4(position, 0.0, 1.0);
  vTexCoord = texCoord;
  vColor = color;
}
