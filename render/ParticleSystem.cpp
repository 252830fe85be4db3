#include "render/ParticleSystem.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/Renderer.h"

float ParticleSineClock = 0.0f;

static ParticleSystem ParticleSystemPrototype;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
// rand() / this is a whole turn's worth of degrees, 0 to 360.
constexpr float kRandToDegrees = 91.01945f;

// A number from lo to hi. The random number is drawn whatever the bounds, so equal bounds (lo)
// leave the sequence as it would be with different ones.
float RandomRange(float lo, float hi) {
  const float draw = static_cast<float>(Rand());
  if (hi == lo) return lo;
  return draw / (32767.0f / (hi - lo)) + lo;
}

float Length(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The unit vector toward `to`, or (0, 0) where there is no direction (a zero-length span).
Vec2 Direction(const Vec2& to) {
  const float length = Length(to);
  if (!(length > 0.0f)) return Vec2(0.0f, 0.0f);
  return to * (1.0f / length);
}

void Lerp(float* out, float ending, float starting, float f) { *out = ending + (starting - ending) * f; }
}  // namespace

ParticleSystem::ParticleSystem() : Component(TypeId, "Particlesystem") {
  RegisterComponentFactory<ParticleSystem>(GetName());
  AddProperty("mMinRotRate", mMinRotRate);
  AddProperty("mMaxRotRate", mMaxRotRate);
  AddProperty("mMinAngle", mMinAngle);
  AddProperty("mMaxAngle", mMaxAngle);
  AddProperty("mMinSpeed", mMinSpeed);
  AddProperty("mMaxSpeed", mMaxSpeed);
  AddProperty("mMinLifeTime", mMinLifeTime);
  AddProperty("mMaxLifeTime", mMaxLifeTime);
  AddProperty("mContinuous", mContinuous);
  AddProperty("mNumParticles", mNumParticles);
  AddProperty("mVisible", mVisible);
  AddProperty("mMinScale", mMinScale);
  AddProperty("mMaxScale", mMaxScale);
  AddProperty("mStartingColor", mStartingColor);
  AddProperty("mEndingColor", mEndingColor);
  AddProperty("mEndingScale", mEndingScale);
  AddProperty("mSpawnRange", mSpawnRange);
  AddProperty("mLinePoint1", mLinePoint1);
  AddProperty("mLinePoint2", mLinePoint2);
  AddProperty("mStartingVelocity", mStartingVelocity);
  AddProperty("mTexture", mTexture);
  AddProperty("mInFront", mInFront);
  AddProperty("mSinWave", mSinWave);
  AddProperty("mSinAmplitude", mSinAmplitude);
  AddProperty("mSinFrequency", mSinFrequency);
  AddProperty("mDrawToFrame", mDrawToFrame);
  AddProperty("mDrawToGlow", mDrawToGlow);
  AddProperty("mDrawCircle", mDrawCircle);
  AddProperty("mAdditiveBlending", mAdditiveBlending);
  AddProperty("mActivateGravityWell", mActivateGravityWell);
  AddProperty("mGravityWellLocation", mGravityWellLocation);
  AddProperty("mGravityWeight", mGravityWeight);
  AddProperty("mMoveAlongLine", mMoveAlongLine);
  AddProperty("mInUI", mInUI);
  AddProperty("mLayer", mLayer);
}

void ParticleSystem::ResizePool() { mParticles.resize(static_cast<size_t>(std::max(mNumParticles, 0))); }

void ParticleSystem::Initialize() {
  ResizePool();
  mRespawnAll = true;
}

