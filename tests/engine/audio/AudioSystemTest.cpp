/*
 * Runs the audio start-up against temporary media folders and reads back what it printed and
 * loaded. ReadGuids turns GUIDs.txt into a list of event paths, start-up loads the banks and looks
 * up those events, and a Sound makes an instance from one of them. The lists are static members of
 * AudioSystem and outlive a single test. AudioHarness spans one run of the audio system, so output
 * is captured around its whole lifetime.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "tests/support/TestSupport.h"

namespace {
// The braces and the 36 characters between them make 38, and the space makes 39, so a path joined
// to this starts at the fortieth character.
const std::string Guid = "{0a1b2c3d-0000-1111-2222-333344445555} ";
}

TEST(AudioGuids, LinesAreReadFromTheFortiethCharacterUntilTheFirstBus) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> paths;
  };
  // The first bus line adds a closing "blank" and stops the reading, so "event:/SFX/After" is
  // never listed. A line that holds only the GUID has 39 characters and no path, so it is skipped,
  // while a last line without a line break still counts.
  const Case cases[] = {
      {"events, then the first bus line ends the list",
       Guid + "bank:/Master\n" + Guid + "event:/SFX/Hit\n" + Guid + "snapshot:/Pause\n" + Guid + "event:/Music/A\n" +
           Guid + "bus:/\n" + Guid + "event:/SFX/After\n",
       {"event:/SFX/Hit", "event:/Music/A", "blank"}},
      {"CR LF line ends", Guid + "event:/SFX/Hit\r\n" + Guid + "bus:/\r\n", {"event:/SFX/Hit", "blank"}},
      {"short and empty lines are skipped", "\n{short}\nx\n" + Guid + "\n" + Guid + "event:/SFX/Hit\n\n",
       {"event:/SFX/Hit"}},
      {"no bus line: no closing blank", Guid + "event:/SFX/Hit\n" + Guid + "event:/SFX/Last", {"event:/SFX/Hit", "event:/SFX/Last"}},
      {"vca and bank lines are skipped", Guid + "vca:/Music\n" + Guid + "bank:/Master.strings\n", {}},
  };
  for (const Case& c : cases) {
    DataTree tree;
    tree.Write("media/GUIDs.txt", c.text);
    // The list is static, so paths from an earlier case or test would otherwise stand in front of
    // the new ones.
    AudioSystem::EventPaths.clear();
    AudioSystem::ReadGuids("../media/GUIDs.txt");
    EXPECT_EQ(AudioSystem::GetEventPaths(), c.paths) << c.what;
  }
  AudioSystem::EventPaths.clear();
}

TEST(AudioInit, LoadsTheBankAndEveryListedEventButTheLast) {
  DataTree tree;
  WriteTestMedia(tree, {{"event:/SFX/Hit", "", TestWave(10, 48000, 0.5f)},
                        {"event:/Music/Theme", "loop", TestWave(10, 48000, 0.5f)}});
  std::string printed;
  {
    // The harness is created and destroyed inside the capture, so all start-up messages are
    // caught.
    printed = CaptureOutput([] { AudioHarness audio; });
  }
  EXPECT_NE(printed.find("banks loaded\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("bank path name: bank:/Master\n"), std::string::npos) << printed;
  // The search is exact, including the two spaces before "is oneshot" against the one before "is
  // looping".
  EXPECT_NE(printed.find("event:/SFX/Hit loaded  is oneshot\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("event:/Music/Theme loaded is looping\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("There is an error"), std::string::npos) << printed;

  // A second start in the same process. The exact lists below also show that nothing from the
  // first run was left in them.
  AudioHarness audio;
  EXPECT_EQ(AudioSystem::BankPaths, std::vector<std::string>{"../media/Master.bank"});
  EXPECT_EQ(AudioSystem::EventPaths, (std::vector<std::string>{"event:/SFX/Hit", "event:/Music/Theme", "blank"}));
  // The last listed path is not loaded. Here that is "blank", so both real events have a
  // description.
  EXPECT_EQ(AudioSystem::EventDescriptions.size(), 2u);
  EXPECT_EQ(CutsceneVolume, 1.0f);
}

TEST(AudioInit, MissingFilesAreReportedAndNothingLoads) {
  DataTree tree;
  std::string printed = CaptureOutput([] {
    AudioHarness audio;
    EXPECT_TRUE(AudioSystem::EventDescriptions.empty());
    // An unknown event still gives a usable Sound object with a null instance, on which Play and
    // IsPlaying must do nothing and not crash.
    Sound orphan("event:/SFX/Hit");
    EXPECT_EQ(orphan.mInstance, nullptr);
    orphan.Play();  // does nothing
    EXPECT_FALSE(orphan.IsPlaying());
  });
  EXPECT_NE(printed.find("file can't be opened\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("There is an error: The requested event could not be found.\n\n"), std::string::npos)
      << printed;
}

TEST(AudioInit, AMissingMediaFolderIsReported) {
  DataTree tree;
  // An absent folder is a different case from the one above, where the folder exists but holds no
  // files, and it has its own message.
  std::filesystem::remove_all(tree.Root() + "/media");
  const std::string printed = CaptureOutput([] { AudioHarness audio; });
  EXPECT_NE(printed.find("ERROR COULD NOT OPEN MEDIA FOLDER\n"), std::string::npos) << printed;
}

TEST(AudioInit, TheGamesOwnMediaLoadsWithoutAnError) {
  DataTree tree({"media"});
  const std::string printed = CaptureOutput([] {
    AudioHarness audio;
    EXPECT_GT(AudioSystem::EventDescriptions.size(), 40u);
    // Having a description is not enough: each event must also be able to produce an instance.
    for (const auto& entry : AudioSystem::EventDescriptions) {
      Sound sound(entry.first);
      EXPECT_NE(sound.mInstance, nullptr) << entry.first;
    }
    // The tether's tension sound loops and takes one parameter.
    Sound tether("event:/SFX/TetherWarning");
    EXPECT_FALSE(tether.mOneShot);
    EXPECT_EQ(tether.mParameterCount, 1);
  });
  EXPECT_EQ(printed.find("There is an error"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("Sound bank"), std::string::npos) << printed;
}

TEST(AudioCategories, ThePathPrefixDecides) {
  // The prefix is compared with case and needs no slash after it: "event:/SFX" is already Sfx,
  // while "event:/SF" and "event:/sfx/Hit" are not. Whatever matches neither Sfx nor Cutscene
  // counts as Music, including an empty path.
  struct Case {
    const char* path;
    int category;
  };
  const Case cases[] = {
      {"event:/SFX/Hit", SoundCategory::Sfx},         {"event:/SFX", SoundCategory::Sfx},
      {"event:/SF", SoundCategory::Music},            {"event:/sfx/Hit", SoundCategory::Music},
      {"event:/Cutscene/Cutscene0", SoundCategory::Cutscene}, {"event:/Cutscen", SoundCategory::Music},
      {"event:/Music/Theme", SoundCategory::Music},   {"", SoundCategory::Music},
  };
  for (const Case& c : cases) EXPECT_EQ(CategoryOfPath(c.path), c.category) << c.path;
}
