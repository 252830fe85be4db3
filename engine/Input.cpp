#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/ImGuiLayer.h"
#include "engine/EventBus.h"
#include "engine/Math.h"
#include "engine/Window.h"
#include "game/flow/ButtonLogic.h"
#include "game/flow/GameLogic.h"
#include "render/Camera.h"

namespace Input {
std::map<int, SDL_GameController*> Controllers;
std::map<int, SDL_Haptic*> Haptics;
std::array<bool, kKeyCodeCount> HeldKeyCodes{};

namespace {
// A mouse button's state: 3 while it is up, 0 while it is held.
constexpr int kMouseUp = 3;
constexpr int kMouseHeld = 0;

std::array<Uint8, kScancodeCount> PreviousKeys{};
// Index kButtonCount * slot + button.
std::array<Uint8, kPlayerSlots * kButtonCount> ButtonStates{};
std::array<Uint8, kPlayerSlots * kButtonCount> PreviousButtonStates{};
std::array<bool, kPlayerSlots> LeftTriggerHeld{};
std::array<bool, kPlayerSlots> RightTriggerHeld{};
int LeftMouseState = kMouseUp;
int RightMouseState = kMouseUp;
SnapshotSource ScriptedFrames = nullptr;

// The editor camera's view until it exists: where InitEditor places it (the origin, 800 x 500
// units at zoom 1), so the pointer maps the same way before and after the editor lands.
const Vec2 kFallbackCentre(0.0f, 0.0f);
const Vec2 kFallbackViewSize(800.0f, 500.0f);

// The pointer in world units, seen through the editor camera whether the editor is on or not.
Vec2 MouseToWorld(int mouseX, int mouseY) {
  Vec2 centre = kFallbackCentre;
  Vec2 view = kFallbackViewSize;
  if (!EditorCameraView(centre, view)) {
    centre = kFallbackCentre;
    view = kFallbackViewSize;
  }
  const float x = (view.x / static_cast<float>(WindowWidth)) * static_cast<float>(mouseX) +
                  (centre.x - view.x * 0.5f);
  const float y = (view.y / static_cast<float>(WindowHeight)) * static_cast<float>(mouseY) +
                  (centre.y - view.y * 0.5f);
  return {x, y};
}

// A unit direction once either axis passes the dead zone, else (0, 0).
Vec2 StickDirection(Sint16 rawX, Sint16 rawY) {
  if (rawX >= -kStickDeadZone && rawX <= kStickDeadZone && rawY >= -kStickDeadZone &&
      rawY <= kStickDeadZone)
    return {0.0f, 0.0f};
  const float x = static_cast<float>(rawX);
  const float y = static_cast<float>(rawY);
  const float length = std::sqrt(x * x + y * y);
  return {x / length, y / length};
}

int SlotOfInstance(SDL_JoystickID instance) {
  for (const auto& entry : Controllers)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(entry.second)) == instance) return entry.first;
  return -1;
}

void OnControllerRemoved(SDL_JoystickID instance) {
  const int slot = SlotOfInstance(instance);
  if (slot < 0) {
    // A controller that found no free slot was opened all the same; it is of no use any more.
    SDL_GameController* unused = SDL_GameControllerFromInstanceID(instance);
    if (unused != nullptr) SDL_GameControllerClose(unused);
    return;
  }
  // The haptic device goes with its controller: otherwise it would stay open, and a controller
  // joining the slot later would rumble through the old one.
  auto haptic = Haptics.find(slot);
  if (haptic != Haptics.end()) {
    if (haptic->second != nullptr) SDL_HapticClose(haptic->second);
    Haptics.erase(haptic);
  }
  SDL_GameControllerClose(Controllers[slot]);
  Controllers.erase(slot);
}

void HandleEvent(const SDL_Event& event) {
  ImGuiProcessEvent(event);
  switch (event.type) {
    case SDL_QUIT:
      // Closing the window asks whether to quit; the dialog shows in a restored window.
      if (MainWindow != nullptr) SDL_RestoreWindow(MainWindow);
      GameLogic::ShowQuitDialog();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_RESIZED) OnWindowResized(event.window.data1, event.window.data2);
      break;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key < 0 || key >= kKeyCodeCount) break;
      // The OS key repeat sends further key-downs while the key is held: they send nothing.
      if (!HeldKeyCodes[key]) BroadcastEvent(new KeyPressedEvent(key, KeyVocabulary::KeyCode));
      HeldKeyCodes[key] = true;
      break;
    }
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key >= 0 && key < kKeyCodeCount) HeldKeyCodes[key] = false;
      break;
    }
    case SDL_MOUSEWHEEL:
      // One event per SDL wheel event, by the direction of its vertical amount; a purely
      // horizontal scroll sends nothing.
      if (event.wheel.y > 0) BroadcastEvent(new MouseWheelScrolledEvent(0));
      else if (event.wheel.y < 0) BroadcastEvent(new MouseWheelScrolledEvent(1));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OnControllerAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      OnControllerRemoved(event.cdevice.which);
      break;
    default:
      break;
  }
}

