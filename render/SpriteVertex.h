// SpriteVertex: the one vertex format of sprites, glyphs and debug lines (36 bytes, shader inputs
// 0 position, 1 texture coordinate, 2 colour, 3 depth).
#pragma once

struct SpriteVertex {
  float x = 0.0f, y = 0.0f;                      // world units (UI units for UI sprites)
  float u = 0.0f, v = 0.0f;                      // texture coordinate
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;  // colour
  float depth = 0.0f;                            // the sprite's mZLayer
};
static_assert(sizeof(SpriteVertex) == 36, "SpriteVertex is a GPU format of nine packed floats");
