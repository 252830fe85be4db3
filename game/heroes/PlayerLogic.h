// PlayerLogic: the hero controller, and the flags that freeze each hero.
#pragma once

extern bool Player1Frozen;
extern bool Player2Frozen;
// Store the flag; setting it also puts that hero into its idle state.
void SetPlayer1Frozen(bool frozen);
void SetPlayer2Frozen(bool frozen);
