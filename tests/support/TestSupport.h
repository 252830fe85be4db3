// Shared fixtures: a temporary data tree with bin/ as the working directory, a scripted clock,
// standard-output capture, and an engine driven frame by frame in a real window under Xvfb.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"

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

// Counts the lines of a text.
int CountLines(const std::string& text);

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

// The window and its GL context without the engine, for tests of GL objects. Its end unloads every
// asset (while the context still exists) and closes the window.
class GLWindow {
 public:
  GLWindow();
  ~GLWindow();
  GLWindow(const GLWindow&) = delete;
  GLWindow& operator=(const GLWindow&) = delete;
};

// For a test that draws: call it before the window is made. Mesa's llvmpipe compiles every draw
// with LLVM, whose registration of the compiled code deadlocks under the sanitizers' slow
// unwinder that test.sh asks for; softpipe (OpenGL 3.3) interprets the shaders instead. The
// driver also stays loaded to the end, so the leak check can name (and lsan.supp suppress) the
// allocations it keeps.
void UseInterpretingRasteriser();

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
