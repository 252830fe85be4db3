// The lose screen: the broken tether, and the buttons retry (the level left last) and quit.
#include "tools/content/Content.h"

using namespace content;

CONTENT_LEVELS(Lose) {
  LevelBuilder level("lose");
  level.Place("game", "gameEntity", Vec2(0, 0));
  level.Place("game", "LoseBackground", Vec2(0, 0));
  level.Place("game", "LoseRetry", Vec2(0, 70));
  level.Place("game", "LoseQuit", Vec2(0, 150));
  level.Place("ui", "Fade", Vec2(400, 250));
  level.Save();
}
