/*
 * Checks how the sound registry shares, mixes and releases sounds, using short generated waves
 * whose volumes and samples can be predicted. Looping events are kept by name and handed out
 * again; the others are one-shots, kept by id until an Update finds them not playing. The registry
 * asks for the music track, the ending's name and the tether through function pointers, which the
 * fixture aims at variables of its own. Options, level name and pause state are globals, so the
 * fixture sets them before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/PropertyTypes.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/ButtonLogic.h"
#include "tests/support/TestSupport.h"

namespace {
// Stand-ins for the GameLogic's music track and ending track name, and the ChainLogic's tether.
Sound* Track = nullptr;
const SoundName* EndingName = nullptr;
// Reads the variable at each call, so a test can change Track after the sources were set.
Sound* TrackSource() { return Track; }
const SoundName* EndingSource() { return EndingName; }
// Looks the tether up by name each time, so the result is null until a test has created that
// sound.
Sound* TetherSource() { return SoundRegistry::FindNamedSound("event:/SFX/Tether"); }

class SoundRegistryTest : public testing::Test {
 protected:
  SoundRegistryTest() {
    // Each wave is given by its length in frames, its rate, its first value and an optional step
    // per frame. The ramp therefore runs 0, 0.001, 0.002 and so on, while the others hold 0.5.
    // "loop" decides whether the registry keeps a sound by name or as a one-shot.
    WriteTestMedia(mTree, {
                              {"event:/SFX/Hit", "", TestWave(100, 48000, 0.5f)},
                              {"event:/SFX/Ramp", "loop", TestWave(1000, 48000, 0.0f, 0.001f)},
                              {"event:/SFX/Tether", "loop parameter Tension 0 100", TestWave(100, 48000, 0.5f)},
                              {"event:/Music/Theme", "loop", TestWave(100, 48000, 0.5f)},
                              {"event:/Music/Ending", "loop", TestWave(100, 48000, 0.5f)},
                              {"event:/Cutscene/Talk", "", TestWave(100, 48000, 0.5f)},
                              {"event:/Music/Unlisted", "loop", TestWave(100, 48000, 0.5f)},
                          });
    mAudio = std::make_unique<AudioHarness>();
    Track = nullptr;
    EndingName = nullptr;
    SoundRegistry::SetSources({&TrackSource, &EndingSource, &TetherSource});
    MasterVolume = 1.0f;
    SfxEnabled = MusicEnabled = true;
    MusicOverride = ChainSoundMuted = false;
    CurrentLevel->mName = "Level";
    GetSpace("game")->mPlaying = true;
  }
  // The harness stops the sounds as it goes, so it is taken down while Track and EndingName still
  // hold; they are cleared afterwards because the sounds are gone.
  ~SoundRegistryTest() override {
    mAudio.reset();
    Track = nullptr;
    EndingName = nullptr;
  }

  DataTree mTree;
  std::unique_ptr<AudioHarness> mAudio;
};
}  // namespace

TEST_F(SoundRegistryTest, CategoryVolumesFollowTheOptionsFocusAndPause) {
  struct Case {
    const char* what;
    FocusOverride focus;
    bool sfx, music;
    float master;
    const char* level;
    bool playing, override;
    float sfxVolume, musicVolume, cutsceneVolume;
    float track, oneShot, otherNamed;  // the volumes the sounds end the frame with
  };
  // The track ends at master times the music volume: 0.5 * 0.5 = 0.25, or 0.8 * 0.8 = 0.64, and a
  // quarter of that, 0.16, when paused. One-shots and other named sounds here get the effects
  // volume once, so 0.5 stays 0.5. An override leaves other named sounds alone whether playing or
  // paused, but the track only while paused.
  const Case cases[] = {
      {"all on", FocusOverride::Focused, true, true, 0.5f, "Level", true, false, 0.5f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f},
      {"in the background everything is silent", FocusOverride::Unfocused, true, true, 0.5f, "Level", true, false, 0, 0,
       0, 0, 0, 0},
      {"music off silences the level music", FocusOverride::Focused, true, false, 0.5f, "Level", true, false, 0.5f, 0,
       0.5f, 0, 0.5f, 0.5f},
      {"the menu music plays with music off", FocusOverride::Focused, true, false, 0.5f, "MainMenu", true, false, 0.5f,
       0.5f, 0.5f, 0.25f, 0.5f, 0.5f},
      {"paused: a quarter of master squared", FocusOverride::Focused, true, true, 0.8f, "Level", false, false, 0.8f,
       0.8f, 0.8f, 0.16f, 0.8f, 0.8f},
      {"paused under a cutscene's override: left alone", FocusOverride::Focused, true, true, 0.8f, "Level", false, true,
       0.8f, 0.8f, 0.8f, 0.9f, 0.8f, 0.9f},
      {"playing under an override: the track is set all the same", FocusOverride::Focused, true, true, 0.8f, "Level",
       true, true, 0.8f, 0.8f, 0.8f, 0.64f, 0.8f, 0.9f},
      {"effects off", FocusOverride::Focused, false, true, 0.5f, "Level", true, false, 0, 0.5f, 0.5f, 0.25f, 0, 0},
  };
  Track = SoundRegistry::CreateSound("event:/Music/Theme");
  Sound* other = SoundRegistry::CreateSound("event:/SFX/Ramp");
  Track->Play();
  other->Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetFocusOverride(c.focus);
    SfxEnabled = c.sfx;
    MusicEnabled = c.music;
    MasterVolume = c.master;
    CurrentLevel->mName = c.level;
    GetSpace("game")->mPlaying = c.playing;
    MusicOverride = c.override;
    // No case computes 0.9, so a sound that still has it after Update was left alone.
    Track->SetVolume(0.9f);
    other->SetVolume(0.9f);
    unsigned id = 0;
    SoundRegistry::CreateSound("event:/SFX/Hit", &id)->Play();
    SoundRegistry::Update();
    EXPECT_FLOAT_EQ(SfxVolume, c.sfxVolume);
    EXPECT_FLOAT_EQ(MusicVolume, c.musicVolume);
    EXPECT_FLOAT_EQ(CutsceneVolume, c.cutsceneVolume);
    EXPECT_FLOAT_EQ(Track->GetVolume(), c.track);
    ASSERT_NE(SoundRegistry::GetSound(id), nullptr);
    EXPECT_FLOAT_EQ(SoundRegistry::GetSound(id)->GetVolume(), c.oneShot);
    EXPECT_FLOAT_EQ(other->GetVolume(), c.otherNamed);
  }
}

TEST_F(SoundRegistryTest, VolumesComeBackTheFrameFocusReturns) {
  Track = SoundRegistry::CreateSound("event:/Music/Theme");
  Track->Play();
  SetFocusOverride(FocusOverride::Unfocused);
  SoundRegistry::Update();
  EXPECT_EQ(Track->GetVolume(), 0.0f);
  SetFocusOverride(FocusOverride::Focused);
  SoundRegistry::Update();
  EXPECT_EQ(Track->GetVolume(), 1.0f);
  EXPECT_EQ(SfxVolume, 1.0f);
}

// Muting and pausing differ: a muted tether keeps playing at volume 0, while pausing stops it, and
// Update does not start it again when the pause ends.
TEST_F(SoundRegistryTest, TheTetherSoundStopsWhilePausedAndIsHeldSilentWhenMuted) {
  Sound* tether = SoundRegistry::CreateSound("event:/SFX/Tether");
  tether->Play();
  ChainSoundMuted = true;
  SoundRegistry::Update();
  EXPECT_TRUE(tether->IsPlaying());
  EXPECT_EQ(tether->GetVolume(), 0.0f) << "muted";
  ChainSoundMuted = false;
  GetSpace("game")->mPlaying = false;
  SoundRegistry::Update();
  EXPECT_FALSE(tether->IsPlaying()) << "stopped while paused";
  GetSpace("game")->mPlaying = true;
  SoundRegistry::Update();
  EXPECT_FALSE(tether->IsPlaying()) << "stays stopped until gameplay starts it again";
  EXPECT_EQ(tether->GetVolume(), 1.0f);
}

TEST_F(SoundRegistryTest, OneShotsLiveUntilTheUpdateThatFindsThemStopped) {
  unsigned never = 99, started = 99;
  Sound* idle = SoundRegistry::CreateSound("event:/SFX/Hit", &never);
  Sound* playing = SoundRegistry::CreateSound("event:/Cutscene/Talk", &started);
  EXPECT_EQ(never, 0u);
  EXPECT_EQ(started, 1u);
  EXPECT_TRUE(idle->mOneShot);
  EXPECT_EQ(SoundRegistry::GetSound(never), idle);
  EXPECT_EQ(SoundRegistry::FindNamedSound("event:/SFX/Hit"), nullptr) << "one-shots are kept by id only";
  // Only this one is started. Update treats a one-shot that never played like one that has
  // finished, so Play has to come before the next Update.
  playing->Play();
  SoundRegistry::Update();
  EXPECT_EQ(SoundRegistry::GetSound(never), nullptr) << "never started: gone after the next update";
  ASSERT_EQ(SoundRegistry::GetSound(started), playing);
  // The wave has 100 frames and does not loop, so mixing 150 runs it out.
  mAudio->MixLeft(150);  // past its end
  SoundRegistry::Update();
  EXPECT_EQ(SoundRegistry::GetSound(started), nullptr);
  unsigned next = 0;
  SoundRegistry::CreateSound("event:/SFX/Hit", &next);
  EXPECT_EQ(next, 2u) << "ids are never reused";
  // Released instances leave the count only once the audio system updates. The one that remains
  // belongs to the sound just created with id 2.
  AudioSystem::Update();
  EXPECT_EQ(AudioSystem::System->InstanceCount(), 1) << "the deleted ones released their instances";
}

TEST_F(SoundRegistryTest, ALoopingSoundAskedForTwiceIsTheOneKeptSoStopAllReachesIt) {
  Sound* first = SoundRegistry::CreateSound("event:/SFX/Ramp");
  Sound* second = SoundRegistry::CreateSound("event:/SFX/Ramp");
  EXPECT_EQ(first, second);
  EXPECT_EQ(SoundRegistry::FindNamedSound("event:/SFX/Ramp"), first);
  first->Play();
  AudioSystem::Update();
  EXPECT_EQ(AudioSystem::System->InstanceCount(), 1);
  SoundRegistry::StopAll();
  AudioSystem::Update();
  EXPECT_EQ(AudioSystem::System->InstanceCount(), 0);
  // The fourth frame is read because the ramp starts at 0: its first frame would look silent even
  // while playing, whereas the fourth would be 0.003.
  EXPECT_NEAR(mAudio->MixLeft(4)[3], 0.0f, 1e-6) << "nothing is left playing";
}

TEST_F(SoundRegistryTest, StopAllIntoTheThroneRoomKeepsOnlyTheEndingTrack) {
  struct Case {
    const char* level;
    bool hasGameLogic;
    bool endingKept;
  };
  // Both conditions are needed: the throne room's level name and an ending name from the
  // GameLogic. The last case also sets EndingName to null, so nothing points at the local name
  // once the test returns.
  const Case cases[] = {{"throneroom_1", true, true}, {"walkback_1", true, false}, {"throneroom_1", false, false}};
  const SoundName ending("event:/Music/Ending");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.hasGameLogic ? " with" : " without") + " a GameLogic");
    Sound* track = SoundRegistry::CreateSound("event:/Music/Ending");
    Sound* music = SoundRegistry::CreateSound("event:/Music/Theme");
    Sound* shot = SoundRegistry::CreateSound("event:/SFX/Hit");
    for (Sound* s : {track, music, shot}) s->Play();
    CurrentLevel->mName = c.level;
    EndingName = c.hasGameLogic ? &ending : nullptr;
    SoundRegistry::StopAll();
    EXPECT_TRUE(SoundRegistry::OneShotSounds.empty());
    EXPECT_EQ(SoundRegistry::NamedSounds.size(), c.endingKept ? 1u : 0u);
    // StopAll deletes what it does not keep, so track may be used only in this branch, and music
    // and shot not at all.
    if (c.endingKept) {
      EXPECT_EQ(SoundRegistry::FindNamedSound("event:/Music/Ending"), track);
      EXPECT_TRUE(track->IsPlaying());
    }
    // Under another level name StopAll lets the kept track go too, so the next case starts without
    // sounds.
    CurrentLevel->mName = "Level";
    SoundRegistry::StopAll();
    AudioSystem::Update();
    EXPECT_EQ(AudioSystem::System->InstanceCount(), 0);
  }
}

TEST_F(SoundRegistryTest, PlayResumesAPausedSoundAndRestartsAPlayingOne) {
  // The ramp's value tells how far the sound has read: 0.001 a frame.
  Sound* ramp = SoundRegistry::CreateSound("event:/SFX/Ramp");
  ramp->SetVolume(1.0f);
  ramp->Play();
  // Ten frames read the values 0 to 0.009, so index 9 holds 9 * 0.001. The pause that follows must
  // not advance the position: five silent frames later the next value is 0.010, not 0.015.
  EXPECT_NEAR(mAudio->MixLeft(10)[9], 0.009f, 1e-4);
  ramp->Pause();
  EXPECT_NEAR(mAudio->MixLeft(5)[4], 0.0f, 1e-6);
  ramp->Pause();  // pausing twice changes nothing
  ramp->Play();
  EXPECT_FALSE(ramp->mPaused);
  EXPECT_NEAR(mAudio->MixLeft(1)[0], 0.010f, 1e-4) << "resumed where it was";
  ramp->Play();
  EXPECT_NEAR(mAudio->MixLeft(1)[0], 0.0f, 1e-4) << "a playing sound starts over";
  ramp->Stop();
  EXPECT_FALSE(ramp->IsPlaying());
}

TEST_F(SoundRegistryTest, SetParameterActsOnlyOnAnEventWithOneParameter) {
  Sound* tether = SoundRegistry::CreateSound("event:/SFX/Tether");
  Sound* ramp = SoundRegistry::CreateSound("event:/SFX/Ramp");
  EXPECT_EQ(tether->mParameterCount, 1);
  EXPECT_EQ(ramp->mParameterCount, 0);
  const std::string printed = CaptureOutput([&] {
    tether->SetParameter(40);
    ramp->SetParameter(40);
  });
  EXPECT_EQ(printed, "");
  float value = 0;
  tether->mInstance->GetParameterByIndex(0, &value);
  EXPECT_EQ(value, 40.0f);
}

TEST_F(SoundRegistryTest, TrackFadesPrintTheirStepsAndLeaveAZeroAlone) {
  EXPECT_EQ(CaptureOutput([] { SoundRegistry::SetTrackVolume(0.5f); }), "not there \n");
  SoundRegistry::Update();  // music volume 1
  Track = SoundRegistry::CreateSound("event:/Music/Theme");
  Sound* tether = SoundRegistry::CreateSound("event:/SFX/Tether");
  tether->Play();
  EXPECT_EQ(Track->mAppliedVolume, 1.0f);
  struct Case {
    float volume;
    const char* printed;
    float trackAfter, tetherAfter;
  };
  // The second fade starts from the first one's 0.5. A volume of 0 is still printed but not
  // applied, so both sounds stay at 0.5.
  const Case fades[] = {{0.5f, "Fade T 0.5 \n", 0.5f, 0.5f}, {0.0f, "Fade T 0 \n", 0.5f, 0.5f}};
  for (const Case& c : fades) {
    EXPECT_EQ(CaptureOutput([&] { SoundRegistry::SetTrackVolume(c.volume); }), c.printed);
    EXPECT_EQ(Track->GetVolume(), c.trackAfter);
    EXPECT_EQ(tether->GetVolume(), c.tetherAfter);
  }
  // The factor applies to the full volume of 1, not to the current 0.5: the result is 0.25, where
  // scaling the current volume would give 0.125. One line is printed for the track and one for the
  // tether.
  EXPECT_EQ(CaptureOutput([] { SoundRegistry::ScaleTrackVolume(0.25f); }), "current: 0.25out of 1 \ncurrent: 0.25out of 1 \n");
  EXPECT_EQ(Track->GetVolume(), 0.25f);
  EXPECT_EQ(tether->GetVolume(), 0.25f);
  CurrentLevel->mName = "MainMenu";
  EXPECT_EQ(CaptureOutput([] { SoundRegistry::ScaleTrackVolume(0.5f); }), "current: 0.5out of 1 \n")
      << "in the main menu only the tether is scaled";
  EXPECT_EQ(Track->GetVolume(), 0.25f);
}

TEST(SoundInTheFrameLoop, OneShotsNeverStartedGoAfterAFrameAndALevelChangeStopsEverySound) {
  DataTree tree({"media"});
  EngineHarness engine;
  ASSERT_NE(AudioSystem::System, nullptr);
  unsigned id = 0;
  SoundRegistry::CreateSound("event:/SFX/Dash", &id);
  Sound* tether = SoundRegistry::CreateSound("event:/SFX/TetherWarning");
  tether->Play();
  engine.Frame();
  EXPECT_EQ(SoundRegistry::GetSound(id), nullptr);
  EXPECT_EQ(SoundRegistry::FindNamedSound("event:/SFX/TetherWarning"), tether);
  // The request takes effect in the next frame, whose level change deletes the tether sound, so
  // the pointer must not be used after it.
  RequestLevelChange("BootLevel");
  engine.Frame();
  EXPECT_EQ(SoundRegistry::FindNamedSound("event:/SFX/TetherWarning"), nullptr);
}

TEST(SoundShutdown, TheMusicCarriedIntoTheThroneRoomGoesWithTheAudioSystem) {
  DataTree tree;
  WriteTestMedia(tree, {{"event:/Music/Ending", "loop", TestWave(100, 48000, 0.5f)}});
  const SoundName ending("event:/Music/Ending");
  // Static because the lambda below has to convert to a plain function pointer, which rules out
  // capturing a local variable.
  static const SoundName* name = &ending;
  {
    AudioHarness audio;
    SoundRegistry::SetSources({nullptr, [] { return name; }, nullptr});
    SoundRegistry::CreateSound("event:/Music/Ending")->Play();
    // The name stays set until the harness is gone, so its own StopAll keeps the ending track as
    // well and only the shutdown can remove it.
    CurrentLevel->mName = "throneroom_1";
    SoundRegistry::StopAll();
    EXPECT_EQ(SoundRegistry::NamedSounds.size(), 1u);
  }  // the harness's StopAll keeps it again; the shutdown takes it
  EXPECT_TRUE(SoundRegistry::NamedSounds.empty());
}
