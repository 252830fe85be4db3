// The words of the six cutscenes, in story order: the text pictures show them (tools/art/
// CutsceneArt.cpp) and the narration speaks them (tools/MakeSounds.cpp, through espeak-ng).
#pragma once

namespace narration {
constexpr int kCount = 6;
constexpr const char* kWords[kCount] = {
    "A sickness seeps from the old temple and the land turns grey. Two wardens, bound by one tether, "
    "wake among the mossy ruins.",
    "Beyond the ruins the temple gates stand open. Somewhere inside, the heart of the corruption beats.",
    "The knights have fallen and their king is broken. Below the temple, the rock runs red.",
    "At the core of the fire something vast is waking. They will face it together, or not at all.",
    "The fire dies. Where the ash settles, grass breaks through, and the way back to the throne lies open.",
    "The shards become light, and the throne is pure again. The tether holds. The land can breathe.",
};
}  // namespace narration
