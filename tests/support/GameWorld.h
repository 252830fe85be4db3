// GameWorld: the game as a player meets it, for the tests of gameplay. The engine runs in a real
// window on a data tree holding the repository's data (shaders, art, archetypes, levels, media,
// fonts), with a level loaded (temple_1 by default: both heroes and the common set), the scripted
// clock, the project's random sequence from its first value, and scripted input: key codes
// pressed and held, scancodes held, and one SDL virtual controller per player, all delivered by
// the input layer's own frame (through an Input::Snapshot the fixture fills each frame).
//
//   GameWorld world;            // temple_1, heroes frozen by the fade-in
//   world.WaitForRelease();     // the fade-in is over and the heroes listen
//   world.HoldKey('d', 10);     // hero 1 walks right for ten frames
//   world.Pad(2).SetButton(SDL_CONTROLLER_BUTTON_X, true);
//   world.Frame();
//   Screenshot shot = world.Picture();
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "tests/support/TestSupport.h"

class Entity;
class PlayerLogic;

class GameWorld {
 public:
  // Frames last `frameMs` on the scripted clock. Each frame draws the whole picture, which is what
  // a test's time goes to: keep the frames few.
  explicit GameWorld(const std::string& level = "temple_1", uint32_t frameMs = 50);
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  void Frame();
  void Frames(int count);
  // One frame of its own length (a long frame, a stall).
  void FrameOf(uint32_t ms);
  // Frames until both heroes are released by the level's fade-in (fails the test after 3 s).
  void WaitForRelease();

  // Keys by SDL key code (below 128): down from the next frame until released.
  void Press(int key);
  void Release(int key);
  // Pressed, held for `frames` frames, released (up from the frame after).
  void HoldKey(int key, int frames);
  // A scancode held (the menus' and the editor's vocabulary) or let go, from the next frame.
  void HoldScancode(int scancode, bool held);
  // One press as the keyboard makes it, seen in both vocabularies (the menus read the scancode,
  // the global keys the key code): down for one frame, up from the next.
  void Tap(int key, int scancode);

  // Player 1's or 2's controller: plugged in on first use (player 2's after player 1's, since a
  // pad's slot follows its instance id), with the frame the game needs to see it.
  VirtualPad& Pad(int player);

  // "player1" or "player2" in space "game" (null once gone), its PlayerLogic and its position.
  Entity* Hero(int player) const;
  PlayerLogic& Logic(int player) const;
  Vec2 Position(int player) const;

  // The entities of that name in space "game" that no earlier call returned (attacks, shots,
  // trails as they are spawned).
  std::vector<Entity*> NewlySpawned(const std::string& name);

  // What the window shows now (SaveScreenshot writes it under the build folder), and its pixel
  // under a world point as the game camera (on "gameEntity") sees it now.
  Screenshot Picture() const { return PresentAndRead(); }
  Pixel AtWorld(const Screenshot& shot, const Vec2& world) const;

 private:
  static Input::Snapshot NextFrame();

  DataTree mTree;
  EngineHarness mEngine;
  uint32_t mFrameMs;
  std::vector<SDL_Event> mQueuedKeys;
  std::set<int> mHeldScancodes;
  std::map<int, std::unique_ptr<VirtualPad>> mPads;
  std::set<int> mSpawnedSeen;
};

// An entity of the archetype built, placed, then initialised (an enemy's home is where it is
// initialised) and added to "game".
Entity* SpawnAt(const char* archetype, Vec2 position);
// A hero's strike laid on `at` (a ghost box with an active DamageLogic of 1, its parent the hero), as
// a landed blow; the collision pass delivers it to whatever it overlaps.
Entity* StrikeAt(Entity* hero, Vec2 at);
