#include "game/world/ChangeLevelLogic.h"

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"

static ChangeLevelLogic ChangeLevelLogicPrototype;

namespace {
// The collision pass sends each touching pair in both orders; the exit acts on the order in which
// it comes first. Only the heroes' own names open it: an enemy, an attack or a shard does not.
void OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  ChangeLevelLogic* exit = listener->Get<ChangeLevelLogic>();
  if (exit == nullptr || exit->mTriggered) return;
  if (collision->mB->mName != "player1" && collision->mB->mName != "player2") return;
  GoToLevel(exit->mNextLevelName);
  exit->mTriggered = true;
}
}  // namespace

ChangeLevelLogic::ChangeLevelLogic() : Component(TypeId, "ChangeLevelLogic") {
  RegisterComponentFactory<ChangeLevelLogic>(GetName());
  AddProperty("mNextLevelName", mNextLevelName);
}

void ChangeLevelLogic::Initialize() {
  if (mOwner != nullptr) Subscribe(EventType::CollisionEvent, &OnCollision, mOwner);
}
