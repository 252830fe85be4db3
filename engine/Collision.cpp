#include "engine/Collision.h"

// The colliders are not built yet: there is no collider list to maintain.
void RemoveFromColliderList(Entity*) {}
void ClearColliderList() {}
void UpdatePhysics() {}
void ClearContactLists(const std::string&) {}
