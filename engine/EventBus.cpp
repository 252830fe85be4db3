#include "engine/EventBus.h"

#include <atomic>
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
// The level preload worker deletes entities that carry an EventHandler; it queues their DeathEvents
// (SetThreadEventQueue) for the main thread. One recursive lock still serialises every access, as
// the worker's entities drop their (empty) listener entries when they are deleted.
namespace {
thread_local std::vector<Event*>* ThreadEventQueue = nullptr;

struct Subscription {
  Entity* listener;  // null once erased
  EventCallback handler;
};

// The process-wide EventRegistry: every subscription, grouped by event type.
struct EventRegistry {
  std::recursive_mutex lock;
  std::map<int, std::vector<Subscription>> byType;
  int deliveryDepth = 0;  // deliveries in progress (nested ones included)
  bool needsCompaction = false;

  // Drops erased entries, but never while a delivery walks the lists.
  void CompactIfIdle() {
    if (deliveryDepth != 0 || !needsCompaction) return;
    for (auto& entry : byType) {
      std::vector<Subscription>& list = entry.second;
      std::vector<Subscription> kept;
      for (const Subscription& s : list)
        if (s.listener != nullptr) kept.push_back(s);
      list.swap(kept);
    }
    needsCompaction = false;
  }
};

EventRegistry& GetEventRegistry() {
  static EventRegistry registry;
  return registry;
}
}  // namespace

Entity* Reaper = nullptr;

void Subscribe(int type, EventCallback handler, Entity* listener) {
  EventRegistry& registry = GetEventRegistry();
  std::lock_guard<std::recursive_mutex> guard(registry.lock);
  registry.byType[type].push_back(Subscription{listener, handler});
}

void SetThreadEventQueue(std::vector<Event*>* queue) { ThreadEventQueue = queue; }

namespace {
std::atomic<unsigned long long> HandlerCalls{0};
}  // namespace

unsigned long long HandlerCallCount() { return HandlerCalls.load(std::memory_order_relaxed); }

void BroadcastEvent(Event* event) {
  if (ThreadEventQueue != nullptr) {
    ThreadEventQueue->push_back(event);
    return;
  }
  EventRegistry& registry = GetEventRegistry();
  {
    std::lock_guard<std::recursive_mutex> guard(registry.lock);
    auto found = registry.byType.find(event->mType);
    if (found != registry.byType.end()) {
      ++registry.deliveryDepth;
      // Subscriptions made during this delivery do not receive this event.
      const size_t count = found->second.size();
      for (size_t i = 0; i < count; ++i) {
        // Read the entry afresh each time: a handler may have erased it or grown the list.
        const Subscription s = found->second[i];
        if (s.listener == nullptr || s.listener->mDestroy) continue;
        const bool deliver = s.listener->mSpace == nullptr || s.listener->mSpace->mPlaying ||
                             s.listener->mName == "gameEntity";
        if (deliver) {
          HandlerCalls.fetch_add(1, std::memory_order_relaxed);
          s.handler(event, s.listener);
        }
      }
      --registry.deliveryDepth;
      registry.CompactIfIdle();
    }
  }
  delete event;
}

void EraseListener(Entity* entity) {
  EventRegistry& registry = GetEventRegistry();
  std::lock_guard<std::recursive_mutex> guard(registry.lock);
  for (auto& entry : registry.byType)
    for (Subscription& s : entry.second)
      if (s.listener == entity) {
        s.listener = nullptr;
        registry.needsCompaction = true;
      }
  registry.CompactIfIdle();
}

void ClearEventRegistry() {
  EventRegistry& registry = GetEventRegistry();
  std::lock_guard<std::recursive_mutex> guard(registry.lock);
  for (auto& entry : registry.byType)
    for (Subscription& s : entry.second) s.listener = nullptr;
  registry.needsCompaction = true;
  registry.CompactIfIdle();
}

int CountListeners(int type) {
  EventRegistry& registry = GetEventRegistry();
  std::lock_guard<std::recursive_mutex> guard(registry.lock);
  int n = 0;
  auto found = registry.byType.find(type);
  if (found != registry.byType.end())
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
