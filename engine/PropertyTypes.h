// Property types that hold an int or a string but are read and written by rules of their own, so
// each is a type of its own and its property record's type hash differs from int's and string's.
#pragma once
#include <string>

// Bit mask of the worlds a thing is drawn in: 1 both, 2 the corrupted world, 4 the pure world.
// Always stored under the key "mCorruptedLayer"; a stored 0 reads as 1.
struct LayerType {
  int mValue = 1;
  LayerType() = default;
  LayerType(int value) : mValue(value) {}  // NOLINT: used like the int it holds
  operator int() const { return mValue; }
  bool InCorrupted() const { return mValue == 1 || (mValue & 2) != 0; }
  bool InPure() const { return mValue == 1 || (mValue & 4) != 0; }
};

// A sound event path such as "event:/SFX/Hit".
struct SoundName {
  std::string mPath;
  SoundName() = default;
  SoundName(std::string path) : mPath(std::move(path)) {}  // NOLINT: used like the string it holds
  bool operator==(const SoundName& o) const { return mPath == o.mPath; }
};
