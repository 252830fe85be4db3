// PurityCrystalLogic. Sections: the component; bringing back the shards gathered before; gathering;
// following the heroes and the pure circle; the final sequence (the pure world, the stages, the
// zoom-out into the cutscene, the cross-fade into the final theme).
#include "enemies/finale/PurityCrystalLogic.h"

#include <cmath>
#include <iostream>

#include "enemies/ai/Steering.h"
#include "enemies/finale/OrbitMe.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/Level.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/ChainLogic.h"
#include "game/world/CrystalLogic.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/Sprite.h"

static PurityCrystalLogic PurityCrystalLogicPrototype;

namespace {
const char* const kShard = "Pure_Crystal_Shard";
// The flight back to the heroes once the tether is mended, and where it counts as arrived.
constexpr float kFlyBackSpeed = 500.0f;
constexpr float kArrivedSq = 100.0f;
// The pure circle eases toward its target by a unit a second and rests within this of it.
constexpr float kBubbleRest = 0.05f;
// The final sequence: the glide's length, the circle's radius around the lava throne room, the
// steering's pull (a tenth of a frame at 60 frames a second: the turn is taken per second, so that
// slow frames cannot widen it into a circle around the throne that never closes), the throne's
// catch distance (squared), the shake, the flicker, the zoom-out's end and the spread of the pure
// world from the throne.
constexpr float kGlideSeconds = 2.0f;
constexpr float kCircleRadius = 800.0f;
constexpr float kSteerPerSecond = 0.1f * 60.0f;
constexpr float kThroneCatchSq = 2500.0f;
constexpr float kShakeMagnitude = 500.0f;
constexpr float kShakeSeconds = 0.1f;
constexpr float kFlickerSeconds = 0.2f;
constexpr float kCutsceneZoom = 0.38f;
const Vec2 kOutOfSight(-1000.0f, -1000.0f);

Entity* Game(const char* name) { return FindEntity(name, "game"); }

Transform* TransformOf(Entity* entity) { return entity != nullptr ? entity->Get<Transform>() : nullptr; }

void SetPureCenter(Vec2 at) { SetUniformVec2("corruptionBlend", "pureCenterWorld", at); }
void SetPureRange(float range) { SetUniformFloat("corruptionBlend", "pureRange", range); }

Camera* GameCamera() {
  Entity* game = Game("gameEntity");
  return game != nullptr ? game->Get<Camera>() : nullptr;
}


void SetAlpha(Entity* entity, float alpha) {
  if (float* value = entity != nullptr ? SpriteAlpha(entity) : nullptr) *value = alpha;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A gathered shard circles the crystal; one lying where the level placed it does not.
bool Gathered(const Entity* shard) { return shard->Get<OrbitMe>() != nullptr; }

// Whether the heroes have gathered every shard a level with the throne holds. The shards passed by
// on the way back are gone with their level: without this the throne room would never end for
// heroes who missed more than one of them.
bool ThroneRoomGathered() {
  if (Game("Throne") == nullptr) return false;
  for (const Entity* shard : GetSpace("game")->mEntities.FindAllByName(kShard))
    if (!shard->mDestroy && !Gathered(shard)) return false;
  return true;
}
}  // namespace

// Starts the ending's cutscene as its own trigger would (the fade, then the pictures, the credits
// and `nextLevel`), only while that cutscene is idle; the ending fades to white. True once started.
static bool StartEndingCutscene(Entity* entity, const char* nextLevel) {
  Cutscene* cutscene = entity != nullptr ? entity->Get<Cutscene>() : nullptr;
  if (cutscene == nullptr || !cutscene->IsIdle()) return false;
  cutscene->mLevelChangeName = nextLevel;
  if (!cutscene->StartFadeToBlack()) return false;
  Entity* fade = FindEntityById("ui", cutscene->mFadeEntity);
  if (Sprite* sprite = fade != nullptr ? fade->Get<Sprite>() : nullptr) sprite->mColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  return true;
}

PurityCrystalLogic::PurityCrystalLogic() : Component(TypeId, "PurityCrystalLogic") {
  RegisterComponentFactory<PurityCrystalLogic>(GetName());
  AddProperty("mBobMagnitude", mBobMagnitude);
  AddProperty("mBobSpeed", mBobSpeed);
  AddProperty("mMaxCrystals", mMaxCrystals);
  AddProperty("mExpectedBubbleSize", mExpectedBubbleSize);
  AddProperty("mMaxCrystals", mMaxCrystals);
  AddProperty("mCutSceneMoveSpeed", mCutSceneMoveSpeed);
  AddProperty("mCircleTime", mCircleTime);
  AddProperty("mCrystalPickupSound", mCrystalPickupSound);
  AddProperty("mFadeEndingSoundsTime", mFadeEndingSoundsTime);
  AddProperty("mFinalSequenceSound", mFinalSequenceSound);
}

float PurityCrystalLogic::GatheredShare() const {
  return mMaxCrystals > 0 ? static_cast<float>(ShardCount) / static_cast<float>(mMaxCrystals) : 0.0f;
}

// ---- The shards gathered before ---------------------------------------------------------------

void PurityCrystalLogic::Initialize() {
  if (mOwner->Get<EventHandler>() != nullptr) Subscribe(EventType::CollisionEvent, &PurityCrystalLogic::OnCollision, mOwner);
  mShardsBroughtBack = false;
}

// The shards of the earlier levels come back evenly spread around the crystal, already gathered.
// They are the crystal's, not the level's: a level saved from the editor does not keep them. They
// are built on the crystal's first frame rather than while the level loads, so that they follow
// the crystal in its space and circle where it stands in the same frame, never a frame behind.
void PurityCrystalLogic::BringBackShards() {
  mShardsBroughtBack = true;
  for (int i = 0; i < ShardCount; ++i) {
    Entity* shard = CreateFromArchetype(kShard);
    shard->mSaveToLevel = false;
    shard->InitializeComponents();
    OrbitMe* orbit = shard->AddComponent<OrbitMe>();
    if (SquareCollider* box = shard->Get<SquareCollider>()) box->mGhost = true;
    AddToSpace("game", shard);
    if (orbit == nullptr) continue;
    orbit->mAngle = static_cast<float>(360 * i / ShardCount) * kDegToRad;
    orbit->CircleAround(mOwner);
    orbit->PlaceOnCircle();
  }
}

// ---- Gathering --------------------------------------------------------------------------------

void PurityCrystalLogic::OnCollision(Event* event, Entity* listener) {
  auto* collision = static_cast<CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr || collision->mB->mName != kShard) return;
  Entity* shard = collision->mB;
  if (SquareCollider* box = shard->Get<SquareCollider>()) {
    if (box->mGhost) return;  // gathered already
    box->mGhost = true;
  }
  OrbitMe* orbit = shard->Get<OrbitMe>();
  if (orbit == nullptr) orbit = shard->AddComponent<OrbitMe>();
  if (orbit != nullptr) orbit->CircleAround(listener);

