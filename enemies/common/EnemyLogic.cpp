#include "enemies/common/EnemyLogic.h"

// The enemies are not built yet: no entity carries an EnemyLogic, so none is paused.
bool IsEnemyPaused(const Entity*) { return false; }
