// Reading and writing the data files, safely: names that become paths are checked, and a save
// writes a temporary file and renames it, so that a failed save leaves the old file whole.
#pragma once
#include <string>

// A name that becomes part of a path ("../levels/" + name + ".lvl") may not hold "/", "\\" or
// "..", nor be empty. Prints one line naming `what` and returns false for any other.
bool IsSafeDataName(const std::string& name, const char* what);
// The whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& text);
// Writes `path` + ".tmp", then renames it over `path`. False (the old file untouched, the
// temporary removed) when either step fails; the caller reports it.
bool WriteFileAtomically(const std::string& path, const std::string& text);
