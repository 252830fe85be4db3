/*
 * Checks the reader of text font files: which characters it takes, where their cells lie on the
 * page, what it reports, and how LoadFont keeps fonts. ReadFont writes a font into a DataTree,
 * loads it into a new Font and keeps the printed output; ExpectGlyph then compares one glyph.
 * Glyph metrics are fractions of the page: horizontal values are divided by its width and vertical
 * ones by its height. Only the last test starts the engine and needs a real page image.
 */
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "render/Font.h"
#include "tests/support/TestSupport.h"

namespace {
// A font file of the tree read into a fresh font, with what the reader printed.
struct Read {
  Font font;
  std::string output;
};

Read ReadFont(const DataTree& tree, const std::string& text, const std::string& file = "t.fnt") {
  tree.Write("fonts/" + file, text);
  Read read;
  const std::string path = "../fonts/" + file;
  // Loads straight into a new Font instead of through LoadFont, so a path used again by a later
  // case is read afresh.
  read.output = CaptureOutput([&] { read.font.Load(path, path); });
  return read;
}

struct Metrics {
  float u, v, du, dv, xoffset, yoffset, xadvance;
};

void ExpectGlyph(const Font& font, char c, const Metrics& m, const std::string& label) {
  const Glyph* glyph = font.Find(c);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
  ASSERT_NE(glyph, nullptr) << label;
  EXPECT_FLOAT_EQ(glyph->mSprite.mUVCoords.x, m.u) << label;
  EXPECT_FLOAT_EQ(glyph->mSprite.mUVCoords.y, m.v) << label;
  EXPECT_FLOAT_EQ(glyph->mSprite.mUVDimensions.x, m.du) << label;
  EXPECT_FLOAT_EQ(glyph->mSprite.mUVDimensions.y, m.dv) << label;
  EXPECT_FLOAT_EQ(glyph->mXOffset, m.xoffset) << label;
  EXPECT_FLOAT_EQ(glyph->mYOffset, m.yoffset) << label;
  EXPECT_FLOAT_EQ(glyph->mXAdvance, m.xadvance) << label;
}
}  // namespace

// The page images named here do not exist: the texture loader reports them and makes no GL call,
// and the glyph metrics come from the "common" line alone.
TEST(FontReader, ReadsCharLinesByPositionInPageUnits) {
  DataTree tree;
  struct Case {
    const char* label;
    const char* text;
    char glyph;
    Metrics metrics;
  };
  // In the second case the first word, x=66, gives the character 'B', and id=10 gives its x. In
  // the third the word after scaleW is pages=2, so the page height is 2 and y=1 becomes 1 / 2. In
  // the fourth the bare y counts as 0, and the y=8 after it falls into the width's place.
  const Case cases[] = {
      {"plain", "info face=\"x\" size=32\ncommon lineHeight=32 base=26 scaleW=256 scaleH=128 pages=1\n"
                "page id=0 file=\"p.png\"\nchar id=65 x=10 y=20 width=30 height=40 xoffset=1 yoffset=2 xadvance=32\n",
       'A', {10 / 256.f, 20 / 128.f, 30 / 256.f, 40 / 128.f, 1 / 256.f, 2 / 128.f, 32 / 256.f}},
      {"keys in another order are read by position",
       "common scaleW=100 scaleH=50\nchar x=66 id=10 y=5 width=20 height=25 xoffset=-3 yoffset=4 xadvance=8\n",
       'B', {10 / 100.f, 5 / 50.f, 20 / 100.f, 25 / 50.f, -3 / 100.f, 4 / 50.f, 8 / 100.f}},
      {"the word after scaleW is the height, whatever its key",
       "common lineHeight=32 scaleH=128 scaleW=256 pages=2\nchar id=67 x=0 y=1 width=4 height=2 xoffset=0 yoffset=0 xadvance=4\n",
       'C', {0.f, 1 / 2.f, 4 / 256.f, 2 / 2.f, 0.f, 0.f, 4 / 256.f}},
      {"a word without = and missing words read as 0",
       "common scaleW=64 scaleH=64\nchar id=68 x=8 y y=8\n", 'D', {8 / 64.f, 0.f, 8 / 64.f, 0.f, 0.f, 0.f, 0.f}},
      {"line ends of another system",
       "common scaleW=64 scaleH=32\r\nchar id=69 x=2 y=4 width=6 height=8 xoffset=1 yoffset=1 xadvance=7\r\n",
       'E', {2 / 64.f, 4 / 32.f, 6 / 64.f, 8 / 32.f, 1 / 64.f, 1 / 32.f, 7 / 64.f}},
  };
  for (const Case& c : cases) {
    const Read read = ReadFont(tree, c.text);
    EXPECT_EQ(read.font.mName, "../fonts/t.fnt") << c.label;
    EXPECT_EQ(read.font.mGlyphs.size(), 1u) << c.label;
    ExpectGlyph(read.font, c.glyph, c.metrics, c.label);
  }
}

