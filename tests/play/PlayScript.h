// PlayScript: a level played from a script, as two players would play it. A script is a text file
// (tests/play/scripts/<level>.txt), one command a line, '#' starting a comment:
//
//   wait N               N frames with nobody touching anything
//   tap KEY              one key press in both vocabularies (Return, Escape, Up, Down, Space, or a
//                        single character such as c, the god-mode key)
//   hold KEY N           a key held for N frames
//   walk WHO X Y [MAX]   WHO (1, 2 or both) walks to the world point: hero 1 on the keyboard
//                        (w a s d, one key at a time), hero 2 on its controller's left stick;
//                        fails when not there within MAX frames (default 300)
//   trigger WHO X Y [MAX] WHO walks toward the world point until the game takes both heroes over
//                        (a scripted sequence freezes them); fails when it never does
//   approach WHO X Y [MAX] as walk, but also over once the game takes both heroes over on the way
//                        (a sequence that starts there or earlier, as the levels before decided)
//   strike WHO N [FOE]   N attacks: hero 1's key f, hero 2's right trigger aimed with the right stick;
//                        with FOE, hero 2 aims at the entity of that name in space "game" (there
//                        must be one) and the strikes end once it is down (shots from where it stands)
//   fight BOSS [FOE...] [MAX]  both heroes close in on the nearest of the entities of space "game"
//                        so named that shows and can be hurt (not a statue, a hidden or shielded
//                        one) and strike it (hero 2 shooting on the way, hero 1 once its blade
//                        reaches, lined up with it), until BOSS is gone or out of health (of several
//                        so named, the nearest that can be hurt when the fight begins); fails when
//                        there is no BOSS to fight, or when it still stands after MAX frames
//                        (default 1200)
//   shoot NAME [MAX]     hero 2 shoots the nearest of the entities of space "game" so named that
//                        shows and can be hurt, from afar: it walks no nearer than its shots'
//                        reach, aims at it and holds its trigger down until it is gone or out of
//                        health, while hero 1 keeps close by and strikes at whatever comes near;
//                        fails when it still stands after MAX frames (default 600)
//   carry NAME X Y [MAX] both heroes walk side by side so that the entity NAME of space "game", one
//                        that keeps by them (the purity crystal hovers about their midpoint),
//                        comes to the world point; fails when it is not there within MAX frames
//                        (default 300)
//   goto WHO NAME [MAX]  WHO walks onto the entity NAME of space "game" (following it) until there,
//                        or it is gone, or the level changes, or MAX frames have passed; the
//                        command after it says what should have come of the touch
//   level NAME [MAX]     frames until the game is in level NAME with its fade-in over and its heroes
//                        released; fails after MAX frames (default 400)
//   shot FILE            the picture now, written under the build folder
//
// The player only looks at the game (where the heroes and the named entities stand, which level is
// on): nothing is written into it but input. Every frame is checked for GL errors, and each level
// left is summed up in one line: its frames, the heroes' health, the entities alive.
#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

class GameWorld;

struct PlayCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

// The commands of a script file; a line it cannot read fails the test.
std::vector<PlayCommand> ReadPlayScript(const std::string& path);

// The folder of the committed scripts, or the one TESSARYN_PLAY_SCRIPTS names (drafts, for a script
// writer who starts the route further on).
std::string PlayScriptFolder();

class PlayScriptRunner {
 public:
  explicit PlayScriptRunner(GameWorld& world);
  // Runs every command; stops at the first that fails (a gtest failure names the file and line).
  bool Run(const std::vector<PlayCommand>& script, const std::string& file);
  // One frame of the game, with the level bookkeeping and the GL check.
  void Step();
  // The level the game is in, and the summary of the one being played (at the end of the run).
  const std::string& Level() const { return mLevel; }
  void SummariseCurrentLevel();
  // The levels entered, in order (the first is the one the runner started in).
  const std::vector<std::string>& Visited() const { return mVisited; }

 private:
  // Walks until there, or with `untilFrozen` until both heroes are frozen (and fails when there),
  // or with `orFrozen` until whichever comes first.
  bool Walk(int who, const Vec2& target, int maxFrames, bool untilFrozen = false, bool orFrozen = false);
  bool Strike(int who, int count, const std::string& at);
  bool Fight(const std::vector<std::string>& foes, int maxFrames);
  bool Shoot(const std::string& name, int maxFrames);
  bool GoTo(int who, const std::string& name, int maxFrames);
  bool Carry(const std::string& name, const Vec2& target, int maxFrames);
  bool WaitForLevel(const std::string& name, int maxFrames);
  bool Settled() const;
  // Sets the inputs that move hero `who` (1 or 2) toward `target` this frame; false when there.
  bool Steer(int who, const Vec2& target);
  void StopWalking(int who);
  void Aim(const Vec2& direction);
  void StrikeStep(int who, int frame);

  GameWorld& mWorld;
  std::string mLevel;
  std::vector<std::string> mVisited;
  int mFramesInLevel = 0;
  int mLastHealth = -1;
  size_t mLastEntities = 0;
  bool mStartShotPending = true;
  int mHeldWalkKey = 0;  // hero 1's walking key held now, or 0
  // How each hero walks: where it stood when last steered, the frames it has walked without
  // moving, the frames of a step aside left and its side.
  struct Gait {
    bool walking = false;
    Vec2 last;
    int blocked = 0;
    int sidestep = 0;
    bool left = false;
  };
  Gait mGait[2];
};

// Hero 1's health as the heroes' shared bar shows it (-1 without a hero), and every entity in
// every space.
int HeroHealth();
size_t EntitiesAlive();
