#include "tests/play/PlayScript.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "enemies/SnailEnemyLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Sprite.h"
#include "render/Renderer.h"
#include "tests/support/GameWorld.h"

namespace {
constexpr float kArrived = 24.0f;      // world units from a waypoint that count as there
constexpr float kStrikeReach = 70.0f;  // how near a fighter walks to its foe
constexpr int kStrikeEvery = 6;        // frames between two strikes
constexpr int kBlockedFrames = 4;      // frames hero 1 walks without moving before it steps aside
constexpr int kSidestepFrames = 6;     // frames of its step aside
constexpr float kLineUp = 200.0f;      // how near hero 1 lines up with its foe before closing in
constexpr float kBladeReach = 40.0f;   // how far beyond hero 1's box its strike lands
constexpr float kShotReach = 400.0f;   // how near hero 2 walks to what it shoots (its shots fly 560)
constexpr float kBeside = 110.0f;      // how far hero 1 lets hero 2 go ahead while it shoots

// Key names a script may use, with their key code and scancode; single characters map by SDL.
bool KeyOf(const std::string& name, int& key, int& scancode) {
  static const std::map<std::string, std::pair<int, int>> named = {
      {"Return", {SDLK_RETURN, SDL_SCANCODE_RETURN}}, {"Escape", {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE}},
      {"Up", {SDLK_UP, SDL_SCANCODE_UP}},             {"Down", {SDLK_DOWN, SDL_SCANCODE_DOWN}},
      {"Left", {SDLK_LEFT, SDL_SCANCODE_LEFT}},       {"Right", {SDLK_RIGHT, SDL_SCANCODE_RIGHT}},
      {"Space", {SDLK_SPACE, SDL_SCANCODE_SPACE}},    {"Backspace", {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE}}};
  const auto found = named.find(name);
  if (found != named.end()) {
    key = found->second.first;
    scancode = found->second.second;
    return true;
  }
  if (name.size() != 1 || static_cast<unsigned char>(name[0]) >= 128) return false;
  key = static_cast<unsigned char>(name[0]);
  scancode = SDL_GetScancodeFromKey(key);
  return scancode != SDL_SCANCODE_UNKNOWN;
}

bool ToInt(const std::string& text, int& value) {
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0') return false;
  value = static_cast<int>(parsed);
  return true;
}

bool ToFloat(const std::string& text, float& value) {
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  return end != text.c_str() && *end == '\0';
}

// The arity of each verb: the fewest and the most arguments.
const std::map<std::string, std::pair<size_t, size_t>>& Verbs() {
  static const std::map<std::string, std::pair<size_t, size_t>> verbs = {
      {"wait", {1, 1}},  {"tap", {1, 1}},   {"hold", {2, 2}},  {"walk", {3, 4}}, {"trigger", {3, 4}},
      {"strike", {2, 3}}, {"fight", {1, 8}}, {"level", {1, 2}}, {"goto", {2, 3}}, {"shot", {1, 1}},
      {"approach", {3, 4}}, {"carry", {3, 4}}, {"shoot", {1, 2}}};
  return verbs;
}

Vec2 PositionOf(const Entity* entity) {
  const Transform* transform = entity != nullptr ? entity->Get<Transform>() : nullptr;
  return transform != nullptr ? transform->mPosition : Vec2();
}

// Where blows land on the entity: the middle of its box (a pillar's base, not its crown), or
// where it stands.
Vec2 BodyOf(const Entity* entity) {
  const SquareCollider* box = entity != nullptr ? entity->Get<SquareCollider>() : nullptr;
  return PositionOf(entity) + (box != nullptr ? box->mOffset : Vec2());
}

// How far apart the boxes of two entities are (the distance of their bodies where one has none).
float Gap(const Entity* a, const Entity* b) {
  const SquareCollider* boxA = a->Get<SquareCollider>();
  const SquareCollider* boxB = b->Get<SquareCollider>();
  const Vec2 d = BodyOf(b) - BodyOf(a);
  if (boxA == nullptr || boxB == nullptr) return std::hypot(d.x, d.y);
  return std::fmax(std::fabs(d.x) - (boxA->mWidth + boxB->mWidth) * 0.5f,
                   std::fabs(d.y) - (boxA->mHeight + boxB->mHeight) * 0.5f);
}

int HealthOf(const char* hero) {
  const Entity* entity = FindEntity(hero, "game");
  const HealthLogic* health = entity != nullptr ? entity->Get<HealthLogic>() : nullptr;
  return health != nullptr ? health->mCurrentHealth : -1;
}

bool StillFights(const Entity* entity);  // below, with the fights

Sint16 AxisOf(float unit) { return static_cast<Sint16>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, unit)) * 32000.0f)); }
}  // namespace

