#include "editor/TileEditor.h"

bool TileGridVisible = false;

// The tile editor is not built yet: no painting, no grid, an empty window.
void InitTileEditor() {}
void DrawTileGrid() {}
void DrawTileEditor() {}
