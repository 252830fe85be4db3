/*
 * Defines the shared switch id counter, which starts at zero.
 */
#include "game/Switch.h"

int SwitchIdCounter = 0;
