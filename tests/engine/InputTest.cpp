/*
 * Feeds made-up frames of input to the input module and compares the engine events it sends, as
 * text lines in order. The keyboard and mouse tests fill an Input::Snapshot by hand and pass it to
 * Input::ProcessSnapshot; the controller tests plug in virtual pads and mostly go through
 * Input::PollEvents. An EventRecorder set up before the first frame collects the lines, and Take
 * hands over those sent since the last call. The module remembers keys, buttons, window size and
 * controller slots between calls, so the rows of most tables form one running sequence and cannot
 * be reordered or dropped singly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/Input.h"
#include "engine/Window.h"
#include "tests/support/TestSupport.h"

using Lines = std::vector<std::string>;

namespace {
// Sets the key code and the repeat flag but no scancode. Held scancodes enter a snapshot through
// its keys array instead, so a test can drive the two separately.
SDL_Event KeyEventOf(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}
SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) { return KeyEventOf(SDL_KEYDOWN, key, repeat); }
SDL_Event KeyUp(SDL_Keycode key) { return KeyEventOf(SDL_KEYUP, key); }

// Takes both axes so that a test can mix sideways and vertical scrolling in one event.
SDL_Event Wheel(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.x = x;
  event.wheel.y = y;
  return event;
}

// Keeps the lines whose last number is one of `values`.
Lines EndingIn(const Lines& lines, const std::set<int>& values) {
  Lines kept;
  for (const std::string& line : lines) {
    // The number is the text after the last space: "KeyPressedEvent scancode 27" gives 27. A line
    // without a space would be parsed from its start, since npos + 1 wraps to 0, and std::stoi
    // throws if no number stands there.
    const int value = std::stoi(line.substr(line.find_last_of(' ') + 1));
    if (values.count(value) != 0) kept.push_back(line);
  }
  return kept;
}

// The brackets show in a failure message where one line stops and the next starts; an empty list
// gives an empty string.
std::string Join(const Lines& lines) {
  std::ostringstream text;
  for (const std::string& line : lines) text << "[" << line << "] ";
  return text.str();
}
}  // namespace

// Key codes reach the module as events, so it has to remember by itself which keys are held. The
// test checks that memory: a held key keeps sending KeyEvent in frames that bring no events at
// all.
TEST(InputKeyCodes, APressSendsOnePressedEventThenOneKeyEventPerFrame) {
  EventRecorder recorder({EventType::KeyPressedEvent, EventType::KeyEvent});
  struct Frame {
    std::vector<SDL_Event> events;
    Lines expected;
  };
  // 'a' (97) goes down in the first row and up in the fifth, so the rows between expect "KeyEvent
  // 97" without a new press. In the fourth row Escape (27) joins it and is listed first among the
  // key events, because 27 is below 97.
  const Frame frames[] = {
      {{KeyDown('a')}, {"KeyPressedEvent keycode 97", "KeyEvent 97"}},
      {{KeyDown('a', true), KeyDown('a', true)}, {"KeyEvent 97"}},  // the OS key repeat sends nothing
      {{}, {"KeyEvent 97"}},
      // The pump's press comes before the per-frame key events, which go by key code.
      {{KeyDown(SDLK_ESCAPE)}, {"KeyPressedEvent keycode 27", "KeyEvent 27", "KeyEvent 97"}},
      {{KeyUp('a')}, {"KeyEvent 27"}},
      // Arrows and other keys from 128 on exist only as scancodes.
      {{KeyUp(SDLK_ESCAPE), KeyDown(SDLK_RIGHT), KeyDown(SDLK_F1)}, {}},
      {{KeyDown('a')}, {"KeyPressedEvent keycode 97", "KeyEvent 97"}},
      // Down and up within one frame: pressed, but not held at the dispatch.
      {{KeyUp('a'), KeyDown(' '), KeyUp(' ')}, {"KeyPressedEvent keycode 32"}},
      {{KeyDown(SDLK_DELETE)}, {"KeyPressedEvent keycode 127", "KeyEvent 127"}},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    // A new snapshot for each frame carries nothing over, so whatever lasts from one frame to the
    // next comes from the module's own state.
    Input::Snapshot snapshot;
    snapshot.events = frame.events;
    Input::ProcessSnapshot(snapshot);
    // Taking the lines after every frame keeps an event sent too late from being credited to the
    // right frame: it shows up in the next row instead.
    const Lines got = recorder.Take();
    EXPECT_EQ(got, frame.expected) << "frame " << index << ": " << Join(got);
    ++index;
  }
}

// Scancodes come as a full table of states in each snapshot, not as events. The module has to
// compare that table with the one before it to find the changes.
TEST(InputScancodes, DownAndUpEveryFramePressedAndReleasedOnTheChange) {
  EventRecorder recorder({EventType::KeyDownEvent, EventType::KeyUpEvent, EventType::KeyPressedEvent,
                          EventType::KeyReleasedEvent});
  struct Frame {
    std::set<int> down;
    Lines expected;  // for scancodes 4, 27 and 511 only
  };
  // Lines run scancode by scancode in rising order, and for each one the down or up event precedes
  // the change. From {4, 27} to {27, 511}, scancode 4 gives up then released, 27 only down, and
  // 511 down then pressed. 511 is the last index of SDL's 512 scancodes, so it also covers the
  // upper end of the table.
  const Frame frames[] = {
      {{4}, {"KeyDownEvent 4", "KeyPressedEvent scancode 4", "KeyUpEvent 27", "KeyUpEvent 511"}},
      {{4, 27}, {"KeyDownEvent 4", "KeyDownEvent 27", "KeyPressedEvent scancode 27", "KeyUpEvent 511"}},
      {{27, 511},
       {"KeyUpEvent 4", "KeyReleasedEvent 4", "KeyDownEvent 27", "KeyDownEvent 511", "KeyPressedEvent scancode 511"}},
      {{}, {"KeyUpEvent 4", "KeyUpEvent 27", "KeyReleasedEvent 27", "KeyUpEvent 511", "KeyReleasedEvent 511"}},
      {{}, {"KeyUpEvent 4", "KeyUpEvent 27", "KeyUpEvent 511"}},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    Input::Snapshot snapshot;
    // Scancodes not named in the row keep the snapshot's default and count as up.
    for (int scancode : frame.down) snapshot.keys[scancode] = 1;
    Input::ProcessSnapshot(snapshot);
    const Lines got = recorder.Take();
    int downOrUp = 0;
    // rfind with start position 0 matches only at the beginning of the line, so this counts the
    // per-frame events and leaves out "KeyPressedEvent" and "KeyReleasedEvent".
    for (const std::string& line : got) downOrUp += line.rfind("KeyDownEvent", 0) == 0 || line.rfind("KeyUpEvent", 0) == 0;
    EXPECT_EQ(downOrUp, Input::kScancodeCount) << "frame " << index << ": one down or up event per scancode";
    // Without this filter each row would have to list an up event for every other scancode too.
    // The count above still covers the ones filtered out.
    const Lines watched = EndingIn(got, {4, 27, 511});
    EXPECT_EQ(watched, frame.expected) << "frame " << index << ": " << Join(watched);
    ++index;
  }
}

// The X key's scancode is 27, Escape's key code; the 3 key's scancode is 32, Space's key code.
// Each listener acts only on presses of its own vocabulary.
namespace {
// Subscribe is given a plain function here, which cannot carry state of its own, so the totals
// live at namespace scope and keep growing through the test.
int EscapeKeyCodePresses = 0;
int SpaceKeyCodePresses = 0;
int XScancodePresses = 0;
// The downcast relies on this function being subscribed to KeyPressedEvent alone. One physical
// press can arrive twice, once as a key code and once as a scancode, and each arrival is put to
// all three questions.
void CountPresses(Event* event, Entity*) {
  const auto* pressed = static_cast<KeyPressedEvent*>(event);
  EscapeKeyCodePresses += pressed->IsKeyCode(SDLK_ESCAPE);
  SpaceKeyCodePresses += pressed->IsKeyCode(SDLK_SPACE);
  XScancodePresses += pressed->IsScancode(SDL_SCANCODE_X);
}
}  // namespace

TEST(InputKeyVocabularies, AScancodeNeverPassesForTheKeyCodeOfTheSameNumber) {
  // These two equalities are what the test rests on. If the numbers did not collide, a mix-up of
  // key codes and scancodes would go unnoticed, so the test stops here should they ever differ.
  ASSERT_EQ(SDL_SCANCODE_X, SDLK_ESCAPE);
  ASSERT_EQ(SDL_SCANCODE_3, SDLK_SPACE);
  Entity listener;
  Subscribe(EventType::KeyPressedEvent, &CountPresses, &listener);
  struct Frame {
    std::vector<SDL_Event> events;
    std::set<int> down;
    int escapes, spaces, xs;  // totals after the frame
  };
  // Each row supplies the key code event and the matching scancode state, as a real keyboard
  // would. Pressing X brings key code 120 and scancode 27: only the X total may rise, while a
  // comparison by bare number would count an Escape as well. Escape in the third row is the
  // reverse, with key code 27 and scancode 41, and must leave the X total at 1.
  const Frame frames[] = {
      {{KeyDown('x')}, {SDL_SCANCODE_X}, 0, 0, 1},
      {{KeyUp('x'), KeyDown('3')}, {SDL_SCANCODE_3}, 0, 0, 1},
      {{KeyUp('3'), KeyDown(SDLK_ESCAPE)}, {SDL_SCANCODE_ESCAPE}, 1, 0, 1},
      {{KeyUp(SDLK_ESCAPE), KeyDown(SDLK_SPACE)}, {SDL_SCANCODE_SPACE}, 1, 1, 1},
      {{KeyUp(SDLK_SPACE), KeyDown('x')}, {SDL_SCANCODE_X}, 1, 1, 2},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    Input::Snapshot snapshot;
    snapshot.events = frame.events;
    for (int scancode : frame.down) snapshot.keys[scancode] = 1;
    Input::ProcessSnapshot(snapshot);
    EXPECT_EQ(EscapeKeyCodePresses, frame.escapes) << "frame " << index;
    EXPECT_EQ(SpaceKeyCodePresses, frame.spaces) << "frame " << index;
    EXPECT_EQ(XScancodePresses, frame.xs) << "frame " << index;
    ++index;
  }
}

// At most one mouse button event is sent per frame. While the left button is held the right one is
// ignored, and a release that loses its turn is remembered and sent later.
TEST(InputMouseButtons, OneButtonPerFrameLeftFirst) {
  EventRecorder recorder({EventType::LeftMouseButtonPressedEvent, EventType::LeftMouseButtonDownEvent,
                          EventType::LeftMouseButtonReleasedEvent, EventType::RightMouseButtonPressedEvent,
                          EventType::RightMouseButtonDownEvent, EventType::RightMouseButtonReleasedEvent});
  // The fourth row shows the postponement: left goes up while right is already down, so the right
  // press is sent first. The left release follows in the fifth row and the right release in the
  // sixth, although both buttons were up by the fifth. Releases carry 0 0, not the pointer's
  // position.
  struct Frame {
    bool left, right;
    Lines expected;
  };
  // The pointer at the window's corner is (-400, -250) in the world.
  const Frame frames[] = {
      {true, false, {"LeftMouseButtonPressedEvent -400 -250"}},
      {true, false, {"LeftMouseButtonDownEvent -400 -250"}},
      {true, true, {"LeftMouseButtonDownEvent -400 -250"}},  // the right button is not looked at
      {false, true, {"RightMouseButtonPressedEvent -400 -250"}},
      {false, false, {"LeftMouseButtonReleasedEvent 0 0"}},
      {false, false, {"RightMouseButtonReleasedEvent 0 0"}},
      {false, false, {}},
      {false, true, {"RightMouseButtonPressedEvent -400 -250"}},
      {false, true, {"RightMouseButtonDownEvent -400 -250"}},
      {true, true, {"LeftMouseButtonPressedEvent -400 -250"}},
      // Both released in one frame: the left release now, the right one in the next frame.
      {false, false, {"LeftMouseButtonReleasedEvent 0 0"}},
      {false, false, {"RightMouseButtonReleasedEvent 0 0"}},
      {false, false, {}},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    // The pointer coordinates are left at their defaults, which stand for the window's top-left
    // corner in the expected lines.
    Input::Snapshot snapshot;
    snapshot.leftButton = frame.left;
    snapshot.rightButton = frame.right;
    Input::ProcessSnapshot(snapshot);
    const Lines got = recorder.Take();
    EXPECT_EQ(got, frame.expected) << "frame " << index << ": " << Join(got);
    ++index;
  }
}

// Each axis is scaled on its own: the pixel's share of the window times the view's size, minus
// half that size. In a 1500 x 843 window, x 1125 gives 1125 / 1500 * 800 - 400 = 200, and y 632
// gives 632 / 843 * 500 - 250 = 124.8517. The window's proportions do not change the 800 x 500
// view.
TEST(InputMousePosition, MapsWindowPixelsToTheWorldThroughTheEditorView) {
  EventRecorder recorder({EventType::MouseEvent, EventType::LeftMouseButtonPressedEvent});
  // Without an editor camera the view is the editor camera's start: centred on the origin,
  // 800 x 500 units.
  struct Case {
    // The same point is expected in two forms: MouseEvent reports whole units, cut off towards
    // zero, while the button event keeps the fraction.
    std::vector<SDL_Event> events;
    int mouseX, mouseY;
    int worldX, worldY;
    float floatX, floatY;
  };
  // The first rows count on a window of 1500 x 843. A resize stays in force for the rows after it:
  // x 800 in the sixth row is the right edge only because the row before set the width to 800.
  const Case cases[] = {
      {{}, 0, 0, -400, -250, -400.0f, -250.0f},
      {{}, 1500, 843, 400, 250, 400.0f, 250.0f},
      {{}, 1125, 632, 200, 124, 200.0f, 124.8517f},
      // Truncation goes towards zero, not down.
      {{}, 10, 10, -394, -244, -394.6667f, -244.0688f},
      // A resize changes the mapping in the same frame.
      {{WindowEventOf(SDL_WINDOWEVENT_RESIZED, 800, 500)}, 400, 250, 0, 0, 0.0f, 0.0f},
      {{}, 800, 0, 400, -250, 400.0f, -250.0f},
      {{WindowEventOf(SDL_WINDOWEVENT_RESIZED, 400, 1000)}, 100, 500, -200, 0, -200.0f, 0.0f},
  };
  int index = 0;
  for (const Case& c : cases) {
    Input::Snapshot snapshot;
    snapshot.events = c.events;
    snapshot.mouseX = c.mouseX;
    snapshot.mouseY = c.mouseY;
    // Letting go on odd rows makes each even row a fresh press; a button kept down would send
    // LeftMouseButtonDownEvent, which this recorder does not collect.
    snapshot.leftButton = index % 2 == 0;  // a press on every other frame
    Input::ProcessSnapshot(snapshot);
    const Lines got = recorder.Take();
    // A fatal check, because the next line reads element 0; the size check further down guards
    // element 1 in the same way.
    ASSERT_FALSE(got.empty()) << "case " << index;
    EXPECT_EQ(got[0], "MouseEvent " + std::to_string(c.worldX) + " " + std::to_string(c.worldY)) << "case " << index;
    if (index % 2 == 0) {
      ASSERT_EQ(got.size(), 2u) << "case " << index;
      float x = 0, y = 0;
      // sscanf returns the number of values it stored, so 2 means that the event's name matched
      // and both coordinates were read.
      ASSERT_EQ(std::sscanf(got[1].c_str(), "LeftMouseButtonPressedEvent %f %f", &x, &y), 2) << got[1];
      // The table gives four decimals, so the values are compared within a thousandth and not as
      // text.
      EXPECT_NEAR(x, c.floatX, 1e-3) << "case " << index;
      EXPECT_NEAR(y, c.floatY, 1e-3) << "case " << index;
    }
    ++index;
  }
}

// A size with a zero or negative side would mean dividing by zero or mirroring the view, so such a
// resize has to be dropped and the previous size kept.
TEST(InputMousePosition, AWindowShrunkToNothingKeepsTheLastMapping) {
  EventRecorder recorder({EventType::MouseEvent});
  // Sets a known size first. The bottom right pixel of a 1000 x 500 window maps to (400, 250), and
  // that answer has to survive all the resizes below.
  Input::Snapshot first;
  first.events = {WindowEventOf(SDL_WINDOWEVENT_RESIZED, 1000, 500)};
  first.mouseX = 1000;
  first.mouseY = 500;
  Input::ProcessSnapshot(first);
  ASSERT_EQ(recorder.Take(), Lines({"MouseEvent 400 250"}));
  // In the first two sizes only one side is unusable. The usable side must not be taken over
  // either, or 1500 x 0 would leave the width at 1500 and move the pointer's world position.
  const std::pair<int, int> sizes[] = {{0, 843}, {1500, 0}, {0, 0}, {-1, -1}};
  for (const auto& size : sizes) {
    Input::Snapshot snapshot;
    snapshot.events = {WindowEventOf(SDL_WINDOWEVENT_RESIZED, size.first, size.second)};
    snapshot.mouseX = 1000;
    snapshot.mouseY = 500;
    Input::ProcessSnapshot(snapshot);
    EXPECT_EQ(recorder.Take(), Lines({"MouseEvent 400 250"})) << size.first << " x " << size.second;
    EXPECT_EQ(WindowWidth, 1000);
    EXPECT_EQ(WindowHeight, 500);
    // The ratio belongs to the same kept state: 1000 / 500 = 2.
    EXPECT_FLOAT_EQ(AspectRatio, 2.0f);
  }
}

TEST(InputMouseWheel, OneEventPerWheelEventByItsVerticalDirection) {
  EventRecorder recorder({EventType::MouseWheelScrolledEvent});
  struct Case {
    int x, y;
    Lines expected;
  };
  // Only the sign of y decides: positive sends 0, negative sends 1, and y = 0 sends nothing
  // whatever x is.
  const Case cases[] = {
      {0, 1, {"MouseWheelScrolledEvent 0"}},
      {0, -1, {"MouseWheelScrolledEvent 1"}},
      {0, 3, {"MouseWheelScrolledEvent 0"}},  // several notches at once count as one
      {0, -2, {"MouseWheelScrolledEvent 1"}},
      {1, 0, {}},                             // a horizontal scroll sends nothing
      {-1, 1, {"MouseWheelScrolledEvent 0"}},
  };
  for (const Case& c : cases) {
    Input::Snapshot snapshot;
    snapshot.events = {Wheel(c.x, c.y)};
    Input::ProcessSnapshot(snapshot);
    EXPECT_EQ(recorder.Take(), c.expected) << c.x << ", " << c.y;
  }
  // Opposite notches within one frame do not cancel out. Each wheel event sends its own line, in
  // the order of the queue.
  Input::Snapshot twoNotches;
  twoNotches.events = {Wheel(0, 1), Wheel(0, -1)};
  Input::ProcessSnapshot(twoNotches);
  EXPECT_EQ(recorder.Take(), Lines({"MouseWheelScrolledEvent 0", "MouseWheelScrolledEvent 1"}));
}

// Controllers are SDL virtual joysticks with the full game-controller layout (VirtualPad).
namespace {
// Starts SDL's controller and haptic parts for each test and shuts them down afterwards. Pads are
// local to the test bodies, so they are destroyed before TearDown calls SDL_Quit.
class InputControllers : public testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to create
  // pads without a running SDL.
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC), 0) << SDL_GetError(); }
  void TearDown() override { SDL_Quit(); }

  // The controller of each slot by its instance id.
  static std::map<int, SDL_JoystickID> Slots() {
    // Compares pads by instance id because it stays with a pad while it is connected, whereas
    // device indices shift when another pad is unplugged. The map's keys are slots 0 and 1, which
    // the events report as players 1 and 2.
    std::map<int, SDL_JoystickID> slots;
    for (const auto& entry : Input::Controllers)
      slots[entry.first] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(entry.second));
    return slots;
  }
};
}  // namespace

// The preferred slot is the instance id modulo 2. If it is taken, slot 1 is tried, and if that is
// taken too the pad gets none. So an even id has two chances and an odd id just one.
TEST_F(InputControllers, ControllersTakeTheSlotOfTheirInstanceIdOrSlotOneOrNone) {
  // Detached pads stay in this map, so their instance ids can still be read at the end of the
  // test.
  std::map<char, std::unique_ptr<VirtualPad>> pads;
  struct Step {
    char attach;  // a new pad, or 0
    char detach;  // a pad to unplug, or 0
    std::map<int, char> slots;
  };
  // SDL gives instance ids in the order pads are plugged in: A 0, B 1, C 2, ...
  const Step steps[] = {
      {'A', 0, {{0, 'A'}}},
      {'B', 0, {{0, 'A'}, {1, 'B'}}},
      {'C', 0, {{0, 'A'}, {1, 'B'}}},  // both slots taken: C is not used
      {0, 'B', {{0, 'A'}}},            // C does not move into the freed slot
      {'D', 0, {{0, 'A'}, {1, 'D'}}},
      {0, 'A', {{1, 'D'}}},
      {'E', 0, {{0, 'E'}, {1, 'D'}}},
      {0, 'D', {{0, 'E'}}},
      {'F', 0, {{0, 'E'}, {1, 'F'}}},
      {0, 'F', {{0, 'E'}}},
      {'G', 0, {{0, 'E'}, {1, 'G'}}},  // an even id finds slot 0 taken and takes slot 1
      {0, 'E', {{1, 'G'}}},
      {'H', 0, {{1, 'G'}}},            // an odd id finds slot 1 taken: slot 0 is not offered
      {'I', 0, {{0, 'I'}, {1, 'G'}}},
  };
  int index = 0;
  for (const Step& step : steps) {
    if (step.attach != 0) pads[step.attach] = std::make_unique<VirtualPad>();
    if (step.detach != 0) pads.at(step.detach)->Detach();
    // Plugging and unplugging reach the slots only through this poll, which is why every step does
    // one thing and then polls once.
    Input::PollEvents();
    std::map<int, SDL_JoystickID> expected;
    // The letters become instance ids here, so the table stays readable while the comparison uses
    // SDL's own numbers.
    for (const auto& slot : step.slots) expected[slot.first] = pads.at(slot.second)->Instance();
    EXPECT_EQ(Slots(), expected) << "step " << index;
    ++index;
  }
  // The table depends on whether each id is even or odd, so it holds only if numbering starts at 0
  // and goes up by one per pad: nine pads, A to I, end at 8.
  EXPECT_EQ(pads.at('A')->Instance(), 0) << "the ids the table assumes";
  EXPECT_EQ(pads.at('I')->Instance(), 8);
}

// The player number is the slot plus one. Each pad presses a different button, so a line from the
// third pad or a swapped player number would be visible in the text.
TEST_F(InputControllers, OnlySlottedControllersSendEventsWithTheirPlayerNumber) {
  EventRecorder recorder({EventType::ButtonPressedEvent});
  VirtualPad a, b, c;
  Input::PollEvents();
  // Drops anything sent while the pads were being plugged in, so that only the presses below are
  // compared.
  recorder.Take();
  a.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  b.SetButton(SDL_CONTROLLER_BUTTON_B, true);
  c.SetButton(SDL_CONTROLLER_BUTTON_X, true);  // the third pad has no slot
  Input::PollEvents();
  EXPECT_EQ(recorder.Take(), Lines({"ButtonPressedEvent 0 player 1", "ButtonPressedEvent 1 player 2"}));
}

TEST_F(InputControllers, SticksSendAUnitDirectionOutsideTheDeadZone) {
  EventRecorder recorder({EventType::LeftJoystickEvent, EventType::RightJoystickEvent});
  VirtualPad pad;
  Input::PollEvents();
  // The poll that first finds the pad also reads it, and sticks at rest still send a 0 0 line
  // each.
  EXPECT_EQ(recorder.Take(), Lines({"LeftJoystickEvent 0 0 player 1", "RightJoystickEvent 0 0 player 1"}));
  struct Case {
    Sint16 x, y;
    std::string direction;
  };
  // The dead zone ends at 10000, which still counts as rest, while 10001 does not. It is measured
  // by axis and not by length: (9000, 9000) is about 12728 long and yet gives 0 0. -32768 is in
  // the list because its positive counterpart does not fit into a Sint16.
  const Case cases[] = {
      {9000, 9000, "0 0"},          {12000, 0, "1 0"},           {10001, 10001, "0.707107 0.707107"},
      {10000, -10000, "0 0"},       {0, -10001, "0 -1"},         {-32768, 0, "-1 0"},
      {-20000, 15000, "-0.8 0.6"},  {32767, 32767, "0.707107 0.707107"},
  };
  for (const Case& c : cases) {
    // The left stick takes the case, the right stick the same turned a half turn.
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
    pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, c.y);
    pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, c.x);
    Input::PollEvents();
    // The right stick was given y as its x and x as its y, so its expected text has the two words
    // exchanged: "-0.8 0.6" becomes "0.6 -0.8". Uneven cases like this one reveal a stick reading
    // the wrong axis.
    const std::string swapped = c.direction.substr(c.direction.find(' ') + 1) + " " +
                                c.direction.substr(0, c.direction.find(' '));
    EXPECT_EQ(recorder.Take(), Lines({"LeftJoystickEvent " + c.direction + " player 1",
                                      "RightJoystickEvent " + swapped + " player 1"}))
        << c.x << ", " << c.y;
  }
}

TEST_F(InputControllers, TriggersSendTheirValueWhileAboveZeroThenOneRelease) {
  VirtualPad pad;
  Input::PollEvents();
  struct Trigger {
    int axis;
    const char* down;
    const char* released;
  };
  const Trigger triggers[] = {
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "LeftTriggerDownEvent", "LeftTriggerReleasedEvent"},
      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "RightTriggerDownEvent", "RightTriggerReleasedEvent"},
  };
  // Covers a repeated value, a repeated zero, the largest value and the smallest one above zero. 1
  // still counts as down, so triggers have no dead zone. The list ends at 0, which leaves the
  // trigger at rest before the next one is tested.
  const int values[] = {0, 20000, 20000, 0, 0, 32767, 1, 0};
  for (const Trigger& trigger : triggers) {
    // Listens to both triggers' events while only one moves, so an event sent for the wrong side
    // fails the comparison.
    EventRecorder recorder({EventType::LeftTriggerDownEvent, EventType::LeftTriggerReleasedEvent,
                            EventType::RightTriggerDownEvent, EventType::RightTriggerReleasedEvent});
    int previous = 0;
    for (int value : values) {
      pad.SetTrigger(trigger.axis, value);
      Input::PollEvents();
      Lines expected;
      // A held trigger sends its value on every poll, even an unchanged one. The release comes
      // once, on the first zero after a positive value, and carries 0; a further zero sends
      // nothing.
      if (value > 0) expected.push_back(std::string(trigger.down) + " " + std::to_string(value) + " player 1");
      else if (previous > 0) expected.push_back(std::string(trigger.released) + " 0 player 1");
      EXPECT_EQ(recorder.Take(), expected) << trigger.down << " from " << previous << " to " << value;
      previous = value;
    }
  }
}

TEST_F(InputControllers, ButtonsAreDownOrUpEveryFramePressedAndReleasedOnTheChange) {
  EventRecorder recorder({EventType::ButtonDownEvent, EventType::ButtonPressedEvent, EventType::ButtonReleasedEvent,
                          EventType::ButtonUpEvent});
  VirtualPad pad;
  Input::PollEvents();
  recorder.Take();
  struct Frame {
    std::set<int> held;
    Lines changes;  // pressed and released events
  };
  // Buttons 0 and 14 overlap in the second row, so a press of one must not disturb the other's
  // held state.
  const Frame frames[] = {
      {{0}, {"ButtonPressedEvent 0 player 1"}},
      {{0, 14}, {"ButtonPressedEvent 14 player 1"}},
      {{14}, {"ButtonReleasedEvent 0 player 1"}},
      {{}, {"ButtonReleasedEvent 14 player 1"}},
      {{}, {}},
  };
  int index = 0;
  for (const Frame& frame : frames) {
    // Sets every button in every frame, because a virtual button keeps its state until told
    // otherwise; releases come from the buttons missing in the row.
    for (int button = 0; button < Input::kButtonCount; ++button) pad.SetButton(button, frame.held.count(button) != 0);
    Input::PollEvents();
    // Button by button: its down or up event, then its change, if any.
    Lines expected;
    for (int button = 0; button < Input::kButtonCount; ++button) {
      // The leading space matters: " 4 player 1" is no ending of "ButtonPressedEvent 14 player 1",
      // whereas "4 player 1" would be, and the change would then be expected twice.
      const std::string suffix = " " + std::to_string(button) + " player 1";
      const bool held = frame.held.count(button) != 0;
      expected.push_back((held ? "ButtonDownEvent" : "ButtonUpEvent") + suffix);
      // Puts the row's change directly behind the down or up line of its own button. The length
      // check has to come first, since subtracting a longer suffix from the unsigned size would
      // wrap around.
      for (const std::string& change : frame.changes)
        if (change.size() > suffix.size() && change.compare(change.size() - suffix.size(), suffix.size(), suffix) == 0)
          expected.push_back(change);
    }
    EXPECT_EQ(recorder.Take(), expected) << "frame " << index;
    ++index;
  }
}

TEST_F(InputControllers, WithoutControllersNothingIsSentAndRumbleDoesNothing) {
  std::vector<int> controllerTypes;
  // Counts on the controller event types being numbered without a break from ButtonDownEvent to
  // RightTriggerReleasedEvent. A type added outside that range would not be recorded here.
  for (int type = EventType::ButtonDownEvent; type <= EventType::RightTriggerReleasedEvent; ++type)
    controllerTypes.push_back(type);
  EventRecorder recorder(controllerTypes);
  Input::PollEvents();
  // Players 1 and 2 have slots but no pads, and player 3 has no slot at all. All three calls must
  // return without effect.
  Input::Rumble(1, 0.8f, 150.0f);
  Input::Rumble(2, 1.0f, 500.0f);
  Input::Rumble(3, 1.0f, 500.0f);
  Input::PollEvents();
  EXPECT_EQ(recorder.Take(), Lines());
  // An empty map also shows that looking for a missing haptic device adds no entry.
  EXPECT_TRUE(Input::Haptics.empty());
}

TEST_F(InputControllers, AnUnpluggedControllerIsClosedAndItsSlotKeepsNoHapticDevice) {
  VirtualPad a, b, c;
  Input::PollEvents();
  ASSERT_EQ(Input::Controllers.size(), 2u);
  // A virtual pad has no haptic device: the rumble is skipped, and odd durations are harmless.
  Input::Rumble(1, 0.8f, 150.0f);
  // Both lengths lie outside the range of the Uint32 milliseconds that SDL uses for durations, one
  // below zero and one far above it.
  Input::Rumble(2, 1.0f, -5.0f);
  Input::Rumble(2, 1.0f, 1e12f);
  a.Detach();
  c.Detach();
  Input::PollEvents();
  EXPECT_EQ(Input::Controllers.count(0), 0u);
  EXPECT_EQ(Input::Haptics.count(0), 0u);
  // SDL finds a controller by instance id only while it is open, so null proves that it was
  // closed. Removing it from the Controllers map alone would not satisfy this check.
  EXPECT_EQ(SDL_GameControllerFromInstanceID(a.Instance()), nullptr) << "the slotted pad is closed";
  EXPECT_EQ(SDL_GameControllerFromInstanceID(c.Instance()), nullptr) << "the unused pad is closed too";
  Input::Rumble(1, 0.8f, 150.0f);  // player 1 has no controller any more
  // The pad of player 2 keeps its slot when player 1 leaves; nobody moves up.
  EXPECT_EQ(Input::Controllers.count(1), 1u);
}

// SDL announces a pad again when, for example, a mapping is added for it.
TEST_F(InputControllers, APadAnnouncedAgainKeepsItsOneSlot) {
  EventRecorder recorder({EventType::ButtonPressedEvent});
  VirtualPad a;
  Input::PollEvents();
  Input::Snapshot again;
  // These snapshots go straight to ProcessSnapshot, so the announcements can be repeated at will.
  // Pad a has id 0 and already sits in slot 0. If it were treated as new, the rule for even ids
  // would find slot 0 taken and give it slot 1 as well.
  again.events = {a.Added(), a.Added()};
  Input::ProcessSnapshot(again);
  EXPECT_EQ(Slots(), (std::map<int, SDL_JoystickID>{{0, a.Instance()}})) << "one pad, one slot";

  VirtualPad b, c;
  Input::PollEvents();
  EXPECT_EQ(Slots(), (std::map<int, SDL_JoystickID>{{0, a.Instance()}, {1, b.Instance()}}));
  again.events = {a.Added(), b.Added(), c.Added()};  // c stays without a slot
  Input::ProcessSnapshot(again);
  EXPECT_EQ(Slots(), (std::map<int, SDL_JoystickID>{{0, a.Instance()}, {1, b.Instance()}}));
  recorder.Take();
  a.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  Input::PollEvents();
  // One press gives one line. A pad sitting in two slots would report it again as player 2.
  EXPECT_EQ(recorder.Take(), Lines({"ButtonPressedEvent 0 player 1"}));

  // Unplugged, each pad is closed: announcing it again left no second reference open.
  a.Detach();
  c.Detach();
  Input::PollEvents();
  // SDL counts how often a controller has been opened and frees it only when every open is matched
  // by a close, so a single leftover reference would make this lookup succeed.
  EXPECT_EQ(SDL_GameControllerFromInstanceID(a.Instance()), nullptr);
  EXPECT_EQ(SDL_GameControllerFromInstanceID(c.Instance()), nullptr);
  EXPECT_EQ(Slots(), (std::map<int, SDL_JoystickID>{{1, b.Instance()}}));
}
