#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "render/Sprite.h"
#include "render/SpriteText.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const kTransform = R"({"Transform": {"Name": "Transform", "Position": [10, 10], "Scale": [20, 20], "Rotation": [0]}})";

std::string Archetype(const std::string& components) { return "{\"Components\": [" + components + "]}"; }

std::string SpriteWith(const std::string& members) { return "{\"Sprite\": {" + members + "}}"; }

// One element of a level's space.
std::string Placed(const std::string& archetype) {
  return "{\"" + archetype + "\": {\"Transform\": {\"Position\": [1, 2], \"Scale\": [3, 4], \"Rotation\": [0]}}}";
}

// "crate" shows the texture crate, "torch" the sheet animation flame (texture flame), "label" a
// text in the shared font, "marker" announces its death; "quiet" is a level of one marker.
void WriteTestData(const DataTree& tree) {
  std::string png;
  ASSERT_TRUE(ReadWholeFile(RepositoryPath("art/Torch.png"), png));
  tree.Write("art/crate.png", png);
  tree.Write("art/flame.png", png);
  tree.Write("art/flame.anim", "4 2 0.1 flame.png 1");
  tree.Write("archetypes/crate.arc", Archetype(SpriteWith(R"("Texture": ["crate"])") + "," + kTransform));
  tree.Write("archetypes/torch.arc",
             Archetype(SpriteWith(R"("mIsAnim": [true], "mAnimName": ["flame"])") + "," + kTransform));
  tree.Write("archetypes/label.arc",
             Archetype(std::string(R"({"SpriteText": {"Font": ["../fonts/Ariel.fnt"], "Text": ["hi"]}},)") + kTransform));
  tree.Write("archetypes/marker.arc", Archetype(R"({"EventHandler": {}})"));
  tree.Write("archetypes/busy.arc", Archetype(SpriteWith(R"("Texture": ["blank"])") + R"(, {"EventHandler": {}})"));
  tree.Write("levels/next.lvl", "{\"Spaces\": {\"game\": [" + Placed("crate") + ", " + Placed("torch") + ", " +
                                    Placed("marker") + "], \"ui\": [" + Placed("label") + "]}}");
  tree.Write("levels/quiet.lvl", "{\"Spaces\": {\"game\": [" + Placed("marker") + "]}}");
}

// Every DeathEvent delivered, and on which thread.
struct Deaths {
  static int count;
  static bool offMainThread;
  static std::thread::id mainThread;
  static void Handler(Event*, Entity*) {
    ++count;
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
  }
  Entity listener;
  Deaths() {
    count = 0;
    offMainThread = false;
    mainThread = std::this_thread::get_id();
    listener.SetName("deathWatcher");
    Subscribe(EventType::DeathEvent, &Handler, &listener);
  }
};
int Deaths::count = 0;
bool Deaths::offMainThread = false;
std::thread::id Deaths::mainThread;

// Updates the loader until it is done; the main thread keeps building and discarding entities
// meanwhile (ids, the component registry, the texture registry, DeathEvents). Returns the number of
// entities it discarded, each of which announced its death.
int UpdateUntilDone(AssetLoader& loader) {
  int discarded = 0;
  while (!loader.IsDone()) {
    delete CreateFromArchetype("busy");
    ++discarded;
    loader.Update();
    std::this_thread::yield();
  }
  return discarded;
}
}  // namespace

TEST(AssetLoaderTest, APreloadLeavesItsTexturesUploadedAndTheLevelChangeReadsNoImageAgain) {
  DataTree tree({"shaders", "fonts"});
  WriteTestData(tree);
  EngineHarness engine;
  Deaths deaths;

  AssetLoader loader;
  loader.SetLevelName("next");
  loader.StartLoading();
  EXPECT_TRUE(loader.IsStarted());
  int mainDeaths = 0;
  while (!loader.IsDone()) {
    // The frame loop goes on while the worker reads the level.
    engine.Frame();
    delete CreateFromArchetype("busy");
    ++mainDeaths;
    loader.Update();
  }
  EXPECT_EQ(loader.mWorker, nullptr);
  EXPECT_FALSE(DeferredLoadFlag);
  EXPECT_TRUE(PendingTextures.empty());
  // The marker's death reached its listener on the main thread.
  EXPECT_EQ(Deaths::count, mainDeaths + 1);
  EXPECT_FALSE(Deaths::offMainThread);

  const unsigned int crate = GetTexture("crate").mId, flame = GetTexture("flame").mId;
  EXPECT_NE(crate, 0u);
  EXPECT_NE(flame, 0u);
  EXPECT_NE(crate, flame);
  EXPECT_EQ(GetAnimation("flame").mTexture.mId, flame);
  const Font* font = GetFont("../fonts/Ariel.fnt");
  ASSERT_NE(font->mPage.mId, 0u);
  ASSERT_NE(font->Find('h'), nullptr);
  EXPECT_EQ(font->Find('h')->mSprite.mTexture.mId, font->mPage.mId);

  // Entering the level finds everything registered: the images are not read again.
  std::filesystem::remove(tree.Root() + "/art/crate.png");
  std::filesystem::remove(tree.Root() + "/art/flame.png");
  CurrentLevel->mName = "next";
  RequestedGameState = GameState::ChangeLevel;
  const std::string out = CaptureOutput([] { ApplyStateChange(); });
  EXPECT_EQ(out.find("Could not load texture"), std::string::npos) << out;
  ASSERT_NE(FindEntity("crate", "game"), nullptr);
  EXPECT_EQ(FindEntity("crate", "game")->Get<Sprite>()->mTexture.mId, crate);
  EXPECT_EQ(FindEntity("torch", "game")->Get<Sprite>()->mTexture.mId, flame);
  EXPECT_EQ(FindEntity("label", "ui")->Get<SpriteText>()->mFont, font);
}

