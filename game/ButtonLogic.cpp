/*
 * Holds the starting values of the menu's shared state, with input not yet armed.
 */
#include "game/ButtonLogic.h"

bool QuitDialogOpen = false;
bool OptionsOpen = false;
bool HowToPlayOpen = false;
bool VolumeSliderMode = false;
bool MenuInputArmed = false;
std::string MenuSpace = "game";
std::string QuitYesAction = "Quit";
std::string QuitNoAction = "Resume";
