/*
 * Supplies the fixtures and helpers that tests build on: a temporary data tree, an engine on a
 * scripted clock, picture read-back, made-up input, event recording, sound mixing and virtual
 * controllers. Most fixtures change process-wide state when built (working directory, tick source,
 * focus, mixer output) and put it back when destroyed, so they have to end in the reverse order of
 * their creation. A frame adds to ScriptedTickValue and then calls RunFrame. The static objects at
 * the end act outside the tests themselves, before main and after the last test.
 */
#include "tests/support/TestSupport.h"

#include <GL/glew.h>
#include <dlfcn.h>
#include <imgui.h>
#include <unistd.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/JsonRead.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundRegistry.h"
#include "render/PostProcessing.h"
#include "render/Sprite.h"

namespace fs = std::filesystem;


// Milliseconds, one value for the whole process. The engine reads it through ScriptedTicks once a
// harness has installed that as tick source, so time stands still between frames.
uint32_t ScriptedTickValue = 0;
uint32_t ScriptedTicks() { return ScriptedTickValue; }

std::string RepositoryPath(const std::string& relative) { return std::string(TESSARYN_SOURCE_DIR) + "/" + relative; }

std::vector<std::string> CommittedLevels() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(RepositoryPath("levels")))
    if (entry.path().extension() == ".lvl") names.push_back(entry.path().stem().string());
  // The directory iterator gives no fixed order; sorting keeps the list the same on every machine.
  // "temple_1.lvl" is listed as "temple_1".
  std::sort(names.begin(), names.end());
  return names;
}

