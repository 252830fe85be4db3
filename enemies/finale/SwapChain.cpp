// SwapChain. Sections: the component; the touch; the per-frame rumble and camera; the steps of the
// sequence in their order.
#include "enemies/finale/SwapChain.h"

#include <algorithm>
#include <cmath>

#include "enemies/ai/Steering.h"
#include "enemies/finale/BetaGammaLogic.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/ChainLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

static SwapChain SwapChainPrototype;

namespace {
// The rumble and the shake of every frame the sequence runs.
constexpr float kRumbleStrength = 0.8f;
constexpr float kRumbleMs = 10.0f;
constexpr float kShakeMagnitude = 50.0f;
constexpr float kShakeSeconds = 0.1f;
// The camera's pull toward "TutorialCameraWeight".
constexpr float kFocusWeight = 30.0f;
// How near a hero stands to its mark, a stream to its hero, to count as arrived (on each axis).
constexpr float kOnMark = 3.0f;
constexpr float kStreamAtHero = 3.0f;
constexpr float kStreamCrossed = 20.0f;
// The streams' speeds: to the heroes, then across to the other hero.
constexpr float kStreamSpeed = 200.0f;
constexpr float kCrossSpeed = 300.0f;
// The health bars rise until the shared bar's y (UI units, downwards) is at or above this line.
constexpr float kBarsRaisedY = 440.0f;

Entity* Game(const char* name) { return FindEntity(name, "game"); }

Transform* TransformOf(Entity* entity) { return entity != nullptr ? entity->Get<Transform>() : nullptr; }

void PlaceAt(Entity* entity, Entity* mark) {
  Transform* transform = TransformOf(entity);
  const Transform* at = TransformOf(mark);
  if (transform == nullptr || at == nullptr) return;
  transform->mPosition = at->mPosition;
  transform->mDirty = true;
}

Camera* GameCamera() {
  Entity* game = Game("gameEntity");
  return game != nullptr ? game->Get<Camera>() : nullptr;
}

GameLogic* GameFlow() {
  Entity* game = Game("gameEntity");
  return game != nullptr ? game->Get<GameLogic>() : nullptr;
}

ChainLogic* Tether() {
  Entity* chain = Game("Chain");
  return chain != nullptr ? chain->Get<ChainLogic>() : nullptr;
}

ParticleSystem* StreamOf(Entity* entity) { return entity != nullptr ? entity->Get<ParticleSystem>() : nullptr; }

// Moves the stream's emitter toward `target` by at most `step` units (never past it) and keeps its
// gravity well on itself; false when the stream or the target has no position.
bool StepStream(Entity* stream, Entity* target, float step) {
  Transform* transform = TransformOf(stream);
  const Transform* goal = TransformOf(target);
  if (transform == nullptr || goal == nullptr) return false;
  MoveToward(*transform, goal->mPosition, step);
  if (ParticleSystem* particles = StreamOf(stream)) particles->mGravityWellLocation = transform->mPosition;
  return true;
}

bool IsHero(Entity* entity) {
  return entity != nullptr && (entity == Game("player1") || entity == Game("player2"));
}
}  // namespace

SwapChain::SwapChain() : Component(TypeId, "SwapChain") {
  RegisterComponentFactory<SwapChain>(GetName());
  AddProperty("mZoomInFactor", mZoomInFactor);
  AddProperty("mScalar", mScalar);
  AddProperty("mFadeTimer", mFadeTimer);
  AddProperty("mFadeInTimer", mFadeInTimer);
}

Entity* SwapChain::FadePicture() const { return FindEntityById("game", mFadePictureId); }

void SwapChain::Initialize() {
  Subscribe(EventType::CollisionEvent, &SwapChain::OnCollision, mOwner);
  mSequenceRunning = false;
  mSequenceDone = false;
  mPhase = SwapPhase::None;
  // Each fade takes its own length: the picture goes from clear to black in mFadeTimer seconds
  // and back in mFadeInTimer seconds. A length of 0 skips that fade.
  mFadeOutRate = mFadeTimer > 0.0f ? 1.0f / mFadeTimer : 0.0f;
  mFadeInRate = mFadeInTimer > 0.0f ? 1.0f / mFadeInTimer : 0.0f;
}

// ---- The touch --------------------------------------------------------------------------------

void SwapChain::OnCollision(Event* event, Entity* listener) {
  auto* collision = static_cast<CollisionEvent*>(event);
  if (collision->mA != listener || !IsHero(collision->mB)) return;
  SwapChain* swap = listener->Get<SwapChain>();
  if (swap == nullptr || swap->mSequenceRunning || swap->mSequenceDone) return;
  swap->Start();
}

