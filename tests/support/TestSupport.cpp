#include "tests/support/TestSupport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Space.h"
#include "engine/Window.h"

namespace fs = std::filesystem;

uint32_t ScriptedTickValue = 0;
uint32_t ScriptedTicks() { return ScriptedTickValue; }

std::string RepositoryPath(const std::string& relative) { return std::string(TESSARYN_SOURCE_DIR) + "/" + relative; }

DataTree::DataTree(const std::vector<std::string>& linkedFromRepository) {
  std::string pattern = (fs::temp_directory_path() / "tessaryn-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  mRoot = mkdtemp(buffer.data());
  mPreviousDirectory = fs::current_path().string();
  fs::create_directories(mRoot + "/bin");
  for (const char* folder : {"art", "levels", "archetypes", "shaders", "fonts", "media", "TilePalettes"}) {
    bool linked = false;
    for (const std::string& name : linkedFromRepository) linked |= name == folder;
    if (linked)
      fs::create_directory_symlink(RepositoryPath(folder), mRoot + "/" + folder);
    else
      fs::create_directories(mRoot + "/" + folder);
  }
  fs::current_path(mRoot + "/bin");
}

DataTree::~DataTree() {
  std::error_code ignored;
  fs::current_path(mPreviousDirectory, ignored);
  fs::remove_all(mRoot, ignored);
}

void DataTree::Write(const std::string& relativePath, const std::string& text) const {
  const fs::path path = fs::path(mRoot) / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string DataTree::Read(const std::string& relativePath) const {
  std::ifstream in(fs::path(mRoot) / relativePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool DataTree::Exists(const std::string& relativePath) const { return fs::exists(fs::path(mRoot) / relativePath); }

int CountLines(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

EngineHarness::EngineHarness(uint32_t startMs, uint32_t frameMs) : mFrameMs(frameMs) {
  ScriptedTickValue = startMs;
  SetTickSource(&ScriptedTicks);
  InitWindow(843);
  InitEngine();
}

EngineHarness::~EngineHarness() {
  if (CurrentGameState != GameState::Quit) {
    RequestedGameState = GameState::Quit;
    ApplyStateChange();
  }
  ShutdownEngine();
  SetTickSource(nullptr);
}

void EngineHarness::Frame() {
  ScriptedTickValue += mFrameMs;
  RunFrame();
}

void EngineHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

GLWindow::GLWindow() { InitWindow(843); }

GLWindow::~GLWindow() {
  UnloadAllAssets();
  DestroyWindow();
  SDL_Quit();
}

void UseInterpretingRasteriser() {
  setenv("GALLIUM_DRIVER", "softpipe", 1);
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

void CopyFromRepository(const DataTree& tree, const std::string& relativePath) {
  tree.Write(relativePath, "");
  fs::copy_file(RepositoryPath(relativePath), fs::path(tree.Root()) / relativePath, fs::copy_options::overwrite_existing);
}

// Each test runs in a process of its own; what a test leaves in the process-wide registries is
// released when it ends, so that the leak check at exit sees only real leaks.
namespace {
class ReleaseLevelState : public testing::Environment {
 public:
  void TearDown() override {
    ClearEventRegistry();
    DestroyAllSpaces();
  }
};
const testing::Environment* const ReleaseLevelStateEnvironment =
    testing::AddGlobalTestEnvironment(new ReleaseLevelState);
}  // namespace