DataTree::DataTree(const std::vector<std::string>& linkedFromRepository) {
  std::string pattern = (fs::temp_directory_path() / "tessaryn-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp writes the chosen name over the six X characters in place, so it needs a writable
  // buffer that ends in a null.
  buffer.push_back('\0');
  mRoot = mkdtemp(buffer.data());
  mPreviousDirectory = fs::current_path().string();
  fs::create_directories(mRoot + "/bin");
  // Every folder in this list exists in the tree, as a link when requested and otherwise empty; a
  // requested name outside the list has no effect. A write into a linked folder lands in the
  // repository itself.
  for (const char* folder : {"art", "levels", "archetypes", "shaders", "fonts", "media", "TilePalettes"}) {
    bool linked = false;
    for (const std::string& name : linkedFromRepository) linked |= name == folder;
    if (linked)
      fs::create_directory_symlink(RepositoryPath(folder), mRoot + "/" + folder);
    else
      fs::create_directories(mRoot + "/" + folder);
  }
  // The working directory is bin, so the data folders are its siblings, reached as "../art" and so
  // on.
  fs::current_path(mRoot + "/bin");
}

// The directory is left before it is deleted. The error_code overloads keep file errors from
// throwing out of a destructor, and remove_all deletes symbolic links without following them, so
// the linked repository folders keep their contents.
DataTree::~DataTree() {
  std::error_code ignored;
  fs::current_path(mPreviousDirectory, ignored);
  fs::remove_all(mRoot, ignored);
}

// Creates the parent folders and replaces a file that already exists. Binary mode keeps the bytes
// as given, which the wave files need.
void DataTree::Write(const std::string& relativePath, const std::string& text) const {
  const fs::path path = fs::path(mRoot) / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string; Exists tells it apart from an empty file.
std::string DataTree::Read(const std::string& relativePath) const {
  std::ifstream in(fs::path(mRoot) / relativePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool DataTree::Exists(const std::string& relativePath) const { return fs::exists(fs::path(mRoot) / relativePath); }

Json::Value ParseTestJson(const std::string& text) {
  Json::Value root;
  std::string errors;
  // A parse error fails the test with the parser's message but does not stop it, so the caller
  // still gets `root`.
  EXPECT_TRUE(ParseJson(text, root, errors)) << errors;
  return root;
}

SDL_Event WindowEventOf(Uint8 kind, int width, int height) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  event.window.data1 = width;
  event.window.data2 = height;
  return event;
}

int CountFilesUnder(const std::string& root) {
  int count = 0;
  // The iterator does not enter linked directories, so the folders a DataTree links from the
  // repository add nothing to the count.
  for (const auto& entry : fs::recursive_directory_iterator(root)) count += entry.is_regular_file();
  return count;
}

// Counts newline characters, so a last line without one is left out: "a\nb" gives 1.
int CountLines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

// The clock is set and installed before the window and the engine start, so whatever they time
// already begins at `startMs`.
EngineHarness::EngineHarness(uint32_t startMs, uint32_t frameMs) : mFrameMs(frameMs) {
  ScriptedTickValue = startMs;
  SetTickSource(&ScriptedTicks);
  InitWindow(843);
  InitEngine();
  // Tests keep no window layout: ImGui would read and write "imgui.ini" in the working directory.
  if (ImGui::GetCurrentContext() != nullptr) ImGui::GetIO().IniFilename = nullptr;
}

EngineHarness::~EngineHarness() {
  // Leaves the current state through the normal state change before shutdown, unless the test has
  // already quit.
  if (CurrentGameState != GameState::Quit) {
    RequestedGameState = GameState::Quit;
    ApplyStateChange();
  }
  ShutdownEngine();
  // Reset last, so the shutdown still runs on scripted time.
  SetTickSource(nullptr);
}

void EngineHarness::Frame() {
  // The clock moves before the frame runs: started at 1000 with 50 ms frames, the first frame sees
  // 1050.
  ScriptedTickValue += mFrameMs;
  RunFrame();
}

void EngineHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// Each channel is compared on its own and the limit is inclusive: with tolerance 2, a wanted 100
// accepts 98 to 102.
bool PixelNear(const Pixel& p, int r, int g, int b, int tolerance) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

namespace {
// The folder the test binary started in, taken before any DataTree changes the working directory.
const std::string StartDirectory = fs::current_path().string();
}  // namespace

Pixel Screenshot::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    ADD_FAILURE() << "(" << x << ", " << y << ") lies outside the " << width << " x " << height << " picture";
    return Pixel{};
  }
  // Rows run from the top, three bytes a pixel without padding. In a picture 800 wide, pixel (2,
  // 1) starts at byte 3 * (800 + 2) = 2406.
  const unsigned char* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
  return Pixel{p[0], p[1], p[2]};
}

// UI coordinates span 800 x 500 whatever the window size: in a picture 1600 wide, ui.x 200 is
// column 400.
Pixel Screenshot::AtUI(const Vec2& ui) const {
  return At(static_cast<int>(ui.x / 800.0f * width), static_cast<int>(ui.y / 500.0f * height));
}

// Takes the world origin as the middle of the picture, (400, 250) in UI units, so it fits a camera
// at the origin with an 800 x 500 view. GameWorld::AtWorld follows the camera instead.
Pixel Screenshot::AtWorld(const Vec2& world) const { return AtUI(world + Vec2(400.0f, 250.0f)); }

Screenshot PresentAndRead(void (*over)()) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PresentToScreen();
  // Runs after the picture is drawn and before it is read, so what `over` draws appears on top in
  // the screenshot.
  if (over != nullptr) over();
  Screenshot shot;
  shot.width = WindowWidth;
  shot.height = WindowHeight;
  std::vector<unsigned char> bottomUp(static_cast<size_t>(shot.width) * shot.height * 3);
  glReadBuffer(GL_BACK);
  // GL pads each row to a multiple of 4 bytes by default: a row of 5 pixels would take 16 bytes
  // instead of 15, and the row arithmetic below would drift.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  shot.rgb.resize(bottomUp.size());
  const size_t row = static_cast<size_t>(shot.width) * 3;
  // GL delivers the bottom row first, so rows are copied in reverse: at height 500, row 0 of the
  // shot comes from row 499 of the buffer.
  for (int y = 0; y < shot.height; ++y)
    std::copy(bottomUp.begin() + (shot.height - 1 - y) * row, bottomUp.begin() + (shot.height - y) * row,
              shot.rgb.begin() + y * row);
  return shot;
}

