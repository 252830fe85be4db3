// The boot level: a small garden in both worlds that shows the renderer while the game starts,
// until a key leads on to the main menu.
// Its archetypes (Boot*) are written by hand in archetypes/.
#include "tools/content/Content.h"

using namespace content;

CONTENT_LEVELS(BootLevel) {
  LevelBuilder level("BootLevel");
  level.Place("game", "gameEntity", Vec2(0, 0));
  // Floor slabs of both worlds, four by three.
  for (float y : {-150.0f, 50.0f, 250.0f})
    for (float x : {-300.0f, -100.0f, 100.0f, 300.0f}) {
      level.Place("game", "BootFloorCorrupted", Vec2(x, y), Vec2(200, 200));
      level.Place("game", "BootFloorPure", Vec2(x, y), Vec2(200, 200));
    }
  level.Place("game", "BootPillar", Vec2(-280, -40), Vec2(60, 160));
  level.Place("game", "BootPillar", Vec2(-20, -90), Vec2(60, 160));
  level.Place("game", "BootPillar", Vec2(240, 20), Vec2(60, 160));
  // The same tree, dead in the corrupted world and living in the pure one.
  level.Place("game", "BootTreeDead", Vec2(-150, 40), Vec2(120, 160));
  level.Place("game", "BootTreeLiving", Vec2(-150, 40), Vec2(120, 160));
  level.Place("game", "BootCrystal", Vec2(0, 10), Vec2(48, 64));
  level.Place("game", "BootTorch", Vec2(150, -60), Vec2(64, 64));
  level.Place("game", "BootSparks", Vec2(150, -80), Vec2(0, 0));
  level.Place("ui", "BootBanner", Vec2(400, 50), Vec2(360, 60));
  level.Place("ui", "Fade", Vec2(400, 250), Vec2(800, 500));
  level.Place("ui", "BootTitle", Vec2(400, 420), Vec2(400, 200));
  // Return, Escape, Space or a controller's A or Start lead on to the main menu.
  level.Place("ui", "BootPrompt", Vec2(400, 470), Vec2(200, 100));
  level.Save();
}
