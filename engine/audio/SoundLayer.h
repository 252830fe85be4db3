// The sound layer: a small system of our own under the AudioSystem. It loads banks (text
// manifests that name their events), finds event descriptions by path, makes instances that start,
// stop, pause, report their playback state and take a volume and parameters, and mixes every
// playing instance into SDL's audio device from the device's callback.
//
// A bank file ("Master.bank") holds one event per line:
//     <event path> [loop] [parameter <name> <min> <max> [volume <from> <to>] [pitch <from> <to>]]
// Lines that are empty or start with "#" are skipped. The event "event:/SFX/Hit" plays the file
// "SFX/Hit.wav" beside the bank. An event without "loop" is a one-shot. A parameter maps its value,
// clamped to min..max, linearly onto a volume factor and a playback-rate factor (both 1 when not
// given).
//
// Everything is called from the main thread; the mixer runs on SDL's audio thread and shares the
// instances' playing state with it under one lock.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>

enum class SoundResult {
  Ok,
  NotInitialized,
  InvalidHandle,
  InvalidParameter,
  FileNotFound,
  BadBank,
  BadSample,
  BankAlreadyLoaded,
  BankNotFound,
  EventNotFound,
  DeviceFailed,
};
// The text of a result, for the error line.
const char* SoundResultText(SoundResult result);

enum class PlaybackState { Playing, Stopped };
enum class SpeakerMode { Stereo, Surround51 };

// Where the mixer's output goes: SDL's audio device, or nowhere until a test runs the mixer by
// hand (SoundSystem::Mix) and reads what it mixed.
enum class MixerOutput { Device, Manual };
// Read when a system is initialised.
void SetMixerOutput(MixerOutput output);

struct SoundParameterInfo {
  std::string name;
  float minimum = 0.0f, maximum = 1.0f;
  float volumeFrom = 1.0f, volumeTo = 1.0f;
  float pitchFrom = 1.0f, pitchTo = 1.0f;
};

// Decoded sound data: interleaved float frames at the file's own rate.
struct SoundSample {
  std::vector<float> data;
  int channels = 1;
  int rate = 44100;
  size_t Frames() const { return channels > 0 ? data.size() / static_cast<size_t>(channels) : 0; }
};

class SoundSystem;
class SoundBank;
class SoundEventDescription;

class SoundEventInstance {
 public:
  // Plays from the start (a playing instance starts over). The paused flag is left as it is.
  SoundResult Start();
  SoundResult Stop();
  SoundResult SetPaused(bool paused);
  SoundResult GetPaused(bool* paused) const;
  SoundResult GetPlaybackState(PlaybackState* state) const;
  SoundResult SetVolume(float volume);
  SoundResult GetVolume(float* volume) const;
  SoundResult GetParameterCount(int* count) const;
  SoundResult SetParameterByIndex(int index, float value);
  SoundResult GetParameterByIndex(int index, float* value) const;
  // The instance is destroyed by the system's next update once it has stopped; the pointer must
  // not be used after this call.
  SoundResult Release();

  const SoundEventDescription* Description() const { return mDescription; }

 private:
  friend class SoundSystem;
  friend class SoundEventDescription;
  SoundEventInstance(SoundSystem* system, SoundEventDescription* description);

  SoundSystem* mSystem;
  SoundEventDescription* mDescription;
  std::shared_ptr<const SoundSample> mSample;
  bool mReleased = false;
  // Shared with the mixer, under the system's lock.
  bool mPlaying = false;
  bool mPaused = false;
  double mPosition = 0.0;  // in frames of the sample
  float mVolume = 1.0f;
  std::vector<float> mParameterValues;
};

class SoundEventDescription {
 public:
  const std::string& Path() const { return mPath; }
  SoundResult IsOneshot(bool* oneshot) const;
  SoundResult GetParameterCount(int* count) const;
  // Decodes the sound file now, so that starting never waits for it.
  SoundResult LoadSampleData();
  SoundResult UnloadSampleData();
  // Loads the sample data when it is not loaded yet.
  SoundResult CreateInstance(SoundEventInstance** instance);
  // Stops and destroys every instance of this event at once.
  SoundResult ReleaseAllInstances();
  SoundResult GetInstanceCount(int* count) const;

 private:
  friend class SoundSystem;
  friend class SoundBank;
  friend class SoundEventInstance;
  SoundSystem* mSystem = nullptr;
  SoundBank* mBank = nullptr;
  std::string mPath;
  std::string mFile;
  bool mLoop = false;
  std::vector<SoundParameterInfo> mParameters;
  std::shared_ptr<const SoundSample> mSample;
};

class SoundBank {
 public:
  // "bank:/" and the file name without its extension.
  SoundResult GetPath(std::string* path) const;
  const std::string& FilePath() const { return mFilePath; }
  SoundResult LoadSampleData();
  SoundResult UnloadSampleData();
  // Destroys the bank's events and their instances; the pointer must not be used afterwards.
  SoundResult Unload();
  SoundResult GetEventCount(int* count) const;

 private:
  friend class SoundSystem;
  SoundSystem* mSystem = nullptr;
  std::string mFilePath;
  std::string mPath;
  std::vector<std::unique_ptr<SoundEventDescription>> mEvents;
};

class SoundSystem {
 public:
  static SoundResult Create(SoundSystem** system);
  // Before Initialize: the output rate (0 takes 48000) and the speaker layout.
  SoundResult SetSoftwareFormat(int sampleRate, SpeakerMode mode);
  // Opens the output with room for `maxChannels` instances playing at once. When the device cannot
  // be opened the system still works, silently, and reports DeviceFailed.
  SoundResult Initialize(int maxChannels);
  SoundResult LoadBankFile(const std::string& filePath, SoundBank** bank);
  // By the file path it was loaded from, or by its "bank:/" path.
  SoundResult GetBank(const std::string& path, SoundBank** bank) const;
  SoundResult GetBankCount(int* count) const;
  SoundResult GetEvent(const std::string& path, SoundEventDescription** description) const;
  // Once per frame: destroys released instances that have stopped.
  SoundResult Update();
  // Closes the output and destroys every bank, event and instance, and the system itself.
  SoundResult Release();

  // Fills `frames` frames of the output format (32-bit float, OutputChannels() interleaved). The
  // device's callback calls it; with MixerOutput::Manual a test does.
  void Mix(float* out, int frames);
  int OutputRate() const { return mRate; }
  int OutputChannels() const { return mSpeakers == SpeakerMode::Surround51 ? 6 : 2; }
  bool HasDevice() const { return mDevice != 0; }
  // Instances alive (released ones that are still playing included).
  int InstanceCount() const;

 private:
  friend class SoundEventInstance;
  friend class SoundEventDescription;
  friend class SoundBank;
  SoundSystem() = default;
  ~SoundSystem() = default;
  static void DeviceCallback(void* system, Uint8* stream, int length);
  void DestroyInstancesOf(const SoundEventDescription* description);

  bool mInitialized = false;
  int mRate = 48000;
  SpeakerMode mSpeakers = SpeakerMode::Stereo;
  int mMaxChannels = 256;
  SDL_AudioDeviceID mDevice = 0;
  std::vector<std::unique_ptr<SoundBank>> mBanks;
  std::map<std::string, SoundEventDescription*> mEvents;  // every loaded bank's events by path
  std::vector<std::unique_ptr<SoundEventInstance>> mInstances;  // in creation order
  mutable std::mutex mLock;  // the instances' playing state, shared with the mixer
  std::vector<float> mMixBuffer;
};
