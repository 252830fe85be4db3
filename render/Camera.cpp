#include "render/Camera.h"

// There is no Camera component yet, so there is no camera to switch.
void SelectFrameCamera(bool) {}
