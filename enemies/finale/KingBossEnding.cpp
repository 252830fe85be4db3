/*
 * Plays the scene that follows the king's defeat as a chain of steps, one per Update, chosen by
 * member flags: set-up, the crystal's fall, a wait for a hero's touch, its rise, and the burst
 * into shards that ends in a cutscene and a level change. The steps hand over by changing those
 * flags, while the touch comes from a collision handler subscribed on the crystal. The crystal has
 * to stay in the space throughout, since every step after the set-up needs it.
 */
#include "enemies/finale/KingBossEnding.h"

#include <cmath>

#include "enemies/knight_room/KingLogic.h"
#include "enemies/knight_room/KnightRoomHelpers.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/behaviours/Convulse.h"
#include "game/behaviours/Oscillate.h"
#include "game/flow/Cutscene.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

static KingBossEnding KingBossEndingPrototype;

namespace {
constexpr float kLineBand = 5.0f;  // within this of its line the crystal counts as arrived
constexpr float kPi = 3.14159265358979f;

// Where the heroes stand while the crystal comes down.
const Vec2 kHero1Spot(1530, 1313);
const Vec2 kHero2Spot(1793, 1313);

// Whether a move from `before` to `after` reached the height `line`: within the band, or across.
bool ReachedLine(float before, float after, float line) {
  // The band alone would miss a long frame. With the line at 1300, a move from 1290 to 1310 ends
  // outside 1295 to 1305, but the offsets -10 and 10 have a negative product, which shows that the
  // line was crossed.
  if (after > line - kLineBand && after < line + kLineBand) return true;
  return (before - line) * (after - line) < 0.0f;
}

// The camera on the crystal, pulled in to `zoom`. False when "gameEntity" has a Camera but no
// GameLogic (the steps that need it wait).
bool Focus(float zoom) {
  // A missing "gameEntity" or Camera counts as success, so the scene goes on without camera work
  // and does not wait for it.
  Entity* game = FindEntity("gameEntity", "game");
  if (game == nullptr) return true;
  Camera* camera = game->Get<Camera>();
  GameLogic* flow = game->Get<GameLogic>();
  if (camera != nullptr && flow == nullptr) return false;
  if (camera == nullptr || flow == nullptr) return true;
  flow->mCamFocusName = "BossCrystal";
  flow->mCamFocusWeight = 30.0f;
  camera->mTargetZoom = zoom;
  return true;
}

void PlaceHero(const char* name, Vec2 spot) {
  Entity* hero = FindEntity(name, "game");
  if (Transform* transform = hero != nullptr ? hero->Get<Transform>() : nullptr) {
    transform->mPosition = spot;
    transform->mDirty = true;
  }
}
}  // namespace

// False means that nothing was started, because the Cutscene is missing or busy. The caller can
// then simply try again on a later frame.
bool StartCutsceneInto(Entity* entity, const std::string& level) {
  Cutscene* cutscene = entity != nullptr ? entity->Get<Cutscene>() : nullptr;
  if (cutscene == nullptr || !cutscene->IsIdle()) return false;
  cutscene->StartNarration();
  cutscene->StartFadeToBlack();
  // The fade sprite is set to fully transparent white after the fade has been started, replacing
  // whatever colour it had by then.
  if (Entity* fade = FindEntityById("ui", cutscene->mFadeEntity))
    if (Sprite* sprite = fade->Get<Sprite>()) sprite->mColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  cutscene->mLevelChangeName = level;
  ChainSoundMuted = true;
  return true;
}

KingBossEnding::KingBossEnding() : Component(TypeId, "KingBossEnding") {
  RegisterComponentFactory<KingBossEnding>(GetName());
  AddProperty("mCrystalStart", mCrystalStart);
  AddProperty("mCrystalEnd", mCrystalEnd);
  AddProperty("mHoverPoint", mHoverPoint);
  AddProperty("mZoomInFactor", mZoomInFactor);
  AddProperty("mPauseTimer", mPauseTimer);
  AddProperty("mFadeTimer", mFadeTimer);
  AddProperty("mFadeStrenght", mFadeStrenght);
  AddProperty("mRiseSpeed", mRiseSpeed);
  AddProperty("mFallSpeed", mFallSpeed);
  AddProperty("mGrowSize", mGrowSize);
  AddProperty("mGrowFactor", mGrowFactor);
  AddProperty("mCrystalBreakSound", mCrystalBreakSound);
}

// Drops a defeat flagged before this component started, which would otherwise begin the ending on
// the first Update.
void KingBossEnding::Initialize() { KingDefeatedFlag = false; }

// An id is kept and not a pointer, so a crystal removed from the space is noticed as null.
Entity* KingBossEnding::Crystal() const {
  return mCrystalId == kNoEntity ? nullptr : FindEntityById("game", mCrystalId);
}

