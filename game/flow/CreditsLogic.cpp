// CreditsLogic. Sections: opening the credits; the component; the music fades.
#include "game/flow/CreditsLogic.h"

#include <iostream>

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/GameLogic.h"

// Scrolls the credits picture upward for a set time, then hands the screen back to the space that
// opened it. OpenCreditsScreen prepares the entity and turns on space "credits"; from then on
// Update counts the time down, moves the picture, starts the credits sound and calls FadeMusic.
// When time runs out, EndCredits switches the spaces back. MusicOverride is shared with the sound
// registry and the cutscenes, so it has to be released at the end.
static CreditsLogic CreditsLogicPrototype;

namespace {
const char* const kCredits = "credits";
// The level music plays at a quarter of its volume where the menu is the pause menu.
constexpr float kPausedShare = 0.25f;
}  // namespace

Entity* OpenCreditsScreen(const std::string& returnSpace, bool final) {
  if (FindEntity("CreditsBackground", kCredits) == nullptr) SpawnFromArchetype("CreditsBackground", kCredits);
  Entity* credits = FindEntity("credits", kCredits);
  // Credits that already exist are left as they are unless this is the final opening, which
  // rewrites their return space and mIsFinal.
  if (credits == nullptr || final) {
    const bool made = credits == nullptr;
    if (made) credits = CreateFromArchetype("credits");
    if (CreditsLogic* logic = credits->Get<CreditsLogic>()) {
      logic->mReturnSpace = returnSpace;
      logic->mScrolling = true;
      logic->mIsFinal = final;
    }
    // Runs after the fields are set and also restarts the clock of existing credits, because
    // Initialize copies mScrollTime into mTimeLeft. It leaves mEnded, mSoundStarted and the two
    // fade flags alone.
    credits->InitializeComponents();
    if (made) AddToSpace(kCredits, credits);
  }
  Space* space = GetSpace(kCredits);
  space->mPlaying = true;
  space->mDrawing = true;
  return credits;
}

// ---- The component -----------------------------------------------------------------------------

CreditsLogic::CreditsLogic() : Component(TypeId, "CreditsLogic") {
  RegisterComponentFactory<CreditsLogic>(GetName());
  AddProperty("mScrolling", mScrolling);
  AddProperty("mScrollSpeed", mScrollSpeed);
  AddProperty("mScrollTime", mScrollTime);
  AddProperty("mCreditsSound", mCreditsSound);
}

void CreditsLogic::Initialize() {
  mTimeLeft = mScrollTime;
  mMusicFadeOutTimer = mMusicFadeOutTime;
  mMusicFadeInTimer = mMusicFadeInTime;
}

void CreditsLogic::Update() {
  if (!mScrolling || mEnded || mOwner == nullptr) return;
  mTimeLeft -= DeltaTime;
  if (Transform* transform = mOwner->Get<Transform>()) {
    transform->mPosition.y -= mScrollSpeed * DeltaTime;
    transform->mDirty = true;
  }
  const bool endsNow = mTimeLeft <= 0.0f;
  // EndCredits marks the owner for destruction, yet the rest of Update still uses this component,
  // so the removal must stay deferred.
  if (endsNow) EndCredits();

  if (!mSoundStarted) {
    if (Sound* sound = SoundRegistry::CreateSound(mCreditsSound.mPath, &mCreditsSoundId)) sound->Play();
    // Set even when no sound could be created, so creation is not retried every frame.
    mSoundStarted = true;
    MusicOverride = true;  // the sound registry leaves the level music to the fades below
  }
  FadeMusic();

  if (endsNow) {
    // The credits sound loops: it stops with the credits, and the music is the registry's again,
    // also when the credits end on the frame that started the sound.
    Sound* sound = SoundRegistry::GetSound(mCreditsSoundId);
    // The id finds nothing when the sound is not held under it; the path is then the second way to
    // reach it.
    if (sound == nullptr && !mCreditsSound.mPath.empty()) sound = SoundRegistry::FindNamedSound(mCreditsSound.mPath);
    if (sound != nullptr) sound->Stop();
    MusicOverride = false;
  }
}

void CreditsLogic::EndCredits() {
  mEnded = true;
  GetSpace("game")->mDrawing = true;
  Space* back = GetSpace(mReturnSpace);
  // For the final cutscene this space is "game": once it plays again, Cutscene::Update sees
  // mCreditsStarted and requests the next level.
  back->mPlaying = true;
  back->mDrawing = true;
  Space* credits = GetSpace(kCredits);
  credits->mPlaying = false;
  credits->mDrawing = false;
  MarkForDestroy(kCredits, mOwner);
  if (!mIsFinal)
    if (Entity* background = FindEntity("CreditsBackground", kCredits)) MarkForDestroy(kCredits, background);
  MusicOverride = false;
}

// ---- The music fades ---------------------------------------------------------------------------

void CreditsLogic::FadeMusic() {
  if (CurrentLevel == nullptr || CurrentLevel->mName == "throneroom_1" || !mSoundStarted) return;
  Sound* music = GameLogic::FindMusicTrack();
  if (music == nullptr) return;
  const float applied = music->mAppliedVolume;
  const bool menu = CurrentLevel->mName == "MainMenu";
  const bool gameStopped = !GetSpace("game")->mPlaying;

  // Tested before the fade-out, so the fade-in wins when short credits make them overlap. With 10
  // seconds of credits the music falls during the first 0.5, stays silent, and rises once 0.5 is
  // left.
  if (mTimeLeft <= mMusicFadeInTime && !mMusicFadeInDone) {
    mMusicFadeInTimer -= DeltaTime;
    if (mMusicFadeInTimer > 0.0f) {
      if (gameStopped) {
        // With an applied volume of 0.8 and 0.25 seconds on the timer this gives 0.4 in the main
        // menu, and 0.1 elsewhere after the quarter share.
        float volume = (1.0f - mMusicFadeInTimer / kMusicFadeSeconds) * applied;
        if (!menu) volume *= kPausedShare;
        music->SetVolume(volume);
        std::cout << volume << (menu ? "fade in background main menu, timer: " : "fade in background pause, timer: ")
                  << mMusicFadeInTimer << "\n";
      }
    } else {
      mMusicFadeInDone = true;
      music->SetVolume(applied);
      mMusicFadeInTimer = kMusicFadeSeconds;
    }
  } else if (!mMusicFadeOutDone) {
    mMusicFadeOutTimer -= DeltaTime;
    if (mMusicFadeOutTimer > 0.0f) {
      if (gameStopped) {
        float volume = mMusicFadeOutTimer / kMusicFadeSeconds;
        if (!menu) volume *= kPausedShare;
        music->SetVolume(volume);
        std::cout << volume << "fade out background main menu: timer: " << mMusicFadeOutTimer << "\n";
      }
    } else {
      mMusicFadeOutDone = true;
      music->SetVolume(0.0f);
      mMusicFadeOutTimer = kMusicFadeSeconds;
    }
  }
}
