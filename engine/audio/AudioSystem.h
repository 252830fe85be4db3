// The audio system: the sound layer's system, the event list of "../media/GUIDs.txt", the banks
// of "../media/" and the event descriptions, from start-up to shutdown.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SoundLayer.h"

// Category volumes, set every frame by SoundRegistry::Update from the options and the focus.
extern float SfxVolume;
extern float MusicVolume;
extern float CutsceneVolume;

namespace AudioSystem {
extern SoundSystem* System;
// Bank file paths in load order.
extern std::vector<std::string> BankPaths;
// Event paths in file order; "blank" closes the list when the file has a bus line.
extern std::vector<std::string> EventPaths;
extern std::map<std::string, SoundEventDescription*> EventDescriptions;

void Init();
// Prints the error line for any result other than Ok; returns whether it was Ok.
bool CheckResult(SoundResult result);
// A copy of the event paths (the editor's sound pickers).
std::vector<std::string> GetEventPaths();
// Reads the event paths of a GUID list.
void ReadGuids(const std::string& path);
// Loads every ".bank" of a folder with its sample data.
void LoadBanks(const std::string& folder);
// The sound layer's once-per-frame update.
void Update();
void Shutdown();
}  // namespace AudioSystem
