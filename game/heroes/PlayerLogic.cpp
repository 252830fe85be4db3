#include "game/heroes/PlayerLogic.h"

bool Player1Frozen = false;
bool Player2Frozen = false;

// The heroes are not built yet: only the flags exist.
void SetPlayer1Frozen(bool frozen) { Player1Frozen = frozen; }
void SetPlayer2Frozen(bool frozen) { Player2Frozen = frozen; }