void SwapChain::Start() {
  Entity* heroes[2] = {Game("player1"), Game("player2")};
  for (Entity* hero : heroes)
    if (PlayerLogic* logic = hero != nullptr ? hero->Get<PlayerLogic>() : nullptr) logic->mMoveInput = Vec2(1.0f, 0.0f);
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  mSequenceRunning = true;
  mRumbling = true;
  if (!mPlayer2OnStart) {
    PlaceAt(heroes[1], Game("Rilo_Start_Pos"));
    mPlayer2OnStart = true;
  }
  if (!mPlayer1OnStart) {
    PlaceAt(heroes[0], Game("Memsa_Start_Pos"));
    mPlayer1OnStart = true;
  }
  // The pair's streams are the sequence's from now on.
  if (Entity* beta = Game("Beta"))
    if (BetaGammaLogic* pair = beta->Get<BetaGammaLogic>()) pair->mSwapping = true;
  mPhase = SwapPhase::MoveToMarks;
}

// ---- Every frame ------------------------------------------------------------------------------

void SwapChain::Update() {
  if (mRumbling) {
    Input::Rumble(1, kRumbleStrength, kRumbleMs);
    Input::Rumble(2, kRumbleStrength, kRumbleMs);
    if (Camera* camera = GameCamera())
      camera->Shake(kShakeMagnitude, kShakeSeconds, static_cast<float>(Rand() % 50) / 100.0f * 0.1f);
  }
  if (mSequenceRunning) HoldCamera();

  switch (mPhase) {
    case SwapPhase::MoveToMarks: MoveToMarks(); break;
    case SwapPhase::LaunchStreams: LaunchStreams(); break;
    case SwapPhase::StreamsToHeroes: StreamsToHeroes(); break;
    case SwapPhase::SwapStreams: SwapStreams(); break;
    case SwapPhase::RaiseBars: RaiseBars(); break;
    case SwapPhase::Finish: Finish(); break;
    case SwapPhase::None: break;
  }
}

void SwapChain::HoldCamera() {
  Camera* camera = GameCamera();
  GameLogic* flow = GameFlow();
  if (camera != nullptr && flow != nullptr) {
    if (Game("TutorialCameraWeight") != nullptr) flow->mCamFocusName = "TutorialCameraWeight";
    flow->mCamFocusWeight = kFocusWeight;
    camera->mTargetZoom = mZoomInFactor;
  }
  if (mFadePictureId == kNoEntity) {
    Entity* picture = CreateFromArchetype("Fade");
    picture->InitializeComponents();
    if (Sprite* sprite = picture->Get<Sprite>()) sprite->mColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    AddToSpace("game", picture);
    mFadePictureId = picture->mId;
  }
}

void SwapChain::SetFadeAlpha(float alpha) {
  mFadeAlpha = std::clamp(alpha, 0.0f, 1.0f);
  Entity* picture = FadePicture();
  if (Sprite* sprite = picture != nullptr ? picture->Get<Sprite>() : nullptr)
    sprite->mColor = Color(0.0f, 0.0f, 0.0f, mFadeAlpha);
}

// ---- The steps --------------------------------------------------------------------------------

void SwapChain::MoveToMarks() {
  Entity* memsaMark = Game("MemsaCutscenePos");
  Entity* riloMark = Game("RiloCutscenePos");
  if (memsaMark == nullptr || riloMark == nullptr) return;

  if (mFadeTimer > 0.0f) {
    SetFadeAlpha(mFadeAlpha + mFadeOutRate * DeltaTime);
    mFadeTimer -= DeltaTime;
    return;
  }
  // Behind the black the heroes stand on their marks; then the picture clears.
  Entity* hero1 = Game("player1");
  Entity* hero2 = Game("player2");
  PlaceAt(hero1, memsaMark);
  PlaceAt(hero2, riloMark);
  if (mFadeInTimer > 0.0f) {
    if (mFadeAlpha > 0.0f) SetFadeAlpha(mFadeAlpha - mFadeInRate * DeltaTime);
    mFadeInTimer -= DeltaTime;
    if (mFadeInTimer > 0.0f) return;
  }
  bool arrived[2] = {false, false};
  Entity* heroes[2] = {hero1, hero2};
  Entity* marks[2] = {memsaMark, riloMark};
  for (int i = 0; i < 2; ++i) {
    Transform* transform = TransformOf(heroes[i]);
    if (transform == nullptr || !WithinSquare(transform->mPosition, TransformOf(marks[i])->mPosition, kOnMark)) continue;
    if (PlayerLogic* logic = heroes[i]->Get<PlayerLogic>()) logic->SetState({PlayerState::Idle, PlayerState::Right, 0});
    arrived[i] = true;
  }
  if (arrived[0] && arrived[1]) mPhase = SwapPhase::LaunchStreams;
}