TEST(FontReader, TheFirstOfTwoCharLinesWithOneIdStays) {
  DataTree tree;
  const Read read = ReadFont(tree,
                             "common scaleW=10 scaleH=10\n"
                             "char id=65 x=1 y=1 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"
                             "char id=65 x=5 y=5 width=5 height=5 xoffset=5 yoffset=5 xadvance=5\n");
  ASSERT_EQ(read.font.mGlyphs.size(), 1u);
  // The first line gives 1 / 10 = 0.1 throughout; the second would have given 0.5.
  ExpectGlyph(read.font, 'A', {0.1f, 0.1f, 0.1f, 0.1f, 0.f, 0.f, 0.1f}, "first kept");
}

TEST(FontReader, ThePageIsRegisteredUnderTheFontFileNameAndEveryGlyphTakesIt) {
  DataTree tree;
  const Read read = ReadFont(tree,
                             "common scaleW=8 scaleH=8\npage id=0 file=\"Page_0.png\"\n"
                             "char id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"
                             "char id=66 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n",
                             "Small.fnt");
  EXPECT_EQ(read.output, " Could not load texture Small.fnt\n");
  // The image could not be loaded, yet the page still has its name, its path and a registry entry.
  // The key is the font file's name without the folder, not the image's name.
  EXPECT_EQ(read.font.mPage.mName, "Small.fnt");
  EXPECT_EQ(read.font.mPage.mPath, "../fonts/Page_0.png");
  EXPECT_EQ(TextureRegistry.count("Small.fnt"), 1u);
  for (char c : {'A', 'B'}) EXPECT_EQ(read.font.Find(c)->mSprite.mTexture.mPath, "../fonts/Page_0.png") << c;
}

TEST(FontReader, FilesItCannotUseLeaveAnEmptyFontOrAreReportedOnOneLine) {
  DataTree tree;
  Font missing;
  // A missing file prints nothing, and the font takes the name all the same.
  EXPECT_EQ(CaptureOutput([&] { missing.Load("../fonts/none.fnt", "../fonts/none.fnt"); }), "");
  EXPECT_EQ(missing.mName, "../fonts/none.fnt");
  EXPECT_TRUE(missing.mGlyphs.empty());
  EXPECT_EQ(missing.mPage.mName, "");

  // Without the page size first, a cell cannot be placed.
  const Read early = ReadFont(tree,
                              "char id=65 x=1 y=1 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n"
                              "common scaleW=10 scaleH=10\n"
                              "char id=66 x=1 y=1 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n");
  EXPECT_EQ(CountLines(early.output), 1);
  // 'A' came before the page size and is dropped with the one reported line; reading goes on, so
  // 'B' is kept.
  EXPECT_EQ(early.font.Find('A'), nullptr);
  EXPECT_NE(early.font.Find('B'), nullptr);

  // A page outside the fonts folder is refused and nothing is registered for it.
  for (const char* page : {"file=\"../art/x.png\"", "file=\"a/b.png\"", "file=\"\"", "file=x"}) {
    // Taken afresh for each case because the registry is global and may hold textures of earlier
    // loads.
    const size_t textures = TextureRegistry.size();
    // The page names in turn climb out of the folder, name a subfolder, are empty, and lack the
    // quotes. Each has to cost one reported line and leave the page unnamed.
    const Read bad = ReadFont(tree, std::string("common scaleW=8 scaleH=8\npage id=0 ") + page + "\n");
    EXPECT_EQ(CountLines(bad.output), 1) << page;
    EXPECT_EQ(bad.font.mPage.mName, "") << page;
    EXPECT_EQ(TextureRegistry.size(), textures) << page;
  }

  // Numbers beyond int's range are clamped, not undefined.
  const Read huge = ReadFont(tree, "common scaleW=99999999999999999999 scaleH=4\n"
                                   "char id=70 x=99999999999999999999 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=0\n");
  ASSERT_NE(huge.font.Find('F'), nullptr);
  // x and scaleW both stop at the same limit, so their quotient is 1.
  EXPECT_FLOAT_EQ(huge.font.Find('F')->mSprite.mUVCoords.x, 1.0f);
}

