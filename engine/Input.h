// Input: the SDL event pump and the per-frame input events (keyboard in two vocabularies, mouse,
// up to two game controllers), and controller rumble. No component reads SDL itself: everything
// reaches them as events on the bus.
#pragma once
#include <SDL.h>

#include <array>
#include <map>
#include <vector>

namespace Input {
constexpr int kScancodeCount = 512;
constexpr int kKeyCodeCount = 128;
constexpr int kButtonCount = 15;
constexpr int kPlayerSlots = 2;
// A stick axis must pass this magnitude before the stick counts as pushed.
constexpr int kStickDeadZone = 10000;

// What one controller reports in a frame, in SDL's raw units: axes 0..5 are the left stick x and
// y, the right stick x and y, the left and the right trigger; buttons 0..14 are 1 while held.
struct ControllerState {
  std::array<Sint16, 6> axes{};
  std::array<Uint8, kButtonCount> buttons{};
};

// Everything one frame of input reads: the queued SDL events, the keyboard state by scancode, the
// pointer in window pixels with its two buttons, and the controllers by player slot. PollEvents
// fills it from SDL; a test fills one by hand and hands it to ProcessSnapshot.
struct Snapshot {
  std::vector<SDL_Event> events;
  std::array<Uint8, kScancodeCount> keys{};
  int mouseX = 0;
  int mouseY = 0;
  bool leftButton = false;
  bool rightButton = false;
  std::map<int, ControllerState> controllers;
};

// Player slot (0 or 1) to its open controller and to the haptic device opened for it. Controller
// events carry the slot + 1 as the player number.
extern std::map<int, SDL_GameController*> Controllers;
extern std::map<int, SDL_Haptic*> Haptics;
// Key codes 0..127 held now, set by the pump's key-down and cleared by its key-up.
extern std::array<bool, kKeyCodeCount> HeldKeyCodes;

// Once per frame: the event pump, then the keyboard, mouse and controller state, then the
// per-frame events, then the previous-frame copies. With a snapshot source installed, the frame is
// the source's snapshot instead, and SDL is not read.
void PollEvents();
// The keyboard state, the pointer and the open controllers as SDL reports them now (for a source
// that scripts some input beside what SDL reports).
void ReadDeviceState(Snapshot& frame);
// Where PollEvents takes its frames: SDL by default; a test installs a source of scripted frames
// (null gives SDL back).
using SnapshotSource = Snapshot (*)();
void SetSnapshotSource(SnapshotSource source);
// The same frame from a snapshot filled by hand instead of by SDL.
void ProcessSnapshot(const Snapshot& frame);
// The per-frame events of one snapshot, in the fixed order keyboard state, held key codes, mouse
// position, mouse buttons, sticks and triggers, controller buttons.
void DispatchEvents(const Snapshot& frame);

// A controller was plugged in: it takes the player slot of its instance id modulo 2; when that
// slot is taken it takes slot 1 if the taken one was slot 0 and slot 1 is free, and is otherwise
// not used. A pad announced again while it is open keeps what it has: one pad, one slot.
void OnControllerAdded(int deviceIndex);

// Rumbles the controller of player 1 or 2 at a strength 0..1 for a duration in milliseconds, when
// that player's rumble option is on: through its haptic device, or through SDL's game-controller
// rumble when the controller has none.
void Rumble(int player, float strength, float durationMs);
}  // namespace Input
