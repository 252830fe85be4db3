// The SoundRegistry owns every Sound: one-shots under a numeric id, looping sounds under their path.
#pragma once

namespace SoundRegistry {
// Category volumes from the options and the window focus; deletes finished one-shots.
void Update();
// Stops and deletes every sound (the music carried into "throneroom_1" excepted).
void StopAll();
}  // namespace SoundRegistry
