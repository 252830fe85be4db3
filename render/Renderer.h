// The batched sprite renderer: per-frame draw lists, depth sort, batches and the layer passes.
#pragma once

class Sprite;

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
