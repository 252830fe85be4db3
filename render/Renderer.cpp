#include "render/Renderer.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <utility>

#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/ParticleSystem.h"
#include "render/PostProcessing.h"
#include "render/Sprite.h"

const char* const kTextFontPath = "../fonts/Ariel.fnt";

std::vector<Sprite*> DrawList;
std::vector<SpriteBatch> BatchList;
std::vector<SpriteVertex> SpriteVertexArray;
std::vector<DebugLine> DebugLineList;
std::vector<SpriteVertex> TextVertexList;
std::vector<ParticleDrawRecord> ParticleDrawList;
std::vector<unsigned int> QuadIndexList;
unsigned int QuadIndexBuffer = 0;
unsigned int ParticleStorageBuffer = 0;
int FrameDrawCalls = 0;
VertexArray SpriteVertexArrayObject;
VertexArray LineVertexArrayObject;
VertexArray TextVertexArrayObject;

namespace {
// The stencil value an anti-occlusion sprite leaves where something nearer hides it.
constexpr GLint kHiddenStencil = 25;
// Triangles 0-3-1 and 0-2-3 of the corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
constexpr int kQuadCorners[6] = {0, 3, 1, 0, 2, 3};

void MakeVertexArray(VertexArray& array, bool withDepth) {
  if (array.mArray == 0) glGenVertexArrays(1, &array.mArray);
  if (array.mBuffer == 0) glGenBuffers(1, &array.mBuffer);
  glBindVertexArray(array.mArray);
  glBindBuffer(GL_ARRAY_BUFFER, array.mBuffer);
  const GLsizei stride = sizeof(SpriteVertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, u)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, r)));
  glEnableVertexAttribArray(2);
  if (withDepth) {
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, depth)));
    glEnableVertexAttribArray(3);
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void DeleteVertexArray(VertexArray& array) {
  if (array.mArray != 0) glDeleteVertexArrays(1, &array.mArray);
  if (array.mBuffer != 0) glDeleteBuffers(1, &array.mBuffer);
  array = VertexArray();
}

// Refills a buffer by orphaning its storage and writing the new contents in one upload.
void Upload(GLuint buffer, const void* data, size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

SpriteBatch OpenBatch(const Sprite& sprite, int firstVertex) {
  SpriteBatch batch;
  batch.mFirstVertex = firstVertex;
  batch.mVertexCount = 6;
  batch.mTextureId = sprite.mTexture.mId;
  batch.mIsUI = sprite.mIsUI;
  batch.mIsGlowing = sprite.mIsGlowing;
  batch.mLavaDistortion = sprite.mLavaDistortion;
  batch.mLayer = sprite.mCorruptedLayer.mValue;
  batch.mAntiOcclusion = sprite.mAntiOcclusion;
  batch.mDontWriteDepth = sprite.mDontWriteDepth;
  return batch;
}

void DrawBatch(const SpriteBatch& batch) {
  glBindTexture(GL_TEXTURE_2D, batch.mTextureId);
  glDrawArrays(GL_TRIANGLES, batch.mFirstVertex, batch.mVertexCount);
  ++FrameDrawCalls;
}

// Uniforms are also written where no GL context is current: by cameras built on the level preload
// worker's thread, and in programs and tests that only read and write data files. Nothing is
// written there.
bool NoContext() { return SDL_GL_GetCurrentContext() == nullptr; }

// A batch of the world (not UI) whose layer belongs to the pass's mask.
bool WorldBatchInLayer(const SpriteBatch& batch, int mask) { return !batch.mIsUI && InLayer(batch.mLayer, mask); }

// Whether a world batch of the layer (not UI) passes the test.
template <typename Test>
bool LayerHas(int mask, Test test) {
  for (const SpriteBatch& batch : BatchList)
    if (WorldBatchInLayer(batch, mask) && test(batch)) return true;
  return false;
}

// Whether a particle system queued for this frame draws into the glow of the layer.
bool ParticlesGlowIn(int mask) {
  for (const ParticleDrawRecord& record : ParticleDrawList)
    if (record.mDrawToGlow && InLayer(record.mLayer, mask)) return true;
  return false;
}

// Hero 1 standing behind an occluder (overlapping it and farther back) fades it to 0.7.
void FadeOccluders() {
  Entity* hero1 = FindEntity("player1", "game");
  Entity* hero2 = FindEntity("player2", "game");
  if (hero1 == nullptr || hero2 == nullptr) return;
  const Transform* heroTransform = hero1->Get<Transform>();
  const Sprite* heroSprite = hero1->Get<Sprite>();
  if (heroTransform == nullptr || heroSprite == nullptr) return;
  for (Entity* entity : GetSpace("game")->mEntities) {
    if (entity == hero1 || entity == hero2) continue;
    Sprite* sprite = entity->Get<Sprite>();
    const Transform* transform = entity->Get<Transform>();
    if (sprite == nullptr || !sprite->mIsOccluding || transform == nullptr) continue;
    const bool behind = TransformsOverlap(*transform, *heroTransform) && heroSprite->mZLayer > sprite->mZLayer;
    sprite->mColor.a = behind ? 0.7f : 1.0f;
  }
}
}  // namespace

