/*
 * Drives the sound layer from bank text to mixed samples and checks the numbers that come out. A
 * typical case writes a bank and wave files into the data tree, loads the bank, looks up an
 * event's description, creates an instance from it and starts that instance. Nothing sounds in the
 * fixture's cases until the mixer is pulled by hand, so each expected sample can be worked out
 * from its frame index. Position moves with the frames mixed, and released instances are removed
 * by the system's Update. The last two cases use no fixture: one opens a real output device, the
 * other compares the result texts.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundLayer.h"
#include "tests/support/TestSupport.h"

namespace {
// A system on its own with the mixer run by hand at 48000 frames a second.
class SoundLayer : public testing::Test {
 protected:
  void SetUp() override {
    // The output mode is set through a free function and not on the system, so it is chosen before
    // the system exists and put back in TearDown for cases that need a device.
    SetMixerOutput(MixerOutput::Manual);
    ASSERT_EQ(SoundSystem::Create(&mSystem), SoundResult::Ok);
    // The format has to come before Initialize, because an initialised system refuses a new one
    // with InvalidParameter.
    ASSERT_EQ(mSystem->SetSoftwareFormat(48000, SpeakerMode::Stereo), SoundResult::Ok);
    ASSERT_EQ(mSystem->Initialize(8), SoundResult::Ok);
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an ASSERT in SetUp has failed, so the pointer can still
    // be null here.
    if (mSystem != nullptr) mSystem->Release();
    SetMixerOutput(MixerOutput::Device);
  }

  // Goes from event path to description to instance, and returns null when either step fails. It
  // uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
  // returns one. The instance is not started.
  SoundEventInstance* Instance(const std::string& path) {
    SoundEventDescription* description = nullptr;
    EXPECT_EQ(mSystem->GetEvent(path, &description), SoundResult::Ok) << path;
    SoundEventInstance* instance = nullptr;
    if (description != nullptr) EXPECT_EQ(description->CreateInstance(&instance), SoundResult::Ok);
    return instance;
  }
  // The front left channel of the next `frames` frames.
  std::vector<float> Left(int frames) {
    // Mix writes interleaved samples, so the buffer holds frames times channels and the left
    // sample of frame i sits at i times channels: 0, 2, 4 in stereo. Each call moves the playing
    // instances on, so the next call continues where this one ended.
    std::vector<float> out(static_cast<size_t>(frames) * mSystem->OutputChannels());
    mSystem->Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[static_cast<size_t>(i) * mSystem->OutputChannels()]);
    return left;
  }
  static PlaybackState State(SoundEventInstance* instance) {
    // Starts as Playing so that a call that wrote nothing would fail the checks for Stopped.
    PlaybackState state = PlaybackState::Playing;
    instance->GetPlaybackState(&state);
    return state;
  }

  // Files are written as media/... and loaded as ../media/..., since the working directory lies
  // one folder below the root of the tree.
  DataTree mTree;
  SoundSystem* mSystem = nullptr;
};
}  // namespace

// A bad line costs only itself: the load still returns Ok, the good lines become events and each
// rejected line is reported.
TEST_F(SoundLayer, BankLinesNameEventsLoopsAndParameters) {
  // The Theme line ends in a carriage return and a newline. The return must not stick to the last
  // word, or "loop" would count as a word not understood and the event would be lost.
  mTree.Write("media/Master.bank",
              "# comment\n"
              "\n"
              "event:/SFX/Hit\n"
              "event:/Music/Theme loop\r\n"
              "event:/SFX/Hum loop parameter Tension 0 100 volume 0 1 pitch 1 2\n"
              "event:/SFX/Hit\n"                     // twice
              "event:/../Escape\n"                   // climbs out of the folder
              "event:/SFX\\Back\n"                   // a backslash
              "sound:/SFX/Other\n"                   // not an event path
              "event:/SFX/Upside parameter T 5 1\n"  // an empty range
              "event:/SFX/Odd bogus\n"               // a word not understood
              "event:/SFX/Half parameter T 0\n");    // a parameter without its range
  SoundBank* bank = nullptr;
  std::string printed = CaptureOutput([&] { EXPECT_EQ(mSystem->LoadBankFile("../media/Master.bank", &bank), SoundResult::Ok); });
  // One line is printed for each of the seven rejected entries, from the repeated Hit to Half. The
  // comment line and the blank line are skipped silently.
  EXPECT_EQ(CountLines(printed), 7) << printed;
  ASSERT_NE(bank, nullptr);
  int count = 0;
  bank->GetEventCount(&count);
  EXPECT_EQ(count, 3);

  struct Case {
    const char* path;
    bool oneshot;
    int parameters;
  };
  const Case cases[] = {{"event:/SFX/Hit", true, 0}, {"event:/Music/Theme", false, 0}, {"event:/SFX/Hum", false, 1}};
  for (const Case& c : cases) {
    SoundEventDescription* description = nullptr;
    ASSERT_EQ(mSystem->GetEvent(c.path, &description), SoundResult::Ok) << c.path;
    // Starts as the opposite of the expected value, so a call that leaves it unwritten fails. The
    // -1 for the parameter count does the same.
    bool oneshot = !c.oneshot;
    description->IsOneshot(&oneshot);
    EXPECT_EQ(oneshot, c.oneshot) << c.path;
    int parameters = -1;
    description->GetParameterCount(&parameters);
    EXPECT_EQ(parameters, c.parameters) << c.path;
  }
  SoundEventDescription* missing = nullptr;
  // One unknown word drops the whole line; the event is not kept without it.
  EXPECT_EQ(mSystem->GetEvent("event:/SFX/Odd", &missing), SoundResult::EventNotFound);
  EXPECT_EQ(missing, nullptr);
}

TEST_F(SoundLayer, BanksAreFoundByFilePathOrBankPathAndLoadOnce) {
  mTree.Write("media/Master.bank", "event:/SFX/Hit\n");
  SoundBank* bank = nullptr;
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", &bank), SoundResult::Ok);
  // The bank pointer is optional, so null is passed where only the result matters.
  EXPECT_EQ(mSystem->LoadBankFile("../media/Master.bank", nullptr), SoundResult::BankAlreadyLoaded);
  EXPECT_EQ(mSystem->LoadBankFile("../media/None.bank", nullptr), SoundResult::FileNotFound);
  std::string path;
  bank->GetPath(&path);
  // The bank path is made from the file name without its folder and extension:
  // ../media/Master.bank becomes bank:/Master.
  EXPECT_EQ(path, "bank:/Master");
  for (const char* name : {"../media/Master.bank", "bank:/Master"}) {
    SoundBank* found = nullptr;
    EXPECT_EQ(mSystem->GetBank(name, &found), SoundResult::Ok) << name;
    EXPECT_EQ(found, bank);
  }
  SoundBank* none = nullptr;
  EXPECT_EQ(mSystem->GetBank("bank:/Other", &none), SoundResult::BankNotFound);
  int banks = 0;
  mSystem->GetBankCount(&banks);
  // Neither the repeated load nor the missing file has added an entry.
  EXPECT_EQ(banks, 1);
}

// Loading a bank does not report bad samples: both descriptions are found, and the error appears
// only when an instance is created.
TEST_F(SoundLayer, AnEventWhoseFileIsMissingOrBrokenMakesNoInstance) {
  mTree.Write("media/Master.bank", "event:/SFX/Gone\nevent:/SFX/Broken\n");
  // The event path gives the file's place: event:/SFX/Broken is read from media/SFX/Broken.wav.
  // The text begins with the RIFF letters of a wave file but has no valid header after them.
  mTree.Write("media/SFX/Broken.wav", "RIFF not really");
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", nullptr), SoundResult::Ok);
  struct Case {
    const char* path;
    SoundResult result;
  };
  for (const Case& c : {Case{"event:/SFX/Gone", SoundResult::FileNotFound}, Case{"event:/SFX/Broken", SoundResult::BadSample}}) {
    SoundEventDescription* description = nullptr;
    ASSERT_EQ(mSystem->GetEvent(c.path, &description), SoundResult::Ok);
    // A made-up non-null address, never dereferenced, so the check for null proves that a failed
    // call clears the pointer.
    SoundEventInstance* instance = reinterpret_cast<SoundEventInstance*>(1);
    EXPECT_EQ(description->CreateInstance(&instance), c.result) << c.path;
    EXPECT_EQ(instance, nullptr);
  }
  EXPECT_EQ(mSystem->InstanceCount(), 0);
}

TEST_F(SoundLayer, MixerPlaysOneShotsToTheirEndAndLoopsAround) {
  mTree.Write("media/Master.bank", "event:/SFX/Shot\nevent:/Music/Loop loop\n");
  mTree.Write("media/SFX/Shot.wav", TestWave(100, 48000, 0.5f));
  // The loop is 30 frames long, so the 150 frames mixed below go round it five times, and a gap at
  // the wrap would leave it short of its level.
  mTree.Write("media/Music/Loop.wav", TestWave(30, 48000, 0.25f));
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", nullptr), SoundResult::Ok);
  SoundEventInstance* shot = Instance("event:/SFX/Shot");
  SoundEventInstance* loop = Instance("event:/Music/Loop");
  EXPECT_EQ(State(shot), PlaybackState::Stopped) << "not started yet";
  EXPECT_NEAR(Left(4)[0], 0.0f, 1e-6);

  shot->Start();
  loop->Start();
  // A volume above 1 is kept as it is: 1.6 x 0.25 gives 0.4, and with the shot's 0.5 the sum stays
  // below full scale.
  loop->SetVolume(1.6f);
  EXPECT_EQ(State(shot), PlaybackState::Playing);
  std::vector<float> mixed = Left(150);
  EXPECT_NEAR(mixed[0], 0.9f, 1e-3) << "0.5 + 1.6 x 0.25";
  // Frame 99 is the last of the shot's 100 frames and frame 100 the first without it, so this pair
  // pins the end to the exact frame.
  EXPECT_NEAR(mixed[99], 0.9f, 1e-3);
  EXPECT_NEAR(mixed[100], 0.4f, 1e-3) << "the one-shot has ended; the loop goes on";
  EXPECT_NEAR(mixed[149], 0.4f, 1e-3);
  EXPECT_EQ(State(shot), PlaybackState::Stopped);
  EXPECT_EQ(State(loop), PlaybackState::Playing);

  loop->SetPaused(true);
  EXPECT_NEAR(Left(10)[5], 0.0f, 1e-6) << "paused";
  EXPECT_EQ(State(loop), PlaybackState::Playing) << "a paused instance still counts as playing";
  loop->Stop();
  EXPECT_EQ(State(loop), PlaybackState::Stopped);
}

TEST_F(SoundLayer, ParametersScaleVolumeAndPitchOverTheirRange) {
  mTree.Write("media/Master.bank", "event:/SFX/Hum loop parameter T 0 100 volume 0 1 pitch 1 2\n");
  // A ramp: the mixed value tells how far the instance has read.
  mTree.Write("media/SFX/Hum.wav", TestWave(1000, 48000, 0.0f, 0.001f));
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", nullptr), SoundResult::Ok);
  SoundEventInstance* hum = Instance("event:/SFX/Hum");
  hum->Start();
  // The parameter starts at its minimum. Without the volume factor, frame 9 of the ramp would read
  // 0.009.
  EXPECT_NEAR(Left(10)[9], 0.0f, 1e-6) << "at the minimum the volume factor is 0";
  struct Case {
    float value, stored;
  };
  // A value outside the range is still accepted with Ok, but it is the nearer end that is stored.
  for (const Case& c : {Case{50, 50}, Case{250, 100}, Case{-3, 0}}) {
    EXPECT_EQ(hum->SetParameterByIndex(0, c.value), SoundResult::Ok);
    float stored = -1;
    hum->GetParameterByIndex(0, &stored);
    EXPECT_EQ(stored, c.stored) << "clamped into the range";
  }
  EXPECT_EQ(hum->SetParameterByIndex(1, 5), SoundResult::InvalidParameter);
  // Stop and Start rewind the instance. The first mix has already read ten frames, so without the
  // rewind the next one would begin at 0.010 and miss the check for 0.
  hum->Stop();
  hum->Start();
  // At the maximum both ranges reach their upper end: volume 1 leaves the ramp's values unchanged
  // and pitch 2 reads it twice as fast.
  hum->SetParameterByIndex(0, 100);
  std::vector<float> mixed = Left(100);
  // Twice the rate: output frame i reads sample 2i.
  EXPECT_NEAR(mixed[0], 0.0f, 1e-3);
  // Frame 50 reads sample 100, worth 100 x 0.001 = 0.1, and frame 99 reads sample 198. Both lie
  // well inside the 1000 samples, so the loop does not wrap here.
  EXPECT_NEAR(mixed[50], 0.1f, 2e-3);
  EXPECT_NEAR(mixed[99], 0.198f, 2e-3);
}

TEST_F(SoundLayer, AFileAtAnotherRateIsResampled) {
  mTree.Write("media/Master.bank", "event:/SFX/Slow\n");
  mTree.Write("media/SFX/Slow.wav", TestWave(100, 24000, 0.5f));
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", nullptr), SoundResult::Ok);
  SoundEventInstance* slow = Instance("event:/SFX/Slow");
  slow->Start();
  std::vector<float> mixed = Left(210);
  // The source moves half a sample per output frame, so frame 197 reads at 98.5, between two
  // samples of 0.5, while frame 205 reads at 102.5, past the end.
  EXPECT_NEAR(mixed[197], 0.5f, 1e-3) << "100 frames at half the rate last 200 output frames";
  EXPECT_NEAR(mixed[205], 0.0f, 1e-6);
}

TEST_F(SoundLayer, ReleasedInstancesGoOnceStoppedAndUnloadingABankTakesItsEvents) {
  mTree.Write("media/Master.bank", "event:/SFX/Shot\nevent:/Music/Loop loop\n");
  mTree.Write("media/SFX/Shot.wav", TestWave(10, 48000, 0.5f));
  mTree.Write("media/Music/Loop.wav", TestWave(10, 48000, 0.5f));
  SoundBank* bank = nullptr;
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", &bank), SoundResult::Ok);
  ASSERT_EQ(bank->LoadSampleData(), SoundResult::Ok);
  SoundEventInstance* quiet = Instance("event:/SFX/Shot");
  SoundEventInstance* playing = Instance("event:/SFX/Shot");
  SoundEventInstance* loop = Instance("event:/Music/Loop");
  playing->Start();
  loop->Start();
  // Release only gives the instance up. One that is stopped goes at the next Update; one that is
  // playing stays until it has ended and an Update follows.
  quiet->Release();
  playing->Release();
  EXPECT_EQ(playing->SetVolume(1), SoundResult::InvalidHandle) << "a released instance takes no more calls";
  mSystem->Update();
  EXPECT_EQ(mSystem->InstanceCount(), 2) << "the stopped one is gone, the playing one finishes first";
  // Twenty frames run past the shot's ten, so the Update after this can remove it. The loop
  // remains because it was not released and does not end.
  Left(20);
  mSystem->Update();
  EXPECT_EQ(mSystem->InstanceCount(), 1);
  // Unloading removes the loop at once, with no Update, although it is still playing and was not
  // released.
  ASSERT_EQ(bank->Unload(), SoundResult::Ok);
  EXPECT_EQ(mSystem->InstanceCount(), 0);
  SoundEventDescription* description = nullptr;
  EXPECT_EQ(mSystem->GetEvent("event:/Music/Loop", &description), SoundResult::EventNotFound);
  EXPECT_NEAR(Left(5)[0], 0.0f, 1e-6);
}

TEST_F(SoundLayer, SurroundOutputCarriesTheMixOnTheFrontPair) {
  // The fixture's system is already initialised in stereo, so it is replaced by a new one, which
  // TearDown then releases.
  mSystem->Release();
  ASSERT_EQ(SoundSystem::Create(&mSystem), SoundResult::Ok);
  // A rate of 0 asks for the default, which the check below shows to be 48000.
  ASSERT_EQ(mSystem->SetSoftwareFormat(0, SpeakerMode::Surround51), SoundResult::Ok);
  ASSERT_EQ(mSystem->Initialize(8), SoundResult::Ok);
  EXPECT_EQ(mSystem->OutputRate(), 48000);
  EXPECT_EQ(mSystem->OutputChannels(), 6);
  EXPECT_EQ(mSystem->SetSoftwareFormat(44100, SpeakerMode::Stereo), SoundResult::InvalidParameter)
      << "the format is fixed once initialised";
  mTree.Write("media/Master.bank", "event:/SFX/Shot\n");
  mTree.Write("media/SFX/Shot.wav", TestWave(10, 48000, 0.5f));
  ASSERT_EQ(mSystem->LoadBankFile("../media/Master.bank", nullptr), SoundResult::Ok);
  Instance("event:/SFX/Shot")->Start();
  // Filled with -1 so that a channel Mix leaves unwritten shows up; the four silent channels must
  // be written as 0.
  std::vector<float> frames(6 * 4, -1.0f);
  mSystem->Mix(frames.data(), 4);
  const float expected[6] = {0.5f, 0.5f, 0, 0, 0, 0};
  // Index 6 + c is the second frame, so the check also covers the step of six samples from one
  // frame to the next.
  for (int c = 0; c < 6; ++c) EXPECT_NEAR(frames[6 + c], expected[c], 1e-3) << c;
}

TEST(SoundLayerDevice, OpensTheDeviceAndClosesItOnRelease) {
  // The tests run on SDL's dummy driver, which takes whatever the mixer gives it.
  SetMixerOutput(MixerOutput::Device);
  SoundSystem* system = nullptr;
  ASSERT_EQ(SoundSystem::Create(&system), SoundResult::Ok);
  EXPECT_EQ(system->Initialize(4), SoundResult::Ok);
  EXPECT_TRUE(system->HasDevice());
  EXPECT_EQ(system->Update(), SoundResult::Ok);
  EXPECT_EQ(system->Release(), SoundResult::Ok);
}

TEST(SoundResultTextTest, EveryResultHasItsOwnText) {
  std::vector<std::string> texts;
  // Walks the enum by number, which needs its values to be consecutive and DeviceFailed to stay
  // the last. A result added after it would not be compared.
  for (int r = static_cast<int>(SoundResult::Ok); r <= static_cast<int>(SoundResult::DeviceFailed); ++r)
    texts.push_back(SoundResultText(static_cast<SoundResult>(r)));
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) EXPECT_NE(texts[i], texts[j]);
}
