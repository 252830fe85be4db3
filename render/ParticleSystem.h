// Particle systems: pools of particles simulated on the CPU and drawn by the particle pass, one
// textured quad per particle built by the shader "particles" from the shader storage buffer.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Texture.h"

class Transform;

// One particle as the shader reads it (a std430 array at storage binding point 1).
struct Particle {
  float mPosition[2];  // world units
  float mScale[2];     // world units; x and y are equal
  float mColor[4];
  float mRotation;       // degrees
  float mLife;           // seconds left
  float mVelocity[2];    // units per second
  float mLifeAtSpawn;    // seconds
  float mScaleAtSpawn;
  float mRotationRate;   // degrees per second
  uint32_t mInFront;     // 1: drawn in front of every sprite
};
static_assert(sizeof(Particle) == 64, "Particle is a GPU format of sixteen 4-byte fields");

// Shared by every system: each update moves it on by 3 x DeltaTime; it phases the sine-wave lines.
extern float ParticleSineClock;

// Particles a draw call of the particle pass takes at most.
constexpr int kParticleChunk = 3000;

class ParticleSystem : public Component {
 public:
  static constexpr int TypeId = ComponentId::ParticleSystem;

  ParticleSystem();

  // Respawns, moves, fades and shrinks the pool; see the source for the order of the steps.
  void Update() override;
  // Queues the pool for this frame's particle passes while the system is visible.
  void Draw() override;
  // Member-wise, the pool included.
  Component* Clone() override { return new ParticleSystem(*this); }
  // Sizes the pool; the next Update spawns it (a one-shot system) or lets it stream in.
  void Initialize() override;

  // Spawns the whole pool at once, each particle flying off in a random direction at `speed`.
  void Burst(float speed);
  // Places one particle at the spawn point (the Transform, or along the line) with random size,
  // life, spin and launch velocity.
  void SpawnParticle(Particle& particle, const Transform* transform);

  bool mRespawnAll = true;
  bool mMoveAlongLine = false;
  std::vector<Particle> mParticles;

  float mMinRotRate = 0.0f;
  float mMaxRotRate = 0.0f;
  float mMinAngle = 0.0f;  // launch direction, degrees counter-clockwise on screen
  float mMaxAngle = 360.0f;
  float mMinSpeed = 0.0f;
  float mMaxSpeed = 500.0f;
  float mMinLifeTime = 0.0f;
  float mMaxLifeTime = 3.0f;
  bool mContinuous = true;  // each particle respawns when its life ends
  int mNumParticles = 10;   // pool size; a negative count is an empty pool
  bool mVisible = true;
  float mMinScale = 10.0f;
  float mMaxScale = 100.0f;
  Texture2D mTexture;
  Color mStartingColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color mEndingColor{1.0f, 1.0f, 1.0f, 0.0f};
  float mEndingScale = 0.0f;
  float mSpawnRange = 0.0f;  // spawn radius around the spawn point
  Vec2 mLinePoint1;          // world points: different ones make a spawn line
  Vec2 mLinePoint2;
  Vec2 mStartingVelocity;  // added to every launch velocity
  bool mInFront = false;
  bool mSinWave = false;  // line spawns lie on a sine wave across the line
  float mSinAmplitude = 10.0f;
  float mSinFrequency = 6.0f;  // half-waves along the line
  bool mDrawToFrame = true;
  bool mDrawToGlow = false;
  bool mDrawCircle = false;  // spawn exactly on the circle of radius mSpawnRange
  bool mAdditiveBlending = false;
  bool mActivateGravityWell = false;
  Vec2 mGravityWellLocation;
  float mGravityWeight = 0.0f;  // pull, units per second
  bool mInUI = false;           // placed through the game camera whatever camera is active
  LayerType mLayer{1};

 private:
  // The pool sized to mNumParticles (never below 0); new particles are zeroed.
  void ResizePool();
};

// The particle pass: the queued systems of this layer (1 both, 2 corrupted, 4 pure) drawn into
// the bound target, the scene's (glowPass false) or the glow's (glowPass true).
void DrawParticles(bool glowPass, int mask);
