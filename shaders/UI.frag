#version 330 core
in vec2 vTexCoord;
in vec4 vColor;

uniform sampler2D image;  // unit 0

out vec4 fragColor;

void main() {
  vec4 c = texture(image, vTexCoord) * vColor;
  if (c.a < 0.004) discard;
  fragColor = c;
}
