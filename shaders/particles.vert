#version 430 core
// Particles: one quad per particle, drawn as indexed triangles without vertex attributes. The
// index value i addresses particle i / 4 and corner i % 4 (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right) of the records in the storage buffer at binding point 1.
struct Particle {
  vec2 position;  // world units
  vec2 scale;     // x and y are equal
  vec4 color;
  float rotation;  // degrees
  float life;
  vec2 velocity;
  float lifeAtSpawn;
  float scaleAtSpawn;
  float rotationRate;
  uint inFront;  // 1: drawn in front of every sprite
};

layout(std430, binding = 1) readonly buffer Particles {
  Particle particles[];
};

uniform mat4 projection;
uniform int drawInUI;   // 1: placed by the game camera's view below instead of the projection
uniform vec2 camOffset; // the game camera's top-left corner in world units
uniform vec2 camDims;   // the game camera's view size in world units

out vec2 vTexCoord;
out vec4 vColor;

const vec2 kCorners[4] = vec2[4](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(-0.5, 0.5), vec2(0.5, 0.5));
const vec2 kTexCoords[4] = vec2[4](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0));
// As the sprites: depth from the bottom edge, a smaller depth nearer.
const float kDepthScale = 1.0 / 50000.0;
const float kDepthLimit = 0.9999;

void main() {
  Particle p = particles[gl_VertexID / 4];
  int corner = gl_VertexID % 4;
  float r = radians(p.rotation);
  vec2 local = kCorners[corner] * p.scale;
  vec2 world = p.position + vec2(local.x * cos(r) - local.y * sin(r), local.x * sin(r) + local.y * cos(r));

  if (drawInUI != 0) {
    vec2 view = (world - camOffset) / max(camDims, vec2(1e-6));
    gl_Position = vec4(view.x * 2.0 - 1.0, 1.0 - view.y * 2.0, 0.0, 1.0);
  } else {
    gl_Position = projection * vec4(world, 0.0, 1.0);
  }
  float depth = clamp(-(p.position.y + p.scale.y * 0.5) * kDepthScale, -kDepthLimit, kDepthLimit);
  gl_Position.z = (p.inFront != 0u ? -kDepthLimit : depth) * gl_Position.w;
  vTexCoord = kTexCoords[corner];
  vColor = p.color;
}
