// "lava_1_fixed": black basalt split by glowing orange fissures, rubble and broken columns. A long
// hall, x -50..2350 and y -50..1250 (24 x 13 cells, the outer ring walls): the heroes come in on the
// left and leave through the exit on the right.
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/Enemies2.h"
#include "tools/content/Rooms.h"
#include "tools/content/TileFloors.h"

using namespace content;

CONTENT_LEVELS(Lava) {
  LevelBuilder level("lava_1_fixed");
  PlaceCommonSet(level, Vec2(250, 520), Vec2(250, 680));
  const int columns = 24, rows = 13;
  // Fissures wander across the floor in two crooked lines; rubble and columns lie beside them.
  const char* const pattern[] = {
      "WWWWWWWWWWWWWWWWWWWWWWWW",
      "W......r.........k.....W",
      "W..k....ff.............W",
      "W........ff.....r......W",
      "W.........f.........ffkW",
      "Wr.........ff.....fff..W",
      "W...........ff..ff.....W",
      "W.....k.......ff.......W",
      "W............ff........W",
      "W...ff......f.....r....W",
      "W.....fff..ff.......k..W",
      "W...r....ff............W",
      "WWWWWWWWWWWWWWWWWWWWWWWW",
  };
  const std::vector<std::string> cells(std::begin(pattern), std::end(pattern));
  PaintTiles(level, "lava_1_fixed", Vec2(0, 0), cells,
             {{'W', {"LavaBorder"}},
              {'f', {"LavaFissures"}},
              {'r', {"LavaRubble"}},
              {'k', {"LavaColumns"}},
              {'.', {"LavaFloorCorrupted", "LavaFloorPure"}}});
  WallRoom(level, Vec2(0, 0), columns, rows);
  level.Place("game", "Cutscene_3", Vec2(2160, 600));  // the way on, into the boss's arena
  // The hall's foes, all well beyond reach of the heroes' way in: snails along the fissures, golems
  // on the open floor between them.
  for (Vec2 at : {Vec2(820, 300), Vec2(1350, 960), Vec2(1780, 420)}) PlaceSnail(level, at);
  for (Vec2 at : {Vec2(1150, 620), Vec2(1900, 860)}) PlaceFireGolem(level, at);
  level.Save();
}
