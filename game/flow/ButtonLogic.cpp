#include "game/flow/ButtonLogic.h"

bool QuitDialogOpen = false;
bool OptionsOpen = false;
bool HowToPlayOpen = false;
bool VolumeSliderMode = false;
bool MenuInputArmed = false;
std::string MenuSpace = "game";
std::string QuitYesAction = "Quit";
std::string QuitNoAction = "Resume";

bool SfxEnabled = true;
bool MusicEnabled = true;
float MasterVolume = 1.0f;
bool Rumble1Enabled = true;
bool Rumble2Enabled = true;
