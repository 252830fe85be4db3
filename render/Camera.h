// Camera: the view of the world (800 x 500 units at zoom 1), following, zoom easing and shake.
#pragma once

// Step 7 of the frame: while the editor is on its camera updates and is the active one, otherwise
// the camera of "gameEntity" in space "game" is.
void SelectFrameCamera(bool editorOn);
