// The things of the world the heroes use on their way through the levels: the level exits, one
// archetype per level they lead to ("Exit_" + level): a glowing archway with a ghost box in its
// opening that takes the heroes on when one of them steps in.
#include <string>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "game/world/ChangeLevelLogic.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
// The levels an exit leads to, in the order the game runs through them; "MainMenu" ends the way
// back in the throne room.
const char* const kExitTargets[] = {"temple_1",   "KnightBossRoom", "lava_1_fixed", "LavaBossRoom",
                                    "walkback_1", "throneroom_1",   "MainMenu"};

void MakeExit(const std::string& target) {
  Entity* exit = NewArchetype("Exit_" + target);
  AddTransform(exit, Vec2(120, 150));
  AddAnimatedSprite(exit, "ExitPortal", 0.0f)->mIsGlowing = true;
  // The opening only, below the arch's top: a hero walks into the light, not into the stone.
  AddBoxCollider(exit, true, true, 70, 100)->mOffset = Vec2(0, 20);
  exit->AddComponent<ChangeLevelLogic>()->mNextLevelName = target;
  SaveArchetype(exit);
}
}  // namespace

CONTENT_ARCHETYPES(World) {
  for (const char* target : kExitTargets) MakeExit(target);
}