TEST(FontReader, LookingUpACharacterTheFontLacksChangesNothing) {
  DataTree tree;
  const Read read = ReadFont(tree, "common scaleW=8 scaleH=8\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n");
  EXPECT_EQ(read.font.Find('?'), nullptr);
  EXPECT_EQ(read.font.Find('\0'), nullptr);
  // A lookup must not insert an entry, as operator[] of a standard map would.
  EXPECT_EQ(read.font.mGlyphs.size(), 1u);
}

TEST(FontRegistryTest, LoadFontReadsANameOnceAndKeepsItsEntry) {
  DataTree tree;
  tree.Write("fonts/f.fnt", "common scaleW=8 scaleH=8\nchar id=65 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n");
  Font* first = LoadFont("../fonts/f.fnt", "../fonts/f.fnt");
  ASSERT_EQ(first->mGlyphs.size(), 1u);
  // Changes the file between two calls with the same name. The second call has to answer with the
  // entry it already holds, so a font edited on disk is not picked up again under that name.
  tree.Write("fonts/f.fnt", "");
  Font* again = LoadFont("../fonts/f.fnt", "../fonts/f.fnt");
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->mGlyphs.size(), 1u);
}

// The committed font, made by tools/MakeFont from DejaVu Sans, with its page uploaded.
TEST(CommittedFont, HoldsThePrintableAsciiCharactersOnOneUploadedPage) {
  DataTree tree({"shaders", "fonts"});
  EngineHarness engine;
  const Font* font = LoadFont("../fonts/Ariel.fnt", "../fonts/Ariel.fnt");
  // From ' ' (32) to '~' (126) inclusive: 126 - 32 + 1 = 95.
  EXPECT_EQ(font->mGlyphs.size(), 95u);
  // An id other than 0 means that a texture was made, which needs the GL context the engine
  // brings.
  ASSERT_NE(font->mPage.mId, 0u);
  EXPECT_EQ(font->mPage.mWidth, 512);
  EXPECT_EQ(font->mPage.mHeight, 256);
  // The counter ends at 127, which still fits a signed char, so the loop stops.
  for (char c = ' '; c <= '~'; ++c) {
    const Glyph* glyph = font->Find(c);
    ASSERT_NE(glyph, nullptr) << c;
    // Each glyph carries a texture value of its own, so its id is checked against the page's.
    EXPECT_EQ(glyph->mSprite.mTexture.mId, font->mPage.mId) << c;
    EXPECT_GT(glyph->mXAdvance, 0.0f) << c;
    EXPECT_LE(glyph->mSprite.mUVCoords.x + glyph->mSprite.mUVDimensions.x, 1.0f) << c;
    EXPECT_LE(glyph->mSprite.mUVCoords.y + glyph->mSprite.mUVDimensions.y, 1.0f) << c;
  }
  // The space has nothing to draw, yet the loop above requires it to advance like the others.
  EXPECT_EQ(font->Find(' ')->mSprite.mUVDimensions, Vec2(0.0f, 0.0f));
  // Advances differ by character; a font of fixed width would fail here.
  EXPECT_GT(font->Find('W')->mXAdvance, font->Find('i')->mXAdvance);
}