void ParticleSystem::SpawnParticle(Particle& p, const Transform* transform) {
  const Vec2 origin = transform != nullptr ? transform->mPosition : Vec2(0.0f, 0.0f);

  const float a = static_cast<float>(Rand()) / kRandToDegrees * kDegreesToRadians;
  float d = RandomRange(0.0f, mSpawnRange);
  if (mDrawCircle) d = mSpawnRange;
  const Vec2 offset(std::cos(a) * d, std::sin(a) * d);

  Vec2 position;
  if (mLinePoint1 != mLinePoint2) {
    const float t = static_cast<float>(Rand()) / 32767.0f;
    const Vec2 span = mLinePoint2 - mLinePoint1;
    position = mLinePoint1 + span * t + offset;
    if (mSinWave) {
      const Vec2 normal = Vec2(span.y, -span.x) * (1.0f / Length(span));
      const float s = std::sin(mSinFrequency * 3.14159265358979f * t + ParticleSineClock) * mSinAmplitude;
      position = position + normal * s;
    }
  } else {
    position = origin + offset;
  }
  p.mPosition[0] = position.x;
  p.mPosition[1] = position.y;

  p.mRotationRate = RandomRange(mMinRotRate, mMaxRotRate);
  const float scale = RandomRange(mMinScale, mMaxScale);
  p.mScale[0] = p.mScale[1] = p.mScaleAtSpawn = scale;
  p.mColor[0] = mStartingColor.r;
  p.mColor[1] = mStartingColor.g;
  p.mColor[2] = mStartingColor.b;
  p.mColor[3] = mStartingColor.a;
  p.mRotation = 0.0f;
  const float life = RandomRange(mMinLifeTime, mMaxLifeTime);
  p.mLife = p.mLifeAtSpawn = life;

  const float g = RandomRange(mMinAngle, mMaxAngle) * kDegreesToRadians;
  const float v = RandomRange(mMinSpeed, mMaxSpeed);
  // Angles count counter-clockwise on screen, where y grows downwards.
  p.mVelocity[0] = mStartingVelocity.x + std::cos(g) * v;
  p.mVelocity[1] = mStartingVelocity.y - std::sin(g) * v;
  p.mInFront = mInFront ? 1u : 0u;
}

void ParticleSystem::Burst(float speed) {
  ResizePool();
  const Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  for (Particle& p : mParticles) {
    SpawnParticle(p, transform);
    const float b = static_cast<float>(Rand()) / kRandToDegrees * 3.1415927f / 180.0f;
    p.mVelocity[0] = std::cos(b) * speed;
    p.mVelocity[1] = std::sin(b) * speed;
  }
}

void ParticleSystem::Update() {
  const Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  if (mRespawnAll) {
    // A continuous system's particles start with zero lives and come in one by one below.
    if (!mContinuous)
      for (Particle& p : mParticles) SpawnParticle(p, transform);
    mRespawnAll = false;
    return;
  }

  ParticleSineClock += 3.0f * DeltaTime;

  if (mParticles.size() != static_cast<size_t>(std::max(mNumParticles, 0))) {
    ResizePool();
    mRespawnAll = true;
  }

  const Vec2 lineDirection = Direction(mLinePoint2 - mLinePoint1);
  for (Particle& p : mParticles) {
    if (p.mLife < 0.0f && !mContinuous) {
      p.mColor[3] = 0.0f;  // a spent one-shot particle stays hidden
      continue;
    }
    p.mRotation += p.mRotationRate * DeltaTime;
    p.mLife -= DeltaTime;

    if (mMoveAlongLine) {
      // A line of zero length gives no direction: the particle stays where it is.
      const float speed = Length(Vec2(p.mVelocity[0], p.mVelocity[1]));
      p.mPosition[0] += lineDirection.x * speed * DeltaTime;
      p.mPosition[1] += lineDirection.y * speed * DeltaTime;
    } else {
      p.mPosition[0] += p.mVelocity[0] * DeltaTime;
      p.mPosition[1] += p.mVelocity[1] * DeltaTime;
    }

    // A particle of no life (zeroed, or spawned with a life of 0) is at the end of it.
    const float f = p.mLifeAtSpawn > 0.0f ? p.mLife / p.mLifeAtSpawn : 0.0f;
    Lerp(&p.mColor[0], mEndingColor.r, mStartingColor.r, f);
    Lerp(&p.mColor[1], mEndingColor.g, mStartingColor.g, f);
    Lerp(&p.mColor[2], mEndingColor.b, mStartingColor.b, f);
    Lerp(&p.mColor[3], mEndingColor.a, mStartingColor.a, f);
    Lerp(&p.mScale[0], mEndingScale, p.mScaleAtSpawn, f);
    p.mScale[1] = p.mScale[0];

    if (mActivateGravityWell) {
      // A particle right at the well has no direction to be pulled in and stays.
      const Vec2 pull = Direction(mGravityWellLocation - Vec2(p.mPosition[0], p.mPosition[1]));
      p.mPosition[0] += pull.x * mGravityWeight * DeltaTime;
      p.mPosition[1] += pull.y * mGravityWeight * DeltaTime;
    }

    if (p.mLife < 0.0f && mContinuous) SpawnParticle(p, transform);
  }
}