DebugLine::DebugLine(const Vec2& a, const Vec2& b) : DebugLine(a, b, Color(1.0f, 0.0f, 0.0f, 1.0f)) {}

DebugLine::DebugLine(const Vec2& a, const Vec2& b, const Color& color) {
  mStart.x = a.x;
  mStart.y = a.y;
  mEnd.x = b.x;
  mEnd.y = b.y;
  mEnd.u = mEnd.v = 1.0f;
  for (SpriteVertex* v : {&mStart, &mEnd}) {
    v->r = color.r;
    v->g = color.g;
    v->b = color.b;
    v->a = color.a;
  }
}

bool InLayer(int layer, int mask) { return layer == 1 || (layer & mask) != 0; }

void SetUniformInt(const char* program, const char* name, int value) {
  if (NoContext()) return;
  const GLuint id = GetShader(program);
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, name), value);
}

void SetUniformFloat(const char* program, const char* name, float value) {
  if (NoContext()) return;
  const GLuint id = GetShader(program);
  glUseProgram(id);
  glUniform1f(glGetUniformLocation(id, name), value);
}

void SetUniformVec2(const char* program, const char* name, const Vec2& value) {
  if (NoContext()) return;
  const GLuint id = GetShader(program);
  glUseProgram(id);
  glUniform2f(glGetUniformLocation(id, name), value.x, value.y);
}

void SetUniformMat4(const char* program, const char* name, const Mat4& value) {
  if (NoContext()) return;
  const GLuint id = GetShader(program);
  glUseProgram(id);
  glUniformMatrix4fv(glGetUniformLocation(id, name), 1, GL_TRUE, value.m);
}