std::string PlayScriptFolder() {
  // A script writer may point the runner at a folder of drafts (a route that starts further on).
  const char* drafts = std::getenv("TESSARYN_PLAY_SCRIPTS");
  if (drafts != nullptr && *drafts != '\0') return std::string(drafts) + "/";
  return std::string(TESSARYN_SOURCE_DIR) + "/tests/play/scripts/";
}

std::vector<PlayCommand> ReadPlayScript(const std::string& path) {
  std::vector<PlayCommand> commands;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "no script " << path;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    const size_t hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    PlayCommand command;
    command.line = line;
    if (!(words >> command.verb)) continue;
    for (std::string word; words >> word;) command.args.push_back(word);
    const auto verb = Verbs().find(command.verb);
    if (verb == Verbs().end() || command.args.size() < verb->second.first || command.args.size() > verb->second.second) {
      ADD_FAILURE() << path << ":" << line << ": cannot read \"" << text << "\"";
      return {};
    }
    commands.push_back(command);
  }
  return commands;
}

int HeroHealth() { return HealthOf("player1"); }

size_t EntitiesAlive() {
  size_t count = 0;
  for (const Space* space : GetSpaceRegistry().Spaces()) count += space->mEntities.Size();
  return count;
}

PlayScriptRunner::PlayScriptRunner(GameWorld& world) : mWorld(world), mLevel(CurrentLevel->mName) {
  mVisited.push_back(mLevel);
}

void PlayScriptRunner::SummariseCurrentLevel() {
  std::printf("playthrough: %-14s %5d frames  hero health %4d  entities alive %4zu\n", mLevel.c_str(),
              mFramesInLevel, mLastHealth, mLastEntities);
  std::fflush(stdout);
}

void PlayScriptRunner::Step() {
  mWorld.Frame();
  const GLenum error = glGetError();
  EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR)) << "GL error in " << mLevel << " frame " << mFramesInLevel;
  if (CurrentLevel->mName != mLevel) {
    SummariseCurrentLevel();
    mLevel = CurrentLevel->mName;
    mVisited.push_back(mLevel);
    mFramesInLevel = 0;
    mStartShotPending = true;
  }
  ++mFramesInLevel;
  mLastHealth = HeroHealth();
  mLastEntities = EntitiesAlive();
  if (mStartShotPending && Settled()) {
    mStartShotPending = false;
    EXPECT_FALSE(SaveScreenshot(mWorld.Picture(), "play_" + mLevel + ".png").empty());
  }
}

bool PlayScriptRunner::Settled() const {
  if (FadeOutActive || FadeInRequest || FadeInActive) return false;
  const bool heroes = mWorld.Hero(1) != nullptr || mWorld.Hero(2) != nullptr;
  return !heroes || (!Player1Frozen && !Player2Frozen);
}

