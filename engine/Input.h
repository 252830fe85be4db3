// Input: the SDL event pump and the per-frame input events (keyboard in two vocabularies, mouse,
// up to two game controllers), and controller rumble.
#pragma once

namespace Input {
// Once per frame: the event pump, then the per-frame events.
void PollEvents();
}  // namespace Input