std::string SaveScreenshot(const Screenshot& shot, const std::string& fileName) {
  // Written under the start folder, because the working directory may be inside a DataTree that is
  // deleted with the test.
  const std::string path = (fs::path(StartDirectory) / fileName).string();
  // stb returns 0 on failure, which the caller sees as an empty path.
  if (stbi_write_png(path.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3) == 0) return "";
  std::cout << "Screenshot: " << path << std::endl;
  return path;
}

// Feeds the input layer directly, without a frame: one snapshot with the key down, as event and as
// held state, then one with it up.
void PressKey(SDL_Keycode key, SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.scancode = scancode;
  Input::Snapshot down;
  down.events.push_back(event);
  down.keys[scancode] = 1;
  Input::ProcessSnapshot(down);
  event.type = SDL_KEYUP;
  // A new snapshot, so the held mark set in `down` is not carried into the release.
  Input::Snapshot up;
  up.events.push_back(event);
  Input::ProcessSnapshot(up);
}

void CloseTheWindow() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Input::Snapshot frame;
  frame.events.push_back(quit);
  Input::ProcessSnapshot(frame);
}

// The clock starts at 1000 ms. Folders other than these three exist in the tree but are empty, so
// a test has to write any level or media it needs.
RenderHarness::RenderHarness(uint32_t frameMs) : mTree({"shaders", "art", "archetypes"}), mEngine(1000, frameMs) {}

Entity* RenderHarness::AddSprite(const Vec2& position, const Vec2& size, const Color& color, int layer,
                                 const std::string& space) {
  Entity* entity = new Entity();
  entity->SetName("TestSprite");
  Sprite* sprite = entity->AddComponent<Sprite>();
  Transform* transform = entity->AddComponent<Transform>();
  transform->mPosition = position;
  transform->mScale = size;
  sprite->mTexture = GetTexture("blank");
  sprite->mColor = color;
  sprite->mCorruptedLayer = LayerType(layer);
  // Texture, colour, layer and place are all set by now, so components initialise with their final
  // values and the entity enters the space complete.
  entity->InitializeComponents();
  AddToSpace(space, entity);
  return entity;
}