bool PlayScriptRunner::Run(const std::vector<PlayCommand>& script, const std::string& file) {
  for (const PlayCommand& c : script) {
    SCOPED_TRACE(file + ":" + std::to_string(c.line) + ": " + c.verb);
    const std::vector<std::string>& a = c.args;
    int n = 0, key = 0, scancode = 0, who = 0, max = 0;
    float x = 0, y = 0;
    bool ok = true;
    if (c.verb == "wait") {
      ok = ToInt(a[0], n);
      for (int i = 0; ok && i < n; ++i) Step();
    } else if (c.verb == "tap") {
      ok = KeyOf(a[0], key, scancode);
      if (ok) {
        mWorld.Tap(key, scancode);  // its frame, then the bookkeeping of the frame after
        Step();
      }
    } else if (c.verb == "hold") {
      ok = KeyOf(a[0], key, scancode) && ToInt(a[1], n);
      if (ok) {
        mWorld.Press(key);
        mWorld.HoldScancode(scancode, true);
        for (int i = 0; i < n; ++i) Step();
        mWorld.Release(key);
        mWorld.HoldScancode(scancode, false);
        Step();
      }
    } else if (c.verb == "walk" || c.verb == "trigger" || c.verb == "approach") {
      who = a[0] == "both" ? 3 : a[0] == "1" ? 1 : a[0] == "2" ? 2 : 0;
      max = 300;
      ok = who != 0 && ToFloat(a[1], x) && ToFloat(a[2], y) && (a.size() < 4 || ToInt(a[3], max));
      if (ok && !Walk(who, Vec2(x, y), max, c.verb == "trigger", c.verb == "approach")) return false;
    } else if (c.verb == "strike") {
      who = a[0] == "both" ? 3 : a[0] == "1" ? 1 : a[0] == "2" ? 2 : 0;
      ok = who != 0 && ToInt(a[1], n);
      if (ok && !Strike(who, n, a.size() > 2 ? a[2] : std::string())) return false;
    } else if (c.verb == "fight") {
      max = 1200;
      std::vector<std::string> foes = a;
      if (foes.size() > 1 && ToInt(foes.back(), n)) {
        max = n;
        foes.pop_back();
      }
      if (!Fight(foes, max)) return false;
    } else if (c.verb == "shoot") {
      max = 600;
      ok = a.size() < 2 || ToInt(a[1], max);
      if (ok && !Shoot(a[0], max)) return false;
    } else if (c.verb == "goto") {
      who = a[0] == "both" ? 3 : a[0] == "1" ? 1 : a[0] == "2" ? 2 : 0;
      max = 300;
      ok = who != 0 && (a.size() < 3 || ToInt(a[2], max));
      if (ok && !GoTo(who, a[1], max)) return false;
    } else if (c.verb == "carry") {
      max = 300;
      ok = ToFloat(a[1], x) && ToFloat(a[2], y) && (a.size() < 4 || ToInt(a[3], max));
      if (ok && !Carry(a[0], Vec2(x, y), max)) return false;
    } else if (c.verb == "level") {
      max = 400;
      ok = a.size() < 2 || ToInt(a[1], max);
      if (ok && !WaitForLevel(a[0], max)) return false;
    } else if (c.verb == "shot") {
      ok = !SaveScreenshot(mWorld.Picture(), a[0]).empty();
    }
    if (!ok) {
      ADD_FAILURE() << "cannot carry out the command";
      return false;
    }
    if (testing::Test::HasFatalFailure()) return false;
  }
  return true;
}

bool PlayScriptRunner::Steer(int who, const Vec2& target) {
  const Entity* hero = mWorld.Hero(who);
  if (hero == nullptr) return false;
  const Vec2 at = PositionOf(hero);
  const Vec2 to = target - at;
  const float distance = std::hypot(to.x, to.y);
  if (distance <= kArrived) {
    StopWalking(who);
    return false;
  }
  // Walking into something that does not give way (a fallen pillar's base, a crowd of foes), a
  // hero steps aside across its way for a moment, as a player would.
  Gait& gait = mGait[who - 1];
  gait.blocked = gait.walking && std::hypot(at.x - gait.last.x, at.y - gait.last.y) < 0.5f ? gait.blocked + 1 : 0;
  gait.last = at;
  gait.walking = true;
  const bool starting = gait.blocked >= kBlockedFrames && gait.sidestep == 0;
  if (starting) {
    gait.sidestep = kSidestepFrames;
    gait.blocked = 0;
    gait.left = !gait.left;  // the other side from the last time
  }
  const bool aside = gait.sidestep > 0;
  if (aside) --gait.sidestep;
  if (who == 1) {
    // One key at a time, the one of the longer way; the other axis follows once this one is done.
    bool across = std::fabs(to.x) >= std::fabs(to.y) && std::fabs(to.x) > kArrived * 0.5f;
    if (aside) {
      // Across the way it was blocked on, toward the target where that is a side of it.
      across = !across;
      const float side = across ? to.x : to.y;
      if (starting && std::fabs(side) > kArrived * 0.5f) gait.left = side < 0;
    }
    const bool ahead = aside ? !gait.left : (across ? to.x > 0 : to.y > 0);
    const int want = across ? (ahead ? 'd' : 'a') : (ahead ? 's' : 'w');
    if (want != mHeldWalkKey) {
      if (mHeldWalkKey != 0) mWorld.Release(mHeldWalkKey);
      mWorld.Press(want);
      mHeldWalkKey = want;
    }
  } else {
    const Vec2 way = to * (1.0f / distance);
    const Vec2 stick = aside ? (gait.left ? Vec2(way.y, -way.x) : Vec2(-way.y, way.x)) : way;
    VirtualPad& pad = mWorld.Pad(2);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, AxisOf(stick.x));
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, AxisOf(stick.y));
  }
  return true;
}

