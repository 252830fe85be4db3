/*
 * Brings the sound system up, steps it and takes it down. Init configures the system, reads the
 * event list, loads the banks and then resolves the listed events into EventDescriptions, the map
 * in which a Sound finds its description. CheckResult prints errors, and loading goes on past a
 * bank or event that fails. Shutdown leaves System null, which turns later Update and Shutdown
 * calls into no-ops.
 */
#include "engine/audio/AudioSystem.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/audio/SoundRegistry.h"

float SfxVolume = 0.0f;
float MusicVolume = 0.0f;
float CutsceneVolume = 0.0f;

namespace AudioSystem {
SoundSystem* System = nullptr;
std::vector<std::string> BankPaths;
std::vector<std::string> EventPaths;
std::map<std::string, SoundEventDescription*> EventDescriptions;

bool CheckResult(SoundResult result) {
  if (result == SoundResult::Ok) return true;
  std::cout << "There is an error: " << SoundResultText(result) << "\n" << std::endl;
  return false;
}

std::vector<std::string> GetEventPaths() { return EventPaths; }

void ReadGuids(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cout << "file can't be opened" << std::endl;
    return;
  }
  // Each line: a GUID of 38 characters in braces, one blank, then the path from index 39.
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a file written with CR LF
    if (line.size() <= 39) continue;                             // no path part (an empty last line)
    // The GUID fills indices 0 to 37 and the blank index 38, so a line of 54 characters yields a
    // path of 15, such as "event:/SFX/Door".
    const std::string entry = line.substr(39);
    if (entry.compare(0, 5, "event") == 0) {
      EventPaths.push_back(entry);
    } else if (entry.compare(0, 3, "bus") == 0) {
      // The first bus line ends the reading; event lines after it are not seen.
      EventPaths.push_back("blank");
      return;
    }
  }
}

void LoadBanks(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    std::cout << "ERROR COULD NOT OPEN MEDIA FOLDER" << std::endl;
    return;
  }
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::string name = it->path().filename().string();
    if (name.find(".bank") == std::string::npos) continue;
    // No separator is added, so the folder has to end in a slash.
    std::string path = folder + name;
    if (path.size() > 255) path.resize(255);
    BankPaths.push_back(path);
    SoundBank* bank = nullptr;
    if (CheckResult(System->LoadBankFile(path, &bank))) CheckResult(bank->LoadSampleData());
  }
}

void Init() {
  CheckResult(SoundSystem::Create(&System));
  // Has to come before Initialize, which fixes the format; a rate of 0 selects 48000.
  CheckResult(System->SetSoftwareFormat(0, SpeakerMode::Surround51));
  // At most 256 instances are mixed at once. Banks load after this call, since an uninitialised
  // system refuses them.
  CheckResult(System->Initialize(256));
  ReadGuids("../media/GUIDs.txt");
  LoadBanks("../media/");
  std::cout << "banks loaded" << std::endl;
  for (const std::string& path : BankPaths) {
    SoundBank* bank = nullptr;
    if (!CheckResult(System->GetBank(path, &bank))) continue;
    std::string reported;
    CheckResult(bank->GetPath(&reported));
    if (reported.size() > 256) reported.resize(256);
    std::cout << "bank path name: " << reported << std::endl;
  }
  // The last entry is the "blank" that closes the list.
  for (size_t i = 0; i + 1 < EventPaths.size(); ++i) {
    // The bound i + 1 < size also copes with an empty list, where size - 1 would wrap around.
    const std::string& path = EventPaths[i];
    SoundEventDescription* description = nullptr;
    if (!CheckResult(System->GetEvent(path, &description))) continue;
    EventDescriptions[path] = description;
    CheckResult(description->LoadSampleData());
    bool oneshot = false;
    CheckResult(description->IsOneshot(&oneshot));
    std::cout << path << " loaded " << (oneshot ? " is oneshot" : "is looping") << std::endl;
  }
  CutsceneVolume = 1.0f;
}

void Update() {
  if (System != nullptr) CheckResult(System->Update());
}

void Shutdown() {
  if (System == nullptr) return;
  // StopAll keeps the throne room's music when the run ends there; it goes now with the rest.
  SoundRegistry::DeleteAll();
  // Follows DeleteAll, because a Sound's destructor still calls Release on its instance, which is
  // destroyed here.
  for (auto& entry : EventDescriptions) CheckResult(entry.second->ReleaseAllInstances());
  int count = 0;
  CheckResult(System->GetBankCount(&count));
  for (int i = 0; i < count && i < static_cast<int>(BankPaths.size()); ++i) {
    SoundBank* bank = nullptr;
    if (!CheckResult(System->GetBank(BankPaths[i], &bank))) continue;
    CheckResult(bank->UnloadSampleData());
    CheckResult(bank->Unload());
  }
  BankPaths.clear();
  EventPaths.clear();
  EventDescriptions.clear();
  CheckResult(System->Release());
  System = nullptr;
}
}  // namespace AudioSystem
