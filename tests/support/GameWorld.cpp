/*
 * Runs the whole engine on a scripted clock with scripted input. The constructor installs
 * NextFrame as the input layer's snapshot source and requests the level; from then on FrameOf
 * advances the clock and calls RunFrame, which pulls one snapshot. Press, Release and HoldScancode
 * only record what the next snapshot will carry, so nothing reaches the game until a frame runs.
 */
#include "tests/support/GameWorld.h"

#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"

namespace {
// NextFrame is static and finds the fixture's queued keys through this pointer. Only one GameWorld
// may live at a time: a second would take the pointer over, and destroying either would null it.
GameWorld* Current = nullptr;

SDL_Event KeyOf(Uint32 type, int key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  return event;
}
}  // namespace

// The tree is built before the engine, so the engine starts with the tree's bin folder as working
// directory, and it shuts down before the tree is deleted.
GameWorld::GameWorld(const std::string& level, uint32_t frameMs)
    : mTree({"shaders", "art", "archetypes", "levels", "media", "fonts"}),
      mEngine(1000, frameMs),
      mFrameMs(frameMs) {
  Current = this;
  SetFocusOverride(FocusOverride::Focused);
  // Tests run side by side in one X server, so the window may lose the focus to another test's;
  // SDL would then hold the pads at rest.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Input::SetSnapshotSource(&GameWorld::NextFrame);
  SeedRand(1);
  CurrentLevel->mName = level;
  RequestedGameState = GameState::ChangeLevel;
  Frame();  // the change happens at the end of this frame
}

// The engine member is destroyed after this body, when the input layer no longer calls NextFrame
// and the pads are gone.
GameWorld::~GameWorld() {
  Input::SetSnapshotSource(nullptr);
  SetFocusOverride(FocusOverride::None);
  mPads.clear();
  Current = nullptr;
}

Input::Snapshot GameWorld::NextFrame() {
  // SDL's own events (the pads arriving and leaving) and devices, then what the test scripted.
  Input::Snapshot frame;
  SDL_Event event;
  while (SDL_PollEvent(&event)) frame.events.push_back(event);
  Input::ReadDeviceState(frame);
  if (Current == nullptr) return frame;
  // Queued keys follow SDL's own events in the order the test queued them, and the clear delivers
  // each once. A Press and a Release with no frame between them arrive in the same snapshot.
  frame.events.insert(frame.events.end(), Current->mQueuedKeys.begin(), Current->mQueuedKeys.end());
  Current->mQueuedKeys.clear();
  // Whatever the device read put in the key table is dropped, so a key held on the real keyboard
  // cannot leak into a test.
  frame.keys.fill(0);
  for (int scancode : Current->mHeldScancodes) frame.keys[static_cast<size_t>(scancode)] = 1;
  return frame;
}

void GameWorld::Frame() { FrameOf(mFrameMs); }

void GameWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void GameWorld::FrameOf(uint32_t ms) {
  ScriptedTickValue += ms;
  RunFrame();
}

void GameWorld::WaitForRelease() {
  // Frames of a quarter second: drawing a frame is what costs, and the fade needs no finer steps.
  for (int elapsed = 0; elapsed < 3000; elapsed += 250) {
    if (!Player1Frozen && !Player2Frozen && !FadeInActive) return;
    FrameOf(250);
  }
  ADD_FAILURE() << "the heroes were not released within 3 seconds";
}

void GameWorld::Press(int key) { mQueuedKeys.push_back(KeyOf(SDL_KEYDOWN, key)); }
void GameWorld::Release(int key) { mQueuedKeys.push_back(KeyOf(SDL_KEYUP, key)); }

// The release stays queued until the next frame runs. With `frames` 0, press and release share one
// snapshot.
void GameWorld::HoldKey(int key, int frames) {
  Press(key);
  Frames(frames);
  Release(key);
}

void GameWorld::HoldScancode(int scancode, bool held) {
  if (held) mHeldScancodes.insert(scancode);
  else mHeldScancodes.erase(scancode);
}

void GameWorld::Tap(int key, int scancode) {
  SDL_Event down = KeyOf(SDL_KEYDOWN, key);
  down.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  mQueuedKeys.push_back(down);
  HoldScancode(scancode, true);
  // This frame sees the key down in both forms; the up event and the cleared scancode queued after
  // it wait for the caller's next frame.
  Frame();
  SDL_Event up = KeyOf(SDL_KEYUP, key);
  up.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  mQueuedKeys.push_back(up);
  HoldScancode(scancode, false);
}

// On a fresh world Pad(2) creates pad 1 as well and so runs two frames; later calls run none. The
// reference stays valid until the world ends.
VirtualPad& GameWorld::Pad(int player) {
  for (int p = 1; p <= player; ++p)
    if (mPads.count(p) == 0) {
      mPads[p] = std::make_unique<VirtualPad>();
      Frame();  // the input layer opens it
    }
  return *mPads.at(player);
}

Entity* GameWorld::Hero(int player) const { return FindEntity(player == 1 ? "player1" : "player2", "game"); }

PlayerLogic& GameWorld::Logic(int player) const {
  Entity* hero = Hero(player);
  EXPECT_NE(hero, nullptr) << "no hero " << player;
  return *hero->Get<PlayerLogic>();
}

Vec2 GameWorld::Position(int player) const { return Hero(player)->Get<Transform>()->mPosition; }

std::vector<Entity*> GameWorld::NewlySpawned(const std::string& name) {
  std::vector<Entity*> found;
  for (Entity* entity : GetSpace("game")->mEntities.FindAllByName(name))
    if (mSpawnedSeen.insert(entity->mId).second) found.push_back(entity);
  return found;
}

Pixel GameWorld::AtWorld(const Screenshot& shot, const Vec2& world) const {
  Entity* game = FindEntity("gameEntity", "game");
  const Camera* camera = game != nullptr ? game->Get<Camera>() : nullptr;
  const Transform* at = game != nullptr ? game->Get<Transform>() : nullptr;
  EXPECT_TRUE(camera != nullptr && at != nullptr) << "no game camera";
  if (camera == nullptr || at == nullptr) return Pixel{};
  const Vec2 view = camera->mScreenDims;
  // The transform is the centre of the view. With a view of 800 x 500 and the camera at (100, 0)
  // the corner is (-300, -250), so world (100, 0) lies at 400/800 and 250/500, the middle of the
  // picture at any window size.
  const Vec2 corner = at->mPosition - view * 0.5f;
  return shot.At(static_cast<int>((world.x - corner.x) / view.x * static_cast<float>(shot.width)),
                 static_cast<int>((world.y - corner.y) / view.y * static_cast<float>(shot.height)));
}

Entity* SpawnAt(const char* archetype, Vec2 position) {
  Entity* entity = CreateFromArchetype(archetype);
  Transform* transform = entity->Get<Transform>();
  transform->mPosition = position;
  transform->mDirty = true;
  entity->InitializeComponents();
  AddToSpace("game", entity);
  return entity;
}

// Unlike NewHeroAttack, this leaves the knockback fields at their defaults and puts the attack in
// "game" at once.
Entity* StrikeAt(Entity* hero, Vec2 at) {
  Entity* attack = new Entity();
  attack->SetName("pAttack");
  Transform* transform = attack->AddComponent<Transform>();
  transform->mScale = Vec2(30, 30);
  transform->mPosition = at;
  attack->AddComponent<SquareCollider>()->mGhost = true;
  DamageLogic* hit = attack->AddComponent<DamageLogic>();
  hit->mDamage = 1;
  hit->mActive = true;
  attack->mParent = hero;
  AddToSpace("game", attack);
  return attack;
}
