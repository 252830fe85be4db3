// The event classes. Every event is allocated on the heap by its sender and handed to
// BroadcastEvent, which delivers it and deletes it.
#pragma once

class Entity;

namespace EventType {
enum : int {
  KeyEvent = 0, CollisionEvent = 1, CollisionEnterEvent = 2, MouseEvent = 3, DeathEvent = 4,
  ButtonDownEvent = 5, ButtonPressedEvent = 6, ButtonReleasedEvent = 7, ButtonUpEvent = 8,
  LeftJoystickEvent = 9, RightJoystickEvent = 10, LeftTriggerDownEvent = 11,
  LeftTriggerReleasedEvent = 12, RightTriggerDownEvent = 13, RightTriggerReleasedEvent = 14,
  Player1MoveEvent = 15, Player2MoveEvent = 16, RightMouseButtonDownEvent = 17,
  LeftMouseButtonDownEvent = 18, RightMouseButtonReleasedEvent = 19,
  LeftMouseButtonReleasedEvent = 20, RightMouseButtonPressedEvent = 21,
  LeftMouseButtonPressedEvent = 22, MouseWheelScrolledEvent = 23, KeyDownEvent = 24,
  KeyPressedEvent = 25, KeyReleasedEvent = 26, KeyUpEvent = 27, SwitchEvent = 28,
};
}  // namespace EventType
constexpr int kEventTypeCount = 29;

struct Event {
  explicit Event(int type) : mType(type) {}
  virtual ~Event() = default;
  int mType;
};

// Events whose payload is one int.
template <int Type>
struct IntEvent : Event {
  explicit IntEvent(int value = 0) : Event(Type), mValue(value) {}
  int mValue;
};

// Controller events: a number (button or trigger value) and the player (1 or 2).
template <int Type>
struct PlayerIntEvent : Event {
  PlayerIntEvent(int value, int player) : Event(Type), mValue(value), mPlayer(player) {}
  int mValue;
  int mPlayer;
};

template <int Type>
struct JoystickEventOf : Event {
  JoystickEventOf(float x, float y, int player) : Event(Type), mX(x), mY(y), mPlayer(player) {}
  float mX, mY;
  int mPlayer;
};

template <int Type>
struct MouseButtonEventOf : Event {
  MouseButtonEventOf(float x, float y) : Event(Type), mX(x), mY(y) {}
  float mX, mY;
};

template <int Type>
struct EntityPairEvent : Event {
  EntityPairEvent(Entity* a, Entity* b) : Event(Type), mA(a), mB(b) {}
  Entity* mA;  // the entity being resolved
  Entity* mB;
};

template <int Type>
struct MoveEventOf : Event {
  MoveEventOf(float x, float y, Entity* entity) : Event(Type), mX(x), mY(y), mEntity(entity) {}
  float mX, mY;
  Entity* mEntity;
};

using KeyEvent = IntEvent<EventType::KeyEvent>;  // an SDL key code 0..127, every frame it is held
using CollisionEvent = EntityPairEvent<EventType::CollisionEvent>;
using CollisionEnterEvent = EntityPairEvent<EventType::CollisionEnterEvent>;

struct MouseEvent : Event {
  MouseEvent(int x, int y) : Event(EventType::MouseEvent), mX(x), mY(y) {}
  int mX, mY;  // world units
};

struct DeathEvent : Event {
  explicit DeathEvent(Entity* dying) : Event(EventType::DeathEvent), mEntity(dying) {}
  Entity* mEntity;
};

using ButtonDownEvent = PlayerIntEvent<EventType::ButtonDownEvent>;
using ButtonPressedEvent = PlayerIntEvent<EventType::ButtonPressedEvent>;
using ButtonReleasedEvent = PlayerIntEvent<EventType::ButtonReleasedEvent>;
using ButtonUpEvent = PlayerIntEvent<EventType::ButtonUpEvent>;
using LeftJoystickEvent = JoystickEventOf<EventType::LeftJoystickEvent>;
using RightJoystickEvent = JoystickEventOf<EventType::RightJoystickEvent>;
using LeftTriggerDownEvent = PlayerIntEvent<EventType::LeftTriggerDownEvent>;
using LeftTriggerReleasedEvent = PlayerIntEvent<EventType::LeftTriggerReleasedEvent>;
using RightTriggerDownEvent = PlayerIntEvent<EventType::RightTriggerDownEvent>;
using RightTriggerReleasedEvent = PlayerIntEvent<EventType::RightTriggerReleasedEvent>;
using Player1MoveEvent = MoveEventOf<EventType::Player1MoveEvent>;
using Player2MoveEvent = MoveEventOf<EventType::Player2MoveEvent>;
using RightMouseButtonDownEvent = MouseButtonEventOf<EventType::RightMouseButtonDownEvent>;
using LeftMouseButtonDownEvent = MouseButtonEventOf<EventType::LeftMouseButtonDownEvent>;
using RightMouseButtonReleasedEvent = MouseButtonEventOf<EventType::RightMouseButtonReleasedEvent>;
using LeftMouseButtonReleasedEvent = MouseButtonEventOf<EventType::LeftMouseButtonReleasedEvent>;
using RightMouseButtonPressedEvent = MouseButtonEventOf<EventType::RightMouseButtonPressedEvent>;
using LeftMouseButtonPressedEvent = MouseButtonEventOf<EventType::LeftMouseButtonPressedEvent>;
using MouseWheelScrolledEvent = IntEvent<EventType::MouseWheelScrolledEvent>;  // 0 up, 1 down
using KeyDownEvent = IntEvent<EventType::KeyDownEvent>;                        // a scancode
using KeyReleasedEvent = IntEvent<EventType::KeyReleasedEvent>;                // a scancode
using KeyUpEvent = IntEvent<EventType::KeyUpEvent>;                            // a scancode

// A key press comes from two sources: the event pump (an SDL key code below 128) and the keyboard
// state (a scancode). The event says which, so that a listener compares only its own numbers:
// hero and global keys the key codes, menus and the editor the scancodes.
enum class KeyVocabulary { KeyCode, Scancode };

struct KeyPressedEvent : Event {
  KeyPressedEvent(int key, KeyVocabulary vocabulary)
      : Event(EventType::KeyPressedEvent), mValue(key), mVocabulary(vocabulary) {}
  int mValue;
  KeyVocabulary mVocabulary;
  bool IsKeyCode(int keyCode) const { return mVocabulary == KeyVocabulary::KeyCode && mValue == keyCode; }
  bool IsScancode(int scancode) const { return mVocabulary == KeyVocabulary::Scancode && mValue == scancode; }
};

struct SwitchEvent : Event {
  SwitchEvent(int id, Entity* theSwitch) : Event(EventType::SwitchEvent), mId(id), mSwitch(theSwitch) {}
  int mId;
  Entity* mSwitch;
};
