/*
 * Checks how a SpriteText turns its string into positioned glyph quads and how those quads reach
 * the screen. The layout tests build a two-letter font in memory and compare corner positions with
 * numbers worked out by hand; later ones cover drawing, per-frame updates, cloning, file keys and
 * real pixels. SetText lays the text out at once, so font, Transform, justification and colour
 * have to be in place before it is called. Draw appends to the global TextVertexList, so a test
 * that inspects the list clears it first.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/SerialNode.h"
#include "engine/Transform.h"
#include "render/Renderer.h"
#include "render/SpriteText.h"
#include "tests/support/TestSupport.h"

namespace {
// Sizes, offsets and the advance are fractions of the font page. The layout multiplies them by the
// Transform's scale, x values by mScale.x and y values by mScale.y.
Glyph MakeGlyph(Vec2 uv, Vec2 size, float xoffset, float yoffset, float xadvance) {
  Glyph glyph;
  glyph.mSprite.mUVCoords = uv;
  glyph.mSprite.mUVDimensions = size;
  glyph.mXOffset = xoffset;
  glyph.mYOffset = yoffset;
  glyph.mXAdvance = xadvance;
  return glyph;
}

// "A" and "B" advance 0.05 page widths each.
Font TwoLetterFont() {
  // The letters differ in page position, size and offset, so a mixed-up glyph or a dropped offset
  // changes the expected numbers.
  Font font;
  font.mName = "two letters";
  font.mGlyphs.emplace('A', MakeGlyph({0.1f, 0.2f}, {0.04f, 0.08f}, 0.01f, 0.02f, 0.05f));
  font.mGlyphs.emplace('B', MakeGlyph({0.5f, 0.6f}, {0.02f, 0.1f}, 0.0f, 0.0f, 0.05f));
  return font;
}

// An entity with a Transform at (x, y) scaled (sx, sy) and a SpriteText using `font`.
struct TextEntity {
  // The font is borrowed, not copied: tests declare it before the TextEntity so that it is
  // destroyed later. The text starts out empty, and the test calls SetText once it has chosen the
  // other settings.
  Entity entity;
  SpriteText* text;
  Transform* transform;
  TextEntity(Font* font, Vec2 position, Vec2 scale) {
    transform = entity.AddComponent<Transform>();
    transform->mPosition = position;
    transform->mScale = scale;
    text = entity.AddComponent<SpriteText>();
    text->mFont = font;
  }
};

// Corners are numbered 0 bottom left, 1 bottom right, 2 top left, 3 top right, with y growing
// downwards. Corners 0 and 1 therefore give the horizontal extent.
float Left(const Glyph& glyph) { return glyph.mSprite.mVertices[0].x; }
float Right(const Glyph& glyph) { return glyph.mSprite.mVertices[1].x; }
}  // namespace

// The line's width is the sum of its advances. With the Transform at x = 400 and a width of 20,
// Center starts at 400 - 10 = 390, End at 400 - 20 = 380 and Start at 400.
TEST(SpriteTextLayout, TheJustificationPlacesTheLineAroundTheTransformX) {
  Font font = TwoLetterFont();
  struct Case {
    Justification justification;
    float penX;  // where the first glyph's pen stands: "AB" measures 0.1 x 200 = 20 units
  };
  // The cast value 7 is expected to lay out like Start, so the switch on justification needs a
  // fallback.
  const Case cases[] = {{Justification::Center, 390.0f}, {Justification::End, 380.0f}, {Justification::Start, 400.0f},
                        {static_cast<Justification>(7), 400.0f}};
  for (const Case& c : cases) {
    TextEntity e(&font, {400.0f, 100.0f}, {200.0f, 100.0f});
    // Justification and colour go in before SetText because the vertices already carry both when
    // it returns.
    e.text->mJustification = c.justification;
    e.text->mColor = Color(0.5f, 0.25f, 1.0f, 0.75f);
    e.text->SetText("AB");
    // A scoped enum has no implicit conversion to a number, so the failure messages print this int
    // instead.
    const int label = static_cast<int>(c.justification);
    ASSERT_EQ(e.text->mGlyphs.size(), 2u) << label;
    const Glyph& a = e.text->mGlyphs[0];
    // left = pen + 0.01 x 200, top = 100 + 0.02 x 100, right = left + 0.04 x 200, bottom = top + 0.08 x 100
    const float left = c.penX + 2.0f;
    // Each row is x, y, u, v in corner order. For Center, left is 392 and right is 400; v runs
    // from 0.2 at the top to 0.2 + 0.08 = 0.28 at the bottom.
    const float expected[4][4] = {{left, 110.0f, 0.1f, 0.28f}, {left + 8.0f, 110.0f, 0.14f, 0.28f},
                                  {left, 102.0f, 0.1f, 0.2f}, {left + 8.0f, 102.0f, 0.14f, 0.2f}};
    for (int i = 0; i < 4; ++i) {
      const SpriteVertex& v = a.mSprite.mVertices[i];
      EXPECT_FLOAT_EQ(v.x, expected[i][0]) << label << " corner " << i;
      EXPECT_FLOAT_EQ(v.y, expected[i][1]) << label << " corner " << i;
      EXPECT_FLOAT_EQ(v.u, expected[i][2]) << label << " corner " << i;
      EXPECT_FLOAT_EQ(v.v, expected[i][3]) << label << " corner " << i;
      EXPECT_EQ(Color(v.r, v.g, v.b, v.a), e.text->mColor) << label << " corner " << i;
      EXPECT_EQ(v.depth, -1.0f) << label << " corner " << i;
    }
    // The second pen stands one advance (10 units) on; "B" has no offset and is 4 units wide.
    EXPECT_FLOAT_EQ(Left(e.text->mGlyphs[1]), c.penX + 10.0f) << label;
    EXPECT_FLOAT_EQ(Right(e.text->mGlyphs[1]), c.penX + 14.0f) << label;
  }
}

TEST(SpriteTextLayout, ARightAlignedLineEndsAtTheTransformX) {
  Font font = TwoLetterFont();
  TextEntity e(&font, {300.0f, 0.0f}, {400.0f, 10.0f});
  e.text->mJustification = Justification::End;
  e.text->SetText("ABBA");
  ASSERT_EQ(e.text->mGlyphs.size(), 4u);
  // Four advances of 0.05 x 400 = 20 units: the pens stand at 220, 240, 260 and 280.
  EXPECT_FLOAT_EQ(Left(e.text->mGlyphs[0]), 220.0f + 0.01f * 400.0f);
  // Taking off the offset of "A" gives the last pen, 280. One more advance of 20 has to land
  // exactly on the Transform's x.
  EXPECT_FLOAT_EQ(Left(e.text->mGlyphs[3]) - 0.01f * 400.0f + 0.05f * 400.0f, 300.0f);
}

// A skipped character adds neither a glyph nor any width, otherwise the centred line would shift
// away from that of the plain "AB".
TEST(SpriteTextLayout, CharactersTheFontLacksAreSkippedAndTheFontStaysAsItWas) {
  Font font = TwoLetterFont();
  TextEntity plain(&font, {400.0f, 0.0f}, {200.0f, 100.0f});
  plain.text->mJustification = Justification::Center;
  plain.text->SetText("AB");
  TextEntity odd(&font, {400.0f, 0.0f}, {200.0f, 100.0f});
  odd.text->mJustification = Justification::Center;
  // The space after \xe9 ends the hex escape; without it the B would be read as another hex digit.
  // It is also one more character the font lacks. Where char is signed, \xe9 is a negative value,
  // which the lookup has to cope with.
  odd.text->SetText("?A\xe9 B\n");
  EXPECT_EQ(odd.text->mText, "?A\xe9 B\n");
  ASSERT_EQ(odd.text->mGlyphs.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Left(odd.text->mGlyphs[i]), Left(plain.text->mGlyphs[i])) << i;
  // A lookup that inserts missing keys would make the font grow here.
  EXPECT_EQ(font.mGlyphs.size(), 2u);
}

TEST(SpriteTextLayout, NothingIsLaidOutWithoutTextFontOrTransform) {
  Font font = TwoLetterFont();
  TextEntity empty(&font, {0.0f, 0.0f}, {100.0f, 100.0f});
  empty.text->SetText("");
  TextEntity fontless(nullptr, {0.0f, 0.0f}, {100.0f, 100.0f});
  fontless.text->SetText("AB");
  Entity bare;
  // This entity has no Transform, so the text has a font and a string but no place to stand.
  SpriteText* unplaced = bare.AddComponent<SpriteText>();
  unplaced->mFont = &font;
  unplaced->SetText("AB");
  TextVertexList.clear();
  // Draw runs on all three as well: it must accept a text without glyphs and queue nothing.
  for (SpriteText* text : {empty.text, fontless.text, unplaced}) {
    EXPECT_TRUE(text->mGlyphs.empty());
    text->Draw();
  }
  EXPECT_TRUE(TextVertexList.empty());
  // The string is kept even though it could not be laid out.
  EXPECT_EQ(unplaced->mText, "AB");
}

TEST(SpriteTextDraw, QueuesTwoTrianglesPerGlyph) {
  Font font = TwoLetterFont();
  TextEntity e(&font, {0.0f, 0.0f}, {100.0f, 100.0f});
  e.text->SetText("BA");
  TextVertexList.clear();
  e.text->Draw();
  ASSERT_EQ(TextVertexList.size(), 12u);
  // The triangles are bottom left, top right, bottom right and bottom left, top right, top left.
  // They share the diagonal from corner 0 to corner 3, so four corners become six queued vertices.
  const int order[6] = {0, 3, 1, 0, 3, 2};
  for (size_t g = 0; g < 2; ++g)
    for (int i = 0; i < 6; ++i) {
      const SpriteVertex& queued = TextVertexList[g * 6 + i];
      const SpriteVertex& corner = e.text->mGlyphs[g].mSprite.mVertices[order[i]];
      EXPECT_EQ(queued.x, corner.x) << g << " " << i;
      EXPECT_EQ(queued.y, corner.y) << g << " " << i;
      EXPECT_EQ(queued.u, corner.u) << g << " " << i;
      EXPECT_EQ(queued.v, corner.v) << g << " " << i;
    }
  TextVertexList.clear();
}

TEST(SpriteTextUpdate, AChangedTextIsLaidOutAgainEveryFrameAndAnUnchangedOneStays) {
  Font font = TwoLetterFont();
  TextEntity e(&font, {0.0f, 0.0f}, {100.0f, 100.0f});
  // Equal mText and mLoadedText is the state that reading a file leaves behind. Update treats such
  // a text as static.
  e.text->mText = e.text->mLoadedText = "A";
  e.text->SetText("A");
  e.transform->mPosition.x = 50.0f;
  e.text->Update();
  // The glyph stays at 0 + 0.01 x 100 = 1 although the Transform has moved to 50; a new layout
  // would have put it at 51.
  EXPECT_FLOAT_EQ(Left(e.text->mGlyphs[0]), 1.0f) << "as read from the file: not laid out again";

  e.text->mText = "AB";  // gameplay writes the text
  e.text->Update();
  ASSERT_EQ(e.text->mGlyphs.size(), 2u);
  EXPECT_FLOAT_EQ(Left(e.text->mGlyphs[0]), 51.0f);
  e.transform->mPosition.x = 80.0f;
  e.text->Update();
  // The string did not change between these two updates. Differing from mLoadedText is enough to
  // have the text laid out every frame, so the glyph moves from 51 to 81.
  EXPECT_FLOAT_EQ(Left(e.text->mGlyphs[0]), 81.0f) << "a changed text follows its Transform";
}

TEST(SpriteTextClone, CopiesTheGlyphsAndSharesTheFont) {
  Font font = TwoLetterFont();
  TextEntity e(&font, {0.0f, 0.0f}, {100.0f, 100.0f});
  e.text->SetText("AB");
  // The clone belongs to the caller, which deletes it at the end.
  Component* copy = e.text->Clone();
  SpriteText* clone = static_cast<SpriteText*>(copy);
  EXPECT_EQ(clone->mFont, &font);
  ASSERT_EQ(clone->mGlyphs.size(), 2u);
  EXPECT_EQ(Left(clone->mGlyphs[1]), Left(e.text->mGlyphs[1]));
  // A property holds the address of the field it stands for. A plain member copy would leave the
  // clone's property pointing into the original's text.
  EXPECT_EQ(clone->mProperties[0].mAddress, &clone->mText);
  delete copy;
}

// The reader's own keys; the shared font replaces whatever font the file named once initialised.
TEST(SpriteTextFile, ReadsItsKeysThenInitialiseBindsTheSharedFont) {
  DataTree tree;
  // The character 65 is "A". The two fonts share this line and differ only in page size, so the
  // advance tells which one was used: 8 / 64 = 0.125 of a page for Other, 8 / 32 = 0.25 for Ariel.
  const char* glyphA = "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8\n";
  tree.Write("fonts/Other.fnt", std::string("common scaleW=64 scaleH=64\n") + glyphA);
  tree.Write("fonts/Ariel.fnt", std::string("common scaleW=32 scaleH=32\n") + glyphA);

  SerialNode writer;
  writer.SetName("SpriteText");
  writer.WriteString("Text", "AA");
  // Font names are relative to the bin folder that DataTree makes the current directory, hence the
  // leading "../".
  writer.WriteString("Font", "../fonts/Other.fnt");
  writer.WriteVec3("Color", Vec3(0.25f, 0.5f, 0.75f));
  writer.WriteFloat("Alpha", 0.5f);
  writer.WriteInt("Justification", 2);
  SerialNode reader;
  reader.Load(writer.GetValue(), "SpriteText");

  Entity entity;
  Transform* transform = entity.AddComponent<Transform>();
  transform->mScale = Vec2(64.0f, 64.0f);
  SpriteText* text = entity.AddComponent<SpriteText>();
  text->Deserialize(reader);
  ASSERT_NE(text->mFont, nullptr);
  EXPECT_EQ(text->mFont->mName, "../fonts/Other.fnt");
  EXPECT_EQ(text->mFont, GetFont("../fonts/Other.fnt"));
  EXPECT_EQ(text->mText, "AA");
  EXPECT_EQ(text->mLoadedText, "AA");
  EXPECT_EQ(text->mColor, Color(0.25f, 0.5f, 0.75f, 0.5f));
  EXPECT_EQ(text->mJustification, Justification::Center);

  // Ariel was never registered: Initialize reads it and lays the text out with it.
  EXPECT_EQ(FontRegistry.count("../fonts/Ariel.fnt"), 0u);
  text->Initialize();
  EXPECT_EQ(text->mFont, GetFont("../fonts/Ariel.fnt"));
  ASSERT_EQ(text->mGlyphs.size(), 2u);
  // Centred on 0: two advances of 8 / 32 x 64 = 16 units each.
  EXPECT_FLOAT_EQ(Left(text->mGlyphs[0]), -16.0f);

  SerialNode saved;
  text->Serialize(saved);
  const Json::Value root = saved.GetValue();
  const Json::Value& block = root["SpriteText"];
  // JsonCpp returns member names sorted, so the expected list is alphabetical whatever order
  // Serialize writes in.
  EXPECT_EQ(block.getMemberNames(),
            (std::vector<std::string>{"Alpha", "Color", "Font", "Justification", "Name", "Text"}));
  EXPECT_EQ(block["Name"].asString(), "SpriteText");
  // The shared font's name is saved, not the one that was read, because Initialize replaced mFont.
  EXPECT_EQ(block["Font"][0].asString(), "../fonts/Ariel.fnt");
  EXPECT_EQ(block["Text"][0].asString(), "AA");
  EXPECT_EQ(block["Justification"][0].asInt(), 2);
  EXPECT_FLOAT_EQ(block["Alpha"][0].asFloat(), 0.5f);
  // Colour is stored as three components, with alpha under its own key.
  EXPECT_EQ(block["Color"].size(), 3u);
}

TEST(SpriteTextFile, AFontOutsideTheFontsFolderIsRefusedOnOneLine) {
  DataTree tree;
  // A sibling folder, an absolute path, a path that starts in fonts but climbs out again, and the
  // bare folder without a file name.
  for (const char* font : {"../art/x.fnt", "/etc/hostname", "../fonts/../levels/a.fnt", "../fonts/"}) {
    Json::Value block;
    block["Font"].append(font);
    block["Text"].append("hi");
    SerialNode node;
    node.value = block;
    // The text belongs to no entity; Deserialize has to work without one.
    SpriteText text;
    const size_t fonts = FontRegistry.size();
    const std::string out = CaptureOutput([&] { text.Deserialize(node); });
    EXPECT_EQ(CountLines(out), 1) << font;
    EXPECT_EQ(text.mFont, nullptr) << font;
    EXPECT_EQ(FontRegistry.size(), fonts) << font;
    // A refused font does not stop the other keys from being read.
    EXPECT_EQ(text.mText, "hi") << font;
  }
}

// The committed font drawn with the program "font": the glyph shows upright, in its colour, where
// the layout put it.
TEST(SpriteTextDraw, TheFontProgramDrawsTheGlyphWhereTheLayoutPutsIt) {
  DataTree tree({"shaders", "fonts"});
  // Started after the tree, so the engine runs in its directory, and before the entity, so GL
  // outlives the text.
  EngineHarness engine;
  Entity entity;
  Transform* transform = entity.AddComponent<Transform>();
  transform->mPosition = Vec2(200.0f, 100.0f);
  transform->mScale = Vec2(512.0f * 4.0f, 256.0f * 4.0f);  // four UI units per page pixel
  SpriteText* text = entity.AddComponent<SpriteText>();
  text->mColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
  text->mText = "T";
  text->Initialize();
  ASSERT_EQ(text->mGlyphs.size(), 1u);
  const SpriteVertex* quad = text->mGlyphs[0].mSprite.mVertices;
  // Corner 2 is the top left and corner 1 the bottom right, which together span the quad.
  const float left = quad[2].x, top = quad[2].y, right = quad[1].x, bottom = quad[1].y;
  ASSERT_GT(right - left, 40.0f);

  TextVertexList.clear();
  text->Draw();
  GLuint vao = 0, vbo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(TextVertexList.size() * sizeof(SpriteVertex)),
               TextVertexList.data(), GL_STREAM_DRAW);
  // Position, texture coordinates and colour are 2, 2 and 4 floats at byte offsets 0, 8 and 16.
  // The stride steps over the rest of the vertex, and depth is not passed to the shader.
  const int sizes[3] = {2, 2, 4}, offsets[3] = {0, 8, 16};
  for (int i = 0; i < 3; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<const void*>(static_cast<intptr_t>(offsets[i])));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, 1500, 843);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Over the opaque black clear colour, full glyph coverage gives pure red and no coverage leaves
  // black, so the pixel checks can be exact.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  const GLuint program = GetShader("font");
  ASSERT_NE(program, 0u);
  glUseProgram(program);
  // Uniform calls act on the current program, so this has to follow glUseProgram.
  glUniform1i(glGetUniformLocation(program, "image"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, text->mFont->mPage.mId);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(TextVertexList.size()));
  glFinish();

  // The pixel at a point of the quad, given as fractions of its width and height from the top left.
  auto pixel = [&](float fx, float fy) {
    const float x = left + (right - left) * fx, y = top + (bottom - top) * fy;
    unsigned char rgba[4] = {};
    // Maps the 800 x 500 UI area to the 1500 x 843 window and flips y, since GL counts rows from
    // the bottom. UI (200, 100) becomes column 375 and row 843 - 168.6, cut to 674.
    glReadPixels(static_cast<GLint>(x * 1500.0f / 800.0f), static_cast<GLint>(843.0f - y * 843.0f / 500.0f), 1, 1,
                 GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return std::vector<int>{rgba[0], rgba[1], rgba[2]};
  };
  EXPECT_EQ(pixel(0.1f, 0.05f), (std::vector<int>{255, 0, 0})) << "the bar of the T is at the top";
  EXPECT_EQ(pixel(0.5f, 0.9f), (std::vector<int>{255, 0, 0})) << "its stem reaches the bottom";
  EXPECT_EQ(pixel(0.1f, 0.9f), (std::vector<int>{0, 0, 0})) << "nothing beside the stem";
  EXPECT_EQ(pixel(-1.0f, 0.5f), (std::vector<int>{0, 0, 0})) << "nothing outside the quad";

  glBindVertexArray(0);
  glDeleteBuffers(1, &vbo);
  glDeleteVertexArrays(1, &vao);
  TextVertexList.clear();
}
