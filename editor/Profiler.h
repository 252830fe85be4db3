// The frame profiler: named sections of the frame, and its window.
#pragma once
#include <string>

// Closes the running section and opens the named one.
void BeginProfileSection(const std::string& name);
// The body of the "Profiler" window: the frame-rate graph and the section list.
void DrawProfilerWindow();