void PlayScriptRunner::StopWalking(int who) {
  mGait[who - 1] = Gait();
  if (who == 1) {
    if (mHeldWalkKey != 0) mWorld.Release(mHeldWalkKey);
    mHeldWalkKey = 0;
  } else {
    VirtualPad& pad = mWorld.Pad(2);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  }
}

bool PlayScriptRunner::Walk(int who, const Vec2& target, int maxFrames, bool untilFrozen, bool orFrozen) {
  // Side by side when both go: hero 1 on the left, hero 2 on the right.
  const Vec2 offset = who == 3 ? Vec2(40.0f, 0.0f) : Vec2();
  const std::string startLevel = mLevel;
  for (int frame = 0; frame < maxFrames; ++frame) {
    // A walk into a way on (an exit, a cutscene's gate) ends where it led.
    if (mLevel != startLevel) {
      StopWalking(1);
      StopWalking(2);
      return true;
    }
    if ((untilFrozen || orFrozen) && Player1Frozen && Player2Frozen) {
      StopWalking(1);
      StopWalking(2);
      return true;
    }
    bool moving = false;
    if (who & 1) moving = Steer(1, who == 3 ? target - offset : target) || moving;
    if (who & 2) moving = Steer(2, who == 3 ? target + offset : target) || moving;
    if (!moving && !untilFrozen) return true;
    if (!moving) break;
    Step();
  }
  StopWalking(1);
  StopWalking(2);
  if (untilFrozen) {
    ADD_FAILURE() << "nothing took the heroes over on the way to (" << target.x << ", " << target.y << ")";
    return false;
  }
  ADD_FAILURE() << "not at (" << target.x << ", " << target.y << ") after " << maxFrames << " frames: hero 1 at ("
                << PositionOf(mWorld.Hero(1)).x << ", " << PositionOf(mWorld.Hero(1)).y << "), hero 2 at ("
                << PositionOf(mWorld.Hero(2)).x << ", " << PositionOf(mWorld.Hero(2)).y << ")";
  return false;
}

void PlayScriptRunner::Aim(const Vec2& direction) {
  VirtualPad& pad = mWorld.Pad(2);
  pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, AxisOf(direction.x));
  pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, AxisOf(direction.y));
}

// Frame `frame` of a run of strikes: a press at the first frame of every kStrikeEvery, let go at
// the next one (the right trigger is read while it is down, then released).
void PlayScriptRunner::StrikeStep(int who, int frame) {
  const int phase = frame % kStrikeEvery;
  if (phase == 0 && (who & 1)) mWorld.Press('f');
  if (phase == 1 && (who & 1)) mWorld.Release('f');
  if (who & 2) mWorld.Pad(2).SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, phase == 0 ? 32767 : 0);
}

bool PlayScriptRunner::Strike(int who, int count, const std::string& at) {
  if (who & 2) {
    const Entity* hero = mWorld.Hero(2);
    const PlayerLogic* logic = hero != nullptr ? hero->Get<PlayerLogic>() : nullptr;
    if (logic != nullptr && logic->mAimDir == Vec2(0, 0)) Aim(Vec2(1, 0));
  }
  if (!at.empty() && !StillFights(FindEntity(at, "game"))) {
    ADD_FAILURE() << "no " << at << " to strike at";
    return false;
  }
  for (int frame = 0; frame < count * kStrikeEvery; ++frame) {
    if (!at.empty()) {
      // A foe to aim at: hero 2's stick follows it, and the strikes end once it is down.
      const Entity* foe = FindEntity(at, "game");
      if (!StillFights(foe)) break;
      const Vec2 to = PositionOf(foe) - PositionOf(mWorld.Hero(2));
      const float distance = std::hypot(to.x, to.y);
      if ((who & 2) && distance > 0.0f) Aim(to * (1.0f / distance));
    }
    StrikeStep(who, frame);
    Step();
  }
  StrikeStep(who, 1);
  Aim(Vec2());
  return true;
}

