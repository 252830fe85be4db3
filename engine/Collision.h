// Collision: box and circle colliders, the collider list, the quadtree, the physics pass and raycasts.
#pragma once
#include <string>

class Entity;

// Takes the entity out of the collider list (when its collider goes or it is deleted).
void RemoveFromColliderList(Entity* entity);
// Empties the collider list (level unload).
void ClearColliderList();
// The physics pass of the frame; nothing while space "game" is paused.
void UpdatePhysics();
// Empties the contact lists of the box colliders of one space's entities (end of frame).
void ClearContactLists(const std::string& spaceName);
