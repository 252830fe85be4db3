// Cutscene and CutsceneLayer. Sections: helpers; the component and its trigger; Update with the
// two fades; Begin; End; the layers.
#include "game/flow/Cutscene.h"

#include "enemies/JockeyLogic.h"
#include "engine/Archetype.h"
#include "engine/AssetLoader.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/CreditsLogic.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/PostProcessing.h"
#include "render/Sprite.h"

static Cutscene CutscenePrototype;
static CutsceneLayer CutsceneLayerPrototype;

namespace {
const char* const kGame = "game";
const char* const kCutsceneSpace = "Cutscene";
const char* const kUi = "ui";
// The contrast the fade to black reaches while it zooms in.
constexpr float kFadeContrast = 6.0f;
// The zoom-in of the fade to black, per second.
constexpr float kFadeZoomRate = 2.0f;
// Seconds the loading picture takes to fade out (alpha per second is the inverse).
constexpr float kLoadingFadeRate = 0.5f;

void SetAlpha(Entity* entity, float alpha) {
  if (float* a = SpriteAlpha(entity)) *a = alpha;
}

int IdOf(const Entity* entity) { return entity != nullptr ? entity->mId : Cutscene::kNoEntity; }

Entity* InCutsceneSpace(int id) {
  return id == Cutscene::kNoEntity ? nullptr : FindEntityById(kCutsceneSpace, id);
}

// A new "Fade" picture, as black as given, initialised and added to the space.
Entity* AddFadePicture(const char* space, float alpha) {
  Entity* fade = CreateFromArchetype("Fade");
  fade->InitializeComponents();
  SetAlpha(fade, alpha);
  AddToSpace(space, fade);
  return fade;
}
}  // namespace

bool CutsceneLoadFinished() {
  Entity* loader = FindEntity("CutsceneLoader", kCutsceneSpace);
  if (loader == nullptr) return true;
  const AssetLoader* assets = loader->Get<AssetLoader>();
  return assets != nullptr && assets->IsDone();
}

// ---- The component and its trigger -----------------------------------------------------------

Cutscene::Cutscene() : Component(TypeId, "Cutscene") {
  RegisterComponentFactory<Cutscene>(GetName());
  AddProperty("mCutSceneTime", mCutSceneTime);
  AddProperty("mBackTexture", mBackTexture);
  AddProperty("mFrontTexture", mFrontTexture);
  AddProperty("mTextTexture", mTextTexture);
  AddProperty("mBackDir", mBackDir);
  AddProperty("mFrontDir", mFrontDir);
  AddProperty("mParallaxSpd", mParallaxSpd);
  AddProperty("mMaxFadeTime", mMaxFadeTime);
  AddProperty("mMaxFadeOutTime", mMaxFadeOutTime);
  AddProperty("mNarrationName", mNarrationName);
  AddProperty("mTransitionName", mTransitionName);
  AddProperty("mLevelChangeName", mLevelChangeName);
  AddProperty("mHasText", mHasText);
  AddProperty("mShouldNotZoom", mShouldNotZoom);
  AddProperty("mFinalCutscene", mFinalCutscene);
  AddProperty("mBackScaleSpd", mBackScaleSpd);
  AddProperty("mFrontScaleSpd", mFrontScaleSpd);
}

void Cutscene::Initialize() {
  if (mOwner != nullptr) Subscribe(EventType::CollisionEvent, &Cutscene::OnCollision, mOwner);
  mFadeTimer = mMaxFadeTime;
  mNarrationId = kNoSound;
}

void Cutscene::StartNarration() {
  if (mNarrationStarted || SoundRegistry::GetSound(mNarrationId) != nullptr) return;
  mNarrationStarted = true;
  if (Sound* narration = SoundRegistry::CreateSound(mNarrationName.mPath, &mNarrationId)) narration->Play();
}