TEST(AssetLoaderTest, WithoutStartOnSpawnALoaderWaitsForStartLoading) {
  DataTree tree;
  WriteTestData(tree);
  Deaths deaths;
  // One loader as an archetype describes it, one as code makes it.
  tree.Write("archetypes/loader.arc", Archetype(R"({"AssetLoader": {"mLevelName": ["quiet"], "mStartOnSpawn": [true]}})"));
  Entity* spawned = CreateFromArchetype("loader");
  AssetLoader* eager = static_cast<AssetLoader*>(spawned->GetSlot(ComponentId::AssetLoader));
  ASSERT_NE(eager, nullptr);
  AssetLoader idle;
  idle.SetLevelName("quiet");

  for (int frame = 0; frame < 5; ++frame) idle.Update();
  EXPECT_FALSE(idle.IsStarted());
  EXPECT_FALSE(idle.IsDone());
  EXPECT_EQ(idle.mWorker, nullptr);
  EXPECT_EQ(Deaths::count, 0);

  eager->Update();
  EXPECT_TRUE(eager->IsStarted());
  int mainDeaths = UpdateUntilDone(*eager);
  EXPECT_EQ(Deaths::count, mainDeaths + 1);

  idle.StartLoading();
  mainDeaths += UpdateUntilDone(idle);
  EXPECT_EQ(Deaths::count, mainDeaths + 2);
  EXPECT_FALSE(Deaths::offMainThread);
  delete spawned;
}

TEST(AssetLoaderTest, StartingTwiceStartsOneWorkerAndADoneLoaderNeverStartsAgain) {
  DataTree tree;
  WriteTestData(tree);
  Deaths deaths;
  AssetLoader loader;
  loader.SetLevelName("quiet");
  loader.StartLoading();
  PreloadWorker* worker = loader.mWorker;
  ASSERT_NE(worker, nullptr);
  loader.StartLoading();
  EXPECT_EQ(loader.mWorker, worker);
  int mainDeaths = UpdateUntilDone(loader);
  EXPECT_EQ(Deaths::count, mainDeaths + 1) << "one worker, one preload of the level";

  loader.StartLoading();
  loader.Update();
  EXPECT_TRUE(loader.IsDone());
  EXPECT_EQ(loader.mWorker, nullptr);
  FinishRunningPreloads();
  EXPECT_EQ(Deaths::count, mainDeaths + 1);
}

TEST(AssetLoaderTest, ACloneStartsIdleWithTheSourcesProperties) {
  DataTree tree;
  WriteTestData(tree);
  Deaths deaths;
  AssetLoader loader;
  loader.mStartOnSpawn = true;
  loader.SetLevelName("quiet");
  loader.StartLoading();
  Component* copy = loader.Clone();
  AssetLoader* clone = static_cast<AssetLoader*>(copy);
  EXPECT_FALSE(clone->IsStarted());
  EXPECT_FALSE(clone->IsDone());
  EXPECT_EQ(clone->mWorker, nullptr);
  EXPECT_EQ(clone->mLevelName, "quiet");
  EXPECT_TRUE(clone->mStartOnSpawn);
  EXPECT_EQ(clone->mProperties[0].mAddress, &clone->mLevelName);

  // Deleting a loader whose worker still runs waits for it and finishes it.
  delete copy;
  UpdateUntilDone(loader);
  EXPECT_FALSE(Deaths::offMainThread);
}

