// The batched sprite renderer: the per-frame lists that components fill while the spaces update,
// the depth sort, the batches cut from one vertex array, and the passes that draw one world layer
// (2 corrupted, 4 pure) into the post-processing targets.
#pragma once
#include <vector>

#include "engine/Math.h"
#include "render/SpriteVertex.h"
#include "render/Texture.h"

class Sprite;
struct Particle;

// One draw call's worth of consecutive sprites of the vertex array.
struct SpriteBatch {
  int mFirstVertex = 0;
  int mVertexCount = 0;  // a multiple of 6
  unsigned int mTextureId = 0;
  bool mIsUI = false;
  bool mIsGlowing = false;
  bool mLavaDistortion = false;
  int mLayer = 1;  // the LayerType mask
  bool mAntiOcclusion = false;
  bool mDontWriteDepth = false;
};

// A coloured segment in world units for one frame: its two ends as sprite vertices (the line vertex
// array feeds position, texture coordinate and colour only).
struct DebugLine {
  SpriteVertex mStart;
  SpriteVertex mEnd;
  DebugLine(const Vec2& a, const Vec2& b);  // red
  DebugLine(const Vec2& a, const Vec2& b, const Color& color);
};
static_assert(sizeof(DebugLine) == 72, "DebugLine is a GPU format of two sprite vertices");

// One particle system queued for this frame. The pool is the system's own (not a copy): the
// particle pass reads it when it draws.
struct ParticleDrawRecord {
  std::vector<Particle>* mParticles = nullptr;
  Texture2D mTexture;
  bool mDrawToFrame = true;
  bool mDrawToGlow = false;
  bool mAdditive = false;
  int mLayer = 1;
  bool mInUI = false;
};

constexpr int kMaxSprites = 72000;                  // sprites a frame can draw
constexpr int kSpriteVertexCount = 6 * kMaxSprites;  // 432000: two triangles a sprite
constexpr int kQuadIndexCount = 3000;               // 500 quads of six indices
// The font every text is laid out with; the text pass binds its page.
extern const char* const kTextFontPath;

// The per-frame lists; BeginRenderFrame empties all but the vertex array, which is written by index.
extern std::vector<Sprite*> DrawList;
extern std::vector<SpriteBatch> BatchList;
extern std::vector<SpriteVertex> SpriteVertexArray;
extern std::vector<DebugLine> DebugLineList;
extern std::vector<SpriteVertex> TextVertexList;
extern std::vector<ParticleDrawRecord> ParticleDrawList;
// The CPU copy of the QuadIndexBuffer: for quad k the indices b, b+3, b+1, b, b+2, b+3 with b = 4k.
extern std::vector<unsigned int> QuadIndexList;
// GL names, 0 before InitRenderer and after ShutdownRenderer. The particle pass draws with the
// index buffer and the storage buffer.
extern unsigned int QuadIndexBuffer;
extern unsigned int ParticleStorageBuffer;  // bound to shader storage binding point 1
// A vertex array object with its one buffer of SpriteVertex.
struct VertexArray {
  unsigned int mArray = 0;
  unsigned int mBuffer = 0;
};
extern VertexArray SpriteVertexArrayObject;  // inputs 0 to 3
extern VertexArray LineVertexArrayObject;    // inputs 0 to 2
extern VertexArray TextVertexArrayObject;    // inputs 0 to 2

// A thing of this layer is drawn in the layer pass of this mask: the layer has the mask's bit, or
// it is exactly 1 (both worlds).
bool InLayer(int layer, int mask);

// Uniforms are written by program name: the program is made current, the location looked up, the
// value written. A name that is not registered, or a uniform the program lacks, is ignored by GL;
// without a current GL context nothing is written.
void SetUniformInt(const char* program, const char* name, int value);
void SetUniformFloat(const char* program, const char* name, float value);
void SetUniformVec2(const char* program, const char* name, const Vec2& value);
// A row-by-row Mat4, sent with transposition on.
void SetUniformMat4(const char* program, const char* name, const Mat4& value);

// The GL objects: the sprite, line and text vertex arrays, the storage buffer and the quad index
// buffer. Made once at start-up (after the vertex array is sized), deleted at shutdown.
void InitRenderer();
void ShutdownRenderer();
// Sizes the SpriteVertexArray to its 432000 zeroed vertices.
void ResizeSpriteVertexArray();
// Empties the per-frame lists (before the spaces update) and fades the occluders hero 1 stands
// behind.
void BeginRenderFrame();
// Queues a sprite for this frame's sprite passes (Sprite::Draw calls it).
void SubmitToDrawList(Sprite* sprite);
// Farthest back first; sprites of equal depth keep their push order.
void SortDrawList();
// Writes the queued sprites' vertices, cuts them into batches and uploads what the frame draws:
// the sprites' vertices, the debug lines and the text vertices. Sprites beyond the vertex array's
// 72000 are dropped, with one line.
void BuildSpriteBatches();
// Draws one world layer (2 corrupted, 4 pure) into its post-processing target, with the UI and the
// text over it.
void RenderLayer(int layerMask);

// The passes of RenderLayer.
void DrawSpriteBatches(bool bright, int mask, bool stencilPass, bool latePass);
void DrawDebugLines();
void DrawUIBatches();
void DrawTextVertices();

// The sprite, line and text draw calls made since the last BeginRenderFrame (the benchmark reads it).
extern int FrameDrawCalls;
