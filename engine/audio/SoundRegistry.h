// The SoundRegistry owns every Sound: one-shots under a numeric id (deleted once they stop),
// looping sounds under their event path (kept until StopAll). Each frame it sets the category
// volumes from the options and the window focus, and holds the level music quieter and the
// tether sound silent while the game is paused.
#pragma once
#include <string>
#include <unordered_map>

class Sound;
struct SoundName;

// Cutscenes and the credits own the music's volume while this is set.
extern bool MusicOverride;
// The tether sound is held silent while this is set.
extern bool ChainSoundMuted;

namespace SoundRegistry {
extern std::unordered_map<unsigned, Sound*> OneShotSounds;
extern std::unordered_map<std::string, Sound*> NamedSounds;
extern unsigned NextOneShotId;

// Makes a sound without starting it. A one-shot is kept under the next id (written to `id` when
// given); start it at once, since one not started by the next Update is deleted. A looping sound
// is kept under its path; asking again for a path already kept returns the sound already kept.
Sound* CreateSound(const std::string& eventPath, unsigned* id = nullptr);
Sound* FindNamedSound(const std::string& eventPath);
// The common way gameplay plays an effect: a sound created without keeping its id and started at
// once; nothing for an empty name.
void PlayOneShot(const SoundName& name);
// The one-shot of that id, or null once it has finished and been deleted.
Sound* GetSound(unsigned id);
// Once per frame, right after the sound layer's own update.
void Update();
// Stops and deletes every sound; entering "throneroom_1" keeps the GameLogic's ending track.
void StopAll();
// Stops and deletes every sound left, the one carried into "throneroom_1" included (the audio
// system's shutdown, so that no sound outlives its instance).
void DeleteAll();
// The level music's volume, for fades (and the tether sound's, while it plays and is not muted).
void SetTrackVolume(float volume);
// The level music at a share of the volume it was made with (and the tether sound likewise).
void ScaleTrackVolume(float factor);

// Where the registry finds the level music, the track carried into "throneroom_1" and the tether
// sound. GameLogic and ChainLogic answer by default; a test may stand in for them (a null member
// keeps the default).
struct Sources {
  Sound* (*musicTrack)() = nullptr;
  const SoundName* (*endingTrackName)() = nullptr;
  Sound* (*tetherSound)() = nullptr;
};
void SetSources(const Sources& sources);
}  // namespace SoundRegistry
