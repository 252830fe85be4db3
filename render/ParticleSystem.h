// Particle systems: pools of particles simulated on the CPU and drawn by the particle pass.
#pragma once

// The particle pass: the queued systems of this layer (1 both, 2 corrupted, 4 pure) drawn into
// the bound target, the scene's (glowPass false) or the glow's (glowPass true).
void DrawParticles(bool glowPass, int mask);
