// Camera: the view of the world (800 x 500 units at zoom 1), following, zoom easing and shake.
#pragma once
#include "engine/Math.h"

// Step 7 of the frame: while the editor is on its camera updates and is the active one, otherwise
// the camera of "gameEntity" in space "game" is.
void SelectFrameCamera(bool editorOn);

// The editor camera's view: the centre is its Transform position, the size its Camera's visible
// world size (mScreenDims). False, with both left untouched, while there is no editor camera with
// a Transform and a Camera.
bool EditorCameraView(Vec2& centre, Vec2& viewSize);