// The worker reads an archetype through a pipe, so it is certainly still running when the level
// change comes; the change waits for it, hands its DeathEvent to the level's listeners before the
// level goes, and uploads its textures.
TEST(AssetLoaderTest, ALevelChangeDuringAPreloadFinishesThePreloadFirst) {
  DataTree tree({"shaders"});
  WriteTestData(tree);
  EngineHarness engine;
  const std::string pipe = tree.Root() + "/archetypes/slow.arc";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  tree.Write("levels/slow.lvl", "{\"Spaces\": {\"game\": [" + Placed("slow") + ", " + Placed("crate") + "]}}");
  tree.Write("levels/after.lvl", "{\"Spaces\": {\"game\": [" + Placed("crate") + "]}}");

  Entity* watcher = new Entity();
  watcher->SetName("watcher");
  AddToSpace("game", watcher);
  static int levelDeaths = 0;
  levelDeaths = 0;
  Subscribe(EventType::DeathEvent, [](Event*, Entity*) { ++levelDeaths; }, watcher);
  Entity* holder = new Entity();
  holder->SetName("loaderHolder");
  AssetLoader* loader = holder->AddComponent<AssetLoader>();
  AddToSpace("game", holder);
  loader->SetLevelName("slow");
  loader->StartLoading();
  ASSERT_NE(loader->mWorker, nullptr);

  std::atomic<bool> release{false};
  std::thread writer([&] {
    while (!release.load()) std::this_thread::yield();
    std::ofstream(pipe) << Archetype(R"({"EventHandler": {}})");
  });
  engine.Frame();
  EXPECT_FALSE(loader->IsDone()) << "the worker waits for the pipe";
  release = true;
  CurrentLevel->mName = "after";
  RequestedGameState = GameState::ChangeLevel;
  ApplyStateChange();
  writer.join();

  EXPECT_EQ(levelDeaths, 1);
  EXPECT_NE(GetTexture("crate").mId, 0u);
  EXPECT_TRUE(PendingTextures.empty());
  EXPECT_EQ(FindEntity("loaderHolder", "game"), nullptr);
  ASSERT_NE(FindEntity("crate", "game"), nullptr);
  EXPECT_EQ(FindEntity("crate", "game")->Get<Sprite>()->mTexture.mId, GetTexture("crate").mId);
}

// The worker reads a text whose font page image comes through a pipe, so it is certainly inside
// the page's decode while the main thread goes on: the asset lock is free meanwhile, and frames
// draw. Once the page arrives the font is registered whole and gets its GL texture.
TEST(AssetLoaderTest, TheMainThreadDrawsWhileTheWorkerDecodesAFontPage) {
  DataTree tree({"shaders"});
  WriteTestData(tree);
  EngineHarness engine;
  std::string page;
  ASSERT_TRUE(ReadWholeFile(RepositoryPath("art/blank.png"), page));
  tree.Write("fonts/slow.fnt",
             "common scaleW=8 scaleH=8\npage id=0 file=\"slow_0.png\"\n"
             "char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=4\n");
  const std::string pipe = tree.Root() + "/fonts/slow_0.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  tree.Write("archetypes/slowText.arc",
             Archetype(std::string(R"({"SpriteText": {"Font": ["../fonts/slow.fnt"], "Text": ["A"]}},)") + kTransform));
  tree.Write("levels/texts.lvl", "{\"Spaces\": {\"ui\": [" + Placed("slowText") + "]}}");

  AssetLoader loader;
  loader.SetLevelName("texts");
  loader.StartLoading();
  // Opening the pipe to write succeeds once the worker has opened it to read the page.
  int fd = -1;
  while ((fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0) std::this_thread::yield();
  const bool lockFree = AssetLock().try_lock();
  if (lockFree) AssetLock().unlock();
  EXPECT_TRUE(lockFree) << "the worker holds the asset lock while it decodes the page";
  if (lockFree) {
    engine.Frames(2);
    EXPECT_FALSE(loader.IsDone()) << "the worker still waits for the page";
  }
  fcntl(fd, F_SETFL, 0);
  EXPECT_EQ(write(fd, page.data(), page.size()), static_cast<ssize_t>(page.size()));
  close(fd);
  while (!loader.IsDone()) {
    engine.Frame();
    loader.Update();
  }

  const Font* font = LoadFont("../fonts/slow.fnt", "../fonts/slow.fnt");
  ASSERT_NE(font->Find('A'), nullptr);
  EXPECT_NE(font->mPage.mId, 0u);
  EXPECT_EQ(font->Find('A')->mSprite.mTexture.mId, font->mPage.mId);
}
