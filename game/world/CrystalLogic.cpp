#include "game/world/CrystalLogic.h"

int ShardCount = 0;
