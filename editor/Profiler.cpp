#include "editor/Profiler.h"

// The profiler is not built yet: sections are not timed.
void BeginProfileSection(const std::string&) {}
