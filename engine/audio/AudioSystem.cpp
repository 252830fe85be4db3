#include "engine/audio/AudioSystem.h"

// The sound layer is not built yet: there is nothing to start, update or stop.
namespace AudioSystem {
void Init() {}
void Update() {}
void Shutdown() {}
}  // namespace AudioSystem
