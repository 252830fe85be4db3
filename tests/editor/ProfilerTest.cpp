// The frame profiler on the scripted clock: the five sections of a frame as the "Profiler" window
// shows and reports them, the report file's first write and appends, a list that never grows while
// the window is closed, and no NaN for a frame of no time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/Editor.h"
#include "editor/Profiler.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {
// Moves the scripted clock on by a set time each time its entity updates (in the frame's "level"
// step). Id 3 is a free slot.
class ClockStep : public Component {
 public:
  static constexpr int TypeId = 3;
  explicit ClockStep(uint32_t ms) : Component(TypeId, "ClockStep"), mMs(ms) {}
  void Update() override { ScriptedTickValue += mMs; }
  Component* Clone() override { return new ClockStep(*this); }
  uint32_t mMs;
};

// The same in the "input" step: every frame's mouse event.
constexpr uint32_t kInputMs = 250;
void StepOnInput(Event*, Entity*) { ScriptedTickValue += kInputMs; }

const char* const kEmptyLevel = R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })";

// The reports in the file, split at their closing rule.
std::vector<std::string> Reports(const std::string& text) {
  std::vector<std::string> reports;
  const std::string rule = std::string(40, '=') + " \n";
  size_t start = 0;
  for (size_t end; (end = text.find(rule, start)) != std::string::npos; start = end + rule.size())
    reports.push_back(text.substr(start, end + rule.size() - start));
  return reports;
}
}  // namespace

TEST(Profiler, ReportsTheFiveSectionsOfAFrameEveryTenSecondsOfFrameTime) {
  DataTree tree{{"fonts"}};
  CopyEditorBasics(tree);
  tree.Write("levels/BootLevel.lvl", kEmptyLevel);
  tree.Write("bin/ProfileData.txt", "an old report\n");
  // Frames of 2 s: 1250 ms between frames, 250 ms of input and 500 ms of level in each.
  EditorDriver editor(1250);
  PropertyEditorOpen = false;
  Entity* stepper = new Entity();
  stepper->AttachComponent(new ClockStep(500));
  AddToSpace("game", stepper);
  Entity* listener = new Entity();
  Subscribe(EventType::MouseEvent, &StepOnInput, listener);
  editor.Frame();

  editor.ChooseMenu({"Tools", "Profiler"});
  ASSERT_TRUE(ProfilerOpen);
  // The first report comes once more than ten seconds have passed with the window open.
  for (int frame = 0; frame < 12 && Reports(tree.Read("bin/ProfileData.txt")).empty(); ++frame) editor.Frame();
  std::vector<std::string> reports = Reports(tree.Read("bin/ProfileData.txt"));
  ASSERT_EQ(reports.size(), 1u) << tree.Read("bin/ProfileData.txt");
  const std::string first = reports[0];
  EXPECT_EQ(first.compare(0, 7, "Frame: "), 0) << "the old file was replaced:\n" << first;
  const size_t body = first.find('\n') + 1;
  EXPECT_EQ(first.substr(body),
            "input: 0.125 % of frame \n"
            "audio: 0 % of frame \n"
            "level: 0.25 % of frame \n"
            "physics: 0 % of frame \n"
            "rendering: 0 % of frame \n" +
                std::string(40, '=') + " \n");
  const long firstFrame = std::stol(first.substr(7));

  // Six more frames of two seconds: the next report is appended.
  editor.Frames(6);
  reports = Reports(tree.Read("bin/ProfileData.txt"));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(std::stol(reports[1].substr(7)), firstFrame + 6);
  EXPECT_EQ(reports[1].substr(reports[1].find('\n') + 1), first.substr(body));

  // Closed, the window reports nothing more, and the list holds only the running frame's sections.
  ProfilerOpen = false;
  editor.Frames(8);
  EXPECT_EQ(Reports(tree.Read("bin/ProfileData.txt")).size(), 2u);
  ASSERT_EQ(ProfileSections().size(), 4u) << "input, audio, level and physics; rendering still runs";
  EXPECT_EQ(ProfileSections()[0].name, "input");
  EXPECT_EQ(ProfileSections()[0].milliseconds, 250.0f);
  EXPECT_EQ(ProfileSections()[2].milliseconds, 500.0f);
  delete listener;
}

TEST(Profiler, TenThousandFramesWithTheWindowClosedKeepTheListToOneFrame) {
  ScriptedTickValue = 5000;
  SetTickSource(&ScriptedTicks);
  for (int frame = 0; frame < 10000; ++frame)
    for (const char* section : {"input", "audio", "level", "physics", "rendering"}) {
      ScriptedTickValue += 1;
      BeginProfileSection(section);
    }
  EXPECT_EQ(ProfileSections().size(), 4u);
  BeginProfileSection("input");
  EXPECT_TRUE(ProfileSections().empty());
  SetTickSource(nullptr);
}

TEST(Profiler, AFrameOfNoTimeGivesSharesOfZero) {
  EXPECT_EQ(SectionShare(0.0f, 0.0f), 0.0f);
  EXPECT_EQ(SectionShare(5.0f, 0.0f), 0.0f);
  EXPECT_EQ(SectionShare(5.0f, 20.0f), 0.25f);
  // The window over frames on a stopped clock.
  DataTree tree{{"fonts"}};
  CopyEditorBasics(tree);
  tree.Write("levels/BootLevel.lvl", kEmptyLevel);
  EditorDriver editor(0);
  editor.Frame();
  editor.ChooseMenu({"Tools", "Profiler"});
  editor.Frames(3);
  for (const ProfileSection& section : ProfileSections()) EXPECT_FALSE(std::isnan(section.milliseconds));
  EXPECT_TRUE(ProfilerOpen);
}
