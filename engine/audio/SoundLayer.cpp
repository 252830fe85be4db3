/*
 * Plays WAV-based events through a software mixer on an SDL audio device. LoadBankFile parses a
 * text bank into event descriptions, a description decodes its file and makes instances that share
 * the samples, and Mix adds the playing instances into a stereo buffer. SDL runs the callback, and
 * with it Mix, on its own thread, so the instance list and the playback fields are accessed under
 * mLock. The system owns banks and instances, and a bank owns its descriptions. Releasing an
 * instance merely marks it; Update frees it once it has stopped.
 */
#include "engine/audio/SoundLayer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
// Read once by SoundSystem::Initialize, so a change has to come before that call.
MixerOutput Output = MixerOutput::Device;

using Guard = std::lock_guard<std::mutex>;

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// A parameter's value as a share of its range, 0..1.
float Share(const SoundParameterInfo& p, float value) {
  // An empty or reversed range would divide by zero or turn the share round; it counts as 0. With
  // a range of 0 to 10, a value of 5 gives 0.5 and a value of 12 is clamped to give 1.
  if (!(p.maximum > p.minimum)) return 0.0f;
  const float clamped = std::min(std::max(value, p.minimum), p.maximum);
  return (clamped - p.minimum) / (p.maximum - p.minimum);
}

// An event path becomes a file path under the bank's folder: it may not climb out of it.
bool SafeEventPath(const std::string& path) {
  const std::string prefix = "event:/";
  // The bare prefix is refused as well, which leaves at least one character for the rest[0] test
  // below.
  if (path.compare(0, prefix.size(), prefix) != 0 || path.size() == prefix.size()) return false;
  const std::string rest = path.substr(prefix.size());
  return rest.find("..") == std::string::npos && rest.find('\\') == std::string::npos && rest[0] != '/';
}

std::string FolderOf(const std::string& filePath) {
  const size_t slash = filePath.find_last_of('/');
  // The caller appends "/" and a relative path, so a bank named without a folder needs "." here;
  // an empty string would point at the root.
  return slash == std::string::npos ? std::string(".") : filePath.substr(0, slash);
}

std::string StemOf(const std::string& filePath) {
  const size_t slash = filePath.find_last_of('/');
  std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
  // Cuts at the first dot of the name, so "../media/Master.strings.bank" gives "Master". The
  // folder is removed first, or the dots of ".." would be found instead.
  const size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Decodes a WAV file into float frames at its own rate and channel count.
SoundResult DecodeWave(const std::string& file, std::shared_ptr<const SoundSample>& out) {
  SDL_AudioSpec wavFormat;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (source == nullptr) return SoundResult::FileNotFound;
  // The 1 hands the source to SDL, which closes it on failure too. From here on, each exit has to
  // free the WAV bytes until they are copied.
  if (SDL_LoadWAV_RW(source, 1, &wavFormat, &bytes, &length) == nullptr) return SoundResult::BadSample;
  // The mixer reads one or two channels per frame, and it divides by neither a zero nor a negative
  // rate as a result of this check.
  if (wavFormat.channels < 1 || wavFormat.channels > 2 || wavFormat.freq <= 0) {
    SDL_FreeWAV(bytes);
    return SoundResult::BadSample;
  }
  SDL_AudioCVT convert;
  // Channels and rate are the same on both sides, so the sample format is the one thing converted;
  // Mix does the resampling.
  if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, wavFormat.channels, wavFormat.freq) < 0) {
    SDL_FreeWAV(bytes);
    return SoundResult::BadSample;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000 bytes
  // of 16-bit samples become 2000 bytes of floats.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, convert.len_mult)));
  std::copy(bytes, bytes + length, buffer.begin());
  SDL_FreeWAV(bytes);
  convert.buf = buffer.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) < 0) return SoundResult::BadSample;
  // A file that already holds native floats needs no conversion, and len_cvt is then not filled
  // in.
  const int converted = convert.needed ? convert.len_cvt : static_cast<int>(length);
  auto sample = std::make_shared<SoundSample>();
  sample->channels = wavFormat.channels;
  sample->rate = wavFormat.freq;
  // The division drops trailing bytes that do not make up a whole float.
  sample->data.resize(static_cast<size_t>(converted) / sizeof(float));
  std::copy(buffer.data(), buffer.data() + sample->data.size() * sizeof(float),
            reinterpret_cast<Uint8*>(sample->data.data()));
  // Assigned on success alone, so after a failure the caller's pointer is still what it was and a
  // later load tries again.
  out = sample;
  return SoundResult::Ok;
}
}  // namespace