  Entity* sparkle = CreateFromArchetype("PickupParticles");
  if (Transform* at = sparkle->Get<Transform>(); at != nullptr && TransformOf(shard) != nullptr) {
    at->mPosition = TransformOf(shard)->mPosition;
    at->mDirty = true;
  }
  sparkle->InitializeComponents();
  AddToSpace("game", sparkle);

  if (PurityCrystalLogic* crystal = listener->Get<PurityCrystalLogic>()) crystal->Gather(shard);
}

void PurityCrystalLogic::Gather(Entity*) {
  ShardCount += 1;
  const float parameter = GatheredShare() * 4.0f;  // the chime rises with every shard
  if (!mCrystalPickupSound.mPath.empty()) {
    if (Sound* chime = SoundRegistry::CreateSound(mCrystalPickupSound.mPath)) {
      chime->SetParameter(parameter);
      chime->Play();
    }
  }
  std::cout << "playing param: " << parameter << std::endl;
}

// ---- Following the heroes ---------------------------------------------------------------------

void PurityCrystalLogic::Update() {
  if (!mShardsBroughtBack) BringBackShards();
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mAnimData.mPlay = false;
  mBobPhase += mBobSpeed * DeltaTime;

  const Transform* hero1 = TransformOf(Game("player1"));
  const Transform* hero2 = TransformOf(Game("player2"));
  Transform* transform = mOwner->Get<Transform>();
  if (hero1 == nullptr || hero2 == nullptr || transform == nullptr) return;
  const Vec2 midpoint = (hero1->mPosition + hero2->mPosition) * 0.5f;

  if (ShardCount >= mMaxCrystals - 1 || ThroneRoomGathered()) {
    FinalSequence();
    return;
  }
  UpdateBubble();
  Follow(midpoint);
  SetPureCenter(transform->mPosition);
  SetPureRange(mBubbleSize);

  const std::string level = CurrentLevel != nullptr ? CurrentLevel->mName : std::string();
  if (level == "walkback_1" || level == "throneroom_1")
    if (Sound* music = GameLogic::FindMusicTrack()) music->SetParameter(GatheredShare() * 100.0f);
}

