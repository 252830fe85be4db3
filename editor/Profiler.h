// The frame profiler: named sections of the frame.
#pragma once
#include <string>

// Closes the running section and opens the named one.
void BeginProfileSection(const std::string& name);
