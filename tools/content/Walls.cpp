// The wall the editor's right button draws (and the boss rooms place): an invisible static box
// sized by its Transform, outlined while the editor is on.
#include "engine/Transform.h"
#include "render/DebugDraw.h"
#include "tools/content/Content.h"

using namespace content;

CONTENT_ARCHETYPES(Walls) {
  Entity* wall = NewArchetype("Wall_Archetype");
  AddTransform(wall, Vec2(0, 0));
  AddBoxCollider(wall, false, true);  // static: heroes are pushed out of it, never it
  wall->AddComponent<DebugDraw>();
  SaveArchetype(wall);
}
