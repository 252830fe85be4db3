/*
 * Hands its sibling Door a number: Initialize draws it from DoorIdCounter, Update overwrites
 * mDoorID, so a loaded id lasts only until then.
 */
#include "game/world/DoorTesting.h"

#include "engine/Entity.h"
#include "game/world/Door.h"

static DoorTesting DoorTestingPrototype;

DoorTesting::DoorTesting() : Component(TypeId, "DoorTesting") { RegisterComponentFactory<DoorTesting>(GetName()); }

void DoorTesting::Initialize() { mDoorNumber = DoorIdCounter++; }

void DoorTesting::Update() {
  if (mOwner == nullptr) return;
  if (Door* door = mOwner->Get<Door>()) door->mDoorID = mDoorNumber;
}
