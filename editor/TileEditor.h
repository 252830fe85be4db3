// The tile editor: tile painting with tile palettes, and its grid.
#pragma once

extern bool TileGridVisible;
// Set-up on every level load.
void InitTileEditor();
void DrawTileGrid();
// The body of the "TileEditor" window.
void DrawTileEditor();