void PurityCrystalLogic::UpdateBubble() {
  const float gap = mExpectedBubbleSize - mBubbleSize;
  if (!(std::fabs(gap) < kBubbleRest)) {
    const float step = DeltaTime;
    mBubbleSize = std::fabs(gap) <= step ? mExpectedBubbleSize : mBubbleSize + (gap > 0.0f ? step : -step);
  }
  if (mMaxCrystals > 0)
    mExpectedBubbleSize = static_cast<float>((ShardCount + 2) * 1.4 / static_cast<double>(mMaxCrystals));
}

void PurityCrystalLogic::Follow(Vec2 midpoint) {
  Entity* chain = Game("Chain");
  const ChainLogic* tether = chain != nullptr ? chain->Get<ChainLogic>() : nullptr;
  Transform* transform = mOwner->Get<Transform>();
  if (tether == nullptr) return;
  if (tether->mIsBroken) {
    mHovering = false;  // it waits where it is until the heroes mend the tether
    return;
  }
  if (mHovering) {
    // A figure eight around the heroes' midpoint.
    transform->mPosition = Vec2(midpoint.x + mBobMagnitude * std::sin(mBobPhase / 2.0f),
                                midpoint.y + mBobMagnitude * std::sin(mBobPhase));
    transform->mDirty = true;
    return;
  }
  // Back to the heroes, never past them; arrived within 10 units (also when it is already there).
  const Vec2 gap = midpoint - transform->mPosition;
  if (gap.x * gap.x + gap.y * gap.y >= kArrivedSq) MoveToward(*transform, midpoint, kFlyBackSpeed * DeltaTime);
  const Vec2 left = midpoint - transform->mPosition;
  if (left.x * left.x + left.y * left.y < kArrivedSq) mHovering = true;
}

// ---- The final sequence -----------------------------------------------------------------------

void PurityCrystalLogic::FinalSequence() {
  Entity* health = FindEntity("PlayerHealth", "ui");
  Entity* healthFrame = FindEntity("PlayerHealthBar", "ui");
  if (health != nullptr && healthFrame != nullptr) {
    MarkForDestroy("ui", health);
    MarkForDestroy("ui", healthFrame);
  }
  Entity* throne = Game("Throne");
  Entity* lavaThroneRoom = Game("LavaThroneRoom");
  Entity* gameEntity = Game("gameEntity");
  if (throne == nullptr || lavaThroneRoom == nullptr || gameEntity == nullptr) return;
  if (TransformOf(throne) == nullptr || TransformOf(lavaThroneRoom) == nullptr) return;

  // The shards never gathered go; the gathered ones circle the crystal to the end.
  for (Entity* shard : GetSpace("game")->mEntities.FindAllByName(kShard))
    if (!Gathered(shard)) MarkForDestroy("game", shard);

  Transform* transform = mOwner->Get<Transform>();
  Camera* camera = GameCamera();
  if (mFinalStage == 1 || mFinalStage == 2) {
    if (camera != nullptr) camera->Shake(kShakeMagnitude, kShakeSeconds, static_cast<float>(Rand() % 50) / 100.0f * 0.1f);
    mFlickerTimer -= DeltaTime;
    if (mFlickerTimer <= 0.0f) {
      mFlickerTimer = kFlickerSeconds;
      mFlickerOn = !mFlickerOn;
    }
    SetPureCenter(mFlickerOn ? transform->mPosition : kOutOfSight);
  } else if (mFinalStage == 3) {
    SetAlpha(throne, 0.0f);
    if (Entity* lit = Game("ThroneWithCrystal"); lit != nullptr && TransformOf(lit) != nullptr) {
      if (!mThroneLit) {
        mThroneLit = true;
        // The light rises from the throne.
        Entity* light = CreateFromArchetype("EndGameParticles");
        if (Transform* at = light->Get<Transform>()) {
          at->mPosition = TransformOf(lit)->mPosition;
          at->mDirty = true;
        }
        light->InitializeComponents();
        AddToSpace("game", light);
        SetAlpha(lit, 1.0f);
        SetPureRange(mFinalRange);
      }
      mFinalRange += DeltaTime / 3.0f;  // the pure world spreads from the throne
      SetPureRange(mFinalRange);
      SetPureCenter(transform->mPosition);
    }
  } else {
    SetPureCenter(transform->mPosition);
  }

  if (GameLogic* flow = gameEntity->Get<GameLogic>()) {
    flow->mCamFollow1.clear();
    flow->mCamFollow2.clear();
  }
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);

  FinalStep(lavaThroneRoom, throne);
  if (camera != nullptr) camera->mFollowTarget = transform->mPosition;
  CrossFade();
}

