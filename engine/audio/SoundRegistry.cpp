#include "engine/audio/SoundRegistry.h"

// No sounds exist yet.
namespace SoundRegistry {
void Update() {}
void StopAll() {}
}  // namespace SoundRegistry
