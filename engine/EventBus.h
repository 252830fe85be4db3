// The event bus: subscriptions by event type, synchronous delivery in subscription order, the
// EventHandler component that announces its entity's death, and the Reaper.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Events.h"

using EventCallback = void (*)(Event* event, Entity* listener);

// One subscription of `listener` to `type`. Subscribing twice delivers twice.
void Subscribe(int type, EventCallback handler, Entity* listener);
// Delivers the event to every listener of its type, then deletes it. Nested calls are allowed.
void BroadcastEvent(Event* event);
// How many handler calls BroadcastEvent has made since start-up: a caller that sees it unchanged
// over a broadcast knows that no handler ran (the collision pass relies on it).
unsigned long long HandlerCallCount();
// While a thread has an event queue, the events it sends are appended to the queue in order
// instead of being delivered, and the thread that owns the listeners later hands each one to
// BroadcastEvent. The level preload worker keeps the DeathEvents of the entities it discards so.
// Null (the default on every thread) delivers at once.
void SetThreadEventQueue(std::vector<Event*>* queue);
// Removes every listener entry of one entity (before it is deleted).
void EraseListener(Entity* entity);
// Empties the registry (level unload).
void ClearEventRegistry();
// Live subscriptions of one type (for tests and the profiler).
int CountListeners(int type);

class EventHandler : public Component {
 public:
  static constexpr int TypeId = ComponentId::EventHandler;
  EventHandler();
  ~EventHandler() override;  // raises the DeathEvent
  void Update() override {}
  Component* Clone() override { return new EventHandler(*this); }
};

// An entity named "Reaper_" in no space with one DeathEvent subscription that does nothing.
extern Entity* Reaper;
void CreateReaper();
// Deletes the Reaper (destructor only) when it exists.
void DeleteReaper();
