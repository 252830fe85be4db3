// Sound: one event instance of the sound layer with its category and the few operations gameplay
// uses. The SoundRegistry makes and owns every Sound; all operations do nothing on a sound whose
// event could not be instantiated.
#pragma once
#include <string>

#include "engine/audio/SoundLayer.h"

namespace SoundCategory {
enum : int { Sfx = 0, Music = 1, Cutscene = 2 };
}

// "event:/SFX..." is an effect, "event:/Cutscene..." a cutscene sound, everything else music.
int CategoryOfPath(const std::string& path);
// The current volume of a category (SfxVolume, MusicVolume or CutsceneVolume).
float CategoryVolume(int category);

class Sound {
 public:
  // Makes the instance (not started) at its category's current volume.
  explicit Sound(const std::string& eventPath);
  // Releases the instance.
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Starts the instance from the beginning; a paused instance is resumed where it was instead.
  void Play();
  void Pause();
  // Stops at once.
  void Stop();
  void SetVolume(float volume);
  // Sets parameter 0, only when the event has exactly one parameter.
  void SetParameter(float value);
  // Brings the instance volume to its category's volume when it differs.
  void UpdateVolume();
  bool IsPlaying() const;
  PlaybackState GetPlaybackState() const;
  // The instance's current volume (0 without instance).
  float GetVolume() const;

  float mAppliedVolume = 0.0f;  // the instance volume read back right after creation
  std::string mEventPath;
  SoundEventInstance* mInstance = nullptr;
  bool mPaused = false;  // as last read from the instance
  int mCategory = SoundCategory::Music;
  bool mOneShot = false;
  int mParameterCount = 0;
};