void InitRenderer() {
  MakeVertexArray(SpriteVertexArrayObject, true);
  MakeVertexArray(LineVertexArrayObject, false);
  MakeVertexArray(TextVertexArrayObject, false);

  if (ParticleStorageBuffer == 0) glGenBuffers(1, &ParticleStorageBuffer);
  glBindBuffer(GL_SHADER_STORAGE_BUFFER, ParticleStorageBuffer);
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 1, ParticleStorageBuffer);

  QuadIndexList.assign(kQuadIndexCount, 0);
  for (int quad = 0; quad < kQuadIndexCount / 6; ++quad) {
    const unsigned int b = 4u * static_cast<unsigned int>(quad);
    const unsigned int pattern[6] = {b, b + 3, b + 1, b, b + 2, b + 3};
    std::copy(pattern, pattern + 6, QuadIndexList.begin() + 6 * quad);
  }
  // No vertex array is bound here, so the element buffer is attached to none of them.
  if (QuadIndexBuffer == 0) glGenBuffers(1, &QuadIndexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, QuadIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(QuadIndexList.size() * sizeof(unsigned int)),
               QuadIndexList.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void ShutdownRenderer() {
  DeleteVertexArray(SpriteVertexArrayObject);
  DeleteVertexArray(LineVertexArrayObject);
  DeleteVertexArray(TextVertexArrayObject);
  if (ParticleStorageBuffer != 0) glDeleteBuffers(1, &ParticleStorageBuffer);
  if (QuadIndexBuffer != 0) glDeleteBuffers(1, &QuadIndexBuffer);
  ParticleStorageBuffer = 0;
  QuadIndexBuffer = 0;
}

void ResizeSpriteVertexArray() { SpriteVertexArray.assign(kSpriteVertexCount, SpriteVertex()); }

void BeginRenderFrame() {
  DebugLineList.clear();
  DrawList.clear();
  BatchList.clear();
  TextVertexList.clear();
  ParticleDrawList.clear();
  FrameDrawCalls = 0;
  FadeOccluders();
}

void SubmitToDrawList(Sprite* sprite) { DrawList.push_back(sprite); }

namespace {
// A depth as an unsigned key whose ascending order is the depths' descending order (farthest back
// first). -0 and +0 give one key, as they compare equal; every NaN gives the key after all numbers.
uint32_t FarthestFirstKey(float depth) {
  if (depth != depth) return 0xFFFFFFFFu;
  if (depth == 0.0f) depth = 0.0f;
  uint32_t bits;
  std::memcpy(&bits, &depth, sizeof bits);
  // Ascending order of the floats: negative ones have all bits flipped, positive ones the sign bit.
  const uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
  return ~ascending;
}

// The sort's working arrays, kept from frame to frame: a key and a draw-list index per sprite.
struct SortEntry {
  uint32_t key;
  uint32_t index;
};
std::vector<SortEntry> SortEntries;
std::vector<SortEntry> SortScratch;
std::vector<Sprite*> SortedSprites;
}  // namespace

void SortDrawList() {
  // A least-significant-digit radix sort of compact records: each pass is stable, so sprites of equal
  // depth keep their push order, and the sprites themselves are read once, for their depth.
  const size_t count = DrawList.size();
  if (count < 2) return;
  SortEntries.resize(count);
  SortScratch.resize(count);
  for (size_t i = 0; i < count; ++i) SortEntries[i] = {FarthestFirstKey(DrawList[i]->mZLayer), static_cast<uint32_t>(i)};
  constexpr int kDigitBits = 11;
  constexpr uint32_t kDigits = 1u << kDigitBits;
  static uint32_t counts[kDigits];
  for (int shift = 0; shift < 32; shift += kDigitBits) {
    std::fill(counts, counts + kDigits, 0u);
    for (const SortEntry& entry : SortEntries) ++counts[(entry.key >> shift) & (kDigits - 1)];
    // A digit that every key shares leaves the order as it is.
    if (counts[(SortEntries[0].key >> shift) & (kDigits - 1)] == count) continue;
    uint32_t total = 0;
    for (uint32_t& c : counts) {
      const uint32_t n = c;
      c = total;
      total += n;
    }
    for (const SortEntry& entry : SortEntries) SortScratch[counts[(entry.key >> shift) & (kDigits - 1)]++] = entry;
    SortEntries.swap(SortScratch);
  }
  SortedSprites.resize(count);
  for (size_t i = 0; i < count; ++i) SortedSprites[i] = DrawList[SortEntries[i].index];
  DrawList.swap(SortedSprites);
}

void BuildSpriteBatches() {
  if (!DrawList.empty()) {
    // The vertex array holds kMaxSprites; the nearest sprites beyond it are not drawn this frame.
    const size_t capacity = std::min(SpriteVertexArray.size() / 6, static_cast<size_t>(kMaxSprites));
    if (DrawList.size() > capacity) {
      std::cout << "Renderer: " << DrawList.size() << " sprites queued, " << DrawList.size() - capacity
                << " beyond the " << capacity << " a frame can draw are dropped" << std::endl;
      DrawList.resize(capacity);
    }
    // What splits batches, packed once per sprite and compared with the sprite before's: the
    // texture, the layer and the five routing flags.
    struct BatchKey {
      unsigned int texture;
      int layer;
      unsigned int flags;
      bool operator==(const BatchKey& o) const { return texture == o.texture && layer == o.layer && flags == o.flags; }
    };
    auto keyOf = [](const Sprite& s) {
      return BatchKey{s.mTexture.mId, s.mCorruptedLayer.mValue,
                      (s.mIsUI ? 1u : 0u) | (s.mIsGlowing ? 2u : 0u) | (s.mLavaDistortion ? 4u : 0u) |
                          (s.mAntiOcclusion ? 8u : 0u) | (s.mDontWriteDepth ? 16u : 0u)};
    };
    const size_t count = DrawList.size();
    SpriteVertex* out = SpriteVertexArray.data();
    BatchKey previous{};
    for (size_t i = 0; i < count; ++i, out += 6) {
      const Sprite& sprite = *DrawList[i];
      const SpriteVertex* v = sprite.mVertices;
      out[0] = v[kQuadCorners[0]];
      out[1] = v[kQuadCorners[1]];
      out[2] = v[kQuadCorners[2]];
      out[3] = v[kQuadCorners[3]];
      out[4] = v[kQuadCorners[4]];
      out[5] = v[kQuadCorners[5]];
      const BatchKey key = keyOf(sprite);
      if (i > 0 && key == previous)
        BatchList.back().mVertexCount += 6;
      else
        BatchList.push_back(OpenBatch(sprite, static_cast<int>(6 * i)));
      previous = key;
    }
    // Only the vertices drawn this frame go to the GPU.
    if (!DrawList.empty())
      Upload(SpriteVertexArrayObject.mBuffer, SpriteVertexArray.data(), DrawList.size() * 6 * sizeof(SpriteVertex));
  }
  if (!DebugLineList.empty())
    Upload(LineVertexArrayObject.mBuffer, DebugLineList.data(), DebugLineList.size() * sizeof(DebugLine));
  if (!TextVertexList.empty())
    Upload(TextVertexArrayObject.mBuffer, TextVertexList.data(), TextVertexList.size() * sizeof(SpriteVertex));
}

void DrawSpriteBatches(bool bright, int mask, bool stencilPass, bool latePass) {
  glStencilFunc(GL_NEVER, 1, 0xFF);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0);

  const char* programName = bright ? "brightFilter" : "default";
  const GLuint program = GetShader(programName);
  glUseProgram(program);
  const GLint lavaDistortion = glGetUniformLocation(program, "lavaDistortion");
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(SpriteVertexArrayObject.mArray);
  for (const SpriteBatch& batch : BatchList) {
    glDepthMask(batch.mDontWriteDepth ? GL_FALSE : GL_TRUE);
    if (!bright) glUniform1i(lavaDistortion, batch.mLavaDistortion ? 1 : 0);
    if (stencilPass && batch.mAntiOcclusion) {
      // Where something nearer hides the sprite the stencil becomes 25, where it shows 0.
      glStencilFunc(GL_ALWAYS, kHiddenStencil, 0xFF);
      glStencilOp(GL_ZERO, GL_REPLACE, GL_ZERO);
      glStencilMask(0xFF);
    } else if (!stencilPass) {
      glStencilFunc(GL_ALWAYS, 1, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      glStencilMask(0xFF);
    }
    // Every pass keeps to its layer and leaves the UI to the UI pass.
    if (!WorldBatchInLayer(batch, mask)) continue;
    bool draw;
    if (stencilPass)
      draw = batch.mAntiOcclusion;
    else if (latePass)
      draw = batch.mDontWriteDepth;
    else
      draw = !batch.mAntiOcclusion && !batch.mDontWriteDepth && (!bright || batch.mIsGlowing);
    if (draw) DrawBatch(batch);
  }
  glBindVertexArray(0);
}

void DrawUIBatches() {
  glUseProgram(GetShader("UI"));
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(SpriteVertexArrayObject.mArray);
  for (const SpriteBatch& batch : BatchList)
    if (batch.mIsUI) DrawBatch(batch);
  glBindVertexArray(0);
}

void DrawDebugLines() {
  glUseProgram(GetShader("default"));
  if (DebugLineList.empty()) return;
  glBindVertexArray(LineVertexArrayObject.mArray);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, GetTexture("blank").mId);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(2 * DebugLineList.size()));
  ++FrameDrawCalls;
  glBindVertexArray(0);
}