void SetMixerOutput(MixerOutput output) { Output = output; }

const char* SoundResultText(SoundResult result) {
  switch (result) {
    case SoundResult::Ok: return "No errors.";
    case SoundResult::NotInitialized: return "The sound system has not been initialised.";
    case SoundResult::InvalidHandle: return "An invalid object handle was used.";
    case SoundResult::InvalidParameter: return "An invalid parameter was passed to this function.";
    case SoundResult::FileNotFound: return "File not found.";
    case SoundResult::BadBank: return "The bank file could not be read.";
    case SoundResult::BadSample: return "The sound file could not be decoded.";
    case SoundResult::BankAlreadyLoaded: return "The bank is already loaded.";
    case SoundResult::BankNotFound: return "The requested bank is not loaded.";
    case SoundResult::EventNotFound: return "The requested event could not be found.";
    case SoundResult::DeviceFailed: return "The audio output device could not be opened.";
  }
  return "Unknown error.";
}

// ---- SoundEventInstance -----------------------------------------------------------------------

SoundEventInstance::SoundEventInstance(SoundSystem* system, SoundEventDescription* description)
    : mSystem(system), mDescription(description), mSample(description->mSample) {
  // The values run parallel to the description's mParameters: index i here belongs to entry i
  // there. Each starts at its minimum, a share of 0, so volumeFrom and pitchFrom apply until a
  // value is set.
  mParameterValues.reserve(description->mParameters.size());
  for (const SoundParameterInfo& p : description->mParameters) mParameterValues.push_back(p.minimum);
}

