/*
 * Defines the shared door id counter, which starts at zero.
 */
#include "game/Door.h"

int DoorIdCounter = 0;
