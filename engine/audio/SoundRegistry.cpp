/*
 * Creates sounds, adjusts their volume each frame and deletes them, using two maps that own them:
 * one-shots by number, the rest by event path. CreateSound fills the maps; Update deletes stopped
 * one-shots, while StopAll and DeleteAll empty the maps. Volumes flow from the options and window
 * focus into the category volumes, then into the sounds, and last into the level music and tether
 * sound, whose values override the category ones. Update, StopAll and ScaleTrackVolume read
 * CurrentLevel, so a level must exist before they run.
 */
#include "engine/audio/SoundRegistry.h"

#include <iostream>

#include "engine/Level.h"
#include "engine/PropertyTypes.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "game/flow/ButtonLogic.h"
#include "game/world/ChainLogic.h"
#include "game/flow/GameLogic.h"

bool MusicOverride = false;
bool ChainSoundMuted = false;

namespace SoundRegistry {
std::unordered_map<unsigned, Sound*> OneShotSounds;
std::unordered_map<std::string, Sound*> NamedSounds;
unsigned NextOneShotId = 0;

namespace {
// Replaced as a whole by SetSources, so passing a default Sources restores the game's own lookups.
Sources Current;

Sound* MusicTrack() { return Current.musicTrack != nullptr ? Current.musicTrack() : GameLogic::FindMusicTrack(); }
const SoundName* EndingTrackName() {
  return Current.endingTrackName != nullptr ? Current.endingTrackName() : GameLogic::FindThroneRoomEndingTrackName();
}
Sound* TetherSound() { return Current.tetherSound != nullptr ? Current.tetherSound() : ChainLogic::FindTetherSound(); }

// Uses Find rather than GetSpace, so that asking never creates the space; with no "game" space the
// answer is playing.
bool GamePlaying() {
  const Space* game = GetSpaceRegistry().Find("game");
  return game == nullptr || game->mPlaying;
}

// A path without a description counts as not one-shot, so CreateSound looks for it among the kept
// sounds.
bool IsOneShotEvent(const std::string& path) {
  auto found = AudioSystem::EventDescriptions.find(path);
  bool oneshot = false;
  if (found != AudioSystem::EventDescriptions.end()) found->second->IsOneshot(&oneshot);
  return oneshot;
}

template <typename Map>
void StopAndDelete(Map& sounds) {
  for (auto& entry : sounds) {
    entry.second->Stop();
    delete entry.second;
  }
  sounds.clear();
}

void PrintScale(float factor, float applied) {
  std::cout << "current: " << factor * applied << "out of " << applied << " \n";
}
}  // namespace

void SetSources(const Sources& sources) { Current = sources; }

Sound* CreateSound(const std::string& eventPath, unsigned* id) {
  if (!IsOneShotEvent(eventPath)) {
    // One kept sound per path, so that StopAll reaches every looping sound.
    auto kept = NamedSounds.find(eventPath);
    if (kept != NamedSounds.end()) return kept->second;
  }
  Sound* sound = new Sound(eventPath);
  if (sound->mOneShot) {
    // Ids start at 0, so 0 is a valid id and can't stand for "none". `id` is left untouched when
    // the sound is kept by path.
    const unsigned newId = NextOneShotId++;
    OneShotSounds[newId] = sound;
    if (id != nullptr) *id = newId;
  } else {
    NamedSounds[eventPath] = sound;
  }
  return sound;
}

void PlayOneShot(const SoundName& name) {
  if (name.mPath.empty()) return;
  if (Sound* sound = CreateSound(name.mPath)) sound->Play();
}

Sound* FindNamedSound(const std::string& eventPath) {
  auto found = NamedSounds.find(eventPath);
  return found != NamedSounds.end() ? found->second : nullptr;
}

// Callers should hold the id rather than the pointer across frames, since Update deletes stopped
// one-shots.
Sound* GetSound(unsigned id) {
  auto found = OneShotSounds.find(id);
  return found != OneShotSounds.end() ? found->second : nullptr;
}

void Update() {
  if (WindowHasInputFocus()) {
    CutsceneVolume = MasterVolume;
    SfxVolume = SfxEnabled ? MasterVolume : 0.0f;
    MusicVolume = MusicEnabled ? MasterVolume : 0.0f;
  } else {
    CutsceneVolume = SfxVolume = MusicVolume = 0.0f;
  }

  for (auto it = OneShotSounds.begin(); it != OneShotSounds.end();) {
    Sound* sound = it->second;
    sound->UpdateVolume();
    // One that was never started counts as stopped too.
    if (sound->GetPlaybackState() == PlaybackState::Stopped) {
      delete sound;
      it = OneShotSounds.erase(it);
    } else {
      ++it;
    }
  }

  // The override freezes every kept sound at its present volume, not only the music; one-shots
  // still follow their category.
  if (!MusicOverride)
    for (auto& entry : NamedSounds) entry.second->UpdateVolume();

  Sound* track = MusicTrack();
  // The menu music plays even with music switched off.
  if (!MusicEnabled && CurrentLevel->mName == "MainMenu") MusicVolume = CutsceneVolume;

  // Runs after the loop above, which would otherwise put the category volume back. With both
  // volumes at 0.5 the track gets 0.25 while playing and 0.0625 while paused.
  if (!GamePlaying()) {
    if (track != nullptr && !MusicOverride) track->SetVolume(MusicVolume * CutsceneVolume * 0.25f);
    Sound* tether = TetherSound();
    if (tether != nullptr && tether->IsPlaying()) tether->Stop();
  } else {
    if (track != nullptr) track->SetVolume(MusicVolume * CutsceneVolume);
    if (ChainSoundMuted)
      if (Sound* tether = TetherSound()) tether->SetVolume(0.0f);
  }
}

void StopAll() {
  StopAndDelete(OneShotSounds);

  // With no ending name the comparison below never matches, and every kept sound is deleted.
  const SoundName* ending = CurrentLevel->mName == "throneroom_1" ? EndingTrackName() : nullptr;
  for (auto it = NamedSounds.begin(); it != NamedSounds.end();) {
    if (ending != nullptr && it->first == ending->mPath) {
      ++it;  // the ending music goes on into the throne room
      continue;
    }
    it->second->Stop();
    delete it->second;
    it = NamedSounds.erase(it);
  }
}

void DeleteAll() {
  StopAndDelete(OneShotSounds);
  StopAndDelete(NamedSounds);
}

void SetTrackVolume(float volume) {
  if (Sound* track = MusicTrack()) {
    std::cout << "Fade T " << volume << " \n";
    // Zero or less is ignored, so a fade that reaches 0 leaves the last positive volume in place.
    if (volume > 0.0f) track->SetVolume(volume);
  } else {
    std::cout << "not there \n";
  }
  Sound* tether = TetherSound();
  if (tether != nullptr && tether->IsPlaying() && !ChainSoundMuted && volume > 0.0f) tether->SetVolume(volume);
}

// Scales from the volume read at creation, not the current one, so repeated calls don't compound:
// 0.8 at factor 0.5 gives 0.4 each time. In "MainMenu" only the tether sound is scaled.
void ScaleTrackVolume(float factor) {
  if (CurrentLevel->mName != "MainMenu") {
    if (Sound* track = MusicTrack()) {
      PrintScale(factor, track->mAppliedVolume);
      if (factor > 0.0f) track->SetVolume(track->mAppliedVolume * factor);
    }
  }
  Sound* tether = TetherSound();
  if (tether != nullptr && tether->IsPlaying()) {
    PrintScale(factor, tether->mAppliedVolume);
    if (factor > 0.0f) tether->SetVolume(factor * tether->mAppliedVolume);
  }
}
}  // namespace SoundRegistry
