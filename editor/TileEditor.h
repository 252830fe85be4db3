// The tile editor: floor tiles painted onto the running level with the mouse, from a working
// palette kept in the "TileEditor" window (editor/TilePalette holds the palettes and their files).
// With "Edit" on, the left button paints on a square grid (one tile per press, and one in every new
// cell a held button enters) and the right button erases painted tiles; the frame loop draws the
// grid meanwhile. Each painted tile is an entity of space "game" built from the archetype
// palette name + "_" + texture name + "_0", which the painter writes the first time it needs it.
//
// Sections: the Tile marker; the state; the level-load set-up and shutdown; the window; the grid
// and the painters.
#pragma once
#include <string>
#include <vector>

#include "editor/TilePalette.h"
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
struct Event;
struct Texture2D;

// The marker of a painted tile: no properties and no state. The eraser removes only entities that
// carry one.
class Tile : public Component {
 public:
  static constexpr int TypeId = ComponentId::Tile;
  Tile();
  void Update() override {}
  Component* Clone() override { return new Tile(*this); }
};

// ---- State (main thread only; none of it is saved) ----------------------------------------------
extern bool TilePaintMode;            // painting and erasing on ("Edit")
extern bool TileGridVisible;          // the frame loop draws the grid
extern int GridMargin;                // cell size in world units; below 1 nothing is painted or drawn
extern int MaxColumns;                // grid lines drawn on each side of the origin, 0..kMaxGridColumns
extern Vec2 TileUV0, TileUV1;         // the UV rectangle given to new tile archetypes
extern std::string PaletteName;       // the "Tile Palette" field
extern std::vector<TileEntry> WorkingPalette;  // the entries shown; the default entry stays last
extern int SelectedPaletteIndex;      // the entry the UV fields edit; -1 for none
extern std::string SelectedTextureName;  // the texture of the tiles painted next
extern Vec2 CurrentTileCell;          // the cell computed last
extern Vec2 LastPaintedCell;          // where a held button painted last
extern bool LastPaintedCellValid;
extern Entity* TileEditorListener;    // in no space: owns the painters' subscriptions

constexpr int kMaxGridColumns = 1000;
// The size of a painted tile, in world units.
constexpr float kTileSize = 100.0f;

// Every level load: a new listener with the five subscriptions, the working palette back to the
// default entry alone, and the lookup filled from the texture registry. The settings stay.
void InitTileEditor();
// At shutdown: deletes the listener.
void ShutdownTileEditor();
// Adds every registered texture to TileTextureLookup (a name already there keeps its id).
void BuildTileTextureLookup();

// The body of the "TileEditor" window.
void DrawTileEditor();

// The grid's debug lines: 4 x MaxColumns lines of 2 x MaxColumns x GridMargin units, outlining the
// cells of SnapToTileGrid.
void DrawTileGrid();
// The centre of the cell holding a point (the multiple of GridMargin nearest to each coordinate,
// half-way going to the larger); also stored in CurrentTileCell. The point itself for a grid below 1.
Vec2 SnapToTileGrid(const Vec2& point);

// The archetype name of a texture's tiles in a palette: palette + "_" + texture + "_0".
std::string TileArchetypeName(const std::string& palette, const std::string& texture);
// Makes an entity a tile of that texture and UV rectangle: a Transform of kTileSize square at the
// origin, a floor Sprite and a Tile. The painter and the content tool build tile archetypes so.
void AddTileComponents(Entity* tile, const Texture2D& texture, const Vec2& uv0, const Vec2& uv1);
// Places a tile of the selected texture at a cell, writing its archetype first when there is none.
// Null when nothing was placed: no texture selected, an unsafe name, or an archetype file of that
// name that cannot be read (it is not overwritten).
Entity* PlaceTile(const Vec2& cell);

// The painters' event handlers.
void PaintTileOnPress(Event* event, Entity* listener);
void PaintTileOnDrag(Event* event, Entity* listener);
void EraseTileAtMouse(Event* event, Entity* listener);