namespace {
// Whether the entity still fights (the boss of a fight is over once it does not): present, not
// being removed, with health left, whether a HealthLogic counts it or the entity keeps its own
// count (a snail's shell, a conduit pillar, which stands again once the boss raises it).
bool StillFights(const Entity* entity) {
  if (entity == nullptr || entity->mDestroy) return false;
  if (const SnailEnemyLogic* snail = entity->Get<SnailEnemyLogic>(); snail != nullptr && snail->mHitPoints <= 0) return false;
  if (const PillarLogic* pillar = entity->Get<PillarLogic>(); pillar != nullptr && pillar->mHealth <= 0) return false;
  const HealthLogic* health = entity->Get<HealthLogic>();
  return health == nullptr || health->mCurrentHealth > 0;
}

// Whether a player would strike at it: it fights, it shows, and blows land on it (a statue, a
// hidden king or a shielded boss is left alone).
bool WorthStriking(const Entity* entity) {
  if (!StillFights(entity)) return false;
  const HealthLogic* health = entity->Get<HealthLogic>();
  const Sprite* sprite = entity->Get<Sprite>();
  return (health == nullptr || !health->mInvincible) && (sprite == nullptr || sprite->mColor.a > 0.0f);
}

// The nearest to `from` of the entities of space "game" with one of the names that is worth a
// blow, or null.
const Entity* NearestFoe(const std::vector<std::string>& names, const Vec2& from) {
  const Entity* target = nullptr;
  float nearest = 0.0f;
  for (const std::string& name : names)
    for (const Entity* foe : GetSpace("game")->mEntities.FindAllByName(name)) {
      if (!WorthStriking(foe)) continue;
      const Vec2 to = BodyOf(foe) - from;
      const float distance = std::hypot(to.x, to.y);
      if (target == nullptr || distance < nearest) {
        target = foe;
        nearest = distance;
      }
    }
  return target;
}
}  // namespace

bool PlayScriptRunner::Fight(const std::vector<std::string>& foes, int maxFrames) {
  // A boss that is not there has not been called (or was met before): nothing to fight is a fault.
  // (One that is there but cannot be hurt yet, a pillar still rising, is waited for.)
  if (GetSpace("game")->mEntities.FindAllByName(foes.front()).Size() == 0) {
    ADD_FAILURE() << "no " << foes.front() << " to fight";
    return false;
  }
  // Of several so named (a boss's pillars), the fight is about the nearest that can be hurt when it
  // begins; of one, about that one whenever it shows.
  int bossId = -1;
  if (mWorld.Hero(1) != nullptr && mWorld.Hero(2) != nullptr &&
      GetSpace("game")->mEntities.FindAllByName(foes.front()).Size() > 1)
    if (const Entity* nearest = NearestFoe({foes.front()}, (mWorld.Position(1) + mWorld.Position(2)) * 0.5f))
      bossId = nearest->mId;
  for (int frame = 0; frame < maxFrames; ++frame) {
    const Entity* boss = bossId >= 0 ? FindEntityById("game", bossId) : FindEntity(foes.front(), "game");
    if (!StillFights(boss)) {
      StopWalking(1);
      StopWalking(2);
      StrikeStep(3, 1);
      Aim(Vec2());
      return true;
    }
    // The nearest foe worth a blow, of every name given; none: the heroes stand and wait.
    const Entity* target = NearestFoe(foes, (mWorld.Position(1) + mWorld.Position(2)) * 0.5f);
    // Hero 1 swings only once its blade reaches (a swing roots it), hero 2 shoots on the way.
    bool inReach = false;
    for (int who = 1; who <= 2; ++who) {
      const Entity* hero = mWorld.Hero(who);
      if (hero == nullptr || target == nullptr) {
        StopWalking(who);
        continue;
      }
      const Vec2 at = BodyOf(target);
      const Vec2 to = at - PositionOf(hero);
      const float distance = std::hypot(to.x, to.y);
      // Near it, hero 1 first lines up with it across the shorter way, then walks straight in, so
      // that it faces what it strikes.
      Vec2 goal = at;
      if (who == 1 && distance < kLineUp) {
        if (std::fabs(to.x) <= std::fabs(to.y) && std::fabs(to.x) > kArrived) goal = Vec2(at.x, PositionOf(hero).y);
        if (std::fabs(to.x) > std::fabs(to.y) && std::fabs(to.y) > kArrived) goal = Vec2(PositionOf(hero).x, at.y);
      }
      if (who == 1) inReach = distance <= kStrikeReach || Gap(hero, target) <= kBladeReach;
      if (distance > kStrikeReach && !(who == 1 && inReach)) Steer(who, goal);
      else StopWalking(who);
      if (who == 2 && distance > 0.0f) Aim(to * (1.0f / distance));
    }
    StrikeStep(1, target != nullptr && inReach ? frame : 1);
    StrikeStep(2, target != nullptr ? frame : 1);
    Step();
  }
  ADD_FAILURE() << foes.front() << " still stands after " << maxFrames << " frames";
  return false;
}