bool Cutscene::StartFadeToBlack() {
  if (!IsIdle()) return false;
  mFadingIn = true;
  Entity* fade = CreateFromArchetype("Fade");  // drawn by the ui space, driven by Update
  AddToSpace(kUi, fade);
  mFadeEntity = fade->mId;
  return true;
}

void Cutscene::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  if (collision->mA != listener || listener == nullptr) return;
  // A ghost box disarms the trigger; making it solid arms it.
  const SquareCollider* box = listener->Get<SquareCollider>();
  if (box != nullptr && box->mGhost) return;
  const Entity* other = collision->mB;
  if (other == nullptr || (other->mName != "player1" && other->mName != "player2")) return;
  Cutscene* cutscene = listener->Get<Cutscene>();
  if (cutscene == nullptr || !cutscene->IsIdle()) return;
  // A hero held by a jockey cannot be taken away into a cutscene.
  if (Player1Grabbed || Player2Grabbed) return;

  cutscene->StartFadeToBlack();
  if (!cutscene->mBegun) {
    SetPlayer1Frozen(true);
    SetPlayer2Frozen(true);
    CinematicLock = true;
    cutscene->StartNarration();
  }
}

// ---- Update ------------------------------------------------------------------------------------

float Cutscene::FadeFraction() const {
  if (mMaxFadeTime <= 0.0f) return 0.0f;
  const float f = mFadeTimer / mMaxFadeTime;
  return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

Entity* Cutscene::FadePicture() const {
  return mFadeEntity == kNoEntity ? nullptr : FindEntityById(kUi, mFadeEntity);
}

void Cutscene::Update() {
  if (mEnded && mFadeTimer < 0.0f) return;  // over for good
  Space* game = GetSpace(kGame);
  Space* cutscene = GetSpace(kCutsceneSpace);

  if (mCreditsStarted) {
    // The credits have ended and let "game" play again: on into the next level, without the fade.
    cutscene->mDrawing = false;
    CurrentLevel->mName = mLevelChangeName.empty() ? "MainMenu" : mLevelChangeName;
    RequestedGameState = GameState::ChangeLevel;
    game->mDrawing = false;
    return;
  }

  if (mFadingIn) {
    mFadeTimer -= DeltaTime;
    const float f = FadeFraction();
    Entity* fade = FadePicture();
    if (fade != nullptr && !mEnded) {
      SetAlpha(fade, 1.0f - f);
      if (!mShouldNotZoom) {
        Entity* gameEntity = FindEntity("gameEntity", kGame);
        if (Camera* camera = gameEntity != nullptr ? gameEntity->Get<Camera>() : nullptr)
          camera->mTargetZoom = camera->mZoom + kFadeZoomRate * DeltaTime;
        SetScreenContrast((1.0f - f) * kFadeContrast);
      }
      SoundRegistry::SetTrackVolume(f);
      MusicOverride = true;
    }
    // A fade that takes no time is over at once (f is 0 then, never a division by zero).
    if (mFadeTimer <= 0.0f || mMaxFadeTime <= 0.0f) {
      SetScreenContrast(0.0f);
      mStarted = true;
      mFadingIn = false;
      mFadeTimer = mMaxFadeTime;
    }
  }

  if (mEnded) {
    mFadeTimer -= DeltaTime;
    if (mMaxFadeTime <= 0.0f) mFadeTimer = -1.0f;  // no fade back: done
    const float f = FadeFraction();
    if (Entity* fade = FadePicture()) {
      SetAlpha(fade, f);
      SoundRegistry::ScaleTrackVolume(1.0f - f);
    }
  }

  if (mStarted && !mWasStarted && !mBegun) {
    Begin(game, cutscene);
  } else if (!mStarted && mBegun && !mEnded) {
    if (End(game, cutscene)) return;
  }
  mWasStarted = mStarted;
}

// ---- Begin -------------------------------------------------------------------------------------

void Cutscene::Begin(Space* game, Space* cutscene) {
  if (mOwner != nullptr)
    if (ParticleSystem* particles = mOwner->Get<ParticleSystem>()) particles->mVisible = false;

  game->mPlaying = false;
  game->mDrawing = false;
  cutscene->mPlaying = true;
  cutscene->mDrawing = true;
  mBegun = true;
  Space* ui = GetSpace(kUi);
  ui->mPlaying = false;
  ui->mDrawing = false;

  // The pictures; they go into the cutscene space at the end, together.
  Entity* back = CreateFromArchetype("Cutscene_Layer");
  Entity* front = CreateFromArchetype("Cutscene_Layer");
  Entity* text = CreateFromArchetype("Cutscene_Layer");
  Entity* loading = CreateFromArchetype("Cutscene_Loading");
  loading->InitializeComponents();
  if (CutsceneLayer* layer = loading->Get<CutsceneLayer>()) layer->mIsLoadingLayer = true;
  SetAlpha(loading, 0.0f);

  // The back layer counts the time. Without a CutsceneLayer of its own (an archetype that lacks
  // it) it gets one, so that the cutscene still ends and does not leave the game paused.
  back->mParent = mOwner;
  if (back->Get<CutsceneLayer>() == nullptr) back->AddComponent<CutsceneLayer>();
  if (CutsceneLayer* layer = back->Get<CutsceneLayer>()) layer->mCutsceneEntity = IdOf(mOwner);

  Sprite* backSprite = back->Get<Sprite>();
  Sprite* frontSprite = front->Get<Sprite>();
  if (backSprite != nullptr && frontSprite != nullptr) {
    backSprite->mTexture = mBackTexture;
    frontSprite->mTexture = mFrontTexture;
    if (Sprite* textSprite = text->Get<Sprite>()) textSprite->mTexture = mTextTexture;
  }

  CutsceneLayer* backLayer = back->Get<CutsceneLayer>();
  CutsceneLayer* frontLayer = front->Get<CutsceneLayer>();
  if (backLayer != nullptr && frontLayer != nullptr) {
    backLayer->mDirection = mBackDir;
    frontLayer->mDirection = mFrontDir;
    backLayer->mScaleSpeed = mBackScaleSpd;
    frontLayer->mScaleSpeed = mFrontScaleSpd;
    backLayer->mParallaxSpeed = mParallaxSpd;
    frontLayer->mParallaxSpeed = mParallaxSpd;
  }

  // The next level loads in the background while the pictures are up.
  if (!mLevelChangeName.empty() && FindEntity("CutsceneLoader", kCutsceneSpace) == nullptr) {
    Entity* loader = CreateFromArchetype("CutsceneLoader");
    loader->InitializeComponents();
    AssetLoader* assets = loader->Get<AssetLoader>();
    if (assets == nullptr) assets = loader->AddComponent<AssetLoader>();
    if (assets != nullptr) {
      assets->SetLevelName(mLevelChangeName);
      assets->StartLoading();
    }
    AddToSpace(kCutsceneSpace, loader);
  }

  // The main menu's music goes on under its cutscene; every other level's waits.
  if (CurrentLevel->mName != "MainMenu")
    if (Sound* music = GameLogic::FindMusicTrack()) music->Pause();

  StartNarration();

  AddToSpace(kCutsceneSpace, back);
  AddToSpace(kCutsceneSpace, front);
  mBackLayer = back->mId;
  mFrontLayer = front->mId;
  if (mHasText) {
    AddToSpace(kCutsceneSpace, text);
    mTextLayer = text->mId;
  } else {
    delete text;
    mTextLayer = kNoEntity;
  }
  AddToSpace(kCutsceneSpace, loading);
  mLoadingLayer = loading->mId;
}

// ---- End ---------------------------------------------------------------------------------------

bool Cutscene::End(Space* game, Space* cutscene) {
  if (mFinalCutscene && !mCreditsStarted) {
    // Into the credits; the heroes stay frozen and the enemies locked until the next level.
    cutscene->mDrawing = false;
    AddFadePicture(kUi, 1.0f);
    AddFadePicture(kCutsceneSpace, 1.0f);
    mCreditsStarted = true;
    OpenCreditsScreen(kGame, true);
    game->mPlaying = false;
    game->mDrawing = false;
    cutscene->mPlaying = false;
    cutscene->mDrawing = false;
    return true;
  }

  game->mPlaying = true;
  Player1Frozen = false;
  Player2Frozen = false;
  CinematicLock = false;
  if (!mLevelChangeName.empty()) {
    // The next level's assets are preloaded; it loads at the end of the frame, without the fade.
    CurrentLevel->mName = mLevelChangeName;
    RequestedGameState = GameState::ChangeLevel;
    game->mDrawing = false;
  } else {
    game->mDrawing = true;
    for (int* layer : {&mBackLayer, &mFrontLayer, &mTextLayer, &mLoadingLayer}) {
      if (Entity* entity = InCutsceneSpace(*layer)) MarkForDestroy(kCutsceneSpace, entity);
      *layer = kNoEntity;
    }
  }
  cutscene->mDrawing = false;
  GetSpace(kUi)->mDrawing = true;
  if (Sound* music = GameLogic::FindMusicTrack()) {
    // A paused track resumes where it was; a playing one (the main menu's) goes on untouched.
    bool paused = false;
    if (music->mInstance != nullptr) AudioSystem::CheckResult(music->mInstance->GetPaused(&paused));
    if (paused) music->Play();
    MusicOverride = false;
    ChainSoundMuted = false;
  }
  mEnded = true;
  return false;
}

// ---- The layers --------------------------------------------------------------------------------

CutsceneLayer::CutsceneLayer() : Component(TypeId, "CutsceneLayer") {
  RegisterComponentFactory<CutsceneLayer>(GetName());
}

void CutsceneLayer::Initialize() {
  if (mOwner == nullptr || mOwner->GetSlot(ComponentId::EventHandler) == nullptr) return;
  Subscribe(EventType::KeyEvent, &CutsceneLayer::OnInput, mOwner);
  Subscribe(EventType::ButtonPressedEvent, &CutsceneLayer::OnInput, mOwner);
}

void CutsceneLayer::OnInput(Event*, Entity* listener) {
  CutsceneLayer* layer = listener != nullptr ? listener->Get<CutsceneLayer>() : nullptr;
  if (layer != nullptr && layer->mIsLoadingLayer) SetAlpha(listener, 1.0f);
}

void CutsceneLayer::Update() {
  if (mOwner == nullptr) return;
  if (Transform* transform = mOwner->Get<Transform>()) {
    transform->mPosition = transform->mPosition + mDirection * (mParallaxSpeed * DeltaTime);
    transform->mScale = transform->mScale + Vec2(mScaleSpeed * DeltaTime, mScaleSpeed * DeltaTime);
    transform->mDirty = true;
  }
  if (mIsLoadingLayer)
    if (float* alpha = SpriteAlpha(mOwner))
      if (*alpha > 0.0f) *alpha -= kLoadingFadeRate * DeltaTime;

  // Only the back layer counts the time.
  if (mCutsceneEntity == Cutscene::kNoEntity) return;
  Entity* owner = FindEntityById(kGame, mCutsceneEntity);
  Cutscene* cutscene = owner != nullptr ? owner->Get<Cutscene>() : nullptr;
  if (cutscene == nullptr) return;
  cutscene->mCutSceneTime -= DeltaTime;
  if (cutscene->mCutSceneTime > 0.0f || !CutsceneLoadFinished()) return;
  cutscene->mStarted = false;
  cutscene->End(GetSpace(kGame), GetSpace(kCutsceneSpace));
  MarkForDestroy(kCutsceneSpace, mOwner);
}
