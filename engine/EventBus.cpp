#include "engine/EventBus.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/Entity.h"
#include "engine/Space.h"

// Subscriptions of one type, in subscription order. Delivery only ever looks up one type, so the
// order across types is never observed and an ordered map serves.
//
// A delivery may subscribe, broadcast, or delete entities. Entries are therefore never removed
// while a delivery is running: an erased entry only loses its listener and is compacted away once
// no delivery is in progress, and a delivery walks the entries that existed when it began.
//
// The level preload worker deletes entities that carry an EventHandler, so DeathEvents are also
// delivered on that thread: one recursive lock serialises all access without changing the order.
namespace {
struct Subscription {
  Entity* listener;
  EventCallback handler;
};

std::recursive_mutex& RegistryLock() {
  static std::recursive_mutex lock;
  return lock;
}
std::map<int, std::vector<Subscription>>& Registry() {
  static std::map<int, std::vector<Subscription>> registry;
  return registry;
}
int DeliveryDepth = 0;
bool NeedsCompaction = false;

void CompactIfIdle() {
  if (DeliveryDepth != 0 || !NeedsCompaction) return;
  for (auto& entry : Registry()) {
    std::vector<Subscription>& list = entry.second;
    std::vector<Subscription> kept;
    for (const Subscription& s : list)
      if (s.listener != nullptr) kept.push_back(s);
    list.swap(kept);
  }
  NeedsCompaction = false;
}
}  // namespace

Entity* Reaper = nullptr;

void Subscribe(int type, EventCallback handler, Entity* listener) {
  std::lock_guard<std::recursive_mutex> guard(RegistryLock());
  Registry()[type].push_back(Subscription{listener, handler});
}

void BroadcastEvent(Event* event) {
  {
    std::lock_guard<std::recursive_mutex> guard(RegistryLock());
    auto found = Registry().find(event->mType);
    if (found != Registry().end()) {
      ++DeliveryDepth;
      // Subscriptions made during this delivery do not receive this event.
      const size_t count = found->second.size();
      for (size_t i = 0; i < count; ++i) {
        // Re-read the entry each time: a handler may have erased it or grown the vector.
        const Subscription s = Registry()[event->mType][i];
        if (s.listener == nullptr || s.listener->mDestroy) continue;
        const bool deliver = s.listener->mSpace == nullptr || s.listener->mSpace->mPlaying ||
                             s.listener->mName == "gameEntity";
        if (deliver) s.handler(event, s.listener);
      }
      --DeliveryDepth;
      CompactIfIdle();
    }
  }
  delete event;
}

void EraseListener(Entity* entity) {
  std::lock_guard<std::recursive_mutex> guard(RegistryLock());
  for (auto& entry : Registry())
    for (Subscription& s : entry.second)
      if (s.listener == entity) {
        s.listener = nullptr;
        NeedsCompaction = true;
      }
  CompactIfIdle();
}

void ClearEventRegistry() {
  std::lock_guard<std::recursive_mutex> guard(RegistryLock());
  for (auto& entry : Registry())
    for (Subscription& s : entry.second) s.listener = nullptr;
  NeedsCompaction = true;
  CompactIfIdle();
}

int CountListeners(int type) {
  std::lock_guard<std::recursive_mutex> guard(RegistryLock());
  int n = 0;
  auto found = Registry().find(type);
  if (found != Registry().end())
    for (const Subscription& s : found->second) n += s.listener != nullptr;
  return n;
}

// ---- EventHandler -----------------------------------------------------------------------------

static EventHandler EventHandlerPrototype;

EventHandler::EventHandler() : Component(TypeId, "EventHandler") {
  RegisterComponentFactory<EventHandler>(GetName());
}

EventHandler::~EventHandler() {
  if (mOwner != nullptr && mOwner->mName != "Reaper_" && mOwner->mName != "temp")
    BroadcastEvent(new DeathEvent(mOwner));
}

// ---- Reaper -----------------------------------------------------------------------------------

static void ReaperHandler(Event*, Entity*) {}

void CreateReaper() {
  Reaper = new Entity();
  Reaper->SetName("Reaper_");
  Reaper->AddComponent<EventHandler>();
  Subscribe(EventType::DeathEvent, &ReaperHandler, Reaper);
}

void DeleteReaper() {
  delete Reaper;
  Reaper = nullptr;
}