void ParticleSystem::Draw() {
  if (!mVisible) return;
  ParticleDrawRecord record;
  record.mParticles = &mParticles;
  record.mTexture = mTexture;
  record.mDrawToFrame = mDrawToFrame;
  record.mDrawToGlow = mDrawToGlow;
  record.mAdditive = mAdditiveBlending;
  record.mLayer = mLayer.mValue;
  record.mInUI = mInUI;
  ParticleDrawList.push_back(record);
}

namespace {
// Places a UI system through the game camera; false while "gameEntity" lacks its Camera or
// Transform, and the system is then not drawn.
bool SetUICamera() {
  Entity* game = FindEntity("gameEntity", "game");
  const Transform* transform = game != nullptr ? game->Get<Transform>() : nullptr;
  const Camera* camera = game != nullptr ? game->Get<Camera>() : nullptr;
  if (transform == nullptr || camera == nullptr) return false;
  SetUniformInt("particles", "drawInUI", 1);
  SetUniformVec2("particles", "camOffset", transform->mPosition - camera->mScreenDims * 0.5f);
  SetUniformVec2("particles", "camDims", camera->mScreenDims);
  return true;
}

// Streams a pool through the storage buffer in chunks of up to kParticleChunk particles. The
// quad index buffer holds fewer quads than a chunk, so a chunk is drawn in runs of the index
// buffer's length, each run's indices moved on to its first particle by the base vertex.
void DrawPool(const std::vector<Particle>& pool, unsigned int texture) {
  const size_t quadsPerRun = static_cast<size_t>(kQuadIndexCount / 6);
  const size_t total = pool.size();
  for (size_t first = 0; first < total; first += kParticleChunk) {
    const size_t count = std::min(total - first, static_cast<size_t>(kParticleChunk));
    glBindBuffer(GL_SHADER_STORAGE_BUFFER, ParticleStorageBuffer);
    glBufferData(GL_SHADER_STORAGE_BUFFER, static_cast<GLsizeiptr>((total - first) * sizeof(Particle)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(Particle)), &pool[first]);
    glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, ParticleStorageBuffer);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (size_t run = 0; run < count; run += quadsPerRun) {
      const size_t quads = std::min(count - run, quadsPerRun);
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(6 * quads), GL_UNSIGNED_INT, nullptr,
                               static_cast<GLint>(4 * run));
    }
  }
}
}  // namespace

void DrawParticles(bool glowPass, int mask) {
  // The sprite passes before leave the stencil test on with whatever function their last batch set
  // (never passing, when the layer has no batch): particles are not cut by it.
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  if (!ParticleDrawList.empty()) {
    glUseProgram(GetShader("particles"));
    // No vertex attribute is read: the shader finds its particle and corner from the index. The
    // default vertex array is bound first, so that binding the index buffer changes no other one.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, QuadIndexBuffer);
    for (const ParticleDrawRecord& record : ParticleDrawList) {
      if (!InLayer(record.mLayer, mask)) continue;
      if (record.mInUI) {
        if (!SetUICamera()) continue;
      } else {
        SetUniformInt("particles", "drawInUI", 0);
      }
      if (record.mAdditive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      if (!(glowPass ? record.mDrawToGlow : record.mDrawToFrame)) continue;
      if (record.mParticles == nullptr) continue;
      DrawPool(*record.mParticles, record.mTexture.mId);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
}
