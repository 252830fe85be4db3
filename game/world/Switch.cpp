/*
 * Turns the first hero attack that touches a switch into a SwitchEvent, which Door's OnSwitch
 * matches against mDoorID. Initialize numbers the switch and subscribes the handlers; after that
 * OnCollision does the work. SwitchSoundPending is shared by all switches, while mStruck belongs
 * to one.
 */
#include "game/world/Switch.h"

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

int SwitchIdCounter = 0;
bool SwitchSoundPending = true;

static Switch SwitchPrototype;

namespace {
bool IsSwitchName(const std::string& name) { return name == "Switch" || name == "switch"; }
bool IsHeroAttack(const Entity* entity) { return entity->mName == "pAttack" || entity->mName == "pAttackProjectile"; }

void OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener) return;
  Switch* hit = listener->Get<Switch>();
  if (hit == nullptr || hit->mStruck) return;
  Entity* attack = collision->mB;
  // The parent stands for the hero who struck and is dereferenced below, so an attack without one
  // is ignored.
  if (attack == nullptr || attack->mParent == nullptr || !IsHeroAttack(attack)) return;
  if (!IsSwitchName(listener->mName)) return;

  // Set before the broadcast, so a handler that leads back here finds the switch already struck.
  hit->mStruck = true;
  // The doors of this id open inside this call.
  BroadcastEvent(new SwitchEvent(hit->mSwitchID, listener));
  if (Sprite* sprite = listener->Get<Sprite>()) sprite->mIsGlowing = true;
  if (ParticleSystem* sparkle = listener->Get<ParticleSystem>()) sparkle->mVisible = false;
  if (SwitchSoundPending) {
    SoundRegistry::PlayOneShot(hit->mSwitchName);
    SwitchSoundPending = false;
  }
  Entity* hero = attack->mParent;
  const PlayerLogic* logic = hero->Get<PlayerLogic>();
  // An attack whose parent has no PlayerLogic has worked the switch by now, but plays no hit sound
  // and is not absorbed.
  if (logic == nullptr) return;
  if (SoundRegistry::GetSound(hit->mHitSoundId) == nullptr) {
    if (Sound* sound = SoundRegistry::CreateSound(logic->mLandedHitSoundName.mPath, &hit->mHitSoundId)) sound->Play();
  }
  MarkForDestroy("game", attack);
}

// Linking a switch to a door by clicking it in the editor is not offered: switches and doors pair
// up by their order in the level.
void OnMousePressed(Event*, Entity*) {}
}  // namespace

Switch::Switch() : Component(TypeId, "Switch") {
  RegisterComponentFactory<Switch>(GetName());
  AddProperty("mLinking", mLinking);
  AddProperty("mUnlinking", mUnlinking);
  AddProperty("mSwitchID", mSwitchID);
  AddProperty("mSwitchName", mSwitchName);
}

void Switch::Initialize() {
  if (mOwner != nullptr) {
    Subscribe(EventType::LeftMouseButtonPressedEvent, &OnMousePressed, mOwner);
    Subscribe(EventType::CollisionEvent, &OnCollision, mOwner);
  }
  // Replaces a loaded mSwitchID. Counting from 0, the third switch initialised gets 2 and opens
  // doors whose mDoorID is 2.
  mSwitchID = SwitchIdCounter++;
}
