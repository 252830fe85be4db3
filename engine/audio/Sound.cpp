/*
 * Wraps one event instance and ties its volume to a category chosen from the event path. The
 * constructor looks the path up in AudioSystem::EventDescriptions, so AudioSystem::Init has to
 * have run; without a description or an instance, mInstance stays null. The instance belongs to
 * the sound system and the destructor merely releases it, so a one-shot still playing is heard to
 * its end.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioSystem.h"

int CategoryOfPath(const std::string& path) {
  // "event:/SFX/Door" gives Sfx and "event:/Music/Hall" falls through to Music. Case counts, so
  // "event:/sfx/Door" is music too.
  if (path.compare(0, 10, "event:/SFX") == 0 && path.size() >= 10) return SoundCategory::Sfx;
  if (path.compare(0, 15, "event:/Cutscene") == 0 && path.size() >= 15) return SoundCategory::Cutscene;
  return SoundCategory::Music;
}

float CategoryVolume(int category) {
  switch (category) {
    case SoundCategory::Sfx: return SfxVolume;
    case SoundCategory::Cutscene: return CutsceneVolume;
    default: return MusicVolume;
  }
}

using AudioSystem::CheckResult;

Sound::Sound(const std::string& eventPath) : mEventPath(eventPath) {
  auto found = AudioSystem::EventDescriptions.find(eventPath);
  SoundEventDescription* description = found != AudioSystem::EventDescriptions.end() ? found->second : nullptr;
  mCategory = CategoryOfPath(eventPath);
  if (description == nullptr) {
    // Never loaded: the sound keeps no instance and does nothing.
    CheckResult(SoundResult::EventNotFound);
    return;
  }
  if (!CheckResult(description->CreateInstance(&mInstance))) return;
  CheckResult(description->IsOneshot(&mOneShot));
  CheckResult(mInstance->GetParameterCount(&mParameterCount));
  CheckResult(mInstance->SetVolume(CategoryVolume(mCategory)));
  CheckResult(mInstance->GetVolume(&mAppliedVolume));
}

Sound::~Sound() {
  if (mInstance != nullptr) CheckResult(mInstance->Release());
}

void Sound::Play() {
  if (mInstance == nullptr) return;
  CheckResult(mInstance->GetPaused(&mPaused));
  if (mPaused) {
    // A paused sound goes on where it was; starting it would leave it paused and silent.
    CheckResult(mInstance->SetPaused(false));
    mPaused = false;
    // A sound stopped while paused is Stopped here, since Stop leaves the pause flag set; it goes
    // on to Start.
    if (GetPlaybackState() == PlaybackState::Playing) return;
  }
  CheckResult(mInstance->Start());
}

void Sound::Pause() {
  if (mInstance == nullptr) return;
  CheckResult(mInstance->GetPaused(&mPaused));
  if (!mPaused) CheckResult(mInstance->SetPaused(true));
}

void Sound::Stop() {
  if (mInstance != nullptr) CheckResult(mInstance->Stop());
}

void Sound::SetVolume(float volume) {
  if (mInstance != nullptr) CheckResult(mInstance->SetVolume(volume));
}

void Sound::SetParameter(float value) {
  if (mInstance != nullptr && mParameterCount == 1) CheckResult(mInstance->SetParameterByIndex(0, value));
}

void Sound::UpdateVolume() {
  if (mInstance == nullptr) return;
  const float wanted = CategoryVolume(mCategory);
  // Compares with the instance itself, so a different volume given through SetVolume lasts until
  // the next call of this method.
  if (GetVolume() != wanted) CheckResult(mInstance->SetVolume(wanted));
}

bool Sound::IsPlaying() const { return GetPlaybackState() == PlaybackState::Playing; }

PlaybackState Sound::GetPlaybackState() const {
  // This answer stands when there is no instance or the query fails.
  PlaybackState state = PlaybackState::Stopped;
  if (mInstance != nullptr) CheckResult(mInstance->GetPlaybackState(&state));
  return state;
}

float Sound::GetVolume() const {
  float volume = 0.0f;
  if (mInstance != nullptr) CheckResult(mInstance->GetVolume(&volume));
  return volume;
}