// Reads one pixel with y counted from the top: in a target 500 high, y 0 is GL row 499. The point
// must lie inside the target, since there is no range check here as in Screenshot::At.
Pixel RenderHarness::Read(const Framebuffer& target, int x, int y) {
  unsigned char rgba[4] = {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.mFramebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL counts rows from the bottom.
  glReadPixels(x, static_cast<int>(target.mHeight) - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Binds the window's framebuffer for reading, not whatever was bound before; the draw binding is
  // untouched throughout.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return Pixel{rgba[0], rgba[1], rgba[2]};
}

Pixel RenderHarness::AtWorld(const Framebuffer& target, const Vec2& world) {
  return AtUI(target, Vec2(world.x + 400.0f, world.y + 250.0f));
}

// Scales from 800 x 500 to the target's own size: in a target 400 wide, ui.x 200 reads column 100.
Pixel RenderHarness::AtUI(const Framebuffer& target, const Vec2& ui) {
  const int x = static_cast<int>(ui.x / 800.0f * target.mWidth);
  const int y = static_cast<int>(ui.y / 500.0f * target.mHeight);
  return Read(target, x, y);
}

namespace {
// Record is a static handler that receives only the event and the listener entity. This map leads
// from that entity back to the recorder's lines, and being a function's static it exists from its
// first use.
std::map<Entity*, std::vector<std::string>*>& RecorderLines() {
  static std::map<Entity*, std::vector<std::string>*> lines;
  return lines;
}

// Stream formatting drops trailing zeros: 0.5 prints as "0.5", where std::to_string gives
// "0.500000". Expected strings in tests depend on this form.
std::string Number(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}
}  // namespace

EventRecorder::EventRecorder(const std::vector<int>& types) : mListener(new Entity()) {
  mListener->SetName("EventRecorder");
  // Entered before the subscriptions, so an event that arrives at once already finds its lines.
  // Each recorder has its own entity, so several can listen side by side.
  RecorderLines()[mListener] = &mLines;
  for (int type : types) Subscribe(type, &EventRecorder::Record, mListener);
}

// The map entry points at mLines, which ends with this object, so it is removed before the
// listener goes.
EventRecorder::~EventRecorder() {
  RecorderLines().erase(mListener);
  delete mListener;  // the entity's destructor drops its subscriptions
}

void EventRecorder::Record(Event* event, Entity* listener) {
  auto found = RecorderLines().find(listener);
  // The event is turned into text during delivery, so nothing here refers to it later. Lines stand
  // in order of arrival, across all subscribed types.
  if (found != RecorderLines().end()) found->second->push_back(DescribeEvent(*event));
}

std::vector<std::string> EventRecorder::Take() {
  std::vector<std::string> lines;
  // The swap hands over the lines and leaves the record empty, so each event is returned by one
  // call only.
  lines.swap(mLines);
  return lines;
}

// Take() empties the whole record, so lines that match no prefix are dropped, not kept for a later
// call. "KeyDown" keeps "KeyDownEvent 97" but not "KeyEvent 97".
std::vector<std::string> EventRecorder::Take(const std::vector<std::string>& prefixes) {
  std::vector<std::string> kept;
  for (const std::string& line : Take())
    for (const std::string& prefix : prefixes)
      if (line.compare(0, prefix.size(), prefix) == 0) {
        kept.push_back(line);
        // A line that matches two prefixes is kept once.
        break;
      }
  return kept;
}

namespace {
// These helpers cast without a check, so T must be the event's real type; DescribeEvent picks it
// from mType. A result reads "KeyDownEvent 97".
template <typename T>
std::string OneNumber(const char* name, const Event& event) {
  return std::string(name) + " " + std::to_string(static_cast<const T&>(event).mValue);
}
template <typename T>
std::string TwoFloats(const char* name, const Event& event) {
  const T& e = static_cast<const T&>(event);
  return std::string(name) + " " + Number(e.mX) + " " + Number(e.mY);
}
// Gives, for example, "ButtonDownEvent 3 player 1".
template <typename T>
std::string NumberAndPlayer(const char* name, const Event& event) {
  const T& e = static_cast<const T&>(event);
  return std::string(name) + " " + std::to_string(e.mValue) + " player " + std::to_string(e.mPlayer);
}
template <typename T>
std::string Stick(const char* name, const Event& event) {
  const T& e = static_cast<const T&>(event);
  return std::string(name) + " " + Number(e.mX) + " " + Number(e.mY) + " player " + std::to_string(e.mPlayer);
}
}  // namespace

// The exact text matters: recorders store it, tests compare it and Take filters on how it begins.
// A new event type needs a case here for its values to show.
std::string DescribeEvent(const Event& event) {
  switch (event.mType) {
    case EventType::KeyEvent: return OneNumber<KeyEvent>("KeyEvent", event);
    case EventType::KeyDownEvent: return OneNumber<KeyDownEvent>("KeyDownEvent", event);
    case EventType::KeyUpEvent: return OneNumber<KeyUpEvent>("KeyUpEvent", event);
    case EventType::KeyReleasedEvent: return OneNumber<KeyReleasedEvent>("KeyReleasedEvent", event);
    case EventType::KeyPressedEvent: {
      const auto& e = static_cast<const KeyPressedEvent&>(event);
      // The vocabulary is part of the line because the same key has two numbers: in SDL the A key
      // is key code 97 and scancode 4.
      return std::string("KeyPressedEvent ") + (e.mVocabulary == KeyVocabulary::KeyCode ? "keycode " : "scancode ") +
             std::to_string(e.mValue);
    }
    case EventType::MouseEvent: {
      const auto& e = static_cast<const MouseEvent&>(event);
      return "MouseEvent " + std::to_string(e.mX) + " " + std::to_string(e.mY);
    }
    case EventType::MouseWheelScrolledEvent:
      return OneNumber<MouseWheelScrolledEvent>("MouseWheelScrolledEvent", event);
    case EventType::LeftMouseButtonPressedEvent:
      return TwoFloats<LeftMouseButtonPressedEvent>("LeftMouseButtonPressedEvent", event);
    case EventType::LeftMouseButtonDownEvent:
      return TwoFloats<LeftMouseButtonDownEvent>("LeftMouseButtonDownEvent", event);
    case EventType::LeftMouseButtonReleasedEvent:
      return TwoFloats<LeftMouseButtonReleasedEvent>("LeftMouseButtonReleasedEvent", event);
    case EventType::RightMouseButtonPressedEvent:
      return TwoFloats<RightMouseButtonPressedEvent>("RightMouseButtonPressedEvent", event);
    case EventType::RightMouseButtonDownEvent:
      return TwoFloats<RightMouseButtonDownEvent>("RightMouseButtonDownEvent", event);
    case EventType::RightMouseButtonReleasedEvent:
      return TwoFloats<RightMouseButtonReleasedEvent>("RightMouseButtonReleasedEvent", event);
    case EventType::LeftJoystickEvent: return Stick<LeftJoystickEvent>("LeftJoystickEvent", event);
    case EventType::RightJoystickEvent: return Stick<RightJoystickEvent>("RightJoystickEvent", event);
    case EventType::ButtonDownEvent: return NumberAndPlayer<ButtonDownEvent>("ButtonDownEvent", event);
    case EventType::ButtonPressedEvent: return NumberAndPlayer<ButtonPressedEvent>("ButtonPressedEvent", event);
    case EventType::ButtonReleasedEvent: return NumberAndPlayer<ButtonReleasedEvent>("ButtonReleasedEvent", event);
    case EventType::ButtonUpEvent: return NumberAndPlayer<ButtonUpEvent>("ButtonUpEvent", event);
    case EventType::LeftTriggerDownEvent:
      return NumberAndPlayer<LeftTriggerDownEvent>("LeftTriggerDownEvent", event);
    case EventType::LeftTriggerReleasedEvent:
      return NumberAndPlayer<LeftTriggerReleasedEvent>("LeftTriggerReleasedEvent", event);
    case EventType::RightTriggerDownEvent:
      return NumberAndPlayer<RightTriggerDownEvent>("RightTriggerDownEvent", event);
    case EventType::RightTriggerReleasedEvent:
      return NumberAndPlayer<RightTriggerReleasedEvent>("RightTriggerReleasedEvent", event);
    default:
      // A type without a case is not cast, only its number is given, as in "Event 42".
      return "Event " + std::to_string(event.mType);
  }
}

// Builds a mono 16-bit PCM wave file in memory: a 44-byte header, then samples that start at
// `first` and change by `step` each frame.
std::string TestWave(int frames, int rate, float first, float step) {
  std::string bytes;
  // Values are appended in the machine's own byte order. RIFF wants the low byte first, so this
  // relies on a little-endian host.
  auto u32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 of header plus 2 bytes a frame. For 100
  // frames it is 236, in a file of 244 bytes.
  u32(36 + static_cast<uint32_t>(frames) * 2);
  bytes += "WAVEfmt ";
  // The format chunk holds 16 bytes: PCM, one channel, the rate, bytes per second (rate * 2),
  // bytes per frame (2) and bits per sample (16).
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  bytes += "data";
  u32(static_cast<uint32_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    float v = first + static_cast<float>(i) * step;
    // Clamped before the conversion, since a float beyond the 16-bit range has no defined result
    // there. A ramp that reaches 1.5 stays at 32767; the lowest sample is -32767.
    v = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    u16(static_cast<uint16_t>(static_cast<int16_t>(v * 32767.0f)));
  }
  return bytes;
}

void WriteTestMedia(const DataTree& tree, const std::vector<TestSoundEvent>& events) {
  std::string bank, guids;
  for (const TestSoundEvent& e : events) {
    bank += e.path + (e.manifest.empty() ? "" : " " + e.manifest) + "\n";
    guids += "{00000000-0000-0000-0000-000000000000} " + e.path + "\n";
    // Drops the seven characters of "event:/", so "event:/SFX/LandedHit" goes to
    // "media/SFX/LandedHit.wav". Each path has to begin with that prefix.
    tree.Write("media/" + e.path.substr(7) + ".wav", e.wave);
  }
  guids += "{00000000-0000-0000-0000-000000000001} bus:/\n";
  tree.Write("media/Master.bank", bank);
  tree.Write("media/GUIDs.txt", guids);
}

AudioHarness::AudioHarness() {
  // Chosen before Init, so the audio system starts in manual mode and a test pulls the samples
  // itself through MixLeft.
  SetMixerOutput(MixerOutput::Manual);
  SetFocusOverride(FocusOverride::Focused);
  AudioSystem::Init();
}

// Sounds stop while the audio system still runs; the sources are emptied and the global settings
// restored only after it has shut down.
AudioHarness::~AudioHarness() {
  SoundRegistry::StopAll();
  AudioSystem::Shutdown();
  SoundRegistry::SetSources({});
  SetFocusOverride(FocusOverride::None);
  SetMixerOutput(MixerOutput::Device);
}

std::vector<float> AudioHarness::MixLeft(int frames) {
  SoundSystem* system = AudioSystem::System;
  std::vector<float> out(static_cast<size_t>(frames) * static_cast<size_t>(system->OutputChannels()));
  system->Mix(out.data(), frames);
  std::vector<float> left(static_cast<size_t>(frames));
  // Samples are interleaved by channel: with two channels, the left sample of frame 3 is at index
  // 6.
  for (int i = 0; i < frames; ++i) left[static_cast<size_t>(i)] = out[static_cast<size_t>(i) * system->OutputChannels()];
  return left;
}

GLWindow::GLWindow() { InitWindow(843); }

// Assets are released while the window's GL context still exists, since their GL objects can only
// be deleted through it. SDL closes last.
GLWindow::~GLWindow() {
  UnloadAllAssets();
  DestroyWindow();
  SDL_Quit();
}

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = Input::kButtonCount;
  // Sets one bit for each button, and the next line does so for each axis: six axes give 63.
  desc.button_mask = (1u << Input::kButtonCount) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "Test pad";
  // SDL hands this address back to OnRumble, so the pad must not move in memory while it is
  // attached.
  desc.userdata = this;
  desc.Rumble = &VirtualPad::OnRumble;
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  EXPECT_GE(device, 0) << SDL_GetError();
  // A device index shifts when other pads come or go, but the instance id stays, so the id is kept
  // and DeviceIndex looks the index up when needed.
  mInstance = SDL_JoystickGetDeviceInstanceID(device);
}

// Static because SDL calls it as a plain C function. It stores each motor pair for the test to
// inspect, and 0 tells SDL that the rumble worked.
int VirtualPad::OnRumble(void* pad, Uint16 low, Uint16 high) {
  static_cast<VirtualPad*>(pad)->mRumbles.push_back({low, high});
  return 0;
}

int VirtualPad::DeviceIndex() const {
  for (int device = 0; device < SDL_NumJoysticks(); ++device)
    if (SDL_JoystickGetDeviceInstanceID(device) == mInstance) return device;
  return -1;
}

void VirtualPad::Detach() {
  const int device = DeviceIndex();
  // Once detached, the pad has index -1, so a second call does nothing.
  if (device >= 0) SDL_JoystickDetachVirtual(device);
}

SDL_Event VirtualPad::Added() const {
  SDL_Event event{};
  event.type = SDL_CONTROLLERDEVICEADDED;
  // For this event type SDL expects the device index; its other controller events carry the
  // instance id.
  event.cdevice.which = DeviceIndex();
  return event;
}

// SDL finds a joystick by instance id only while it is open, so the pad's inputs can be set only
// after the game or the test has opened it.
SDL_Joystick* VirtualPad::Joystick() const {
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(mInstance);
  EXPECT_NE(joystick, nullptr) << "the pad is not open";
  return joystick;
}

void VirtualPad::SetAxis(int axis, Sint16 value) const { SDL_JoystickSetVirtualAxis(Joystick(), axis, value); }

void VirtualPad::SetButton(int button, bool held) const {
  SDL_JoystickSetVirtualButton(Joystick(), button, held ? 1 : 0);
}

// Finds the raw axis value that SDL's controller layer reports as exactly `value`. Raw -32768 to
// 32767 maps to trigger 0 to 32767, so 16384 gives the estimate 0, and 0 gives -32768.
void VirtualPad::SetTrigger(int axis, int value) const {
  SDL_GameController* controller = SDL_GameControllerFromInstanceID(mInstance);
  const int estimate = static_cast<int>(static_cast<long>(value) * 65535 / 32767) - 32768;
  // Rounding can put the estimate slightly off, so its neighbours up to 4 away are tried, within
  // the 16-bit range. The update in the loop makes SDL take in each raw value before it is read
  // back.
  for (int raw = std::max(-32768, estimate - 4); raw <= std::min(32767, estimate + 4); ++raw) {
    SetAxis(axis, static_cast<Sint16>(raw));
    SDL_JoystickUpdate();
    if (SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis)) == value) return;
  }
  ADD_FAILURE() << "no raw value reads as " << value;
}

