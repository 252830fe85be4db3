// The heroes' tether and their shared health bar.
#include "engine/Transform.h"
#include "game/world/ChainLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

CONTENT_ARCHETYPES(Hud) {
  Entity* chain = NewArchetype("Chain");
  AddTransform(chain, Vec2(0, 0));
  ChainLogic* tether = chain->AddComponent<ChainLogic>();
  tether->mEntityName1 = "player1";
  tether->mEntityName2 = "player2";
  SaveArchetype(chain);

  // The shared bar: its width is the heroes' health; at a width of 10 or less they die.
  Entity* bar = NewArchetype("PlayerHealth");
  AddTransform(bar, Vec2(300, 14), Vec2(400, 470));
  Sprite* sprite = AddUISprite(bar, "blank");
  sprite->mColor = Color(0.85f, 0.2f, 0.25f, 1.0f);
  HealthBarLogic* health = bar->AddComponent<HealthBarLogic>();
  health->mMaxHealth = 100;
  health->mScaleSpeed = 0.1f;
  health->mDefaultColor = Color(0.85f, 0.2f, 0.25f, 1.0f);
  health->mHitColor = Color(1.0f, 0.9f, 0.4f, 1.0f);
  SaveArchetype(bar);
}
