// The entities every level shares: the game entity with the game camera, and the fade.
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

CONTENT_ARCHETYPES(Common) {
  // The game entity: the game camera (the game-flow component joins it).
  Entity* game = NewArchetype("gameEntity");
  AddTransform(game, Vec2(0, 0));
  Camera* camera = game->AddComponent<Camera>();
  camera->mScreenDims = Vec2(800, 500);
  camera->mZoom = 1.0f;
  camera->mActive = true;
  SaveArchetype(game);

  // The fade: a black sheet over the whole UI whose alpha the level change drives.
  Entity* fade = NewArchetype("Fade");
  AddTransform(fade, Vec2(800, 500), Vec2(400, 250));
  Sprite* sheet = AddUISprite(fade, "blank");
  sheet->mColor = Color(0, 0, 0, 0);
  SaveArchetype(fade);
}