void HandleEvents(const Snapshot& frame) {
  for (const SDL_Event& event : frame.events) HandleEvent(event);
}

}  // namespace

// The keyboard, the pointer and the controllers as they stand after the pump.
void ReadDeviceState(Snapshot& frame) {
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  if (keys != nullptr) std::memcpy(frame.keys.data(), keys, static_cast<size_t>(std::min(count, kScancodeCount)));
  const Uint32 buttons = SDL_GetMouseState(&frame.mouseX, &frame.mouseY);
  frame.leftButton = (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) != 0;
  frame.rightButton = (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) != 0;
  for (const auto& entry : Controllers) {
    ControllerState& state = frame.controllers[entry.first];
    for (int axis = 0; axis < static_cast<int>(state.axes.size()); ++axis)
      state.axes[axis] = SDL_GameControllerGetAxis(entry.second, static_cast<SDL_GameControllerAxis>(axis));
    for (int button = 0; button < kButtonCount; ++button)
      state.buttons[button] =
          SDL_GameControllerGetButton(entry.second, static_cast<SDL_GameControllerButton>(button)) == 1 ? 1 : 0;
  }
}

namespace {
// Pressed and released mean changed since the previous frame.
void StorePreviousFrame(const Snapshot& frame) {
  PreviousButtonStates = ButtonStates;
  PreviousKeys = frame.keys;
}

void DispatchKeyboard(const Snapshot& frame) {
  for (int scancode = 0; scancode < kScancodeCount; ++scancode) {
    if (frame.keys[scancode] == 1) {
      BroadcastEvent(new KeyDownEvent(scancode));
      if (PreviousKeys[scancode] == 0) BroadcastEvent(new KeyPressedEvent(scancode, KeyVocabulary::Scancode));
    } else if (frame.keys[scancode] == 0) {
      BroadcastEvent(new KeyUpEvent(scancode));
      if (PreviousKeys[scancode] == 1) BroadcastEvent(new KeyReleasedEvent(scancode));
    }
  }
  for (int key = 0; key < kKeyCodeCount; ++key)
    if (HeldKeyCodes[key]) BroadcastEvent(new KeyEvent(key));
}

// One button per frame: the left while it is held, else the right, else the releases, left first.
void DispatchMouse(const Snapshot& frame) {
  const Vec2 world = MouseToWorld(frame.mouseX, frame.mouseY);
  BroadcastEvent(new MouseEvent(static_cast<int>(world.x), static_cast<int>(world.y)));
  if (frame.leftButton) {
    if (LeftMouseState == kMouseUp) {
      BroadcastEvent(new LeftMouseButtonPressedEvent(world.x, world.y));
      LeftMouseState = kMouseHeld;
    } else if (LeftMouseState == kMouseHeld) {
      BroadcastEvent(new LeftMouseButtonDownEvent(world.x, world.y));
    }
  } else if (frame.rightButton) {
    if (RightMouseState == kMouseUp) {
      BroadcastEvent(new RightMouseButtonPressedEvent(world.x, world.y));
      RightMouseState = kMouseHeld;
    } else if (RightMouseState == kMouseHeld) {
      BroadcastEvent(new RightMouseButtonDownEvent(world.x, world.y));
    }
  } else if (LeftMouseState == kMouseHeld) {
    BroadcastEvent(new LeftMouseButtonReleasedEvent(0.0f, 0.0f));
    LeftMouseState = kMouseUp;
  } else if (RightMouseState == kMouseHeld) {
    BroadcastEvent(new RightMouseButtonReleasedEvent(0.0f, 0.0f));
    RightMouseState = kMouseUp;
  }
}

template <typename DownEvent, typename ReleasedEvent>
void DispatchTrigger(Sint16 value, bool& held, int player) {
  if (value > 0) {
    held = true;
    BroadcastEvent(new DownEvent(value, player));
  } else if (held) {
    held = false;
    BroadcastEvent(new ReleasedEvent(0, player));
  }
}

void DispatchControllers(const Snapshot& frame) {
  for (const auto& entry : frame.controllers) {
    const int slot = entry.first;
    if (slot < 0 || slot >= kPlayerSlots) continue;
    const ControllerState& state = entry.second;
    const int player = slot + 1;
    const Vec2 left = StickDirection(state.axes[0], state.axes[1]);
    const Vec2 right = StickDirection(state.axes[2], state.axes[3]);
    BroadcastEvent(new LeftJoystickEvent(left.x, left.y, player));
    BroadcastEvent(new RightJoystickEvent(right.x, right.y, player));
    DispatchTrigger<LeftTriggerDownEvent, LeftTriggerReleasedEvent>(state.axes[4], LeftTriggerHeld[slot], player);
    DispatchTrigger<RightTriggerDownEvent, RightTriggerReleasedEvent>(state.axes[5], RightTriggerHeld[slot], player);
  }
  for (const auto& entry : frame.controllers) {
    const int slot = entry.first;
    if (slot < 0 || slot >= kPlayerSlots) continue;
    const int player = slot + 1;
    Uint8* now = &ButtonStates[kButtonCount * slot];
    const Uint8* before = &PreviousButtonStates[kButtonCount * slot];
    for (int button = 0; button < kButtonCount; ++button) now[button] = entry.second.buttons[button] == 1 ? 1 : 0;
    for (int button = 0; button < kButtonCount; ++button) {
      if (now[button] == 1) {
        BroadcastEvent(new ButtonDownEvent(button, player));
        if (before[button] == 0) BroadcastEvent(new ButtonPressedEvent(button, player));
      } else {
        BroadcastEvent(new ButtonUpEvent(button, player));
        if (before[button] == 1) BroadcastEvent(new ButtonReleasedEvent(button, player));
      }
    }
  }
}
}  // namespace

