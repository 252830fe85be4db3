#include "render/ParticleSystem.h"

// Particle systems are not built yet: the pass has nothing to draw.
void DrawParticles(bool, int) {}
