#include "game/world/Door.h"

int DoorIdCounter = 0;
