/*
 * Looks up "Knight2" once, while its own entity initialises, and appends that entity's position to
 * the knight's list; a missing knight, logic or Transform ends the attempt silently, and Update
 * never retries it.
 */
#include "enemies/knight_room/TeleportSpot.h"

#include "enemies/knight_room/Knight2Logic.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"

static TeleportSpot TeleportSpotPrototype;

TeleportSpot::TeleportSpot() : Component(TypeId, "TeleportSpot") { RegisterComponentFactory<TeleportSpot>(GetName()); }

void TeleportSpot::Initialize() {
  Entity* knight = FindEntity("Knight2", "game");
  Knight2Logic* logic = knight != nullptr ? knight->Get<Knight2Logic>() : nullptr;
  const Transform* transform = mOwner->Get<Transform>();
  if (logic == nullptr || transform == nullptr) return;
  logic->mTeleportSpots.push_back(transform->mPosition);
}