void SetSnapshotSource(SnapshotSource source) { ScriptedFrames = source; }

void PollEvents() {
  if (ScriptedFrames != nullptr) {
    ProcessSnapshot(ScriptedFrames());
    return;
  }
  Snapshot frame;
  SDL_Event event;
  while (SDL_PollEvent(&event)) frame.events.push_back(event);
  HandleEvents(frame);
  // A dropped file's name is the receiver's to free; nothing here uses it.
  for (const SDL_Event& queued : frame.events)
    if (queued.type == SDL_DROPFILE || queued.type == SDL_DROPTEXT) SDL_free(queued.drop.file);
  ReadDeviceState(frame);
  DispatchEvents(frame);
  ImGuiTakeFrameInput(frame);
  StorePreviousFrame(frame);
}

void ProcessSnapshot(const Snapshot& frame) {
  HandleEvents(frame);
  DispatchEvents(frame);
  ImGuiTakeFrameInput(frame);
  StorePreviousFrame(frame);
}

void DispatchEvents(const Snapshot& frame) {
  DispatchKeyboard(frame);
  DispatchMouse(frame);
  DispatchControllers(frame);
}

void OnControllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL can announce a pad it already announced (a mapping added for it, the subsystem started
  // again). A pad this layer holds open, with a slot or without, keeps its one slot: opening it
  // again would only add a reference that its removal never closes.
  const SDL_JoystickID known = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (known != -1 && SDL_GameControllerFromInstanceID(known) != nullptr) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (instance == -1) return;
  int slot = instance % kPlayerSlots;
  if (Controllers.count(slot) != 0) {
    // Slot 1 when 0 is taken and 1 is free; otherwise the controller stays open and sends nothing.
    if (slot != 0 || Controllers.count(1) != 0) return;
    slot = 1;
  }
  Controllers[slot] = controller;
}

void Rumble(int player, float strength, float durationMs) {
  if (player == 1 && !Rumble1Enabled) return;
  if (player == 2 && !Rumble2Enabled) return;
  const int slot = player - 1;
  auto controller = Controllers.find(slot);
  if (controller == Controllers.end()) return;
  SDL_Haptic* haptic = nullptr;
  auto kept = Haptics.find(slot);
  // SDL_HapticIndex answers -1 for a device that has been closed since.
  if (kept != Haptics.end() && kept->second != nullptr && SDL_HapticIndex(kept->second) >= 0) {
    haptic = kept->second;
  } else {
    haptic = SDL_HapticOpenFromJoystick(SDL_GameControllerGetJoystick(controller->second));
    if (haptic != nullptr) Haptics[slot] = haptic;
    else if (kept != Haptics.end()) Haptics.erase(kept);
  }
  // A negative, not-a-number or huge duration would not convert to an unsigned int.
  Uint32 milliseconds = 0;
  if (durationMs >= 4294967295.0f) milliseconds = SDL_HAPTIC_INFINITY;
  else if (durationMs > 0.0f) milliseconds = static_cast<Uint32>(durationMs);
  if (haptic == nullptr) {
    // Many pads (and SDL's virtual ones) rumble only through the game-controller interface.
    const float clamped = strength > 1.0f ? 1.0f : (strength > 0.0f ? strength : 0.0f);
    const Uint16 motor = static_cast<Uint16>(clamped * 65535.0f);
    SDL_GameControllerRumble(controller->second, motor, motor, milliseconds);
    return;
  }
  if (SDL_HapticRumbleInit(haptic) != 0) return;
  SDL_HapticRumblePlay(haptic, strength, milliseconds);
}
}  // namespace Input