void DrawTextVertices() {
  if (TextVertexList.empty()) return;
  // Every text is laid out with the one font; its page is looked up without registering it.
  GLuint page = 0;
  {
    std::lock_guard<std::recursive_mutex> guard(AssetLock());
    auto font = FontRegistry.find(kTextFontPath);
    if (font != FontRegistry.end()) page = font->second.mPage.mId;
  }
  glUseProgram(GetShader("font"));
  glBindVertexArray(TextVertexArrayObject.mArray);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, page);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(TextVertexList.size()));
  ++FrameDrawCalls;
  glBindVertexArray(0);
}

void RenderLayer(int layerMask) {
  SetUniformInt("textureToScreen", "RippleOn", 1);
  BindAndClearTarget(SceneTarget);
  glEnable(GL_DEPTH_TEST);
  DrawSpriteBatches(false, layerMask, false, false);
  DrawSpriteBatches(false, layerMask, true, false);
  DrawSpriteBatches(false, layerMask, false, true);
  // Full-screen passes that could only leave the picture as it is are skipped: the silhouette
  // where no anti-occlusion sprite was drawn, the glow and its blur where nothing glows.
  if (LayerHas(layerMask, [](const SpriteBatch& b) { return b.mAntiOcclusion; })) AntiOcclusionSilhouette();
  DrawParticles(false, layerMask);

  const bool glows = LayerHas(layerMask, [](const SpriteBatch& b) {
    return b.mIsGlowing && !b.mAntiOcclusion && !b.mDontWriteDepth;
  }) || ParticlesGlowIn(layerMask);
  if (glows) {
    BindAndClearTarget(GlowTarget);
    DrawSpriteBatches(true, layerMask, false, false);
    DrawParticles(true, layerMask);
  }
  SetUniformInt("textureToScreen", "RippleOn", 0);
  if (glows)
    BlurPass(kBlurRounds, GlowTarget, GlowBlurredTarget);
  else
    ClearGlowBlurredTarget();  // what the blur of an empty glow target gives

  Framebuffer& layerTarget = layerMask == 4 ? PureTarget : CorruptedTarget;
  ComposePass(layerTarget);
  glDisable(GL_DEPTH_TEST);
  DrawDebugLines();
  // While the game is paused its world lies blurred under a sharp UI.
  const Space* game = GetSpaceRegistry().Find("game");
  if (game != nullptr && !game->mPlaying) BlurPass(kBlurRounds, layerTarget, layerTarget);
  DrawUIBatches();
  DrawTextVertices();
  glEnable(GL_DEPTH_TEST);
  // The stencil belongs to the scene target; the passes after the layers must not be cut by it.
  glDisable(GL_STENCIL_TEST);
}
