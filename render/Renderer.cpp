#include "render/Renderer.h"

std::vector<SpriteVertex> TextVertexList;

// The renderer is not built yet: nothing is drawn.
void InitRenderer() {}
void ShutdownRenderer() {}
void ResizeSpriteVertexArray() {}
void BeginRenderFrame() {}
void SubmitToDrawList(Sprite*) {}
void SortDrawList() {}
void BuildSpriteBatches() {}
void RenderLayer(int) {}
