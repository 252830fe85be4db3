/*
 * Tests the depth sort of the draw list, the packing of its sprites into vertex batches, and the
 * pixels that reach the corrupted and pure layer targets. The list and batch tests pass hand-made
 * sprites to SubmitToDrawList and read the global lists back; the pixel tests sample both targets
 * after a RenderHarness has drawn entities or queued geometry. DrawList, BatchList and the vertex
 * arrays are globals shared by the tests, so stale contents have to be cleared, by
 * BeginRenderFrame or by hand, before sprites are submitted.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
const Color kRed(1, 0, 0, 1);
const Color kGreen(0, 1, 0, 1);
const Color kBlue(0, 0, 1, 1);
const Color kWhite(1, 1, 1, 1);

bool IsBlack(const Pixel& p) { return PixelNear(p, 0, 0, 0, 2); }

// Draws what the lists hold into both layer targets, as the frame's rendering step does.
void RenderQueued() {
  // The batches are runs over the list in its current order, so the sort comes first, and the
  // layers draw from those batches, so they come last. Layer 2 fills CorruptedTarget and layer 4
  // PureTarget.
  SortDrawList();
  BuildSpriteBatches();
  RenderLayer(2);
  RenderLayer(4);
}

// A sprite that is only queued, never attached: its four corners span (x, 0)..(x + 1, 1).
Sprite MakeQueuedSprite(float x, unsigned int texture) {
  Sprite sprite;
  sprite.mTexture.mId = texture;
  const float corners[4][2] = {{x, 0}, {x + 1, 0}, {x, 1}, {x + 1, 1}};
  for (int i = 0; i < 4; ++i) {
    sprite.mVertices[i].x = corners[i][0];
    sprite.mVertices[i].y = corners[i][1];
    sprite.mVertices[i].u = static_cast<float>(i);  // marks the corner
  }
  return sprite;
}
}  // namespace

// A sprite is compared only with the one before it, and an earlier batch is not reopened. With the
// middle of three changed, the third differs from the middle again, so the counts are 6, 6, 6
// although the first and third match.
TEST(SpriteBatches, ConsecutiveSpritesShareABatchUntilTheTextureOrARoutingFlagChanges) {
  RenderHarness render;
  struct Case {
    const char* change;  // made to the middle one of three sprites
    std::function<void(Sprite&)> apply;
    std::vector<int> counts;  // vertex counts of the batches
  };
  const Case cases[] = {
      {"nothing", [](Sprite&) {}, {18}},
      {"floor, occluding and colour", [](Sprite& s) { s.mIsFloor = s.mIsOccluding = true; s.mColor = kRed; }, {18}},
      {"texture", [](Sprite& s) { s.mTexture.mId += 1; }, {6, 6, 6}},
      {"UI", [](Sprite& s) { s.mIsUI = true; }, {6, 6, 6}},
      {"glowing", [](Sprite& s) { s.mIsGlowing = true; }, {6, 6, 6}},
      {"layer", [](Sprite& s) { s.mCorruptedLayer = LayerType(2); }, {6, 6, 6}},
      {"lava distortion", [](Sprite& s) { s.mLavaDistortion = true; }, {6, 6, 6}},
      {"anti-occlusion", [](Sprite& s) { s.mAntiOcclusion = true; }, {6, 6, 6}},
      {"don't write depth", [](Sprite& s) { s.mDontWriteDepth = true; }, {6, 6, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    std::vector<Sprite> sprites = {MakeQueuedSprite(0, 5), MakeQueuedSprite(1, 5), MakeQueuedSprite(2, 5)};
    c.apply(sprites[1]);
    // Starts the lists afresh; otherwise the sprites of the case before would still be queued and
    // add to the counts. No sort follows, so the batches see the push order.
    BeginRenderFrame();
    for (Sprite& s : sprites) SubmitToDrawList(&s);
    BuildSpriteBatches();
    std::vector<int> counts;
    for (const SpriteBatch& b : BatchList) counts.push_back(b.mVertexCount);
    EXPECT_EQ(counts, c.counts);
    int first = 0;
    for (const SpriteBatch& b : BatchList) {
      EXPECT_EQ(b.mFirstVertex, first);
      first += b.mVertexCount;
    }
  }

  // A fourth, glowing sprite with the same texture opens a batch of its own, which carries its flags.
  std::vector<Sprite> sprites = {MakeQueuedSprite(0, 5), MakeQueuedSprite(1, 5), MakeQueuedSprite(2, 5),
                                 MakeQueuedSprite(3, 5)};
  sprites[3].mIsGlowing = true;
  BeginRenderFrame();
  for (Sprite& s : sprites) SubmitToDrawList(&s);
  BuildSpriteBatches();
  ASSERT_EQ(BatchList.size(), 2u);
  EXPECT_EQ(BatchList[1].mFirstVertex, 18);
  EXPECT_TRUE(BatchList[1].mIsGlowing);
  EXPECT_EQ(BatchList[1].mTextureId, 5u);
  // Each sprite's six vertices are its corners 0, 3, 1, 0, 2, 3: two triangles over the quad.
  const int corners[6] = {0, 3, 1, 0, 2, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(SpriteVertexArray[18 + k].u, static_cast<float>(corners[k]));
  EXPECT_EQ(SpriteVertexArray[18].x, 3.0f);
}

// The depths -10, 50, -10, 50, 0 must come out as 50, 50, 0, -10, -10, that is indices 1, 3, 4, 0,
// 2. The test compares pointers, not depths, so two sprites of equal depth that changed places
// make it fail.
TEST(SpriteBatches, TheSortPutsTheFarthestFirstAndKeepsThePushOrderOfEqualDepths) {
  std::vector<Sprite> sprites(5);
  const float depths[5] = {-10, 50, -10, 50, 0};
  for (int i = 0; i < 5; ++i) sprites[i].mZLayer = depths[i];
  DrawList.clear();
  for (Sprite& s : sprites) SubmitToDrawList(&s);
  SortDrawList();
  const std::vector<Sprite*> expected = {&sprites[1], &sprites[3], &sprites[4], &sprites[0], &sprites[2]};
  EXPECT_EQ(DrawList, expected);
  // DrawList outlives this test, but its pointers lead into the local vector, so they must go
  // before the sprites do.
  DrawList.clear();
}

// The sort works on the depths' bit patterns in several digit passes: depths that share or differ
// in only some digits, both zeros, negative and huge depths must still come out farthest first,
// equal depths in push order.
TEST(SpriteSort, ManyDepthsComeOutFarthestFirstWithEqualDepthsInPushOrder) {
  struct Case {
    const char* name;
    std::function<float(int)> depth;
  };
  const Case cases[] = {
      {"few distinct depths", [](int) { return static_cast<float>(Rand() % 7) * 100.0f - 300.0f; }},
      {"plus and minus zero", [](int i) { return i % 2 == 0 ? 0.0f : -0.0f; }},
      {"spread over the level", [](int) { return static_cast<float>(Rand()) * 3.1f - 50000.0f; }},
      {"fractions near one depth", [](int) { return 250.0f + static_cast<float>(Rand() % 64) / 1024.0f; }},
      {"huge and tiny", [](int i) { return i % 3 == 0 ? 1e30f : (i % 3 == 1 ? -1e-30f : 1e-30f); }},
      {"already sorted", [](int i) { return 10000.0f - static_cast<float>(i); }},
      {"all equal", [](int) { return -999.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Sprite> sprites(3000);
    DrawList.clear();
    for (size_t i = 0; i < sprites.size(); ++i) {
      sprites[i].mZLayer = c.depth(static_cast<int>(i));
      SubmitToDrawList(&sprites[i]);
    }
    // The reference starts as a copy in push order, taken before SortDrawList runs. The comparison
    // treats 0.0 and -0.0 as equal, so in that case the push order must survive although the two
    // bit patterns differ.
    std::vector<Sprite*> expected = DrawList;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Sprite* a, const Sprite* b) { return a->mZLayer > b->mZLayer; });
    SortDrawList();
    EXPECT_TRUE(DrawList == expected);
  }
  DrawList.clear();
}

TEST(SpriteBatches, OnlyTheVerticesOfTheFrameAreUploaded) {
  RenderHarness render;
  std::vector<Sprite> sprites = {MakeQueuedSprite(0, 5), MakeQueuedSprite(1, 6), MakeQueuedSprite(2, 7)};
  BeginRenderFrame();
  for (Sprite& s : sprites) SubmitToDrawList(&s);
  DebugLineList.emplace_back(Vec2(0, 0), Vec2(1, 1));
  BuildSpriteBatches();
  auto bufferSize = [](unsigned int buffer) {
    GLint size = 0;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return size;
  };
  // Three sprites of six vertices at 36 bytes each make 648 bytes, although their three textures
  // keep them in separate batches. The debug line takes 72 bytes, two ends of 36.
  EXPECT_EQ(bufferSize(SpriteVertexArrayObject.mBuffer), 3 * 6 * 36);
  EXPECT_EQ(bufferSize(LineVertexArrayObject.mBuffer), 72);

  // A frame without sprites keeps the buffer as it was and has no batch.
  BeginRenderFrame();
  BuildSpriteBatches();
  EXPECT_TRUE(BatchList.empty());
  EXPECT_EQ(bufferSize(SpriteVertexArrayObject.mBuffer), 3 * 6 * 36);
}

TEST(SpriteBatches, SpritesBeyondTheVertexArrayAreDroppedWithOneLineAFrame) {
  RenderHarness render;
  Sprite sprite = MakeQueuedSprite(0, 5);
  for (int frame = 0; frame < 2; ++frame) {
    BeginRenderFrame();
    for (int i = 0; i < kMaxSprites + 5; ++i) SubmitToDrawList(&sprite);
    const std::string out = CaptureOutput([] { BuildSpriteBatches(); });
    EXPECT_EQ(CountLines(out), 1) << out;
    EXPECT_NE(out.find("5 beyond the 72000"), std::string::npos) << out;
    ASSERT_EQ(BatchList.size(), 1u);
    // The queued entries share one texture and one set of flags, so those that fit make a single
    // batch of six vertices per sprite, and the draw list is cut to kMaxSprites.
    EXPECT_EQ(BatchList[0].mVertexCount, kSpriteVertexCount);
    EXPECT_EQ(DrawList.size(), static_cast<size_t>(kMaxSprites));
  }
  EXPECT_EQ(SpriteVertexArray.size(), static_cast<size_t>(kSpriteVertexCount));
}

TEST(SpriteBatches, TheIndexPatternAndTheGlObjectsLiveFromStartUpToShutdown) {
  VertexArray sprites, lines;
  unsigned int indices = 0;
  {
    RenderHarness render;
    // 3000 indices are 500 quads of six. Each quad repeats 0, 3, 1, 0, 2, 3 with 4 more added than
    // for the quad before, so the last index is corner 3 of quad 499: 4 * 499 + 3 = 1999.
    ASSERT_EQ(QuadIndexList.size(), 3000u);
    const std::vector<unsigned int> firstTwo(QuadIndexList.begin(), QuadIndexList.begin() + 12);
    EXPECT_EQ(firstTwo, (std::vector<unsigned int>{0, 3, 1, 0, 2, 3, 4, 7, 5, 4, 6, 7}));
    EXPECT_EQ(QuadIndexList.back(), 4u * 499 + 3);
    // The GL names are copied out first because the shutdown resets globals, as QuadIndexBuffer
    // going to 0 shows; without the copies the deleted names could not be queried afterwards.
    sprites = SpriteVertexArrayObject;
    lines = LineVertexArrayObject;
    indices = QuadIndexBuffer;
    EXPECT_TRUE(glIsVertexArray(sprites.mArray));
    EXPECT_TRUE(glIsBuffer(indices));
    GLint size = 0;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glGetBufferParameteriv(GL_ELEMENT_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    EXPECT_EQ(size, 12000);
    ShutdownRenderer();
    EXPECT_FALSE(glIsVertexArray(sprites.mArray));
    EXPECT_FALSE(glIsBuffer(sprites.mBuffer));
    EXPECT_FALSE(glIsVertexArray(lines.mArray));
    EXPECT_FALSE(glIsBuffer(indices));
    EXPECT_EQ(QuadIndexBuffer, 0u);
    InitRenderer();  // for the harness's own shutdown
  }
}

// Layer 2 shows in the corrupted world, 4 in the pure one, and 1 or 6 (2 and 4 together) in both.
// The sprites are 100 wide with centres 200 apart, so a sample at a centre sees one sprite alone.
TEST(LayerPasses, EachSpriteIsDrawnInTheWorldsOfItsLayer) {
  RenderHarness render;
  struct Case {
    int layer;
    float x;
    bool corrupted, pure;
  };
  const Case cases[] = {{1, -300, true, true}, {2, -100, true, false}, {4, 100, false, true}, {6, 300, true, true}};
  for (const Case& c : cases) render.AddSprite(Vec2(c.x, 0), Vec2(100, 100), kWhite, c.layer);
  render.Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer));
    EXPECT_EQ(!IsBlack(RenderHarness::AtWorld(CorruptedTarget, Vec2(c.x, 0))), c.corrupted);
    EXPECT_EQ(!IsBlack(RenderHarness::AtWorld(PureTarget, Vec2(c.x, 0))), c.pure);
  }
  EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(CorruptedTarget, Vec2(-300, 0)), 255, 255, 255));
  EXPECT_TRUE(IsBlack(RenderHarness::AtWorld(CorruptedTarget, Vec2(0, 150))));
}

TEST(LayerPasses, TheNearerSpriteWinsWhateverTheOrderTheyCameIn) {
  for (bool nearFirst : {false, true}) {
    SCOPED_TRACE(nearFirst ? "near pushed first" : "far pushed first");
    RenderHarness render;
    // The one whose bottom edge is lower on the screen lies nearer.
    const Vec2 nearAt(20, 40), farAt(0, 0);
    if (nearFirst) render.AddSprite(nearAt, Vec2(100, 100), kGreen);
    render.AddSprite(farAt, Vec2(100, 100), kRed);
    if (!nearFirst) render.AddSprite(nearAt, Vec2(100, 100), kGreen);
    render.Frame();
    for (const Framebuffer* target : {&CorruptedTarget, &PureTarget}) {
      // With y growing downwards, the near sprite spans x -30..70 and y -10..90, the far one
      // -50..50 both ways. (30, 20) lies in both, while (-30, -30) is above the near one's top
      // edge.
      EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(*target, Vec2(30, 20)), 0, 255, 0));   // both cover it
      EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(*target, Vec2(-30, -30)), 255, 0, 0));  // the far one alone
    }
  }
}

TEST(LayerPasses, AHiddenAntiOcclusionSpriteShowsItsSilhouette) {
  RenderHarness render;
  // The hero spans y -50..50 and the wall below 10..70, so the wall's bottom edge is lower and it
  // lies nearer. It hides the hero's strip 10..50, where the silhouette must show.
  Entity* hero = render.AddSprite(Vec2(0, 0), Vec2(100, 100), kRed);
  hero->Get<Sprite>()->mAntiOcclusion = true;
  render.AddSprite(Vec2(0, 40), Vec2(100, 60), kBlue);  // a wall in front of the hero's lower part
  // An anti-occlusion sprite of the pure world leaves the corrupted one untouched.
  Entity* other = render.AddSprite(Vec2(250, 0), Vec2(80, 80), kRed, 4);
  other->Get<Sprite>()->mAntiOcclusion = true;
  render.AddSprite(Vec2(250, 30), Vec2(80, 40), kBlue, 4);
  render.Frame();

  // The silhouette colour (0.55, 0.75, 1.0) at alpha 0.6 over the wall.
  const Pixel hidden = RenderHarness::AtWorld(CorruptedTarget, Vec2(0, 40));
  // The blue wall adds nothing to red and green: 0.55 * 0.6 * 255 is about 84 and 0.75 * 0.6 * 255
  // about 115. Blue is 1.0 on both sides of the blend and stays 255.
  EXPECT_TRUE(PixelNear(hidden, 84, 115, 255, 4)) << hidden;
  EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(CorruptedTarget, Vec2(0, -30)), 255, 0, 0));  // its visible part
  EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(CorruptedTarget, Vec2(0, 65)), 0, 0, 255));   // wall alone
  EXPECT_TRUE(IsBlack(RenderHarness::AtWorld(CorruptedTarget, Vec2(250, -20))));
  EXPECT_TRUE(IsBlack(RenderHarness::AtWorld(CorruptedTarget, Vec2(250, 30))));
  EXPECT_TRUE(PixelNear(RenderHarness::AtWorld(PureTarget, Vec2(250, 30)), 84, 115, 255, 4));
}

TEST(LayerPasses, TheStencilAndLatePassesKeepToTheLayerAndLeaveTheUiToTheUiPass) {
  RenderHarness render;
  struct Case {
    const char* name;
    bool antiOcclusion, dontWriteDepth, ui;
    int layer;
    bool corrupted, pure;  // drawn at its world position in each layer
  };
  // The UI cases use layer 1, so they would show in both worlds if their other flag sent them
  // through the stencil or late pass. False in both columns says that mIsUI takes precedence.
  const Case cases[] = {
      {"anti-occlusion, corrupted", true, false, false, 2, true, false},
      {"late, pure", false, true, false, 4, false, true},
      {"late, both", false, true, false, 1, true, true},
      {"anti-occlusion UI", true, false, true, 1, false, false},
      {"late UI", false, true, true, 1, false, false},
  };
  float x = -320;
  std::vector<float> xs;
  for (const Case& c : cases) {
    Entity* e = render.AddSprite(Vec2(x, 0), Vec2(60, 60), kWhite, c.layer);
    Sprite* s = e->Get<Sprite>();
    s->mAntiOcclusion = c.antiOcclusion;
    s->mDontWriteDepth = c.dontWriteDepth;
    s->mIsUI = c.ui;
    xs.push_back(x);
    x += 160;
  }
  render.Frame();
  for (size_t i = 0; i < xs.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(!IsBlack(RenderHarness::AtWorld(CorruptedTarget, Vec2(xs[i], 0))), c.corrupted);
    EXPECT_EQ(!IsBlack(RenderHarness::AtWorld(PureTarget, Vec2(xs[i], 0))), c.pure);
    // A UI sprite's corners are in UI units: the UI pass draws it there, in both layers.
    if (c.ui) {
      EXPECT_FALSE(IsBlack(RenderHarness::AtUI(CorruptedTarget, Vec2(xs[i], 10))));
      EXPECT_FALSE(IsBlack(RenderHarness::AtUI(PureTarget, Vec2(xs[i], 10))));
    }
  }
}

TEST(LayerPasses, UiSpritesDrawOverBothLayersAndStaySharpOverThePausedBlur) {
  RenderHarness render;
  render.AddSprite(Vec2(-200, 0), Vec2(100, 100), kWhite, 1, "world");
  Entity* ui = render.AddSprite(Vec2(600, 250), Vec2(100, 100), kWhite, 1, "hud");
  ui->Get<Sprite>()->mIsUI = true;
  const Vec2 outsideWorldSprite(-200, 56);  // 6 units below its edge
  const Vec2 outsideUiSprite(600, 306);

  render.Frame();
  for (const Framebuffer* target : {&CorruptedTarget, &PureTarget}) {
    EXPECT_TRUE(PixelNear(RenderHarness::AtUI(*target, Vec2(600, 250)), 255, 255, 255));
    EXPECT_TRUE(IsBlack(RenderHarness::AtWorld(*target, outsideWorldSprite)));
  }

  // Pausing the game space brings in the blur, which spreads the white of the world sprite past
  // its edge. The UI sprite is not blurred: its bottom edge is at 300, and the sample at 306 stays
  // black.
  GetSpace("game")->mPlaying = false;
  render.Frame();
  for (const Framebuffer* target : {&CorruptedTarget, &PureTarget}) {
    EXPECT_FALSE(IsBlack(RenderHarness::AtWorld(*target, outsideWorldSprite))) << "the world is blurred";
    EXPECT_TRUE(PixelNear(RenderHarness::AtUI(*target, Vec2(600, 250)), 255, 255, 255));
    EXPECT_TRUE(IsBlack(RenderHarness::AtUI(*target, outsideUiSprite))) << "the UI stays sharp";
  }
}

TEST(LayerPasses, DebugLinesAndTextAreDrawnIntoBothLayersWithoutASprite) {
  RenderHarness render;
  render.Frame();  // the camera's matrix is uploaded
  // The blank texture stands in as the font page, so the quad shows its plain vertex colour: r and
  // a are set to 1, and the sample must read pure red.
  FontRegistry[kTextFontPath].mPage = GetTexture("blank");
  BeginRenderFrame();
  DebugLineList.emplace_back(Vec2(-300, 100), Vec2(300, 100), kGreen);
  // A glyph quad in UI units, as SpriteText lays them out: two triangles.
  const float quad[6][2] = {{700, 460}, {760, 400}, {760, 460}, {700, 460}, {760, 400}, {700, 400}};
  for (const auto& corner : quad) {
    SpriteVertex v;
    v.x = corner[0];
    v.y = corner[1];
    v.r = v.a = 1.0f;
    TextVertexList.push_back(v);
  }
  RenderQueued();
  EXPECT_TRUE(BatchList.empty());
  for (const Framebuffer* target : {&CorruptedTarget, &PureTarget}) {
    // The line is one pixel high: look at the rows around it.
    bool lineFound = false;
    // World y = 100 lies 350 units below the top of a view 500 high and centred on 0, hence 350 /
    // 500 of the target's height.
    const int x = 750, y = static_cast<int>(350.0f / 500.0f * target->mHeight);
    for (int dy = -2; dy <= 2; ++dy) lineFound |= RenderHarness::Read(*target, x, y + dy).g > 200;
    EXPECT_TRUE(lineFound);
    // (730, 430) lies on the diagonal that the two triangles share, so a gap between them would
    // show. (730, 380) is 20 units above the quad.
    EXPECT_TRUE(PixelNear(RenderHarness::AtUI(*target, Vec2(730, 430)), 255, 0, 0));
    EXPECT_TRUE(IsBlack(RenderHarness::AtUI(*target, Vec2(730, 380))));
  }
}

TEST(LayerPasses, TheOccluderHeroOneStandsBehindFades) {
  RenderHarness render;
  auto make = [&](const std::string& name, const Vec2& position, float depth, bool occluding) {
    Entity* e = render.AddSprite(position, Vec2(100, 100), kWhite);
    e->SetName(name);
    e->Get<Sprite>()->mZLayer = depth;
    e->Get<Sprite>()->mIsOccluding = occluding;
    return e;
  };
  struct Case {
    const char* name;
    Vec2 hero1;
    float hero1Depth;
    bool hero2;
    float alpha;
  };
  // The wall, at depth -50, spans -50..50 both ways. A larger depth is farther away, so -10 is
  // behind it and -90 in front. At x = 100 the hero's left edge is at 50, exactly the wall's right
  // edge, which does not count as overlapping.
  const Case cases[] = {
      {"behind and overlapping", Vec2(20, 10), -10, true, 0.7f},
      {"behind, apart", Vec2(300, 10), -10, true, 1.0f},
      {"in front", Vec2(20, 10), -90, true, 1.0f},
      {"touching edges only", Vec2(100, 10), -10, true, 1.0f},
      {"with equal low edges", Vec2(20, 0), -10, true, 1.0f},
      {"without hero 2", Vec2(20, 10), -10, false, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DestroyAllSpaces();
    Entity* wall = make("wall", Vec2(0, 0), -50, true);
    make("player1", c.hero1, c.hero1Depth, false);
    // Hero 2 behind the wall never fades it.
    if (c.hero2) make("player2", Vec2(0, 0), -10, false);
    // The start value tells three outcomes apart: 0.7 means faded, 1.0 means set back to opaque,
    // and a remaining 0.3 means the wall's alpha was not touched, as happens without hero 2.
    wall->Get<Sprite>()->mColor.a = 0.3f;
    // The fading happens in this call, so the case needs no drawing.
    BeginRenderFrame();
    EXPECT_FLOAT_EQ(wall->Get<Sprite>()->mColor.a, c.alpha);
  }
}
