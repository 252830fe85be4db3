#include "game/world/ChainLogic.h"

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/HealthLogic.h"
#include "render/ParticleSystem.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"

static ChainLogic ChainLogicPrototype;

namespace {
// The break distance where the tether cannot break (the tutorial before the chain swap).
constexpr float kUnbreakableDistance = 1000000.0f;
// The pull of the streams: 500 with the heroes together, 1300 at the break distance, and the pull
// of the burst when the tether snaps.
constexpr float kRestingPull = 500.0f;
constexpr float kStrainPull = 800.0f;
// The vignette of a broken tether.
constexpr float kBrokenVignette = 2.0f;

// How far the tether is stretched: the squared distance over the squared break distance, 0..1
// while intact. With a break distance of 0 the heroes can only be intact standing on one point,
// which counts as no strain (never a division by zero, nor a NaN handed to the sound).
float StrainRatio(float distanceSquared, float breakSquared) {
  return breakSquared > 0.0f ? distanceSquared / breakSquared : 0.0f;
}

struct Hero {
  Entity* entity = nullptr;
  Transform* transform = nullptr;
  ParticleSystem* stream = nullptr;
};

// The hero of that name in "game" with its Transform and ParticleSystem; false when any is missing.
bool FindHero(const std::string& name, Hero& hero) {
  hero.entity = FindEntity(name, "game");
  if (hero.entity == nullptr) return false;
  hero.transform = hero.entity->Get<Transform>();
  hero.stream = hero.entity->Get<ParticleSystem>();
  return hero.transform != nullptr && hero.stream != nullptr;
}
}  // namespace

ChainLogic::ChainLogic() : Component(TypeId, "ChainLogic") {
  RegisterComponentFactory<ChainLogic>(GetName());
  AddProperty("mEntityName1", mEntityName1);
  AddProperty("mEntityName2", mEntityName2);
  AddProperty("mSpraySpeed", mSpraySpeed);
  AddProperty("mSprayRange", mSprayRange);
  AddProperty("mBreakingDist", mBreakingDist);
  AddProperty("mCloseColor", mCloseColor);
  AddProperty("mFarApartColor", mFarApartColor);
  AddProperty("mTetherReattachName", mTetherReattachName);
  AddProperty("mTetherBreakName", mTetherBreakName);
  AddProperty("mTetherWarningName", mTetherWarningName);
  AddProperty("mWarningDist", mWarningDist);
  AddProperty("mContrast", mContrast);
  AddProperty("mDmgTime", mDmgTime);
  AddProperty("mChainDmg", mChainDmg);
  AddProperty("mChainIntroTime", mChainIntroTime);
  AddProperty("mChainIntroParam", mChainIntroParam);
}

void ChainLogic::Initialize() {
  mBaseBreakingDist = mBreakingDist;
  // The tutorial hides the tether and keeps it whole until the chain swap shows it.
  const bool tutorial = CurrentLevel != nullptr && CurrentLevel->mName == "tutorial_1";
  mShown = !tutorial;
  mBreakable = !tutorial;
  mIntroRampStarted = false;
  mIntroRampDone = false;
  mIntroRampTimer = mChainIntroTime;
}

void ChainLogic::Update() {
  mDmgTimer -= DeltaTime;

  Hero first, second;
  if (!FindHero(mEntityName1, first) || !FindHero(mEntityName2, second)) return;

  first.stream->mVisible = mShown;
  second.stream->mVisible = mShown;
  mBreakingDist = mBreakable ? mBaseBreakingDist : kUnbreakableDistance;
  // Each hero's stream flows toward the other.
  first.stream->mGravityWellLocation = second.transform->mPosition;
  second.stream->mGravityWellLocation = first.transform->mPosition;

  // One tick a frame at most, so that an interval of 0 cannot hold the frame.
  if (mIsBroken && mDmgTimer <= 0.0f) {
    for (Entity* hero : {first.entity, second.entity})
      if (HealthLogic* health = hero->Get<HealthLogic>()) health->TakeDamage(mChainDmg, true, 0.0f, nullptr, 0.0f);
    mDmgTimer = mDmgTime;
  }

  const Vec2 apart = first.transform->mPosition - second.transform->mPosition;
  const float distanceSquared = apart.x * apart.x + apart.y * apart.y;
  const float breakSquared = mBreakingDist * mBreakingDist;
  if (!mIsBroken && distanceSquared > breakSquared) {
    Snap(first.stream, second.stream);
  } else if (!mIsBroken) {
    const float ratio = StrainRatio(distanceSquared, breakSquared);
    const float pull = kStrainPull * ratio * ratio * ratio * ratio + kRestingPull;
    for (ParticleSystem* stream : {first.stream, second.stream}) {
      stream->mContinuous = true;
      stream->mGravityWeight = pull;
    }
    UpdateTensionSound(ratio);
  }

  if (mIsBroken) {
    SetScreenContrast(mContrast);
    SetUniformFloat("textureToScreen", "vignetteStr", kBrokenVignette);
  } else {
    SetScreenContrast(0.0f);
  }
}

void ChainLogic::Snap(ParticleSystem* first, ParticleSystem* second) {
  for (ParticleSystem* stream : {first, second}) {
    stream->mGravityWeight = kRestingPull;
    stream->mContinuous = false;
    stream->Burst(mSpraySpeed);
  }
  // The first damage tick comes one interval after the break.
  mDmgTimer = mDmgTime;
  mIsBroken = true;
  SoundRegistry::PlayOneShot(mTetherBreakName);
  if (mTetherWarningName.mPath.empty()) return;
  Sound* tension = SoundRegistry::FindNamedSound(mTetherWarningName.mPath);
  if (tension != nullptr && tension->IsPlaying()) tension->Stop();
}

void ChainLogic::UpdateTensionSound(float ratio) {
  if (mTetherWarningName.mPath.empty()) return;
  Sound* tension = SoundRegistry::FindNamedSound(mTetherWarningName.mPath);
  if (tension == nullptr) {
    // Made now, started from the next frame on.
    SoundRegistry::CreateSound(mTetherWarningName.mPath);
    return;
  }
  if (tension->GetPlaybackState() == PlaybackState::Stopped) tension->Play();
  tension->SetParameter(TensionParameter(ratio));
}

float ChainLogic::TensionParameter(float ratio) {
  if (mBreakable) return static_cast<float>(static_cast<int>(100.0f * ratio));
  if (!mIntroRampStarted || mIntroRampDone) return static_cast<float>(mChainIntroParam);
  // The chain swap's ramp: 0 to 100 over mChainIntroTime, then back to mChainIntroParam.
  mIntroRampTimer -= DeltaTime;
  if (mIntroRampTimer > 0.0f && mChainIntroTime > 0.0f)
    return (mChainIntroTime - mIntroRampTimer) / mChainIntroTime * 100.0f;
  mIntroRampDone = true;
  return 100.0f;
}

Sound* ChainLogic::FindTetherSound() {
  // Asked by the sound registry every frame: look without creating the space.
  const Space* game = GetSpaceRegistry().Find("game");
  Entity* chain = game != nullptr ? game->mEntities.FindByName("Chain") : nullptr;
  const ChainLogic* tether = chain != nullptr ? chain->Get<ChainLogic>() : nullptr;
  if (tether == nullptr || tether->mTetherWarningName.mPath.empty()) return nullptr;
  return SoundRegistry::FindNamedSound(tether->mTetherWarningName.mPath);
}
