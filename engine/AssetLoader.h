// AssetLoader: preloads another level on a worker thread while the current level plays. The worker
// builds and discards the level's entities (PreloadLevel) so that their textures are decoded and
// their assets registered; once it is done the loader uploads the decoded textures on the main
// thread and delivers the DeathEvents the worker raised. The level is entered later by an
// ordinary level change, which then finds everything registered.
//
// States: idle -> started (worker running) -> done (joined, uploaded). A loader never runs twice.
#pragma once
#include <string>

#include "engine/Component.h"

struct PreloadWorker;

class AssetLoader : public Component {
 public:
  static constexpr int TypeId = ComponentId::AssetLoader;

  AssetLoader();
  // A copy holds the properties of its source and starts idle: a worker belongs to one loader.
  AssetLoader(const AssetLoader& other);
  // A loader deleted while its worker runs waits for it and finishes first.
  ~AssetLoader() override;

  // Starts by itself when mStartOnSpawn is set; finishes once its worker is done.
  void Update() override;
  Component* Clone() override { return new AssetLoader(*this); }

  // The level to preload, without folder or extension; set it before StartLoading.
  void SetLevelName(std::string name) { mLevelName = std::move(name); }
  // Starts the worker on the first call; later calls start nothing.
  void StartLoading();
  // Waits for the worker, delivers its events and uploads the decoded textures; the loader is
  // done. Nothing when it has no worker.
  void FinishLoading();

  bool IsStarted() const { return mStarted; }
  bool IsDone() const { return mDone; }

  bool mStarted = false;
  bool mDone = false;
  bool mStartOnSpawn = false;
  PreloadWorker* mWorker = nullptr;  // null until started and again once done
  std::string mLevelName;
};

// Finishes every loader whose worker is still running (join, events, upload). A level change and
// shutdown call it first, so that no worker runs while the level or the assets are torn down.
void FinishRunningPreloads();
