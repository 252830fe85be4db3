// The frame profiler: how the milliseconds of a frame split into the frame loop's named steps
// ("input", "audio", "level", "physics", "rendering"), on the engine's clock. The editor's
// "Profiler" window shows the last frame's sections and a plot of the frames per second, and while
// it is open writes a report to "ProfileData.txt" every ten seconds of frame time (the first report
// of a run replaces the file, later ones are appended).
#pragma once
#include <string>
#include <vector>

struct ProfileSection {
  std::string name;
  float milliseconds = 0.0f;  // on the engine's clock
  // The main thread's own processor time in the section, finer than the clock and without the
  // time it spent waiting (for the rasteriser, the window system): what bench/ reads.
  double cpuMilliseconds = 0.0;
};

// Ends the running section (recording it) and starts the named one. "input" opens a frame: the
// records of the frame before, which no window showed, are dropped. Nothing is recorded for the
// markers "start" and "end".
void BeginProfileSection(const std::string& name);
// The sections recorded since the frame began.
const std::vector<ProfileSection>& ProfileSections();
// A section's share of a frame, 0..1 for a section within it; 0 for a frame of no time.
float SectionShare(float milliseconds, float frameMilliseconds);

// The body of the "Profiler" window: DrawFpsGraph, then DrawProfilerSections.
void DrawProfilerWindow();
// The frames-per-second plot, its average over the run and its maximum.
void DrawFpsGraph();
// A bar per section of this frame so far, and the report every ten seconds; then a new list.
void DrawProfilerSections();
