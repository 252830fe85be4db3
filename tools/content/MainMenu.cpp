// The main menu: the night over the ruins, the logo, and the buttons start, options, how to play,
// credits and quit down its left side, chained in that order.
#include "tools/content/Content.h"

using namespace content;

CONTENT_LEVELS(MainMenu) {
  LevelBuilder level("MainMenu");
  level.Place("game", "gameEntity", Vec2(0, 0));
  level.Place("game", "MainMenuBackground", Vec2(0, 0));
  level.Place("game", "OrvaneLogo", Vec2(-215, -170));
  const char* const buttons[] = {"MainMenuStart", "MainMenuOptions", "MainMenuHowToPlay", "MainMenuCredits",
                                 "MainMenuQuit"};
  // Right of x -200, so that at the start each button passes -200 (and sets the next one sliding)
  // only after its own wind-up: they leave one after another.
  for (int i = 0; i < 5; ++i) level.Place("game", buttons[i], Vec2(-185.0f, -70.0f + 70.0f * static_cast<float>(i)));
  // The opening cutscene, started by the start button once the buttons have slid away.
  level.Place("game", "Cutscene_0", Vec2(0, 600));
  level.Place("ui", "Fade", Vec2(400, 250));
  level.Save();
}