bool PlayScriptRunner::Shoot(const std::string& name, int maxFrames) {
  int id = -1;  // the one chosen, kept wherever the blows drive it; none yet: the heroes wait
  const std::string startLevel = mLevel;
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (id < 0 && mWorld.Hero(2) != nullptr)
      if (const Entity* nearest = NearestFoe({name}, mWorld.Position(2))) id = nearest->mId;
    const Entity* foe = id >= 0 ? FindEntityById("game", id) : nullptr;
    if ((id >= 0 && !StillFights(foe)) || mLevel != startLevel || mWorld.Hero(2) == nullptr) {
      StopWalking(1);
      StopWalking(2);
      StrikeStep(3, 1);
      Aim(Vec2());
      return true;
    }
    const Vec2 to = foe != nullptr ? BodyOf(foe) - mWorld.Position(2) : Vec2();
    const float distance = std::hypot(to.x, to.y);
    if (distance > kShotReach) Steer(2, BodyOf(foe));
    else StopWalking(2);
    if (distance > 0.0f) Aim(to * (1.0f / distance));
    // Hero 2 holds its trigger down: it shoots as often as its orbs let it.
    mWorld.Pad(2).SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, foe != nullptr ? 32767 : 0);
    // Hero 1 keeps by hero 2 and, standing there, strikes at whatever comes near.
    const Vec2 apart = mWorld.Hero(1) != nullptr ? mWorld.Position(2) - mWorld.Position(1) : Vec2();
    const bool following = std::hypot(apart.x, apart.y) > kBeside;
    if (following) Steer(1, mWorld.Position(2));
    else StopWalking(1);
    if (!following || frame % kStrikeEvery != 0) StrikeStep(1, frame);
    Step();
  }
  StopWalking(1);
  StopWalking(2);
  StrikeStep(3, 1);
  Aim(Vec2());
  ADD_FAILURE() << name << (id < 0 ? " never showed to be shot" : " still stands") << " after " << maxFrames
                << " frames";
  return false;
}

bool PlayScriptRunner::GoTo(int who, const std::string& name, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    const Entity* thing = FindEntity(name, "game");
    if (thing == nullptr || thing->mDestroy || CurrentLevel->mName != mLevel) break;  // touched: it went on
    const Vec2 at = PositionOf(thing);
    bool moving = false;
    for (int hero = 1; hero <= 2; ++hero) {
      if (!(who & hero) || mWorld.Hero(hero) == nullptr) continue;
      moving = Steer(hero, at) || moving;  // onto it: a touch is what it waits for
    }
    if (!moving) break;
    Step();
  }
  StopWalking(1);
  StopWalking(2);
  return true;
}

bool PlayScriptRunner::Carry(const std::string& name, const Vec2& target, int maxFrames) {
  const Vec2 offset(40.0f, 0.0f);  // side by side, as a walk of both
  const std::string startLevel = mLevel;
  for (int frame = 0; frame < maxFrames && mLevel == startLevel; ++frame) {
    const Entity* thing = FindEntity(name, "game");
    if (thing == nullptr) break;
    const Vec2 to = target - PositionOf(thing);
    if (std::hypot(to.x, to.y) <= kArrived) {
      StopWalking(1);
      StopWalking(2);
      return true;
    }
    // Where the heroes' midpoint would have to be for it to stand on the point now.
    const Vec2 middle = (mWorld.Position(1) + mWorld.Position(2)) * 0.5f + to;
    Steer(1, middle - offset);
    Steer(2, middle + offset);
    Step();
  }
  StopWalking(1);
  StopWalking(2);
  ADD_FAILURE() << name << " not brought to (" << target.x << ", " << target.y << ") in " << maxFrames << " frames";
  return false;
}

bool PlayScriptRunner::WaitForLevel(const std::string& name, int maxFrames) {
  StopWalking(1);
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (mLevel == name && Settled()) return true;
    Step();
  }
  ADD_FAILURE() << "not in " << name << " after " << maxFrames << " frames, in " << mLevel;
  return false;
}
