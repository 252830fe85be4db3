#include "engine/AssetLoader.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/Assets.h"
#include "engine/EventBus.h"
#include "engine/Level.h"

static AssetLoader AssetLoaderPrototype;

// One preload on a thread of its own. While the thread runs it touches only `mEvents` and
// `mRunning` of this record (the registries it shares guard themselves); the main thread reads the
// events after joining it.
struct PreloadWorker {
  std::thread mThread;
  // Raised before the thread starts and lowered by the thread as its very last step, so a loader
  // that looks at it right after starting never mistakes a worker that has not begun for a
  // finished one.
  std::atomic<bool> mRunning{true};
  std::vector<Event*> mEvents;  // sent on the worker, delivered on the main thread, in order
};

namespace {
// Loaders whose worker has not been joined yet. Main thread only: workers are started, joined and
// finished there.
std::vector<AssetLoader*> RunningLoaders;

void RunPreload(PreloadWorker* worker, std::string levelName) {
  SetThreadEventQueue(&worker->mEvents);
  PreloadLevel(levelName);
  SetThreadEventQueue(nullptr);
  worker->mRunning.store(false, std::memory_order_release);
}
}  // namespace

AssetLoader::AssetLoader() : Component(TypeId, "AssetLoader") {
  RegisterComponentFactory<AssetLoader>(GetName());
  AddProperty("mLevelName", mLevelName);
  AddProperty("mStartOnSpawn", mStartOnSpawn);
}

AssetLoader::AssetLoader(const AssetLoader& other)
    : Component(other), mStartOnSpawn(other.mStartOnSpawn), mLevelName(other.mLevelName) {}

AssetLoader::~AssetLoader() { FinishLoading(); }

void AssetLoader::StartLoading() {
  if (!mStarted && mWorker == nullptr) {
    mWorker = new PreloadWorker();
    mWorker->mThread = std::thread(RunPreload, mWorker, mLevelName);
    RunningLoaders.push_back(this);
  }
  mStarted = true;
}

void AssetLoader::Update() {
  if (mDone) return;
  if (!mStarted) {
    if (mStartOnSpawn) StartLoading();
    if (!mStarted) return;
  }
  if (mWorker != nullptr && mWorker->mRunning.load(std::memory_order_acquire)) return;  // next frame
  FinishLoading();
}

void AssetLoader::FinishLoading() {
  if (mWorker == nullptr) return;
  mWorker->mThread.join();
  std::vector<Event*> events;
  events.swap(mWorker->mEvents);
  delete mWorker;
  mWorker = nullptr;
  RunningLoaders.erase(std::remove(RunningLoaders.begin(), RunningLoaders.end(), this), RunningLoaders.end());

  // The DeathEvents come first, as they were raised during the preload. The entities they name no
  // longer exist: a listener may compare the pointer, never follow it.
  for (Event* event : events) BroadcastEvent(event);
  // With the flag raised the upload does not rescan the animations of "../art/".
  DeferredLoadFlag = true;
  FinishAssetLoading();
  DeferredLoadFlag = false;
  mDone = true;
}

void FinishRunningPreloads() {
  while (!RunningLoaders.empty()) RunningLoaders.front()->FinishLoading();
}