// Sticks rest at raw 0, but a trigger at raw 0 reads as half pressed, so the triggers go through
// SetTrigger to reach their real rest.
void VirtualPad::Reset() const {
  for (int axis = SDL_CONTROLLER_AXIS_LEFTX; axis <= SDL_CONTROLLER_AXIS_RIGHTY; ++axis) SetAxis(axis, 0);
  SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  for (int button = 0; button < Input::kButtonCount; ++button) SetButton(button, false);
}

void CopyFromRepository(const DataTree& tree, const std::string& relativePath) {
  // Writing an empty file first creates the parent folders, and the copy then replaces it. Use
  // this only for folders the tree does not link: through a link the empty write would reach the
  // repository's own file.
  tree.Write(relativePath, "");
  fs::copy_file(RepositoryPath(relativePath), fs::path(tree.Root()) / relativePath, fs::copy_options::overwrite_existing);
}

// Each test runs in a process of its own; what a test leaves in the process-wide registries is
// released when it ends, so that the leak check at exit sees only real leaks.
namespace {
class ReleaseLevelState : public testing::Environment {
 public:
  // Runs once, after the last test of the process, so anything still registered then belongs to no
  // running test.
  void TearDown() override {
    ClearEventRegistry();
    DestroyAllSpaces();
    // Sounds made without an audio system (a level's music read in a test without one).
    SoundRegistry::DeleteAll();
  }
};
// Initialising this constant registers the environment before main starts the tests. googletest
// takes ownership and deletes the object.
const testing::Environment* const ReleaseLevelStateEnvironment =
    testing::AddGlobalTestEnvironment(new ReleaseLevelState);
}  // namespace