// Rewinds and plays, also when the instance is already playing. The pause flag is left alone, so a
// paused instance stays silent until SetPaused(false).
SoundResult SoundEventInstance::Start() {
  if (mReleased) return SoundResult::InvalidHandle;
  Guard guard(mSystem->mLock);
  mPosition = 0.0;
  mPlaying = true;
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::Stop() {
  if (mReleased) return SoundResult::InvalidHandle;
  Guard guard(mSystem->mLock);
  mPlaying = false;
  mPosition = 0.0;
  return SoundResult::Ok;
}

// The position is kept: Mix passes over a paused instance without advancing it, and the playback
// state still reads Playing.
SoundResult SoundEventInstance::SetPaused(bool paused) {
  if (mReleased) return SoundResult::InvalidHandle;
  Guard guard(mSystem->mLock);
  mPaused = paused;
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::GetPaused(bool* paused) const {
  if (mReleased) return SoundResult::InvalidHandle;
  if (paused == nullptr) return SoundResult::InvalidParameter;
  Guard guard(mSystem->mLock);
  *paused = mPaused;
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::GetPlaybackState(PlaybackState* state) const {
  if (mReleased) return SoundResult::InvalidHandle;
  if (state == nullptr) return SoundResult::InvalidParameter;
  Guard guard(mSystem->mLock);
  *state = mPlaying ? PlaybackState::Playing : PlaybackState::Stopped;
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::SetVolume(float volume) {
  if (mReleased) return SoundResult::InvalidHandle;
  if (!(volume >= 0.0f)) return SoundResult::InvalidParameter;  // a NaN too
  Guard guard(mSystem->mLock);
  // There is no upper limit here; Mix clamps the finished sum instead.
  mVolume = volume;
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::GetVolume(float* volume) const {
  if (mReleased) return SoundResult::InvalidHandle;
  if (volume == nullptr) return SoundResult::InvalidParameter;
  Guard guard(mSystem->mLock);
  *volume = mVolume;
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::GetParameterCount(int* count) const {
  if (mReleased) return SoundResult::InvalidHandle;
  if (count == nullptr) return SoundResult::InvalidParameter;
  *count = static_cast<int>(mParameterValues.size());
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::SetParameterByIndex(int index, float value) {
  if (mReleased) return SoundResult::InvalidHandle;
  // A NaN has to be refused before the clamp below, because its comparisons are false and it would
  // come through std::max and std::min unchanged.
  if (index < 0 || index >= static_cast<int>(mParameterValues.size()) || std::isnan(value))
    return SoundResult::InvalidParameter;
  const SoundParameterInfo& p = mDescription->mParameters[static_cast<size_t>(index)];
  Guard guard(mSystem->mLock);
  // Out-of-range values are clamped without an error: with a range of 0 to 1, a value of 3 is
  // stored as 1.
  mParameterValues[static_cast<size_t>(index)] = std::min(std::max(value, p.minimum), p.maximum);
  return SoundResult::Ok;
}

SoundResult SoundEventInstance::GetParameterByIndex(int index, float* value) const {
  if (mReleased) return SoundResult::InvalidHandle;
  if (value == nullptr || index < 0 || index >= static_cast<int>(mParameterValues.size()))
    return SoundResult::InvalidParameter;
  Guard guard(mSystem->mLock);
  *value = mParameterValues[static_cast<size_t>(index)];
  return SoundResult::Ok;
}

// Leaves the playback fields alone, so a one-shot plays on and is freed by the first Update after
// its end. A loop has no end, so it has to be stopped before this call if Update is to collect it.
// Afterwards every method of the handle answers InvalidHandle, and the pointer dies with the
// instance.
SoundResult SoundEventInstance::Release() {
  if (mReleased) return SoundResult::InvalidHandle;
  mReleased = true;
  return SoundResult::Ok;
}

// ---- SoundEventDescription --------------------------------------------------------------------

SoundResult SoundEventDescription::IsOneshot(bool* oneshot) const {
  if (oneshot == nullptr) return SoundResult::InvalidParameter;
  *oneshot = !mLoop;
  return SoundResult::Ok;
}

SoundResult SoundEventDescription::GetParameterCount(int* count) const {
  if (count == nullptr) return SoundResult::InvalidParameter;
  *count = static_cast<int>(mParameters.size());
  return SoundResult::Ok;
}

SoundResult SoundEventDescription::LoadSampleData() {
  // Decoded samples are kept, which makes repeated calls cheap: a bank load, AudioSystem::Init and
  // each new instance may all ask for the same file.
  if (mSample != nullptr) return SoundResult::Ok;
  return DecodeWave(mFile, mSample);
}

SoundResult SoundEventDescription::UnloadSampleData() {
  // Instances keep their own reference, so a playing one finishes undisturbed.
  mSample.reset();
  return SoundResult::Ok;
}

// Creates a stopped instance that the system owns; the caller gets a plain pointer and must not
// delete it. Sample data that was unloaded is decoded again here.
SoundResult SoundEventDescription::CreateInstance(SoundEventInstance** instance) {
  if (instance == nullptr) return SoundResult::InvalidParameter;
  *instance = nullptr;
  // Done before the lock is taken, so reading a file does not hold up the audio callback.
  const SoundResult loaded = LoadSampleData();
  if (loaded != SoundResult::Ok) return loaded;
  std::unique_ptr<SoundEventInstance> made(new SoundEventInstance(mSystem, this));
  *instance = made.get();
  Guard guard(mSystem->mLock);
  mSystem->mInstances.push_back(std::move(made));
  return SoundResult::Ok;
}

// Destroys the instances at once, playing or not, unlike Release on a single one. Pointers to them
// held elsewhere are dangling afterwards.
SoundResult SoundEventDescription::ReleaseAllInstances() {
  mSystem->DestroyInstancesOf(this);
  return SoundResult::Ok;
}

SoundResult SoundEventDescription::GetInstanceCount(int* count) const {
  if (count == nullptr) return SoundResult::InvalidParameter;
  Guard guard(mSystem->mLock);
  *count = static_cast<int>(std::count_if(mSystem->mInstances.begin(), mSystem->mInstances.end(),
                                          [this](const auto& i) { return i->mDescription == this; }));
  return SoundResult::Ok;
}

// ---- SoundBank --------------------------------------------------------------------------------

SoundResult SoundBank::GetPath(std::string* path) const {
  if (path == nullptr) return SoundResult::InvalidParameter;
  *path = mPath;
  return SoundResult::Ok;
}

// One failing file does not stop the others: each failure is printed and the first one is
// returned.
SoundResult SoundBank::LoadSampleData() {
  SoundResult first = SoundResult::Ok;
  for (const auto& event : mEvents) {
    const SoundResult result = event->LoadSampleData();
    if (result != SoundResult::Ok) {
      std::cout << "Sound bank " << mPath << ": " << event->mFile << ": " << SoundResultText(result) << std::endl;
      if (first == SoundResult::Ok) first = result;
    }
  }
  return first;
}

SoundResult SoundBank::UnloadSampleData() {
  for (const auto& event : mEvents) event->UnloadSampleData();
  return SoundResult::Ok;
}

SoundResult SoundBank::GetEventCount(int* count) const {
  if (count == nullptr) return SoundResult::InvalidParameter;
  *count = static_cast<int>(mEvents.size());
  return SoundResult::Ok;
}

// Takes the bank's events out of the system and then deletes the bank itself, so the caller's
// pointer and the event descriptions are gone afterwards.
SoundResult SoundBank::Unload() {
  SoundSystem* system = mSystem;
  for (const auto& event : mEvents) {
    // Instances go first, because Mix follows their mDescription pointer, which dies with the
    // bank.
    system->DestroyInstancesOf(event.get());
    system->mEvents.erase(event->mPath);
  }
  auto found = std::find_if(system->mBanks.begin(), system->mBanks.end(), [this](const auto& b) { return b.get() == this; });
  // Nothing below may touch a member; the system was copied to a local before the loop, and the
  // return value is a constant.
  if (found != system->mBanks.end()) system->mBanks.erase(found);  // deletes this
  return SoundResult::Ok;
}

// ---- SoundSystem ------------------------------------------------------------------------------

SoundResult SoundSystem::Create(SoundSystem** system) {
  if (system == nullptr) return SoundResult::InvalidParameter;
  *system = new SoundSystem();
  return SoundResult::Ok;
}

SoundResult SoundSystem::SetSoftwareFormat(int sampleRate, SpeakerMode mode) {
  // The rate sets the mixing step and the opened device's format, so neither may change once the
  // system is initialised.
  if (mInitialized || sampleRate < 0) return SoundResult::InvalidParameter;
  mRate = sampleRate == 0 ? 48000 : sampleRate;
  mSpeakers = mode;
  return SoundResult::Ok;
}

SoundResult SoundSystem::Initialize(int maxChannels) {
  if (mInitialized || maxChannels <= 0) return SoundResult::InvalidParameter;
  mMaxChannels = maxChannels;
  // Set before the device is tried: when opening fails, the call reports DeviceFailed, yet banks
  // still load and instances can still be made, with no callback to mix them.
  mInitialized = true;
  // Manual touches no SDL audio at all, so no callback runs and mDevice is not opened.
  if (Output == MixerOutput::Manual) return SoundResult::Ok;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SoundResult::DeviceFailed;
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = mRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(OutputChannels());
  // 1024 frames at 48000 per second make each callback cover about 21 ms.
  wanted.samples = 1024;
  wanted.callback = &SoundSystem::DeviceCallback;
  wanted.userdata = this;
  SDL_AudioSpec obtained;
  // No changes allowed: SDL converts our format to the device's.
  mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (mDevice == 0) {
    // Balances the SDL_InitSubSystem above; Release will not do it, since it skips a device of 0.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return SoundResult::DeviceFailed;
  }
  // SDL opens a device paused; this lets the callbacks begin, so the fields Mix reads are set by
  // now.
  SDL_PauseAudioDevice(mDevice, 0);
  return SoundResult::Ok;
}

// Reads one event per line: its path, then optional words. A line such as "event:/SFX/Wind loop
// parameter speed 0 10 volume 0.5 1 pitch 1 2" makes a looping event whose speed raises volume and
// pitch. A faulty line is reported and skipped while the rest of the bank still loads. Samples are
// not decoded here; a missing WAV shows up at LoadSampleData.
SoundResult SoundSystem::LoadBankFile(const std::string& filePath, SoundBank** bank) {
  if (bank != nullptr) *bank = nullptr;
  if (!mInitialized) return SoundResult::NotInitialized;
  for (const auto& loaded : mBanks)
    if (loaded->mFilePath == filePath) return SoundResult::BankAlreadyLoaded;
  std::ifstream in(filePath);
  if (!in) return SoundResult::FileNotFound;

  std::unique_ptr<SoundBank> made(new SoundBank());
  made->mSystem = this;
  made->mFilePath = filePath;
  made->mPath = "bank:/" + StemOf(filePath);
  const std::string folder = FolderOf(filePath);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string path;
    // Blank lines and lines whose first word begins with '#' carry no event.
    if (!(words >> path) || path[0] == '#') continue;
    auto refuse = [&](const std::string& why) {
      std::cout << "Sound bank " << filePath << " line " << number << ": " << why << "; the line is skipped" << std::endl;
    };
    if (!SafeEventPath(path)) {
      refuse("\"" + path + "\" is not an event path inside the bank's folder");
      continue;
    }
    // Events are entered in mEvents line by line, so this catches a repeat within the same file as
    // well as one from another bank; the first stays.
    if (mEvents.count(path) != 0) {
      refuse("\"" + path + "\" is already loaded");
      continue;
    }
    std::unique_ptr<SoundEventDescription> event(new SoundEventDescription());
    event->mSystem = this;
    event->mBank = made.get();
    event->mPath = path;
    // Index 7 is just past "event:/": in "../media/Master.bank", the path "event:/SFX/Door" leads
    // to "../media/SFX/Door.wav".
    event->mFile = folder + "/" + path.substr(7) + ".wav";
    bool good = true;
    std::string word;
    while (good && words >> word) {
      if (word == "loop") {
        event->mLoop = true;
      } else if (word == "parameter") {
        SoundParameterInfo p;
        // A missing or non-numeric field fails the read. The maximum has to exceed the minimum, so
        // that the range can be divided by.
        good = static_cast<bool>(words >> p.name >> p.minimum >> p.maximum) && p.maximum > p.minimum;
        event->mParameters.push_back(p);
      } else if ((word == "volume" || word == "pitch") && !event->mParameters.empty()) {
        // volume and pitch belong to the parameter named last before them; without one they end in
        // the refusing branch below.
        SoundParameterInfo& p = event->mParameters.back();
        float from = 0.0f, to = 0.0f;
        good = static_cast<bool>(words >> from >> to) && from >= 0.0f && to >= 0.0f;
        if (word == "volume") {
          p.volumeFrom = from;
          p.volumeTo = to;
        } else {
          // A pitch factor of 0 would give Mix a step of 0 and a one-shot that does not end; a
          // volume of 0 is allowed.
          good = good && from > 0.0f && to > 0.0f;
          p.pitchFrom = from;
          p.pitchTo = to;
        }
      } else {
        good = false;
      }
    }
    // The event is in neither mEvents nor the bank yet, so skipping the line simply frees it with
    // the parameters read so far.
    if (!good) {
      refuse("\"" + path + "\" has a word that is not understood (after \"" + word + "\")");
      continue;
    }
    // The map holds a plain pointer and the bank the ownership. Moving the unique_ptr does not
    // move the description, so the pointer stays valid until Unload or Release.
    mEvents[path] = event.get();
    made->mEvents.push_back(std::move(event));
  }
  if (bank != nullptr) *bank = made.get();
  mBanks.push_back(std::move(made));
  return SoundResult::Ok;
}

SoundResult SoundSystem::GetBank(const std::string& path, SoundBank** bank) const {
  if (bank == nullptr) return SoundResult::InvalidParameter;
  *bank = nullptr;
  for (const auto& loaded : mBanks)
    if (loaded->mFilePath == path || loaded->mPath == path) {
      *bank = loaded.get();
      return SoundResult::Ok;
    }
  return SoundResult::BankNotFound;
}

SoundResult SoundSystem::GetBankCount(int* count) const {
  if (count == nullptr) return SoundResult::InvalidParameter;
  *count = static_cast<int>(mBanks.size());
  return SoundResult::Ok;
}

SoundResult SoundSystem::GetEvent(const std::string& path, SoundEventDescription** description) const {
  if (description == nullptr) return SoundResult::InvalidParameter;
  *description = nullptr;
  if (!mInitialized) return SoundResult::NotInitialized;
  auto found = mEvents.find(path);
  if (found == mEvents.end()) return SoundResult::EventNotFound;
  *description = found->second;
  return SoundResult::Ok;
}

// Frees released instances that have stopped. Without regular calls they would pile up, as Release
// frees nothing itself.
SoundResult SoundSystem::Update() {
  if (!mInitialized) return SoundResult::NotInitialized;
  // Declared outside the locked block, so the instances and perhaps their last sample reference
  // are destroyed after the lock is given back, and the callback does not wait for that.
  std::vector<std::unique_ptr<SoundEventInstance>> finished;
  {
    Guard guard(mLock);
    for (auto& instance : mInstances)
      if (instance->mReleased && !instance->mPlaying) finished.push_back(std::move(instance));
    // Moving out left null entries, which have to go under the same lock, because Mix dereferences
    // each entry untested.
    mInstances.erase(std::remove(mInstances.begin(), mInstances.end(), nullptr), mInstances.end());
  }
  return SoundResult::Ok;
}

void SoundSystem::DestroyInstancesOf(const SoundEventDescription* description) {
  // Declared before the guard and so destroyed after it: the lock is already free when the
  // instances are deleted.
  std::vector<std::unique_ptr<SoundEventInstance>> gone;
  Guard guard(mLock);
  for (auto& instance : mInstances)
    if (instance->mDescription == description) gone.push_back(std::move(instance));
  mInstances.erase(std::remove(mInstances.begin(), mInstances.end(), nullptr), mInstances.end());
}

int SoundSystem::InstanceCount() const {
  Guard guard(mLock);
  return static_cast<int>(mInstances.size());
}

// Ends the system: the device closes first so that no callback can run during the teardown, then
// instances go before the descriptions they point to. The system pointer and those to its banks,
// events and instances are invalid afterwards.
SoundResult SoundSystem::Release() {
  if (mDevice != 0) {
    SDL_CloseAudioDevice(mDevice);  // waits for the callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mDevice = 0;
  }
  {
    Guard guard(mLock);
    mInstances.clear();
  }
  mEvents.clear();
  mBanks.clear();
  delete this;
  return SoundResult::Ok;
}

void SoundSystem::DeviceCallback(void* system, Uint8* stream, int length) {
  auto* self = static_cast<SoundSystem*>(system);
  // SDL gives the length in bytes: with six channels of 4-byte floats, 24576 bytes are 6144
  // samples or 1024 frames.
  const int frames = length / static_cast<int>(sizeof(float)) / self->OutputChannels();
  self->Mix(reinterpret_cast<float*>(stream), frames);
}

// Fills the output with the given number of frames: playing instances are resampled and added into
// a stereo buffer under the lock, then clamped and spread over the output channels. It also moves
// each instance's position on and stops one-shots that end.
void SoundSystem::Mix(float* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  const int channels = OutputChannels();
  // Cleared on each call, since the instances are added to what is there; with none playing, the
  // output is silence.
  mMixBuffer.assign(static_cast<size_t>(frames) * 2, 0.0f);
  {
    Guard guard(mLock);
    int voices = 0;
    for (const auto& instance : mInstances) {
      SoundEventInstance& v = *instance;
      if (!v.mPlaying || v.mPaused || v.mSample == nullptr) continue;
      // Paused and stopped instances do not count. Once the limit is passed, the remaining ones,
      // in order of creation, are neither heard nor advanced in this call.
      if (++voices > mMaxChannels) break;
      const SoundSample& sample = *v.mSample;
      const size_t length = sample.Frames();
      if (length == 0) {
        // There is no frame to read, so a one-shot ends at once and a loop stays playing in
        // silence.
        v.mPlaying = v.mDescription->mLoop;
        continue;
      }
      float gain = v.mVolume, rate = 1.0f;
      for (size_t p = 0; p < v.mParameterValues.size(); ++p) {
        const SoundParameterInfo& info = v.mDescription->mParameters[p];
        const float t = Share(info, v.mParameterValues[p]);
        // The parameters multiply together: a volume range of 0.5 to 1 at share 0.5 gives 0.75,
        // and with an instance volume of 0.8 the gain is 0.6.
        gain *= Lerp(info.volumeFrom, info.volumeTo, t);
        rate *= Lerp(info.pitchFrom, info.pitchTo, t);
      }
      // Source frames per output frame: a 44100 file on a 48000 output moves 0.91875 frames each
      // time, and a pitch factor of 2 doubles that to 1.8375.
      const double step = static_cast<double>(sample.rate) / static_cast<double>(mRate) * rate;
      const bool loop = v.mDescription->mLoop;
      for (int f = 0; f < frames; ++f) {
        // The position is below the length at this point, because the end test at the bottom of
        // the loop wraps it or leaves.
        const size_t index = static_cast<size_t>(v.mPosition);
        const float frac = static_cast<float>(v.mPosition - static_cast<double>(index));
        // The last frame blends into frame 0 in a loop, which hides the seam; a one-shot blends it
        // with itself rather than read past the end.
        const size_t next = index + 1 < length ? index + 1 : (loop ? 0 : index);
        for (int side = 0; side < 2; ++side) {
          // A mono sample feeds both sides from its single channel.
          const int c = sample.channels == 2 ? side : 0;
          const float a = sample.data[index * static_cast<size_t>(sample.channels) + static_cast<size_t>(c)];
          const float b = sample.data[next * static_cast<size_t>(sample.channels) + static_cast<size_t>(c)];
          // At position 10.25 this takes three quarters of frame 10 and one quarter of frame 11.
          mMixBuffer[static_cast<size_t>(f) * 2 + static_cast<size_t>(side)] += gain * Lerp(a, b, frac);
        }
        v.mPosition += step;
        if (v.mPosition >= static_cast<double>(length)) {
          if (loop) {
            // Keeps the overshoot, so the loop stays in time: with 100 frames, 100.4 becomes 0.4.
            // It also copes with a step longer than the sample.
            v.mPosition = std::fmod(v.mPosition, static_cast<double>(length));
          } else {
            v.mPlaying = false;  // a one-shot that reached its end has stopped
            v.mPosition = 0.0;
            break;
          }
        }
      }
    }
  }
  // Front left and right carry everything; the other speakers of 5.1 stay silent.
  for (int f = 0; f < frames; ++f) {
    float* frame = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
    for (int c = 0; c < channels; ++c) frame[c] = 0.0f;
    // Several loud instances can add up beyond full scale; a sum of 1.6 goes out as 1.
    frame[0] = std::min(1.0f, std::max(-1.0f, mMixBuffer[static_cast<size_t>(f) * 2]));
    frame[1] = std::min(1.0f, std::max(-1.0f, mMixBuffer[static_cast<size_t>(f) * 2 + 1]));
  }
}
