#include "tools/content/CommonSet.h"

namespace content {

void PlaceCommonSet(LevelBuilder& level, Vec2 hero1, Vec2 hero2) {
  // The camera rides on "gameEntity" and follows the heroes only once they move: it starts on them.
  level.Place("game", "gameEntity", (hero1 + hero2) * 0.5f);
  level.Place("game", "player1", hero1);
  level.Place("game", "player2", hero2);
  level.Place("game", "Chain", Vec2(0, 0));
  level.Place("ui", "Fade", Vec2(400, 250));
  level.Place("ui", "PlayerHealthBar", Vec2(400, 470));
  level.Place("ui", "PlayerHealth", Vec2(400, 470));
  PlacePauseMenu(level);
}

}  // namespace content
