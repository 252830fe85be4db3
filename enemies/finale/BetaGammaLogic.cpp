/*
 * Builds a partner entity and two particle streams at start, then refreshes the streams' end
 * points from both positions on every frame. The built entities are held by id and looked up again
 * for each use, so one that has been removed shows up as null and is skipped. Update gives up
 * control of the streams as soon as mSwapping is set.
 */
#include "enemies/finale/BetaGammaLogic.h"

#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "enemies/common/EnemyLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

static BetaGammaLogic BetaGammaLogicPrototype;

BetaGammaLogic::BetaGammaLogic() : Component(TypeId, "BetaGammaLogic") {
  RegisterComponentFactory<BetaGammaLogic>(GetName());
  AddProperty("mChainSwapBG", mChainSwapBG);
  AddProperty("mMaxDist", mMaxDist);
  AddProperty("mMinDistance", mMinDistance);
  AddProperty("mSeekSpeed", mSeekSpeed);
  AddProperty("mDashTime", mDashTime);
  AddProperty("mDashTimeMax", mDashTimeMax);
  AddProperty("mChargeTimer", mChargeTimer);
  AddProperty("mChargeTimerMax", mChargeTimerMax);
  AddProperty("mCoolDownTimer", mCoolDownTimer);
  AddProperty("mCoolDownTimerMax", mCoolDownTimerMax);
  AddProperty("mReviveTimer", mReviveTimer);
  AddProperty("mReviveTimerMax", mReviveTimerMax);
  AddProperty("mDashLength", mDashLength);
  AddProperty("mDashSpeed", mDashSpeed);
  AddProperty("mSizeFactor", mSizeFactor);
  AddProperty("mFollowRange", mFollowRange);
  AddProperty("mAttackRange", mAttackRange);
  AddProperty("mCloseColor", mCloseColor);
  AddProperty("mFarColor", mFarColor);
  AddProperty("mStartScale", mStartScale);
  AddProperty("mBetaAngryAnim", mBetaAngryAnim);
  AddProperty("mBetaCalmAnim", mBetaCalmAnim);
  AddProperty("mBetaDashAnim", mBetaDashAnim);
  AddProperty("mBetaColor", mBetaColor);
  AddProperty("mGammaColor", mGammaColor);
  AddProperty("mDeadColor", mDeadColor);
  AddProperty("mGammaPos", mGammaPos);
}

namespace {
Vec2 PositionOf(const Entity* entity) {
  const Transform* transform = entity != nullptr ? entity->Get<Transform>() : nullptr;
  // A missing entity or Transform yields a default Vec2, so callers that need a real position must
  // check for the Transform first, as Update does.
  return transform != nullptr ? transform->mPosition : Vec2();
}

// A stream built from its archetype, left out of the level file, pulled toward `well`; added to
// "game" without being initialised (a particle system needs nothing more). Returns its id.
int BuildStream(const char* archetype, Vec2 at, Vec2 well) {
  // The caller keeps only the returned id, because the space may drop the stream later and a
  // stored pointer would then dangle.
  Entity* stream = CreateFromArchetype(archetype);
  stream->mSaveToLevel = false;
  if (Transform* transform = stream->Get<Transform>()) {
    transform->mPosition = at;
    transform->mDirty = true;
  }
  if (ParticleSystem* particles = stream->Get<ParticleSystem>()) particles->mGravityWellLocation = well;
  AddToSpace("game", stream);
  return stream->mId;
}

// The stream's emitter moves to `from` and flows toward `to`.
void Stretch(Entity* stream, Vec2 from, Vec2 to) {
  // Null is expected here: the lookup by id gives it once a stream has left the space.
  if (stream == nullptr) return;
  if (Transform* transform = stream->Get<Transform>()) {
    transform->mPosition = from;
    transform->mDirty = true;
  }
  if (ParticleSystem* particles = stream->Get<ParticleSystem>()) particles->mGravityWellLocation = to;
}
}  // namespace

Entity* BetaGammaLogic::Gamma() const { return FindEntityById("game", mGammaId); }
Entity* BetaGammaLogic::BetaGammaStream() const { return FindEntityById("game", mBetaGammaStreamId); }
Entity* BetaGammaLogic::GammaBetaStream() const { return FindEntityById("game", mGammaBetaStreamId); }

// Gamma comes first, because both streams need the two end positions when they are built.
void BetaGammaLogic::Initialize() {
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->mColor = mBetaColor;

  Entity* gamma = CreateFromArchetype("Gamma");
  gamma->mSaveToLevel = false;
  if (Transform* transform = gamma->Get<Transform>()) {
    // Position, colour and animation are set before InitializeComponents, so a component that
    // reads them while initialising sees these values and not the archetype's.
    transform->mPosition = mGammaPos;
    transform->mDirty = true;
  }
  if (Sprite* sprite = gamma->Get<Sprite>()) {
    sprite->mColor = mGammaColor;
    // With no animation name set, Gamma keeps whatever its archetype gave it.
    if (!mBetaCalmAnim.mName.empty()) sprite->SetAnimation(mBetaCalmAnim, true, false);
  }
  AddToSpace("game", gamma);
  gamma->InitializeComponents();
  mGammaId = gamma->mId;

  const Vec2 beta = PositionOf(mOwner);
  // Read back from the Transform, so the streams start where Gamma really is.
  const Vec2 gammaAt = PositionOf(gamma);
  // The emitter sits at the source and the gravity well at the destination: this stream starts at
  // Gamma and is drawn to Beta, and the next one runs the other way.
  mBetaGammaStreamId = BuildStream("BetaGammaParticles", gammaAt, beta);
  mGammaBetaStreamId = BuildStream("GammaBetaParticles", beta, gammaAt);
}

void BetaGammaLogic::Update() {
  // While swapping, the streams must not be touched here, or this frame's stretch would overwrite
  // the positions the swap gives them. A paused enemy leaves its streams as they were.
  if (mSwapping || IsEnemyPaused(mOwner)) return;
  Entity* gamma = Gamma();
  // With both Transforms confirmed, neither position below can be PositionOf's default.
  if (gamma == nullptr || mOwner->Get<Transform>() == nullptr || gamma->Get<Transform>() == nullptr) return;
  const Vec2 beta = PositionOf(mOwner);
  const Vec2 gammaAt = PositionOf(gamma);
  Stretch(BetaGammaStream(), gammaAt, beta);
  Stretch(GammaBetaStream(), beta, gammaAt);
}