// At most one step runs per call. Between the landing and the first touch none of the three flags
// below is set, so Update does nothing and the crystal just bobs.
void KingBossEnding::Update() {
  if (!KingDefeatedFlag) return;
  if (mStarting) {
    Start();
    return;
  }
  Entity* crystal = Crystal();
  if (crystal == nullptr) return;  // the crystal is gone: the scene stands still
  if (mFalling)
    Fall(crystal);
  else if (mTouched)
    Rise(crystal);
  else if (mShattered)
    FlyShards(crystal);
}

void KingBossEnding::Start() {
  for (const char* name : {"KingHealth", "KnightHealth", "PlayerHealth", "PlayerHealthBar", "BossHealthContainer"})
    if (Entity* bar = FindEntity(name, "ui")) MarkForDestroy("ui", bar);
  // The king is made ghostly but not removed: OnCrystalTouched finds this component through the
  // entity named "King".
  if (Entity* king = FindEntity("King", "game")) {
    if (ParticleSystem* glow = king->Get<ParticleSystem>()) glow->mVisible = false;
    if (SquareCollider* box = king->Get<SquareCollider>()) box->mGhost = true;
  }
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  ChainSoundMuted = true;
  mStarting = false;
  mFalling = true;

  Entity* crystal = CreateFromArchetype("BossCrystal");
  crystal->InitializeComponents();
  // The bob stays off during the descent, which Fall drives alone. Fall turns it on at the
  // landing, once it has a proper home position.
  if (Oscillate* bob = crystal->Get<Oscillate>()) bob->mEnabled = false;
  if (Transform* transform = crystal->Get<Transform>()) {
    transform->mPosition = mCrystalStart;
    transform->mDirty = true;
  }
  // Subscribed on the crystal itself, so the handler receives it as the listener and can compare
  // its id with mCrystalId.
  Subscribe(EventType::CollisionEvent, &KingBossEnding::OnCrystalTouched, crystal);
  AddToSpace("game", crystal);
  mCrystalId = crystal->mId;
}

void KingBossEnding::Fall(Entity* crystal) {
  Input::Rumble(1, 0.8f, 10.0f);
  Input::Rumble(2, 0.8f, 10.0f);
  Focus(mZoomInFactor);
  // Repeated on every frame until the landing, the hang included, so nothing that moves a hero
  // meanwhile has a lasting effect.
  PlaceHero("player1", kHero1Spot);
  PlaceHero("player2", kHero2Spot);
  mTouched = false;  // touches before the landing do not count
  Transform* transform = crystal->Get<Transform>();
  if (transform == nullptr) return;
  // The crystal hangs at its start position until this timer runs out, and only then begins to
  // drop.
  if (mHangTimer > 0.0f) {
    mHangTimer -= DeltaTime;
    return;
  }
  const float before = transform->mPosition.y;
  transform->mPosition.y += mFallSpeed * DeltaTime;
  transform->mDirty = true;
  if (!ReachedLine(before, transform->mPosition.y, mCrystalEnd.y)) return;

  // Snapped to the exact height, because the last step may stop short of the line or pass it by
  // several units.
  transform->mPosition.y = mCrystalEnd.y;
  // The heroes are released here so that one of them can walk up and touch the crystal, which is
  // what continues the scene.
  Player1Frozen = false;
  Player2Frozen = false;
  ChainSoundMuted = false;
  if (Oscillate* bob = crystal->Get<Oscillate>()) {
    // It bobs up from where it landed (the bob starts mHeight below its home).
    bob->mHome = transform->mPosition - Vec2(0.0f, bob->mHeight);
    bob->mEnabled = true;
  }
  // An angle of 0 stills the trembling while the crystal waits; Rise sets it to 10 again.
  if (Convulse* tremble = crystal->Get<Convulse>()) tremble->mMaxOffsetAngle = 0.0f;
  mFalling = false;
}

void KingBossEnding::Rise(Entity* crystal) {
  Convulse* tremble = crystal->Get<Convulse>();
  if (tremble == nullptr) return;
  tremble->mMaxOffsetAngle = 10.0f;
  // Freezing comes before the camera check, so the heroes are held even on frames where Focus
  // makes the rise wait.
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  ChainSoundMuted = true;
  if (!Focus(mZoomInFactor)) return;
  Oscillate* bob = crystal->Get<Oscillate>();
  Transform* transform = crystal->Get<Transform>();
  if (bob == nullptr || transform == nullptr) return;
  // Switched off again so that the bob and the rise do not both set the crystal's position.
  bob->mEnabled = false;
  const float before = transform->mPosition.y;
  // The speed is added and y grows downwards, so mRiseSpeed must be negative for the crystal to go
  // up.
  transform->mPosition.y += mRiseSpeed * DeltaTime;
  // Only x is tested, though both axes grow, and the last step may pass the limit: with mGrowSize
  // 2, a scale of 1.99 and a step of 0.05, growth stops at 2.04.
  if (mGrowSize > transform->mScale.x) {
    transform->mScale.x += mGrowFactor * DeltaTime;
    transform->mScale.y += mGrowFactor * DeltaTime;
  }
  transform->mDirty = true;
  if (ReachedLine(before, transform->mPosition.y, mHoverPoint.y)) Burst(crystal);
}

