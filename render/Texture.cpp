/*
 * Uploads decoded pixels as a GL texture, using the formats, wrap modes and filters already stored
 * in the record, so those must be set before Generate is called.
 */
#include "render/Texture.h"

#include <GL/glew.h>

static_assert(Texture2D::kRgba == GL_RGBA, "GL_RGBA");
static_assert(Texture2D::kMirroredRepeat == GL_MIRRORED_REPEAT, "GL_MIRRORED_REPEAT");
static_assert(Texture2D::kLinear == GL_LINEAR, "GL_LINEAR");

void Texture2D::Generate(int width, int height, const unsigned char* pixels) {
  glGenTextures(1, &mId);
  mWidth = width;
  mHeight = height;
  glBindTexture(GL_TEXTURE_2D, mId);
  // Decoded rows are packed: a 3-channel image of odd width has rows that are not 4-byte aligned.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(mInternalFormat), width, height, 0, mImageFormat,
               GL_UNSIGNED_BYTE, pixels);
  // Back to GL's default, since this state is global and would affect later uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(mWrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(mWrapT));
  // GL's default minifying filter reads mipmaps, and with only level 0 uploaded the texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(mFilterMin));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(mFilterMax));
  glBindTexture(GL_TEXTURE_2D, 0);
}
