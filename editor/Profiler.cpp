// The frame profiler. Sections: the section list; the window (the FPS plot, the section bars and the
// report).
#include "editor/Profiler.h"

#include <imgui.h>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/FrameLoop.h"

namespace {
// ---- The section list -------------------------------------------------------------------------
// Times are kept as the clock's whole milliseconds and subtracted before they become floats, so a
// section is measured to the millisecond however long the game has run.
std::vector<ProfileSection> Sections;
std::string RunningName;
uint32_t RunningStart = 0;
double RunningCpuStart = 0.0;

// The calling thread's processor time in milliseconds.
double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// ---- The window -------------------------------------------------------------------------------
uint32_t PreviousWindowUpdate = 0;
float SecondsSinceReport = 0.0f;
uint64_t WindowUpdates = 0;
bool FirstReport = true;
const char* const kReportFile = "ProfileData.txt";
constexpr float kReportSeconds = 10.0f;

std::vector<float> FpsHistory;
uint64_t FpsUpdates = 0;
double FpsAverage = 0.0;  // over the whole run, not only the history shown
float FpsMax = 0.0f;
constexpr uint64_t kFpsHistoryLength = 5000;

// Room left beside each bar for its section's name.
constexpr float kNameWidth = 80.0f;

void WriteReport(float frameMilliseconds) {
  // The first report of a run replaces the file; a file that cannot be opened is skipped.
  std::ofstream out(kReportFile, FirstReport ? std::ios::trunc : std::ios::app);
  if (!out.is_open()) return;
  out << "Frame: " << WindowUpdates << "\n";
  for (const ProfileSection& section : Sections)
    out << section.name << ": " << SectionShare(section.milliseconds, frameMilliseconds) << " % of frame \n";
  out << std::string(40, '=') << " \n";
  out.close();
  FirstReport = false;
}
}  // namespace

void BeginProfileSection(const std::string& name) {
  const uint32_t now = ClockMilliseconds();
  const double cpuNow = ThreadCpuMilliseconds();
  if (name == "input") {
    // A new frame: what the last one recorded is gone, shown or not, so the list never grows.
    Sections.clear();
  } else if (name != "start" && RunningName != "start") {
    Sections.push_back({RunningName, static_cast<float>(now - RunningStart), cpuNow - RunningCpuStart});
  }
  RunningName = name;
  RunningStart = now;
  RunningCpuStart = cpuNow;
}

const std::vector<ProfileSection>& ProfileSections() { return Sections; }

float SectionShare(float milliseconds, float frameMilliseconds) {
  return frameMilliseconds > 0.0f ? milliseconds / frameMilliseconds : 0.0f;
}

void DrawProfilerWindow() {
  DrawFpsGraph();
  DrawProfilerSections();
}

void DrawFpsGraph() {
  if (FpsUpdates % kFpsHistoryLength == 0) FpsHistory.clear();
  const float sample = static_cast<float>(FramesPerSecond);
  FpsHistory.push_back(sample);
  FpsAverage = (static_cast<double>(FpsUpdates) * FpsAverage + sample) / static_cast<double>(FpsUpdates + 1);
  ++FpsUpdates;
  if (sample > FpsMax) FpsMax = sample;
  char overlay[48];
  std::snprintf(overlay, sizeof overlay, "avg: %.2f", FpsAverage);
  ImGui::PlotLines("FPS", FpsHistory.data(), static_cast<int>(FpsHistory.size()), 0, overlay, 0.0f, 300.0f,
                   ImVec2(0.0f, 80.0f));
  ImGui::Text("Max FPS: %i", static_cast<int>(FpsMax));
}

void DrawProfilerSections() {
  BeginProfileSection("end");  // "rendering" so far
  const uint32_t now = ClockMilliseconds();
  const float frame = static_cast<float>(now - PreviousWindowUpdate);
  for (const ProfileSection& section : Sections) {
    ImGui::ProgressBar(SectionShare(section.milliseconds, frame), ImVec2(-kNameWidth, 0.0f));
    ImGui::SameLine();
    ImGui::Text("%s", section.name.c_str());
  }
  SecondsSinceReport += DeltaTime;
  ++WindowUpdates;
  if (SecondsSinceReport > kReportSeconds) {
    SecondsSinceReport = 0.0f;
    WriteReport(frame);
  }
  PreviousWindowUpdate = now;
  Sections.clear();
  BeginProfileSection("start");
}
