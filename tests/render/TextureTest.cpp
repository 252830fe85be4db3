/*
 * Tests the texture record: its defaults, what Generate hands to GL, and who owns the GL texture
 * behind several copies. A default record needs no window, while the other tests open a GLWindow
 * first because they call GL.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "render/Texture.h"
#include "tests/support/TestSupport.h"

TEST(Texture2DTest, ADefaultRecordHasNoGlTextureAndTheDefaultFormats) {
  const Texture2D texture;
  EXPECT_EQ(texture.mId, 0u);
  EXPECT_EQ(texture.mWidth, 0);
  EXPECT_EQ(texture.mHeight, 0);
  EXPECT_EQ(texture.mInternalFormat, static_cast<unsigned int>(GL_RGBA));
  EXPECT_EQ(texture.mImageFormat, static_cast<unsigned int>(GL_RGBA));
  EXPECT_EQ(texture.mWrapS, static_cast<unsigned int>(GL_MIRRORED_REPEAT));
  EXPECT_EQ(texture.mWrapT, static_cast<unsigned int>(GL_MIRRORED_REPEAT));
  EXPECT_EQ(texture.mFilterMin, static_cast<unsigned int>(GL_LINEAR));
  EXPECT_EQ(texture.mFilterMax, static_cast<unsigned int>(GL_LINEAR));
}

TEST(Texture2DTest, GenerateUploadsWithTheRecordsSettingsAndUnbinds) {
  GLWindow window;
  Texture2D texture;
  // One wrap mode and one filter are changed and their partners keep the defaults, so swapping S
  // with T or min with mag would show.
  texture.mWrapS = GL_CLAMP_TO_EDGE;
  texture.mFilterMax = GL_NEAREST;
  const unsigned char pixels[3 * 2 * 4] = {};
  texture.Generate(3, 2, pixels);
  ASSERT_NE(texture.mId, 0u);
  EXPECT_EQ(texture.mWidth, 3);
  EXPECT_EQ(texture.mHeight, 2);
  // Starts at -1 so that a query that writes nothing cannot pass for "unbound".
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  // The queries below read whichever texture is bound, so it is bound again for them.
  glBindTexture(GL_TEXTURE_2D, texture.mId);
  GLint width = 0, height = 0, wrapS = 0, wrapT = 0, mag = 0, min = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
  glBindTexture(GL_TEXTURE_2D, 0);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(wrapS, GL_CLAMP_TO_EDGE);
  EXPECT_EQ(wrapT, GL_MIRRORED_REPEAT);
  EXPECT_EQ(mag, GL_NEAREST);
  EXPECT_EQ(min, GL_LINEAR);
  // Destroying a record leaves its GL texture alive, so the test deletes it while the window is
  // still open.
  glDeleteTextures(1, &texture.mId);
}

TEST(Texture2DTest, CopiesShareOneGlTextureThatOnlyTheRegistryDeletes) {
  DataTree tree;
  GLWindow window;
  CopyFromRepository(tree, "art/blank.png");
  // The path is resolved from the tree's bin folder, so the file has to be copied in first.
  const unsigned int id = LoadTexture("blank", "../art/blank.png", true).mId;
  ASSERT_NE(id, 0u);
  {
    Texture2D copy = GetTexture("blank");
    Texture2D assigned;
    assigned = copy;
    Texture2D moved;
    moved = std::move(assigned);
    EXPECT_EQ(copy.mId, id);
    EXPECT_EQ(moved.mId, id);
    EXPECT_EQ(moved.GetName(), "blank");
    EXPECT_EQ(moved.mPath, "../art/blank.png");
    EXPECT_EQ(assigned.mName, "blank") << "a move copies";
  }
  EXPECT_TRUE(glIsTexture(id)) << "destroying copies leaves the GL texture alive";
  UnloadAllAssets();
  // The window is still open here; glIsTexture needs a current context to answer.
  EXPECT_FALSE(glIsTexture(id));
}
