#include "game/world/Door.h"

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/Switch.h"
#include "render/Camera.h"
#include "render/Sprite.h"

int DoorIdCounter = 0;

static Door DoorPrototype;

namespace {
// How far the camera's third target pulls it from the heroes toward the door: 30/32 of the way.
constexpr float kFocusWeight = 30.0f;

// Both heroes' HealthLogic, when both are in the game with one.
bool BothHeroHealths(HealthLogic*& one, HealthLogic*& two) {
  Entity* hero1 = FindEntity("player1", "game");
  Entity* hero2 = FindEntity("player2", "game");
  one = hero1 != nullptr ? hero1->Get<HealthLogic>() : nullptr;
  two = hero2 != nullptr ? hero2->Get<HealthLogic>() : nullptr;
  return one != nullptr && two != nullptr;
}

void OnSwitch(Event* event, Entity* listener) {
  const SwitchEvent* hit = static_cast<const SwitchEvent*>(event);
  Door* door = listener->Get<Door>();
  if (door == nullptr || door->mOpened || hit->mId != door->mDoorID || hit->mSwitch == nullptr) return;

  door->mOpened = true;
  if (SquareCollider* box = listener->Get<SquareCollider>()) box->mGhost = true;
  // Without the game flow there is no camera to steer and no hold: the door only lets the heroes by.
  Entity* game = FindEntity("gameEntity", "game");
  if (game == nullptr) return;
  if (GameLogic* flow = game->Get<GameLogic>()) {
    flow->mCamFocusEntity = listener->mId;
    flow->mCamFocusWeight = kFocusWeight;
  }
  door->mOpening = true;
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  CinematicLock = true;
  if (Camera* camera = game->Get<Camera>()) {
    // (rand() % 50) / 100 x 0.1 as a fraction: 0 to 0.049.
    const float factor = static_cast<float>(Rand() % 50) / 100.0f * 0.1f;
    camera->Shake(100.0f, 2.0f, factor);
  }
  HealthLogic *one = nullptr, *two = nullptr;
  if (BothHeroHealths(one, two)) one->mInvincible = two->mInvincible = true;
}
}  // namespace

Door::Door() : Component(TypeId, "Door") {
  RegisterComponentFactory<Door>(GetName());
  AddProperty("mDoorID", mDoorID);
  AddProperty("mSwitchLinks", mSwitchLinks);
  AddProperty("mClearAllLinks", mClearAllLinks);
  AddProperty("mDoorOpenSound", mDoorOpenSound);
}

void Door::Initialize() {
  if (mOwner != nullptr) Subscribe(EventType::SwitchEvent, &OnSwitch, mOwner);
  mOpenSoundId = kNoSound;
}

void Door::Update() {
  if (mOwner == nullptr) return;
  if (mOpening) {
    mOpenTimer -= DeltaTime;
    if (mOpenTimer <= 0.0f) {
      if (Entity* game = FindEntity("gameEntity", "game")) {
        Player1Frozen = false;
        Player2Frozen = false;
        if (GameLogic* flow = game->Get<GameLogic>()) {
          flow->mCamFocusEntity = GameLogic::kNoEntity;
          flow->mCamFocusWeight = 0.0f;
        }
        HealthLogic *one = nullptr, *two = nullptr;
        if (BothHeroHealths(one, two)) one->mInvincible = two->mInvincible = false;
      }
      mOpening = false;
      CinematicLock = false;
    }
  }

  // A door without a picture opens all the same; it just shows nothing.
  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr) return;
  AnimationData anim = sprite->GetAnimData();
  if (mOpened) {
    anim.mPlay = true;
    if (anim.mCurrentFrame == 0 && mOpenSoundId == kNoSound && SoundRegistry::GetSound(mOpenSoundId) == nullptr) {
      if (Sound* sound = SoundRegistry::CreateSound(mDoorOpenSound.mPath, &mOpenSoundId)) sound->Play();
    }
  } else {
    anim.mCurrentFrame = 0;
    anim.mPlay = false;
  }
  sprite->SetAnimData(anim);
}
