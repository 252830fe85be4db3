/*
 * Exercises the space registry and the life of the entities in its spaces, from lookups that
 * create a space to changes made while an update is walking. Probe entities write updates, draws
 * and deletions into a log owned by the test, and the expectations compare that log. Tests that
 * add entities finish with DestroyAllSpaces, which has to run while the log still exists, because
 * probes write to it when they are deleted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "tests/support/TestSupport.h"

namespace {
std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (Space* s : GetSpaceRegistry().Spaces()) names.push_back(s->mName);
  return names;
}

// The log is held by pointer and still written on deletion, so it must outlive the entity. With
// the default id the lines read "update 50", "draw 50" and "delete 50".
Entity* Probe(const std::string& name, std::vector<std::string>* log, int id = 50) {
  auto* e = new Entity();
  e->SetName(name);
  e->AttachComponent(new ProbeComponent(id, log));
  return e;
}
}  // namespace

TEST(SpaceRegistry, IterationOrderFollowsTheBucketsOfTheNames) {
  struct Case {
    std::vector<std::string> created;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {{"game", "pause", "options"}, {"game", "options", "pause"}},
      {{"quit", "Howtoplay"}, {"Howtoplay", "quit"}},
      {{"game", "ui", "pause", "quit", "options", "Howtoplay", "Cutscene", "credits"},
       {"game", "ui", "credits", "options", "pause", "Howtoplay", "quit", "Cutscene"}},
      // A ninth space grows the table to 64 buckets, where every name has a bucket of its own.
      {{"game", "ui", "pause", "quit", "options", "Howtoplay", "Cutscene", "credits", "extra"},
       {"game", "ui", "credits", "options", "pause", "Howtoplay", "quit", "extra", "Cutscene"}},
  };
  for (const Case& c : cases) {
    // Spaces left from the case before would appear in the order and could keep the table at 64
    // buckets, so each case starts from none.
    DestroyAllSpaces();
    for (const std::string& name : c.created) GetSpace(name);
    EXPECT_EQ(Names(), c.order);
  }
  EXPECT_EQ(GetSpaceRegistry().BucketCount(), 64u);
  DestroyAllSpaces();
  EXPECT_TRUE(GetSpaceRegistry().Spaces().empty());
  EXPECT_EQ(GetSpaceRegistry().BucketCount(), 8u);
}

// FindEntity takes the entity's name first and the space's second. A miss returns null but has a
// side effect: the space is now registered, and GetSpace returns that same object instead of
// making another.
TEST(SpaceRegistry, LookingUpInAnUnknownSpaceCreatesItEmpty) {
  EXPECT_EQ(FindEntity("player1", "nowhere"), nullptr);
  Space* space = GetSpaceRegistry().Find("nowhere");
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->mPlaying);
  EXPECT_TRUE(space->mDrawing);
  EXPECT_TRUE(space->mEntities.Empty());
  EXPECT_EQ(GetSpace("nowhere"), space);
}

TEST(SpaceRegistry, AfterAnUnloadSpacesComeBackPlayingAndDrawing) {
  GetSpace("game")->mPlaying = false;
  GetSpace("game")->mDrawing = false;
  DestroyAllSpaces();
  EXPECT_TRUE(GetSpace("game")->mPlaying);
  EXPECT_TRUE(GetSpace("game")->mDrawing);
}

TEST(Space, FindReturnsTheFirstOfTwoEntitiesWithOneName) {
  auto* first = new Entity();
  first->SetName("Fade");
  auto* second = new Entity();
  second->SetName("Fade");
  AddToSpace("ui", first);
  AddToSpace("ui", second);
  EXPECT_EQ(FindEntity("Fade", "ui"), first);
  EXPECT_EQ(FindEntityById("ui", second->mId), second);
  EXPECT_EQ(FindEntityById("ui", -5), nullptr);
  EXPECT_EQ(GetSpace("ui")->mEntities.FindAllByName("Fade").Size(), 2u);
  DestroyAllSpaces();
}

// An entity belongs to one space at a time. The first add sets mSpace; a later add, to the same
// space or another, returns false, prints one line and leaves mSpace as it was.
TEST(Space, AddingOneEntityTwiceIsRefusedWithOneLine) {
  auto* e = new Entity();
  EXPECT_TRUE(AddToSpace("game", e));
  bool again = true;
  const std::string out = CaptureOutput([&] { again = AddToSpace("game", e); });
  EXPECT_FALSE(again);
  EXPECT_EQ(CountLines(out), 1) << out;
  EXPECT_EQ(GetSpace("game")->mEntities.Size(), 1u);
  const std::string other = CaptureOutput([&] { again = AddToSpace("ui", e); });
  EXPECT_FALSE(again);
  EXPECT_EQ(CountLines(other), 1);
  EXPECT_TRUE(GetSpace("ui")->mEntities.Empty());
  EXPECT_EQ(e->mSpace, GetSpace("game"));
  DestroyAllSpaces();  // deletes the entity exactly once (ASan would see a second delete)
}

// Pausing filters updates but not draws, and hiding drops the draws but no update. The first log
// also fixes the order of the passes: "update 21" comes before "draw 9", so updating is finished
// before drawing starts, rather than each entity being updated and drawn in turn.
TEST(Space, APausedSpaceUpdatesOnlyItsGameEntityAndAHiddenOneStillUpdates) {
  std::vector<std::string> log;
  AddToSpace("game", Probe("player1", &log, 9));
  AddToSpace("game", Probe("gameEntity", &log, 21));
  Space* game = GetSpace("game");

  game->mPlaying = false;
  game->Update();
  EXPECT_EQ(log, (std::vector<std::string>{"update 21", "draw 9", "draw 21"}));

  log.clear();
  game->mPlaying = true;
  game->mDrawing = false;
  game->Update();
  EXPECT_EQ(log, (std::vector<std::string>{"update 9", "update 21"}));
  DestroyAllSpaces();
}

// Marking only sets mDestroy. The entity stays in its space, skipped by Update but still found by
// name, until RemoveDestroyedEntities deletes it.
TEST(Space, MarkSkipDeleteCycle) {
  std::vector<std::string> log;
  Entity* doomed = Probe("enemy", &log);
  AddToSpace("game", doomed);

  // Marking in another space leaves it alone.
  EXPECT_TRUE(MarkForDestroy("ui", doomed));
  EXPECT_FALSE(doomed->mDestroy);
  EXPECT_TRUE(MarkForDestroy("game", doomed));
  EXPECT_TRUE(MarkForDestroy("game", doomed));  // twice is harmless
  EXPECT_TRUE(MarkForDestroy("game", nullptr));
  EXPECT_TRUE(doomed->mDestroy);

  GetSpace("game")->Update();
  EXPECT_TRUE(log.empty()) << "a marked entity is neither updated nor drawn";
  EXPECT_EQ(FindEntity("enemy", "game"), doomed) << "found until the end of the frame";

  RemoveDestroyedEntities();
  EXPECT_EQ(FindEntity("enemy", "game"), nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"delete 50"});
  DestroyAllSpaces();
}

namespace {
// Spawns one entity into "game" during its first update.
struct Spawner : Component {
  explicit Spawner(std::vector<std::string>* log) : Component(53, "Spawner"), mLog(log) {}
  void Update() override {
    if (!mDone) AddToSpace("game", Probe("spawned", mLog));
    mDone = true;
  }
  Component* Clone() override { return new Spawner(*this); }
  std::vector<std::string>* mLog;
  bool mDone = false;
};
}  // namespace

// The spawner writes nothing to the log itself, so both lines come from the newcomer: the walk has
// to reach an entity added while it runs, and only once.
TEST(Space, AnEntitySpawnedDuringTheWalkIsUpdatedInTheSameFrame) {
  std::vector<std::string> log;
  auto* spawner = new Entity();
  spawner->AttachComponent(new Spawner(&log));
  AddToSpace("game", spawner);
  GetSpace("game")->Update();
  EXPECT_EQ(log, (std::vector<std::string>{"update 50", "draw 50"}));
  DestroyAllSpaces();
}

namespace {
// Starts as true, so the test also fails if the handler is never called.
bool FoundWhileDying = true;
void LookForTheDead(Event* event, Entity*) {
  Entity* dying = static_cast<DeathEvent*>(event)->mEntity;
  FoundWhileDying = GetSpace("game")->mEntities.Contains(dying) || FindEntity("boss", "game") != nullptr;
}
}  // namespace

// A marked entity can still be found, so a handler that finds nothing must have been called from
// RemoveDestroyedEntities, after the boss left its space. The watcher sits in "ui", so emptying
// "game" does not touch it.
TEST(Space, ADeathHandlerNeverFindsTheDyingEntityInItsSpace) {
  auto* watcher = new Entity();
  watcher->SetName("watcher");
  AddToSpace("ui", watcher);
  Subscribe(EventType::DeathEvent, &LookForTheDead, watcher);
  auto* boss = new Entity();
  boss->SetName("boss");
  boss->AddComponent<EventHandler>();
  AddToSpace("game", boss);
  MarkForDestroy("game", boss);
  RemoveDestroyedEntities();
  EXPECT_FALSE(FoundWhileDying);
  EXPECT_TRUE(GetSpace("game")->mEntities.Empty());
  // The watcher is still subscribed here; its subscription is dropped before the entity itself is
  // deleted.
  ClearEventRegistry();
  DestroyAllSpaces();
}

TEST(Space, DeletedEntitiesLeaveNoListenerBehind) {
  auto* listener = new Entity();
  listener->SetName("listener");
  AddToSpace("game", listener);
  Subscribe(EventType::KeyEvent, [](Event*, Entity*) {}, listener);
  EXPECT_EQ(CountListeners(EventType::KeyEvent), 1);
  MarkForDestroy("game", listener);
  RemoveDestroyedEntities();
  EXPECT_EQ(CountListeners(EventType::KeyEvent), 0);
  BroadcastEvent(new KeyEvent(32));  // would reach a deleted entity under ASan otherwise
  DestroyAllSpaces();
}

namespace {
// Creates a space during its first update, the way a menu button in "ui" looks up "options": by a
// lookup alone, or by adding an entity (a probe) to it.
struct SpaceMaker : Component {
  SpaceMaker(std::string space, Entity* newcomer) : Component(54, "SpaceMaker"), mSpace(std::move(space)), mNewcomer(newcomer) {}
  void Update() override {
    // An empty name means the work is done, which keeps later frames from adding the newcomer a
    // second time.
    if (mSpace.empty()) return;
    if (mNewcomer != nullptr) AddToSpace(mSpace, mNewcomer);
    else GetSpace(mSpace);
    mSpace.clear();
  }
  Component* Clone() override { return new SpaceMaker(*this); }
  std::string mSpace;
  Entity* mNewcomer;
};

std::vector<std::string> Updates(const std::vector<std::string>& log) {
  std::vector<std::string> updates;
  for (const std::string& line : log)
    if (line.compare(0, 6, "update") == 0) updates.push_back(line);
  return updates;
}
}  // namespace

// Creating a space in mid-walk can move the others within the table, yet each probe must be
// updated exactly once a frame. A missing line means a skipped space, a doubled line one visited
// twice.
TEST(SpaceRegistry, EverySpaceIsUpdatedOnceAFrameWhileTheWalkCreatesSpaces) {
  struct Case {
    std::vector<std::string> spaces;  // in creation order; each holds one probe, the last the maker
    std::string created;              // the space the maker creates during the walk
    bool withEntity;                  // whether it adds a probe there or only looks the space up
  };
  const Case cases[] = {
      // "options" goes before "pause", so before "ui": a walk by index met "ui" twice.
      {{"game", "pause", "ui"}, "options", false},
      {{"game", "pause", "ui"}, "options", true},
      {{"game", "quit", "ui"}, "Howtoplay", true},
      // A ninth space places every space again in a table of 64 buckets.
      {{"game", "ui", "pause", "quit", "options", "Howtoplay", "Cutscene", "credits"}, "extra", true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    std::vector<std::string> expected;
    for (size_t i = 0; i < c.spaces.size(); ++i) {
      const int id = 57 + static_cast<int>(i);
      Entity* probe = Probe(c.spaces[i], &log, id);
      // The maker goes into the last space listed, which need not be the last one walked:
      // "credits" is listed eighth but comes third in the bucket order.
      if (i + 1 == c.spaces.size())
        probe->AttachComponent(new SpaceMaker(c.created, c.withEntity ? Probe("newcomer", &log, 70) : nullptr));
      AddToSpace(c.spaces[i], probe);
      expected.push_back("update " + std::to_string(id));
    }
    UpdateAllSpaces();
    std::vector<std::string> first = Updates(log);
    // The expected lines are in creation order while the walk follows the buckets, so both sides
    // are sorted; a duplicate survives sorting and still shows.
    std::sort(first.begin(), first.end());
    std::vector<std::string> once = expected;
    if (c.withEntity) once.push_back("update 70");  // a space made during the walk is walked too
    std::sort(once.begin(), once.end());
    EXPECT_EQ(first, once) << "made " << c.created << " from " << c.spaces.back();
    ASSERT_NE(GetSpaceRegistry().Find(c.created), nullptr);

    log.clear();
    UpdateAllSpaces();
    std::vector<std::string> second = Updates(log);
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, once) << "the next frame, made " << c.created;
    DestroyAllSpaces();
  }
}
