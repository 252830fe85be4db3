// Sprite: a textured quad with sprite-sheet animation, pushed into the renderer's draw list.
#pragma once

class Entity;

// The alpha of the entity's sprite colour, or null when it has no sprite. The level fade drives it.
float* SpriteAlpha(Entity* entity);
