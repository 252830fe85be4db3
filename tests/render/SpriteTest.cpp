/*
 * Tests the Sprite component: the depth it takes from its Transform, its stepping through
 * animation sheets, the four vertices it writes, and its saving and loading. Most tests set fields
 * directly, set the global DeltaTime where time matters, call Update or Draw and then look at the
 * sprite's public state. Update settles depth and texture rectangle, while Draw copies them into
 * the vertices along with corners that come from the Transform's own update. The JSON tests send a
 * sprite through Serialize and Deserialize and also check the .anim file and the global asset
 * registries, which are shared state that has to be reset between loads.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/SerialNode.h"
#include "engine/Transform.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
// An entity with a Transform and a Sprite, in no space.
struct SpriteEntity {
  // The two pointers refer to components added to this entity, so they are valid only as long as
  // it is.
  Entity entity;
  Transform* transform;
  Sprite* sprite;
  explicit SpriteEntity(Vec2 position = {}, Vec2 scale = {}) {
    transform = entity.AddComponent<Transform>();
    sprite = entity.AddComponent<Sprite>();
    transform->mPosition = position;
    transform->mScale = scale;
  }
};

Animation Sheet(int across, int down, float secondsPerFrame, bool continuous) {
  Animation a;
  a.mXFrames = across;
  a.mYFrames = down;
  a.mStartFrame = 0.0f;
  // The end frame is one past the last: a 4 by 2 sheet runs from 0 to 8 and its last visible frame
  // is 7.
  a.mEndFrame = static_cast<float>(across * down);
  a.mAnimSpeed = secondsPerFrame;
  a.mContinuous = continuous;
  a.mName = "sheet";
  a.mPath = "../art/sheet.anim";
  a.mTexture.mName = "sheet";
  return a;
}

// The frame whose rectangle the sprite shows.
int ShownFrame(const Sprite& s) {
  // Rounded rather than truncated, because a quotient just below a whole number would name the
  // wrong frame. With 2 by 2 frames, coordinates (0.5, 0.5) give column 1 and row 1, so frame 1 *
  // 2 + 1 = 3. The frame dimensions must not be zero.
  const int column = static_cast<int>(std::lround(s.mUVCoords.x / s.mAnimData.mFrameDimensions.x));
  const int row = static_cast<int>(std::lround(s.mUVCoords.y / s.mAnimData.mFrameDimensions.y));
  return row * s.mAnimData.mXFrames + column;
}

// The inner object a component's Serialize wrote, as its Deserialize receives it.
SerialNode RoundTripNode(Sprite& sprite) {
  SerialNode out;
  // For an animated sprite this call also writes the sheet's .anim file, so the helper can change
  // the data tree.
  sprite.Serialize(out);
  SerialNode in;
  // Serialize stores its object under the component's name, so the inner object is taken out
  // before it is handed on.
  in.Load(out.GetValue(), "Sprite");
  return in;
}
}  // namespace

TEST(SpriteDepth, UiFloorAndStandingSpritesTakeTheirDepthFromTheTransform) {
  struct Case {
    bool ui, floor;
    Vec2 position, scale;
    float depth;
  };
  // The UI flag wins over the floor flag. For y = 300 and height 100 the top edge is 300 - 50 =
  // 250 and the bottom edge 300 + 50 = 350; negated, a sprite standing lower on the screen gets
  // the smaller depth and lies in front.
  const Case cases[] = {
      {true, false, {10, 300}, {50, 100}, -999.0f},  // whatever its position
      {true, true, {10, -40}, {50, 100}, -999.0f},
      {false, true, {10, 300}, {50, 100}, -250.0f},   // minus the top edge
      {false, false, {10, 300}, {50, 100}, -350.0f},  // minus the bottom edge
      {false, false, {0, -20}, {0, 0}, 20.0f},
  };
  for (const Case& c : cases) {
    SpriteEntity e(c.position, c.scale);
    e.sprite->mIsUI = c.ui;
    e.sprite->mIsFloor = c.floor;
    e.sprite->Update();
    EXPECT_FLOAT_EQ(e.sprite->mZLayer, c.depth) << "ui " << c.ui << " floor " << c.floor << " at " << c.position;
  }
}

TEST(SpriteDepth, ASpriteWithoutATransformKeepsItsDepthAndDrawsNothing) {
  Entity entity;
  Sprite* sprite = entity.AddComponent<Sprite>();
  sprite->mZLayer = 12.0f;
  // A visible alpha, so that a vertex alpha of 0 after Draw can only mean that nothing was copied.
  sprite->mColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
  sprite->Update();
  sprite->Draw();
  EXPECT_FLOAT_EQ(sprite->mZLayer, 12.0f);
  EXPECT_EQ(sprite->mVertices[0].a, 0.0f) << "no vertex was written";
  Sprite loose;  // on no entity at all
  // Nothing to compare here: the calls just have to survive the lack of an entity.
  loose.Update();
  loose.Draw();
}

TEST(SpriteAnimation, StepsThroughATableOfSheets) {
  struct Case {
    const char* what;
    int across, down;
    float secondsPerFrame, deltaTime;
    bool continuous, reverse;
    int startFrame;  // -1: as SetAnimation leaves it
    // Entry i of both lists is the state after update i + 1, and the loop takes its length from
    // shown, so the two must be equally long.
    std::vector<int> shown;
    std::vector<bool> finished;
  };
  const bool F = false, T = true;
  // The rows fit a step that shows the current frame and then advances, taken once the collected
  // time exceeds the period. At 0.11 s per update each update steps. At exactly 0.1 s only every
  // second one does: update 2 shows frame 0 again, update 4 shows frame 1 and update 6 frame 2.
  // The finished flag comes one step after the last frame, when the advance has left the range.
  const Case cases[] = {
      {"a one-shot of four shows frame 0 for two periods and holds its last frame", 4, 1, 0.1f, 0.11f, F, F, -1,
       {0, 1, 2, 3, 3, 3}, {F, F, F, F, T, T}},
      {"a steady step equal to the period moves every second frame", 4, 1, 0.1f, 0.1f, F, F, -1,
       {0, 0, 0, 1, 1, 2}, {F, F, F, F, F, F}},
      {"a looping pair reports finished for one frame after each wrap", 2, 1, 0.1f, 0.11f, T, F, -1,
       {0, 1, 0, 1, 0}, {F, F, T, F, T}},
      {"two rows are read row by row", 2, 2, 0.1f, 0.2f, F, F, -1, {0, 1, 2, 3, 3}, {F, F, F, F, T}},
      {"a long frame time still steps once", 3, 1, 0.1f, 5.0f, F, F, -1, {0, 1, 2, 2}, {F, F, F, T}},
      {"reverse from the last frame steps down and wraps below 0", 4, 1, 0.1f, 0.11f, F, T, 3,
       {3, 2, 1, 0, 0}, {F, F, F, F, T}},
      {"reverse from the first frame wraps at once", 4, 1, 0.1f, 0.11f, F, T, -1, {0, 0, 0}, {F, T, T}},
      {"speed 0 holds a still frame and is finished", 4, 1, 0.0f, 0.5f, F, F, -1, {0, 0}, {T, T}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteEntity e({0, 0}, {10, 10});
    e.sprite->SetAnimation(Sheet(c.across, c.down, c.secondsPerFrame, c.continuous), true, c.reverse);
    // Has to follow SetAnimation, which puts the current frame at 0.
    if (c.startFrame >= 0) e.sprite->mAnimData.mCurrentFrame = c.startFrame;
    for (size_t i = 0; i < c.shown.size(); ++i) {
      // Update reads the elapsed time from this global, so it is set before the call.
      DeltaTime = c.deltaTime;
      e.sprite->Update();
      EXPECT_EQ(ShownFrame(*e.sprite), c.shown[i]) << "update " << i + 1;
      EXPECT_EQ(e.sprite->mAnimFinished, c.finished[i]) << "update " << i + 1;
    }
  }
}

TEST(SpriteAnimation, SetAnimationTakesTheSheetAndAnAtlasKeepsItsRectangle) {
  SpriteEntity e({0, 0}, {10, 10});
  Animation sheet = Sheet(4, 2, 0.2f, true);
  // Any nonzero id will do: it is only compared after SetAnimation, and this test makes no GL
  // texture.
  sheet.mTexture.mId = 77;
  // A rectangle that is not the first frame's, so the check for (0, 0) below shows that
  // SetAnimation moved it.
  e.sprite->mUVCoords = Vec2(0.5f, 0.5f);
  e.sprite->SetAnimation(sheet, false, true);
  const AnimationData a = e.sprite->GetAnimData();
  EXPECT_EQ(e.sprite->mTexture.mId, 77u);
  EXPECT_EQ(a.mXFrames, 4);
  EXPECT_EQ(a.mYFrames, 2);
  // One frame's share of the texture: 1/4 of the width and 1/2 of the height for a 4 by 2 sheet.
  EXPECT_EQ(a.mFrameDimensions, Vec2(0.25f, 0.5f));
  EXPECT_EQ(e.sprite->mUVDimensions, Vec2(0.25f, 0.5f));
  EXPECT_EQ(a.mCurrentAnimBounds, Vec2(0.0f, 8.0f));
  EXPECT_EQ(a.mCurrentFrame, 0);
  EXPECT_FALSE(a.mPlay);
  EXPECT_TRUE(a.mPlayReverse);
  EXPECT_EQ(a.mAnimPath, "../art/sheet.anim");
  EXPECT_EQ(a.mAnimName, "sheet");
  EXPECT_TRUE(a.mContinuous);
  EXPECT_TRUE(e.sprite->mIsAnim);
  EXPECT_EQ(e.sprite->mUVCoords, Vec2(0.0f, 0.0f)) << "the first frame's rectangle";

  // Not playing: the rectangle of the current frame is shown.
  e.sprite->mAnimData.mCurrentFrame = 6;
  // Frame 6 on a sheet four across is column 6 % 4 = 2 and row 6 / 4 = 1, which gives (2 * 0.25, 1
  // * 0.5).
  e.sprite->Update();
  EXPECT_EQ(e.sprite->mUVCoords, Vec2(0.5f, 0.5f));

  SpriteEntity atlas({0, 0}, {10, 10});
  atlas.sprite->mIsAtlas = true;
  atlas.sprite->mUVCoords = Vec2(0.25f, 0.5f);
  atlas.sprite->SetAnimation(sheet, true, false);
  EXPECT_EQ(atlas.sprite->mUVCoords, Vec2(0.25f, 0.5f));
  EXPECT_EQ(atlas.sprite->mUVDimensions, Vec2(0.25f, 0.5f));
  // Five times the sheet's period of 0.2 s, so an ordinary sprite would be due for a step.
  DeltaTime = 1.0f;
  atlas.sprite->Update();
  EXPECT_EQ(atlas.sprite->mUVCoords, Vec2(0.25f, 0.5f)) << "an atlas never steps";
  // The sheet's speed of 0.2 is gone, and a speed of 0 counts as finished, as in the table's last
  // row.
  EXPECT_EQ(atlas.sprite->mAnimData.mAnimSpeed, 0.0f);
  EXPECT_TRUE(atlas.sprite->mAnimFinished);
}

TEST(SpriteAnimation, ASheetWithoutFramesNeverDividesByZero) {
  SpriteEntity e({0, 0}, {10, 10});
  Animation empty;  // what a missing .anim file gives
  empty.mAnimSpeed = 0.1f;
  e.sprite->SetAnimation(empty, true, false);
  // Without usable frame counts one frame is the whole texture.
  EXPECT_EQ(e.sprite->mAnimData.mFrameDimensions, Vec2(1.0f, 1.0f));
  DeltaTime = 0.5f;
  for (int i = 0; i < 3; ++i) e.sprite->Update();
  EXPECT_EQ(e.sprite->mUVCoords, Vec2(0.0f, 0.0f));
  // Frame counts edited to zero afterwards.
  e.sprite->mAnimData.mXFrames = 0;
  // Stopped, so Update works out the rectangle from the current frame, the path that needs the
  // frame count as a divisor.
  e.sprite->mAnimData.mPlay = false;
  e.sprite->mAnimData.mCurrentFrame = 3;
  e.sprite->Update();
  EXPECT_TRUE(std::isfinite(e.sprite->mUVCoords.x));
}

TEST(SpriteAnimation, ASpriteWithoutASheetShowsTheWholeTexture) {
  SpriteEntity e({0, 0}, {10, 10});
  e.sprite->mUVCoords = Vec2(0.5f, 0.5f);
  e.sprite->mUVDimensions = Vec2(0.5f, 0.5f);
  for (bool play : {false, true}) {
    // A sprite that never received a sheet must give the full rectangle whether or not it is
    // marked as playing.
    e.sprite->mAnimData.mPlay = play;
    e.sprite->Update();
    EXPECT_EQ(e.sprite->mUVCoords, Vec2(0.0f, 0.0f));
    EXPECT_EQ(e.sprite->mUVDimensions, Vec2(1.0f, 1.0f));
  }
}

TEST(SpriteDraw, CornersFollowTheTransformOnlyWhenItChangedButColourAndUvsEveryTime) {
  SpriteEntity e({100, 200}, {40, 20});
  e.sprite->mColor = Color(0.1f, 0.2f, 0.3f, 0.4f);
  // Draw uses what the Transform computed in its own update, so this has to run before it.
  e.transform->Update();
  // Set by hand because the sprite's Update is not called here; Draw only copies the value into
  // the vertices.
  e.sprite->mZLayer = -210.0f;
  e.sprite->mUVCoords = Vec2(0.25f, 0.5f);
  e.sprite->mUVDimensions = Vec2(0.25f, 0.5f);
  e.sprite->Draw();
  struct Corner {
    float x, y, u, v;
  };
  // Order is top left, top right, bottom left, bottom right. The corners are 100 ± 20 and 200 ±
  // 10; the far texture edges are 0.25 + 0.25 = 0.5 and 0.5 + 0.5 = 1.
  const Corner corners[4] = {{80, 190, 0.25f, 0.5f}, {120, 190, 0.5f, 0.5f}, {80, 210, 0.25f, 1.0f}, {120, 210, 0.5f, 1.0f}};
  for (int i = 0; i < 4; ++i) {
    const SpriteVertex& v = e.sprite->mVertices[i];
    EXPECT_FLOAT_EQ(v.x, corners[i].x) << i;
    EXPECT_FLOAT_EQ(v.y, corners[i].y) << i;
    EXPECT_FLOAT_EQ(v.u, corners[i].u) << i;
    EXPECT_FLOAT_EQ(v.v, corners[i].v) << i;
    EXPECT_FLOAT_EQ(v.a, 0.4f);
    EXPECT_FLOAT_EQ(v.depth, -210.0f);
  }

  // The Transform updates without a change; a move made after its update shows next frame only.
  e.transform->Update();
  e.transform->mPosition = Vec2(500, 500);
  e.sprite->mColor.a = 0.9f;
  e.sprite->mUVCoords = Vec2(0.0f, 0.0f);
  e.sprite->Draw();
  // Still 100 - 20 = 80; the move to 500 would have given 480. Alpha and texture coordinates, in
  // contrast, are already the new ones.
  EXPECT_FLOAT_EQ(e.sprite->mVertices[0].x, 80.0f);
  EXPECT_FLOAT_EQ(e.sprite->mVertices[0].a, 0.9f);
  EXPECT_FLOAT_EQ(e.sprite->mVertices[3].u, 0.25f);

  e.sprite->mDontDraw = true;
  e.sprite->mColor.a = 0.1f;
  e.sprite->Draw();
  EXPECT_FLOAT_EQ(e.sprite->mVertices[0].a, 0.9f) << "a hidden sprite is left alone";
}

TEST(SpriteDraw, ARotatedSpriteTakesItsCornersFromTheWorldMatrix) {
  SpriteEntity e({10, 20}, {2, 4});
  e.transform->mRotation = 90.0f;
  e.transform->Update();
  e.sprite->Draw();
  // Scale, then turn +x toward +y by 90 degrees, then move: (x, y) -> (-y, x) + position.
  const Vec2 expected[4] = {{12, 19}, {12, 21}, {8, 19}, {8, 21}};
  for (int i = 0; i < 4; ++i) {
    // The sine and cosine of 90 degrees are not exact in floating point, hence the tolerance.
    // Corner 0 is (-1, -2) after scaling, turns to (2, -1) and lands at (12, 19).
    EXPECT_NEAR(e.sprite->mVertices[i].x, expected[i].x, 1e-4) << i;
    EXPECT_NEAR(e.sprite->mVertices[i].y, expected[i].y, 1e-4) << i;
  }
}

TEST(SpriteAlphaTest, PointsAtTheSpritesColourAlpha) {
  SpriteEntity e;
  // An assert, because the next line writes through the pointer. The address must be that of the
  // field itself, not of a copy, or the write would not reach the sprite.
  ASSERT_EQ(SpriteAlpha(&e.entity), &e.sprite->mColor.a);
  *SpriteAlpha(&e.entity) = 0.25f;
  EXPECT_FLOAT_EQ(e.sprite->mColor.a, 0.25f);
  Entity bare;
  EXPECT_EQ(SpriteAlpha(&bare), nullptr);
  EXPECT_EQ(SpriteAlpha(nullptr), nullptr);
}

// ---- Saving and loading -------------------------------------------------------------------------

TEST(SpriteJson, AStillSpriteSurvivesASaveAndALoad) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/blank.png");
  SpriteEntity source;
  Sprite& a = *source.sprite;
  a.mTexture = LoadTexture("blank", "../art/blank.png", true);
  // The fraction is there to be lost: the layer is saved as an integer, cut toward zero to -350
  // and not rounded to -351.
  a.mZLayer = -350.7f;
  a.mUVCoords = Vec2(0.125f, 0.25f);
  a.mUVDimensions = Vec2(0.5f, 0.75f);
  a.mColor = Color(0.5f, 0.25f, 0.75f, 0.125f);
  // The flags left out here are checked to be false after loading, so two swapped keys would be
  // noticed.
  a.mIsFloor = a.mIsGlowing = a.mIsOccluding = a.mLavaDistortion = a.mDontDraw = true;
  a.mCorruptedLayer = 4;

  SerialNode written;
  a.Serialize(written);
  // Each saved value sits in an array, even a single number, hence the [0] in the checks.
  const Json::Value json = written.GetValue()["Sprite"];
  EXPECT_EQ(json["Name"].asString(), "Sprite");
  EXPECT_EQ(json["Texture"][0].asString(), "blank");
  EXPECT_TRUE(json["ZLayer"][0].isInt());
  EXPECT_EQ(json["ZLayer"][0].asInt(), -350);
  // Only red, green and blue are stored here; alpha has its own key, and loading has to join the
  // two again.
  EXPECT_EQ(json["Color"].size(), 3u);
  EXPECT_FLOAT_EQ(json["AlphaColor"][0].asFloat(), 0.125f);
  EXPECT_EQ(json["mCorruptedLayer"][0].asInt(), 4);
  EXPECT_FALSE(tree.Exists("art/blank.anim")) << "a still sprite writes no animation file";

  SerialNode read = RoundTripNode(a);
  Sprite b;
  const std::string out = CaptureOutput([&] { b.Deserialize(read); });
  EXPECT_EQ(out, "");
  // The same id, because the texture is already registered under its name and is not created a
  // second time.
  EXPECT_EQ(b.mTexture.mId, a.mTexture.mId);
  EXPECT_EQ(b.mTexture.mName, "blank");
  EXPECT_FLOAT_EQ(b.mZLayer, -350.0f);
  EXPECT_EQ(b.mUVCoords, a.mUVCoords);
  EXPECT_EQ(b.mUVDimensions, a.mUVDimensions);
  EXPECT_EQ(b.mColor, a.mColor);
  EXPECT_TRUE(b.mIsFloor && b.mIsGlowing && b.mIsOccluding && b.mLavaDistortion && b.mDontDraw);
  EXPECT_FALSE(b.mIsUI || b.mIsAtlas || b.mAntiOcclusion || b.mDontWriteDepth || b.mIsAnim);
  EXPECT_EQ(b.mCorruptedLayer.mValue, 4);
}

TEST(SpriteJson, AnAnimatedSpriteRewritesItsSheetsAnimFileAndLoadsBackPlaying) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/Torch.png");
  CopyFromRepository(tree, "art/Torch.anim");
  Sprite a;
  a.SetAnimation(LoadAnimation("Torch", "../art/Torch.anim", "../art/"), true, false);
  a.mAnimData.mAnimSpeed = 0.25f;
  // Emptied after loading, so the text found below can only have come from the save.
  tree.Write("art/Torch.anim", "");

  SerialNode read = RoundTripNode(a);
  // One value per line: frames across, frames down, seconds per frame, image file and the looping
  // flag, with no newline at the end. The speed is the 0.25 set on the sprite.
  EXPECT_EQ(tree.Read("art/Torch.anim"), "4\n2\n0.25\nTorch.png\n1");
  EXPECT_FALSE(tree.Exists("art/Torch.anim.tmp"));

  UnloadAllAssets();  // the load reads the rewritten file
  Sprite b;
  b.Deserialize(read);
  EXPECT_TRUE(b.mIsAnim);
  EXPECT_TRUE(b.mAnimData.mPlay);
  EXPECT_EQ(b.mAnimData.mXFrames, 4);
  EXPECT_EQ(b.mAnimData.mYFrames, 2);
  // The edited speed returns by way of the .anim file, which shows that saving and loading agree
  // on its format.
  EXPECT_FLOAT_EQ(b.mAnimData.mAnimSpeed, 0.25f);
  EXPECT_TRUE(b.mAnimData.mContinuous);
  EXPECT_EQ(b.mAnimData.mAnimName, "Torch");
  EXPECT_EQ(b.mTexture.mName, "Torch");
  EXPECT_NE(b.mTexture.mId, 0u);
  EXPECT_EQ(b.mUVDimensions, Vec2(0.25f, 0.5f));
}

TEST(SpriteJson, TheAnimFileIsNamedAfterTheTextureAndNeverAfterAnEmptyOrUnsafeName) {
  DataTree tree;
  struct Case {
    const char* texture;
    const char* written;  // the file expected, or null for none
    int lines;
  };
  const Case cases[] = {
      {"Torch", "art/Torch.anim", 0},  // the sprite's animation is "flame": not read back by this sprite
      {"", nullptr, 1},
      {"../escape", nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texture);
    Sprite s;
    s.SetAnimation(Sheet(2, 1, 0.5f, false), true, false);
    // Differs from the texture name on purpose, to show which of the two names the file.
    s.mAnimData.mAnimName = "flame";
    s.mTexture.mName = c.texture;
    SerialNode node;
    const std::string out = CaptureOutput([&] { s.Serialize(node); });
    // A refused name costs one printed line and no file; a successful save prints nothing.
    EXPECT_EQ(CountLines(out), c.lines) << out;
    if (c.written != nullptr) EXPECT_EQ(tree.Read(c.written), "2\n1\n0.5\nTorch.png\n0");
    // The sprite's JSON is complete even when the .anim file was refused.
    EXPECT_EQ(node.GetValue()["Sprite"]["mAnimName"][0].asString(), "flame");
  }
  EXPECT_FALSE(tree.Exists("art/flame.anim"));
  EXPECT_FALSE(tree.Exists("art/.anim"));
  EXPECT_FALSE(tree.Exists("escape.anim"));
}

TEST(SpriteJson, MissingKeysReadAsZeroAndALayerOfZeroReadsAsBoth) {
  DataTree tree;
  Json::Value inner(Json::objectValue);
  inner["Name"] = "Sprite";
  // Saved numbers are one-element arrays, so the handmade node has to follow that form. A stored 0
  // is read as layer value 1.
  inner["mCorruptedLayer"].append(0);
  SerialNode node;
  node.value = inner;
  Sprite s;
  const std::string out = CaptureOutput([&] { s.Deserialize(node); });
  EXPECT_EQ(out, "") << "a sprite without a texture loads nothing";
  EXPECT_EQ(s.mCorruptedLayer.mValue, 1);
  EXPECT_EQ(s.mColor, Color(0, 0, 0, 0));
  EXPECT_EQ(s.mUVDimensions, Vec2(0, 0));
  EXPECT_EQ(s.mTexture.mId, 0u);
  EXPECT_TRUE(TextureRegistry.empty());
}

TEST(SpriteJson, DuringAPreloadTheAssetsAreOnlyRegistered) {
  DataTree tree;
  CopyFromRepository(tree, "art/blank.png");
  CopyFromRepository(tree, "art/Torch.png");
  CopyFromRepository(tree, "art/Torch.anim");
  Sprite still, animated;
  still.mTexture.mName = "blank";
  animated.SetAnimation(Sheet(4, 2, 0.1f, true), true, false);
  animated.mAnimData.mAnimName = "Torch";
  animated.mTexture.mName = "Torch";
  // Both nodes are made before the flag is raised, and saving the animated sprite rewrites
  // Torch.anim with the same 4 by 2 layout.
  SerialNode stillNode = RoundTripNode(still);
  SerialNode animatedNode = RoundTripNode(animated);

  DeferredLoadFlag = true;  // no GL call is made on this path
  Sprite loadedStill, loadedAnimated;
  loadedStill.Deserialize(stillNode);
  loadedAnimated.Deserialize(animatedNode);
  // The flag is global; left on, it would defer the loads of later tests too.
  DeferredLoadFlag = false;
  EXPECT_EQ(loadedStill.mTexture.mName, "blank");
  // The name is known but the id is still 0, since nothing has been uploaded yet.
  EXPECT_EQ(loadedStill.mTexture.mId, 0u);
  EXPECT_EQ(AnimationRegistry.count("Torch"), 1u);
  EXPECT_TRUE(loadedAnimated.mIsAnim);
  EXPECT_EQ(loadedAnimated.mAnimData.mXFrames, 1) << "the sprite's own animation is not set";
  // The still sprite's texture and the animation's sheet wait here in the order they were loaded.
  // It is an assert because the next lines index into the list.
  ASSERT_EQ(PendingTextures.size(), 2u);
  EXPECT_EQ(PendingTextures[0].mName, "blank");
  EXPECT_EQ(PendingTextures[1].mName, "Torch");
  // Clears the assets registered above so that they do not carry over into another test.
  UnloadAllAssets();
}
