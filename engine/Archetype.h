// Archetype files: named recipes of entities, read again at every build.
#pragma once
#include <string>

class Entity;

// A new entity named `name` with the archetype's components; never null. The caller places it,
// initialises it and adds it to a space, or deletes it.
Entity* CreateFromArchetype(const std::string& name);
// A new entity of the archetype, initialised and added to the space (the usual run-time spawn of
// an entity that must react at once); never null.
Entity* SpawnFromArchetype(const std::string& name, const std::string& spaceName);
