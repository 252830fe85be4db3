#include "editor/TileEditor.h"

bool TileGridVisible = false;

// The tile editor is not built yet.
void InitTileEditor() {}
void DrawTileGrid() {}
