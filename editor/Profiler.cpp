#include "editor/Profiler.h"

// The profiler is not built yet: sections are not timed and its window is empty.
void BeginProfileSection(const std::string&) {}
void DrawProfilerWindow() {}
