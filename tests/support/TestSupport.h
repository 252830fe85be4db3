// Shared fixtures: a temporary data tree with bin/ as the working directory, a scripted clock,
// standard-output capture, and an engine driven frame by frame in a real window under Xvfb.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <json/value.h>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"
#include "render/Texture.h"

class Entity;
struct Event;
struct Framebuffer;

// A fresh folder with bin/ and the data folders beside it; the working directory is its bin/ for
// the fixture's lifetime. Folders of the repository can be linked in by name ("shaders", "art").
class DataTree {
 public:
  explicit DataTree(const std::vector<std::string>& linkedFromRepository = {});
  ~DataTree();
  DataTree(const DataTree&) = delete;
  DataTree& operator=(const DataTree&) = delete;

  // Writes a file relative to the tree's root ("levels/x.lvl").
  void Write(const std::string& relativePath, const std::string& text) const;
  std::string Read(const std::string& relativePath) const;
  bool Exists(const std::string& relativePath) const;
  const std::string& Root() const { return mRoot; }

 private:
  std::string mRoot;
  std::string mPreviousDirectory;
};

// The path of a file or folder of the repository.
std::string RepositoryPath(const std::string& relative);
// The names of the repository's levels (levels/*.lvl without the extension), sorted.
std::vector<std::string> CommittedLevels();

// A clock a test moves by hand; installed with SetTickSource(&ScriptedTicks).
extern uint32_t ScriptedTickValue;
uint32_t ScriptedTicks();

