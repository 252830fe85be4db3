// The batched sprite renderer: per-frame draw lists, depth sort, batches and the layer passes.
#pragma once
#include <vector>

#include "render/SpriteVertex.h"

class Sprite;

// Glyph vertices that SpriteText queues during the frame, six a glyph (two triangles); drawn with
// the program "font" (positions through the UI projection, inputs 0 to 2).
extern std::vector<SpriteVertex> TextVertexList;

void InitRenderer();
void ShutdownRenderer();
void ResizeSpriteVertexArray();
// Empties the per-frame lists.
void BeginRenderFrame();
// Queues a sprite for this frame's sprite passes (Sprite::Draw calls it).
void SubmitToDrawList(Sprite* sprite);
void SortDrawList();
void BuildSpriteBatches();
// Draws one world layer (2 corrupted, 4 pure).
void RenderLayer(int layerMask);