void SwapChain::LaunchStreams() {
  for (const char* name : {"BetaGammaParticles", "GammaBetaParticles"}) {
    Entity* stream = Game(name);
    ParticleSystem* particles = StreamOf(stream);
    const Transform* transform = TransformOf(stream);
    if (particles == nullptr) continue;
    particles->mMinSpeed = 300.0f;
    particles->mMaxSpeed = 400.0f;
    if (transform != nullptr) particles->mGravityWellLocation = transform->mPosition;
    particles->mGravityWeight = 350.0f;
  }
  mPhase = SwapPhase::StreamsToHeroes;
}

void SwapChain::StreamsToHeroes() {
  if (ChainLogic* tether = Tether()) tether->mIntroRampStarted = true;  // the tension sound swells
  Entity* betaGamma = Game("BetaGammaParticles");
  Entity* gammaBeta = Game("GammaBetaParticles");
  Entity* hero1 = Game("player1");
  Entity* hero2 = Game("player2");
  const float step = kStreamSpeed * DeltaTime;
  if (!StepStream(betaGamma, hero1, step) || !StepStream(gammaBeta, hero2, step)) return;
  // A stream counts as there once it is level with its hero, however far above or below.
  const auto level = [](Entity* stream, Entity* hero) {
    return std::abs(TransformOf(stream)->mPosition.x - TransformOf(hero)->mPosition.x) <= kStreamAtHero;
  };
  if (level(betaGamma, hero1) && level(gammaBeta, hero2)) mPhase = SwapPhase::SwapStreams;
}

void SwapChain::SwapStreams() {
  Entity* betaGamma = Game("BetaGammaParticles");
  Entity* gammaBeta = Game("GammaBetaParticles");
  Entity* hero1 = Game("player1");
  Entity* hero2 = Game("player2");
  const float step = kCrossSpeed * DeltaTime;
  // The streams cross over, each to the other hero; their wells stay where they were.
  Transform* first = TransformOf(betaGamma);
  Transform* second = TransformOf(gammaBeta);
  const Transform* to1 = TransformOf(hero1);
  const Transform* to2 = TransformOf(hero2);
  if (first == nullptr || second == nullptr || to1 == nullptr || to2 == nullptr) return;
  MoveToward(*first, to2->mPosition, step);
  MoveToward(*second, to1->mPosition, step);
  if (WithinSquare(first->mPosition, to2->mPosition, kStreamCrossed) &&
      WithinSquare(second->mPosition, to1->mPosition, kStreamCrossed))
    mPhase = SwapPhase::RaiseBars;
}

void SwapChain::RaiseBars() {
  for (const char* name : {"player1", "player2"})
    if (ParticleSystem* particles = StreamOf(Game(name))) particles->mVisible = true;
  for (const char* name : {"BetaGammaParticles", "GammaBetaParticles"})
    if (ParticleSystem* particles = StreamOf(Game(name))) particles->mVisible = false;

  Transform* bar = TransformOf(FindEntity("PlayerHealth", "ui"));
  Transform* frame = TransformOf(FindEntity("PlayerHealthBar", "ui"));
  // Without the bar there is nothing to raise (and nothing to wait for).
  if (bar != nullptr && bar->mPosition.y > kBarsRaisedY) {
    for (Transform* transform : {bar, frame}) {
      if (transform == nullptr) continue;
      transform->mPosition.y -= mScalar * DeltaTime;
      transform->mDirty = true;
    }
    return;
  }
  mPhase = SwapPhase::Finish;
}

void SwapChain::Finish() {
  Player1Frozen = false;
  Player2Frozen = false;
  for (const char* name : {"player1", "player2"})
    if (ParticleSystem* particles = StreamOf(Game(name))) particles->mVisible = true;

  // The pair turns into two ordinary squirts.
  for (const char* name : {"Beta", "Gamma"}) {
    const Transform* at = TransformOf(Game(name));
    if (at == nullptr) continue;
    Entity* squirt = CreateFromArchetype("Squirt_Blue");
    if (Transform* transform = squirt->Get<Transform>()) {
      transform->mPosition = at->mPosition;
      transform->mDirty = true;
    }
    squirt->InitializeComponents();
    AddToSpace("game", squirt);
  }
  for (const char* name : {"Gamma", "GammaBetaParticles", "BetaGammaParticles", "Beta", "ChainSwapTrigger"})
    if (Entity* gone = Game(name)) MarkForDestroy("game", gone);

  if (ChainLogic* tether = Tether()) {
    tether->mShown = true;
    tether->mBreakable = true;
  }
  if (Camera* camera = GameCamera()) {
    if (GameLogic* flow = GameFlow()) flow->mCamFocusName.clear();
    camera->mTargetZoom = 1.0f;
  }
  mSequenceRunning = false;
  mSequenceDone = true;
  mRumbling = false;  // the controllers and the camera rest once the swap is over
  mPhase = SwapPhase::None;
}
