// The audio system: the sound layer's system, its banks and event descriptions.
#pragma once

namespace AudioSystem {
void Init();
// The sound layer's once-per-frame update.
void Update();
void Shutdown();
}  // namespace AudioSystem