// SDL unloads the GL library when the window closes, and Mesa's driver goes with it, before the
// leak check runs: the allocations the driver keeps would be left unnamed ("unknown module") and
// so beyond lsan.supp. Keeping these libraries loaded lets the suppressions name them.
namespace {
// RTLD_NODELETE keeps a library mapped after every user has closed it, so the handles are not
// kept. A library this machine lacks is simply passed over.
bool KeepGLLibrariesLoaded() {
  for (const char* library : {"libGL.so.1", "libEGL.so.1", "libEGL_mesa.so.0", "libglapi.so.0",
                              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
    dlopen(library, RTLD_NOW | RTLD_NODELETE);
  return true;
}
// Exists to make the call above happen during static initialisation, before a test opens a window.
const bool GLKeptLoaded = KeepGLLibrariesLoaded();
}  // namespace

// The leak check at exit also scans the blocks of dynamically loaded libraries' thread-local
// storage, as the sanitizer runtime recorded them when a thread first reached each one. For a
// block that starts 16 bytes past a 4096-byte boundary, this runtime (GCC 12's) reads the 16 bytes
// before it as the header an old C library put there, which here is the allocator's own chunk
// header, and records a small number as the block's start and a huge one as its size: the leak
// checker's tracer then scans from that address and dies ("Tracer caught signal 11") after every
// test has passed. Mesa's shader compiler gets such a block on the main thread with its first
// shader, at an address that depends on what the driver's other threads allocate meanwhile, so a
// loaded machine met it in about one drawing test in ten. The blocks are heap chunks allocated by
// the dynamic linker, which the leak check counts as reachable and scans anyway: the runtime need
// not keep its own record of them.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
