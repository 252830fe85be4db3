#include "render/Camera.h"

// There is no Camera component yet, so there is no camera to switch.
void SelectFrameCamera(bool) {}

// Without a Camera component there is no view size to read.
bool EditorCameraView(Vec2&, Vec2&) { return false; }
