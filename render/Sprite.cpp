#include "render/Sprite.h"

// There is no Sprite component yet, so no entity has a sprite alpha to fade.
float* SpriteAlpha(Entity*) { return nullptr; }
