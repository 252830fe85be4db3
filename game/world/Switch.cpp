#include "game/world/Switch.h"

int SwitchIdCounter = 0;