// Runs `body` with standard output captured and returns what it printed.
template <typename F>
std::string CaptureOutput(F body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

// Parses JSON text, failing the test (with the parser's messages) when it does not parse.
Json::Value ParseTestJson(const std::string& text);

// An SDL window event of that kind with its two numbers (a resize and its new size).
SDL_Event WindowEventOf(Uint8 kind, int width, int height);

// Counts the lines of a text.
int CountLines(const std::string& text);
// Counts the files in a folder and its folders (a test that no save wrote anywhere).
int CountFilesUnder(const std::string& root);


// The window, InitEngine, frames on the scripted clock, and ShutdownEngine at the end.
class EngineHarness {
 public:
  // Starts at `startMs` on the scripted clock; each Frame() advances it by `frameMs`.
  explicit EngineHarness(uint32_t startMs = 1000, uint32_t frameMs = 16);
  ~EngineHarness();
  void Frame();
  void Frames(int count);

 private:
  uint32_t mFrameMs;
};

// An 8-bit colour read back from a render target or the window.
struct Pixel {
  int r = 0, g = 0, b = 0;
};
std::ostream& operator<<(std::ostream& out, const Pixel& p);
// Each channel within `tolerance` of the expected 0..255 value.
bool PixelNear(const Pixel& p, int r, int g, int b, int tolerance = 3);

// The picture the last frame presents, read back from the window, rows from the top.
struct Screenshot {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // A point outside the picture fails the test (and reads as black).
  Pixel At(int x, int y) const;
  // The pixel under a point in UI units (x 0..800, y 0..500 downwards), or under a world point
  // seen by a camera at the origin with zoom 1.
  Pixel AtUI(const Vec2& ui) const;
  Pixel AtWorld(const Vec2& world) const;
};
// `over`, when given, draws over the presented picture before it is read (the editor's windows).
Screenshot PresentAndRead(void (*over)() = nullptr);
// Writes the picture as a PNG in the folder the test binary started in (the build folder, also
// when a DataTree is the working directory) and returns its path; empty when it could not.
std::string SaveScreenshot(const Screenshot& shot, const std::string& fileName);

// One key press as a player makes it, seen in both vocabularies: the pump's key code and the
// keyboard state's scancode go down in one frame of input and up in the next.
void PressKey(SDL_Keycode key, SDL_Scancode scancode);
// The window's close button, as the event pump reports it, in one frame of input.
void CloseTheWindow();

// The engine drawing frames on a data tree with the repository's shaders, art and archetypes, so
// that "gameEntity" carries its Camera: at the origin with zoom 1 the view shows world x -400..400
// and y -250..250, stretched over the 1500 x 843 targets. The boot level of the tree is empty.
class RenderHarness {
 public:
  explicit RenderHarness(uint32_t frameMs = 16);
  // An entity in `space` with a Transform and a Sprite of the white texture "blank" tinted `color`
  // (opaque), initialised; its Sprite can be changed before the next frame.
  Entity* AddSprite(const Vec2& position, const Vec2& size, const Color& color, int layer = 1,
                    const std::string& space = "game");
  void Frame() { mEngine.Frame(); }
  void Frames(int count) { mEngine.Frames(count); }

  // The pixel of a target under a world point (seen by the game camera at the origin, zoom 1) or
  // under a point in UI units (x 0..800, y 0..500 downwards).
  static Pixel AtWorld(const Framebuffer& target, const Vec2& world);
  static Pixel AtUI(const Framebuffer& target, const Vec2& ui);
  // The pixel at (x, y) of a target, counted from its top-left corner.
  static Pixel Read(const Framebuffer& target, int x, int y);

 private:
  DataTree mTree;
  EngineHarness mEngine;
};

// Records every event of the given types, in delivery order, as one line of text each: the class
// name and the payload ("KeyPressedEvent scancode 27", "LeftJoystickEvent 1 0 player 2"). Its
// listener is an entity in no space, so it hears events whichever spaces play.
class EventRecorder {
 public:
  explicit EventRecorder(const std::vector<int>& types);
  ~EventRecorder();
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  // The lines recorded since the last Take, which empties the record.
  std::vector<std::string> Take();
  // The same, keeping only lines that begin with one of the prefixes.
  std::vector<std::string> Take(const std::vector<std::string>& prefixes);

 private:
  static void Record(Event* event, Entity* listener);
  Entity* mListener;
  std::vector<std::string> mLines;
};

// The text EventRecorder records for an event.
std::string DescribeEvent(const Event& event);

// A 16-bit mono WAV file's bytes: sample i is first + i * step, clamped to -1..1.
std::string TestWave(int frames, int rate, float first, float step = 0.0f);

struct TestSoundEvent {
  std::string path;      // "event:/SFX/Hit"
  std::string manifest;  // the bank line after the path: "", "loop", "parameter T 0 1 volume 0 1"
  std::string wave;      // the bytes of its WAV file
};
// Writes media/Master.bank, media/GUIDs.txt (the events, then a bus line) and each event's WAV.
void WriteTestMedia(const DataTree& tree, const std::vector<TestSoundEvent>& events);

// The audio system started on the current data tree's "../media/" with the mixer run by hand (no
// device) and the window counted as focused; at the end every sound is stopped and the system
// shut down.
class AudioHarness {
 public:
  AudioHarness();
  ~AudioHarness();
  AudioHarness(const AudioHarness&) = delete;
  AudioHarness& operator=(const AudioHarness&) = delete;
  // Runs the mixer for `frames` frames and returns the front left channel.
  std::vector<float> MixLeft(int frames);
};
// The window and its GL context without the engine, for tests of GL objects. Its end unloads every
// asset (while the context still exists) and closes the window.
class GLWindow {
 public:
  GLWindow();
  ~GLWindow();
  GLWindow(const GLWindow&) = delete;
  GLWindow& operator=(const GLWindow&) = delete;
};

// A controller for tests: an SDL virtual joystick with the full game-controller layout, detached
// at the end. It records the rumble SDL asks of it.
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad() { Detach(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void Detach();
  SDL_JoystickID Instance() const { return mInstance; }
  // Its SDL device index while attached, else -1.
  int DeviceIndex() const;
  // The event SDL queues when the pad arrives (or is announced again).
  SDL_Event Added() const;
  // The pad's joystick is open once the input layer has seen it arrive.
  SDL_Joystick* Joystick() const;
  void SetAxis(int axis, Sint16 value) const;
  void SetButton(int button, bool held) const;
  // A trigger's raw axis spans -32768..32767 and SDL reports 0..32767: sets the raw value that SDL
  // reports as `value`.
  void SetTrigger(int axis, int value) const;
  // Both sticks' axes at rest and every button up.
  void Reset() const;

  // The rumbles SDL passed to the pad (its two motors' strengths, 0..65535), in order.
  struct Rumble {
    Uint16 low, high;
  };
  std::vector<Rumble> mRumbles;

 private:
  static int OnRumble(void* pad, Uint16 low, Uint16 high);
  SDL_JoystickID mInstance = -1;
};

// Copies a file of the repository into a data tree ("art/Torch.png"), so that a test never writes
// into the repository's own folders.
void CopyFromRepository(const DataTree& tree, const std::string& relativePath);

// A component for tests: takes any type id, registers nothing, and records its calls in a log.
class ProbeComponent : public Component {
 public:
  explicit ProbeComponent(int typeId, std::vector<std::string>* log = nullptr)
      : Component(typeId, "Probe" + std::to_string(typeId)), mLog(log) {
    AddProperty("mValue", mValue);
    AddProperty("mLabel", mLabel);
  }
  void Update() override { Note("update"); }
  void Draw() override { Note("draw"); }
  void Initialize() override { Note("init"); }
  Component* Clone() override { return new ProbeComponent(*this); }
  ~ProbeComponent() override { Note("delete"); }

  float mValue = 0.0f;
  std::string mLabel;
  std::vector<std::string>* mLog;

 private:
  void Note(const char* what) {
    if (mLog != nullptr) mLog->push_back(std::string(what) + " " + std::to_string(mTypeId));
  }
};

// A component with one property of every type the generic writer and reader know, in their order
// of dispatch, plus one of a type they skip. Not registered: a test that builds it by name
// registers it with RegisterComponentFactory<AllPropertiesComponent>(AllPropertiesComponent::Name).
class AllPropertiesComponent : public Component {
 public:
  static constexpr int TypeId = 75;
  static constexpr const char* Name = "AllProperties";
  AllPropertiesComponent() : Component(TypeId, Name) {
    AddProperty("mVec2", mVec2);
    AddProperty("mVec3", mVec3);
    AddProperty("mFloat", mFloat);
    AddProperty("mInt", mInt);
    AddProperty("mString", mString);
    AddProperty("mBool", mBool);
    AddProperty("mTexture", mTexture);
    AddProperty("mColor", mColor);
    AddProperty("mAnimation", mAnimation);
    AddProperty("mSound", mSound);
    AddProperty("mList", mList);
    AddProperty("mLayer", mLayer);
    AddProperty("mSkipped", mSkipped);
  }
  void Update() override {}
  Component* Clone() override { return new AllPropertiesComponent(*this); }

  Vec2 mVec2;
  Vec3 mVec3;
  float mFloat = 0.0f;
  int mInt = 0;
  std::string mString;
  bool mBool = false;
  Texture2D mTexture;
  Color mColor;
  Animation mAnimation;
  SoundName mSound;
  std::vector<int> mList;
  LayerType mLayer;
  double mSkipped = 0.0;  // a type without a rule: neither written nor read
};