// Call this only with a crystal that has a Transform, as Rise has checked; it is used here without
// a test. The shard ids, directions and speeds go into three lists that share one index, so entry
// i of each describes the same shard.
void KingBossEnding::Burst(Entity* crystal) {
  const Vec2 at = crystal->Get<Transform>()->mPosition;
  for (int i = 0; i < kShardCount; ++i) {
    Entity* shard = CreateFromArchetype("Shard");
    shard->InitializeComponents();
    Transform* transform = shard->Get<Transform>();
    if (transform == nullptr) {
      delete shard;
      return;  // a shard that cannot be placed ends the burst here
    }
    transform->mPosition = at;
    transform->mDirty = true;
    AddToSpace("game", shard);
    mShards.push_back(shard->mId);
  }
  for (int i = 0; i < kShardCount; ++i) {
    // A draw of 8192 gives about 90 degrees and the direction (0, 1), which is straight down.
    const float degrees = static_cast<float>(Rand()) / 91.01945f;  // 0 to 360
    const float a = degrees * kPi / 180.0f;
    mShardDirections.push_back(Vec2(std::cos(a), std::sin(a)));
  }
  // Speeds are in units per second: a draw of 0 gives 300, and one of 16384 about 400.
  for (int i = 0; i < kShardCount; ++i) mShardSpeeds.push_back(300.0f + static_cast<float>(Rand()) / 163.835f);
  // Swapping these two flags makes the next Update call FlyShards in place of Rise, so the crystal
  // bursts only once.
  mTouched = false;
  mShattered = true;
}

// Runs in three phases: a pause on the close view, the flight with camera shake while mFadeTimer
// lasts, and then the attempt to start the cutscene. The shards keep flying during the last phase
// too.
void KingBossEnding::FlyShards(Entity* crystal) {
  if (!Focus(0.5f)) return;
  if (mPauseTimer > 0.0f) {
    // Overrides the 0.5 zoom requested just above, so the camera pulls out only when the pause is
    // over.
    Focus(mZoomInFactor);
    mPauseTimer -= DeltaTime;
    return;
  }
  Sprite* sprite = crystal->Get<Sprite>();
  if (sprite == nullptr) return;
  PlayOnce(mCrystalBreakSound, mBreakSoundId);
  // The crystal is made invisible, not destroyed: Update stops the scene when it cannot find the
  // crystal, and the flight and the cutscene are still to come.
  sprite->mColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  // Bounded by the shortest of the three lists, so no index runs past an end. A shard that has
  // gone is skipped without shifting the others.
  for (size_t i = 0; i < mShards.size() && i < mShardDirections.size() && i < mShardSpeeds.size(); ++i) {
    Entity* shard = FindEntityById("game", mShards[i]);
    Transform* transform = shard != nullptr ? shard->Get<Transform>() : nullptr;
    if (transform == nullptr) continue;
    transform->mPosition = transform->mPosition + mShardDirections[i] * (mShardSpeeds[i] * DeltaTime);
    transform->mDirty = true;
  }
  Entity* game = FindEntity("gameEntity", "game");
  if (mFadeTimer > 0.0f) {
    if (Camera* camera = game != nullptr ? game->Get<Camera>() : nullptr)
      camera->Shake(50.0f, 0.1f, static_cast<float>(Rand() % 50) / 100.0f * 0.1f);
    mFadeTimer -= DeltaTime;
    GameLogic* flow = game != nullptr ? game->Get<GameLogic>() : nullptr;
    // Taken off once per frame and not scaled by DeltaTime, so the speed of this fade depends on
    // the frame rate.
    if (flow != nullptr && flow->mPureStrength > 0.0f) flow->mPureStrength -= mFadeStrenght;
    return;
  }
  if (mCutsceneStarted) return;
  // Tried on every frame until the cutscene exists and is idle. The flag then keeps it from being
  // started twice.
  if (StartCutsceneInto(FindEntity("Cutscene_2", "game"), "lava_1_fixed")) mCutsceneStarted = true;
}

// A static handler has no component at hand, so it fetches the ending through the king. It only
// raises a flag; the rise itself begins in Update.
void KingBossEnding::OnCrystalTouched(Event* event, Entity* crystal) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != crystal || collision->mB == nullptr) return;
  Entity* other = collision->mB;
  // The other entity must be the hero currently found under that name in the space, so its name
  // alone is not enough.
  if (other != FindEntity("player1", "game") && other != FindEntity("player2", "game")) return;
  if (other->mName != "player1" && other->mName != "player2") return;
  Entity* king = FindEntity("King", "game");
  KingBossEnding* ending = king != nullptr ? king->Get<KingBossEnding>() : nullptr;
  if (ending == nullptr) return;
  // Only the landed crystal that has not burst yet answers a touch.
  if (ending->mStarting || ending->mFalling || ending->mShattered || ending->mCrystalId != crystal->mId) return;
  // Further touches during the rise set the flag again and change nothing.
  ending->mTouched = true;
}