void PurityCrystalLogic::FinalStep(Entity* lavaThroneRoom, Entity* throne) {
  Transform* transform = mOwner->Get<Transform>();
  if (mFinalStage == 0) {
    // A straight two-second glide onto the lava throne room.
    if (mGlideTimer > 0.0f) {
      if (mGlideTimer >= kGlideSeconds) {
        mGlideStart = transform->mPosition;
        mGlideOffset = TransformOf(lavaThroneRoom)->mPosition - mGlideStart;
      }
      mGlideTimer -= DeltaTime;
      const float done = 1.0f - std::fmax(mGlideTimer, 0.0f) / kGlideSeconds;
      transform->mPosition = mGlideStart + mGlideOffset * done;
      transform->mDirty = true;
    }
    if (mGlideTimer > 0.0f) return;
    mFinalStage = 1;
  }
  if (mFinalStage == 1) {
    mCircleAngle += DeltaTime;
    SteerToward(TransformOf(lavaThroneRoom)->mPosition +
                Vec2(std::cos(mCircleAngle), std::sin(mCircleAngle)) * kCircleRadius);
    mCircleTime -= DeltaTime;
    if (mCircleTime > 0.0f) return;
    mFinalStage = 2;
  }
  if (mFinalStage == 2) {
    const Vec2 seat = TransformOf(throne)->mPosition;
    SteerToward(seat);
    const Vec2 gap = seat - transform->mPosition;
    if (gap.x * gap.x + gap.y * gap.y >= kThroneCatchSq) return;
    transform->mPosition = seat;
    transform->mDirty = true;
    mFinalStage = 3;
    SetPureCenter(seat);
  }
  if (mFinalStage == 3) ZoomOutToTheEnd();
}

void PurityCrystalLogic::SteerToward(Vec2 aim) {
  Transform* transform = mOwner->Get<Transform>();
  const Vec2 wanted = mMoveDir + DirectionTo(transform->mPosition, aim) * (kSteerPerSecond * DeltaTime);
  // An aim on the crystal itself (or a turn that cancels out) keeps the heading of the last frame.
  if (Length(wanted) > 0.0f) mMoveDir = wanted * (1.0f / Length(wanted));
  transform->mPosition = transform->mPosition + mMoveDir * (mCutSceneMoveSpeed * DeltaTime);
  transform->mDirty = true;
}

void PurityCrystalLogic::ZoomOutToTheEnd() {
  Camera* camera = GameCamera();
  if (camera == nullptr) return;
  const float zoom = camera->mZoom - DeltaTime;
  camera->mTargetZoom = zoom;
  if (zoom >= kCutsceneZoom || mCutsceneStarted) return;
  if (StartEndingCutscene(Game("Cutscene_5"), "MainMenu")) mCutsceneStarted = true;
}

void PurityCrystalLogic::CrossFade() {
  const std::string& themePath = mFinalSequenceSound.mPath;
  // The final theme loops: it is made and started once and kept under its name to the end.
  if (!mFinalThemeStarted) {
    mFinalThemeStarted = true;
    if (!themePath.empty())
      if (Sound* theme = SoundRegistry::CreateSound(themePath)) theme->Play();
    mFadeLeft = mFadeEndingSoundsTime;
  }
  if (mFadeDone) return;
  Sound* theme = themePath.empty() ? nullptr : SoundRegistry::FindNamedSound(themePath);
  mFadeLeft -= DeltaTime;
  if (mFadeLeft > 0.0f && mFadeEndingSoundsTime > 0.0f) {
    const float f = mFadeLeft / mFadeEndingSoundsTime;
    SoundRegistry::SetTrackVolume(f);  // the level music fades out
    if (theme != nullptr) theme->SetVolume((1.0f - f) * theme->mAppliedVolume);  // the theme fades in
    std::cout << "fade out: " << f << " - fade in: " << 1.0f - f << std::endl;
    return;
  }
  if (Sound* music = GameLogic::FindMusicTrack()) music->Stop();
  if (Sound* tension = ChainLogic::FindTetherSound()) tension->Pause();
  if (theme != nullptr) theme->SetVolume(theme->mAppliedVolume);
  mFadeDone = true;
}
