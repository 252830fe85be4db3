// The in-game editor's shell: its camera and listener entities, its frame (the menu bar and the
// windows), the free camera's pan and zoom, picking, selection, dragging with snapping, collider
// editing and wall drawing. The body of the "Property Editor" window is editor/PropertyEditor.
#pragma once
#include <string>

#include "engine/Math.h"

class Entity;

// ---- Editor state (main thread only; none of it is saved) ---------------------------------------
extern bool EditorFlag;           // the editor is on
extern Entity* EditorCamera;      // in no space: a Transform and a Camera of 800 x 500, follow off
extern Entity* EditorListener;    // in no space: an EventHandler owning the input subscriptions
extern Entity* SelectedEntity;    // what the tools move and the Property Editor edits
extern bool SelectionChanged;     // a tool changed the selection; the entity list follows it
extern bool DragAllowed;          // set by the first left press that picks an entity
extern Vec2 GrabOffset;           // the selection's position minus the pointer at the last left press
extern std::string CurrentSpaceName;  // the space picking searches and the Property Editor lists
extern float CamSpeed;            // pan step in world units per frame a key is down
extern float ZoomAmount;          // relative zoom change per wheel notch
extern int SnappingSize;          // drag grid in world units; 0 or less snaps nothing
extern bool SnappingOn;
extern bool WallDrawingMode;      // the right button draws walls
extern bool PropertyEditorOpen;
extern bool InfoOpen;
extern bool ProfilerOpen;
extern bool NodeGraphOpen;
extern bool TileEditorOpen;

// The archetype of the walls the right button draws.
extern const char* const kWallArchetype;

// Creates the editor's camera and listener entities and subscribes its handlers; clears the
// selection (every level change).
void InitEditor();
// Deletes them.
void ShutdownEditor();
// The editor's windows, once per frame while EditorFlag is set.
void DrawEditor();
void DrawMainMenuBar();
void DrawOpenLevelMenu();
void DrawInfoOverlay();

// The entity of space CurrentSpaceName under a world point: among those with a Sprite whose
// collider (or, without one, Transform box) holds the point, the one of smallest depth, the
// earlier in the list on equal depths; null when none.
Entity* PickEntityAt(float x, float y);
// Drags the selection: to mouse + grab, or with snapping on to the grid point nearest the pointer
// (which it prints). Nothing until a left press picked an entity.
void MoveSelectedEntity(const Vec2& mouse, const Vec2& grab);

// An entity is about to be deleted (end of frame or level unload, on the main thread): a selected
// entity is no longer selected.
void ForgetDeletedEntity(const Entity* entity);
