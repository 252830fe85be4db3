// ButtonLogic: menu buttons, and the process-wide menu state.
#pragma once
#include <string>

extern bool QuitDialogOpen;
extern bool OptionsOpen;
extern bool HowToPlayOpen;
extern bool VolumeSliderMode;
extern bool MenuInputArmed;
extern std::string MenuSpace;
extern std::string QuitYesAction;
extern std::string QuitNoAction;

// The options, kept in memory for the run.
extern bool SfxEnabled;
extern bool MusicEnabled;
extern float MasterVolume;
extern bool Rumble1Enabled;
extern bool Rumble2Enabled;
