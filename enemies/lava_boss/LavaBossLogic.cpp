// The lava boss: its keys, the per-frame order, the intro, the pillar sequence, the shield and the
// death. The phase loop, the attacks and the beams are in LavaBossPhases.cpp and LavaBossBeams.cpp.
#include "enemies/lava_boss/LavaBossLogic.h"

#include <cmath>

#include "enemies/common/EnemyLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

bool SmashLatch = false;
bool SmashTurn = false;
// Lets the smash sound play once per run of the animation: Impact clears it after playing, and
// Update sets it again on frame 0. Being global, it outlives a boss, which is why Initialize
// resets it.
bool SmashSoundArmed = true;

static LavaBossLogic LavaBossLogicPrototype;

namespace {
void IgnoreEvent(Event*, Entity*) {}

// Entities are held by id, so one destroyed in the meantime resolves to null instead of leaving a
// dangling pointer. kNone skips the search.
Entity* ById(int id) { return id == LavaBossLogic::kNone ? nullptr : FindEntityById("game", id); }

Camera* GameCamera() {
  Entity* game = LavaBossGameEntity();
  return game != nullptr ? game->Get<Camera>() : nullptr;
}
}  // namespace

Entity* LavaBossGameEntity() { return FindEntity("gameEntity", "game"); }

// Does nothing when the game entity or its Camera is absent, so callers need no check of their
// own; the minions shake the camera through it as well.
void ShakeGameCamera(float magnitude, float seconds, float factor) {
  if (Camera* camera = GameCamera()) camera->Shake(magnitude, seconds, factor);
}

LavaBossLogic::LavaBossLogic() : Component(TypeId, "LavaBossLogic") {
  RegisterComponentFactory<LavaBossLogic>(GetName());
  AddProperty("mIdleAnim", mIdleAnim);
  AddProperty("mIntroAnim", mIntroAnim);
  AddProperty("mSmashAnim", mSmashAnim);
  AddProperty("mSpikeAnim", mSpikeAnim);
  AddProperty("mSpawnAnim", mSpawnAnim);
  AddProperty("mDeathAnim", mDeathAnim);
  AddProperty("mFlinchTime", mFlinchTime);
  AddProperty("mIsStunned", mIsStunned);
  AddProperty("mKnockbackDistance", mKnockbackDistance);
  AddProperty("mHitTriggerOffset", mHitTriggerOffset);
  AddProperty("mRumbleFrame", mRumbleFrame);
  AddProperty("mFrontSmashFrame", mFrontSmashFrame);
  AddProperty("mShakeMag", mShakeMag);
  AddProperty("mShakeTime", mShakeTime);
  AddProperty("mShakeRadiusMod", mShakeRadiusMod);
  AddProperty("mRumbleStrength", mRumbleStrength);
  AddProperty("mRumbleTime", mRumbleTime);
  AddProperty("mAttackTime", mAttackTime);
  AddProperty("mSmashAngleLeftStart", mSmashAngleLeftStart);
  AddProperty("mSmashAngleOffset", mSmashAngleOffset);
  AddProperty("mSmashAngleVariance", mSmashAngleVariance);
  AddProperty("mSmashParticleCount", mSmashParticleCount);
  AddProperty("mSmashLeftPosition", mSmashLeftPosition);
  AddProperty("mSpikeCount", mSpikeCount);
  AddProperty("mSpikeSpeedMin", mSpikeSpeedMin);
  AddProperty("mSpikeSpeedMax", mSpikeSpeedMax);
  AddProperty("mSpikeStartXmin", mSpikeStartXmin);
  AddProperty("mSpikeStartXmax", mSpikeStartXmax);
  AddProperty("mSpikeStartYmin", mSpikeStartYmin);
  AddProperty("mSpikeStartYmax", mSpikeStartYmax);
  AddProperty("mSpikeFallmin", mSpikeFallmin);
  AddProperty("mSpikeFallmax", mSpikeFallmax);
  AddProperty("mSpawnXoffset", mSpawnXoffset);
  AddProperty("mSmashName", mSmashName);
  AddProperty("mSmashFrame", mSmashFrame);
  AddProperty("mBossIntroSound", mBossIntroSound);
  AddProperty("mBossShieldSound", mBossShieldSound);
  AddProperty("mBossShockwaveSound", mBossShockwaveSound);
  AddProperty("mConduitBeamSound", mConduitBeamSound);
  AddProperty("mConduitDownSound", mConduitDownSound);
  AddProperty("mSmashDmg", mSmashDmg);
  AddProperty("mSpikeDmg", mSpikeDmg);
  AddProperty("mSpawnDmg", mSpawnDmg);
  AddProperty("mCamWeight", mCamWeight);
  AddProperty("mPillarTexture", mPillarTexture);
  AddProperty("mFireCrossTexture", mFireCrossTexture);
  AddProperty("mPillarDist", mPillarDist);
  AddProperty("mStunnedTime", mStunnedTime);
  AddProperty("mMaxChargeTime", mMaxChargeTime);
  AddProperty("mMaxExplodeTime", mMaxExplodeTime);
  AddProperty("mCamZoom", mCamZoom);
  AddProperty("mChargingColor", mChargingColor);
  AddProperty("mExplodingColor", mExplodingColor);
  AddProperty("mDisabled", mDisabled);
}

Entity* LavaBossLogic::Pillar(int i) const { return ById(mPillars[i]); }
Entity* LavaBossLogic::Shield() const { return ById(mShield); }
Entity* LavaBossLogic::FireCross(int i) const { return ById(mFireCrosses[i]); }

void LavaBossLogic::Initialize() {
  Subscribe(EventType::KeyEvent, &IgnoreEvent, mOwner);
  Subscribe(EventType::CollisionEvent, &IgnoreEvent, mOwner);
  Subscribe(EventType::CollisionEnterEvent, &IgnoreEvent, mOwner);
  // A new fight starts from the beginning of the smash alternation, whatever an earlier boss left.
  SmashLatch = false;
  SmashTurn = false;
  SmashSoundArmed = true;

  mAction = kBossIntro;
  // The intro animation climbs out of the trapdoor by itself: the Transform stays where the level
  // put the boss, so a level saved during the intro (the editor, a round trip) keeps its place.
  if (Sprite* sprite = mOwner->Get<Sprite>()) sprite->SetAnimation(mIntroAnim, true, false);
  mAttackTimer = mAttackTime;
  mIntroEffectsDone = false;
  // The clamp keeps a negative count from turning into a huge size_t. The slots must exist before
  // CreateBeams, which loops over the size of mBeams.
  mBeams.assign(static_cast<size_t>(std::max(mBeamCount, 0)), kNone);
  CreateBeams();
  mStunTimer = mStunnedTime;
  mChargeTimer = mMaxChargeTime;
  mExplodeTimer = mMaxExplodeTime;
}

// The order matters: death is handled first, then the intro, then the pillar sequence, which ends
// the frame early so that no attack, phase or shield step runs during it. Facing, attacks and
// animation-frame effects follow only outside that sequence.
void LavaBossLogic::Update() {
  if (IsEnemyPaused(mOwner)) return;
  if (mDeathAnimDone) {
    // Once the death animation is over, the exit's collider is made solid on each frame, and
    // nothing else of the boss runs any more.
    if (Entity* exit = FindEntity("Cutscene_4", "game"))
      if (SquareCollider* box = exit->Get<SquareCollider>()) box->mGhost = false;
    return;
  }
  HealthLogic* health = mOwner->Get<HealthLogic>();
  if (mDisabled || health == nullptr) return;
  if (health->mCurrentHealth <= 0) DeathStep();

  if (Camera* camera = GameCamera()) camera->mTargetZoom = mCamZoom;
  // Comes before the sequence test, so the frame in which the intro animation ends already builds
  // the pillars.
  if (mAction == kBossIntro) UpdateIntro();
  if (mPillarSequenceActive && !mPillarSequenceDone) {
    UpdatePillarSequence();
    return;
  }
  // Also runs during the intro, before the pillars exist. That is how the shield is already there
  // when UpdatePillarSequence reads the size of its box.
  ShieldStep();

  if (Entity* game = LavaBossGameEntity())
    if (GameLogic* flow = game->Get<GameLogic>()) {
      // Once the boss lies dead the camera turns to the exit rising out of the floor.
      flow->mCamFocusName = mPhase == kBossDead ? std::string("Cutscene_4") : mOwner->mName;
      flow->mCamFocusWeight = static_cast<float>(mCamWeight);
    }
  if (mIntroRunning && mAction != kBossIntro) mIntroRunning = false;
  mAttackTimer -= DeltaTime;

  // Facing: toward the middle of the two heroes (a positive x-scale faces left); not while stunned.
  Transform* transform = mOwner->Get<Transform>();
  Entity* hero1 = FindEntity("player1", "game");
  Entity* hero2 = FindEntity("player2", "game");
  const Transform* t1 = hero1 != nullptr ? hero1->Get<Transform>() : nullptr;
  const Transform* t2 = hero2 != nullptr ? hero2->Get<Transform>() : nullptr;
  // Both heroes are needed for the turn. With heroes at x 100 and 300 the middle is 200, so a boss
  // at 150 with a positive scale flips to face right; a middle exactly at the boss leaves the
  // facing alone.
  if (mPhase != kBossStunned && transform != nullptr && t1 != nullptr && t2 != nullptr) {
    const float middle = (t1->mPosition.x + t2->mPosition.x) * 0.5f;
    if (middle > transform->mPosition.x && transform->mScale.x > 0.0f) {
      transform->mScale.x = -transform->mScale.x;
      transform->mDirty = true;
    } else if (middle < transform->mPosition.x && transform->mScale.x < 0.0f) {
      transform->mScale.x = std::fabs(transform->mScale.x);
      transform->mDirty = true;
    }
  }

  Sprite* sprite = mOwner->Get<Sprite>();
  // A finished action falls back to idle before StartAttack is called, and the timer is refilled
  // here, so the wait of mAttackTime counts from the end of the previous animation, not from its
  // start.
  if (mAction != kBossIdle && sprite != nullptr && sprite->mAnimFinished) {
    sprite->SetAnimation(mIdleAnim, true, false);
    mAttackTimer = mAttackTime;
    mAction = kBossIdle;
  }
  StartAttack();
  UpdatePhase();

  if (sprite == nullptr) return;
  // Read after StartAttack and UpdatePhase, so the impact tests below see the animation those two
  // have left in place.
  const int frame = sprite->GetAnimData().mCurrentFrame;
  // The test holds on each Update that shows this frame, so shake and rumble are renewed for as
  // long as it lasts, while the sound is held to one by SmashSoundArmed. A boss without health
  // still shakes the room but starts no smash.
  if (mAction == kBossSmashAttack && frame == mRumbleFrame) {
    Impact();
    if (health->mCurrentHealth > 0) SmashAttack();
  } else if (mAction != kBossIdle && mAction != kBossSmashAttack && frame == mFrontSmashFrame) {
    // Reached by all actions other than idle and the smash, so the intro animation also lands an
    // impact if it passes mFrontSmashFrame.
    Impact();
    if (mAction == kBossSpikeAttack) SpikeAttack(static_cast<int>(mSpikeCount));
  }
  if (frame == 0) SmashSoundArmed = true;
}

void LavaBossLogic::Impact() {
  // The last factor lies between 0 and 0.49: a random remainder of 25 gives a quarter of
  // mShakeRadiusMod.
  ShakeGameCamera(mShakeMag, mShakeTime, mShakeRadiusMod * static_cast<float>(Rand() % 50) / 100.0f);
  Input::Rumble(1, mRumbleStrength, mRumbleTime);
  Input::Rumble(2, mRumbleStrength, mRumbleTime);
  if (SmashSoundArmed) {
    SoundRegistry::PlayOneShot(mSmashName);
    SmashSoundArmed = false;
  }
}

// Called on each Update while health is at or below zero and the death animation is not done.
// Everything up to the kBossDead test is repeated on those calls; what follows it happens once,
// since mPhase is set at the end.
void LavaBossLogic::DeathStep() {
  if (Sprite* sprite = mOwner->Get<Sprite>()) {
    // A stunned boss gets the animation set whatever it shows. The phase becomes kBossDead in the
    // same call, so afterwards only a different animation path sets it again, and a running death
    // animation is not restarted each frame.
    if (mPhase == kBossStunned || sprite->mAnimData.mAnimPath != mDeathAnim.mPath) {
      sprite->SetAnimation(mDeathAnim, true, false);
      sprite->mAnimData.mContinuous = false;
    }
  }
  RemoveFireCrosses();
  HideBeams();
  if (Entity* shield = Shield()) {
    if (SquareCollider* box = shield->Get<SquareCollider>()) box->mGhost = true;
    if (ParticleSystem* particles = shield->Get<ParticleSystem>()) particles->mVisible = false;
  }
  // Used without a null check: Update has already returned if the boss has no HealthLogic, and any
  // new caller must make sure of the same.
  mOwner->Get<HealthLogic>()->mInvincible = false;

  // Every minion in the room dies with the boss, those it did not spawn too.
  if (Space* game = GetSpace("game")) {
    // As this loop is repeated on later calls, a "Squirt" that enters the room while the boss is
    // dying is struck too. The 999 damage must stay above the health of any such minion.
    for (size_t i = 0; i < game->mEntities.Size(); ++i) {
      Entity* entity = game->mEntities.At(i);
      if (entity->mName != "Squirt" || entity->mDestroy) continue;
      if (HealthLogic* minion = entity->Get<HealthLogic>()) minion->TakeDamage(999, false, 0.0f, nullptr, 0.0f);
    }
  }
  if (mPhase == kBossDead) return;

  const Transform* transform = mOwner->Get<Transform>();
  const Vec2 position = transform != nullptr ? transform->mPosition : Vec2(0, 0);
  Entity* particles = CreateFromArchetype("Boss_Death_Particles");
  particles->InitializeComponents();
  if (Transform* place = particles->Get<Transform>()) {
    const SquareCollider* box = mOwner->Get<SquareCollider>();
    // The collider's centre is preferred for the burst; without a collider the boss's position
    // serves, and without a Transform that is (0, 0).
    place->mPosition = box != nullptr ? box->mCenter : position;
    place->mDirty = true;
  }
  AddToSpace("game", particles);
  if (EnemyLogic* enemy = mOwner->Get<EnemyLogic>()) enemy->mIgnoreCollisions = true;
  // Its remains no longer bar the way to the gate that rises through them, nor burn the heroes
  // who walk through them to it.
  if (SquareCollider* body = mOwner->Get<SquareCollider>()) body->mGhost = true;
  if (DamageLogic* touch = mOwner->Get<DamageLogic>()) touch->mDamageOnCollide = false;

  Entity* exit = CreateFromArchetype("Cutscene_4");
  exit->InitializeComponents();
  if (Transform* place = exit->Get<Transform>()) {
    // The exit stands 80 units below the boss's position, as y grows downwards: a boss at y 300
    // puts it at 380.
    place->mPosition = position + Vec2(0, 80);
    place->mDirty = true;
  }
  AddToSpace("game", exit);
  mPhase = kBossDead;
}

// Runs on each frame of the intro. The freeze, the short rumble and the light shake are renewed
// every time, whereas the part after the mIntroEffectsDone test happens once.
void LavaBossLogic::UpdateIntro() {
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  Input::Rumble(1, 0.8f, 150.0f);
  Input::Rumble(2, 0.8f, 150.0f);
  // (rand() % 50) / 100 x 0.1 as a fraction: 0 to 0.049.
  ShakeGameCamera(850.0f, 0.1f, static_cast<float>(Rand() % 50) / 100.0f * 0.1f);

  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr) return;
  Transform* transform = mOwner->Get<Transform>();
  // Hands over to the pillar sequence. Setting mAction to idle stops further calls of this method,
  // and the flag makes Update enter the sequence.
  if (sprite->mAnimFinished) {
    mPillarSequenceActive = true;
    mAction = kBossIdle;
    sprite->SetAnimation(mIdleAnim, true, false);
    if (Entity* trapdoor = FindEntity("TrapdoorParticles", "game")) MarkForDestroy("game", trapdoor);
    return;
  }
  if (mIntroEffectsDone) return;

  if (mTrapdoorPending) {
    // The bar is hidden until the pillar sequence shows it. Its own easing rewrites its colour
    // every frame it rests, so it is also kept from drawing meanwhile.
    if (Entity* bar = FindEntity("BossHealth", "ui"))
      if (Sprite* barSprite = bar->Get<Sprite>()) {
        barSprite->mColor.a = 0.0f;
        barSprite->mDontDraw = true;
      }
    Entity* trapdoor = CreateFromArchetype("TrapdoorParticles");
    trapdoor->mSaveToLevel = false;
    if (ParticleSystem* particles = trapdoor->Get<ParticleSystem>()) {
      const Vec2 p = transform != nullptr ? transform->mPosition : Vec2(0, 0);
      const Vec2 s = transform != nullptr ? transform->mScale : Vec2(0, 0);
      // The emitter line covers the middle half of the boss's width at its lower edge: a boss of
      // 200 by 100 at (400, 300) gives a line from (350, 350) to (450, 350). A mirrored, negative
      // width only swaps the two ends.
      particles->mLinePoint1 = Vec2(p.x - s.x / 4.0f, p.y + s.y / 2.0f);
      particles->mLinePoint2 = Vec2(p.x + s.x / 4.0f, p.y + s.y / 2.0f);
    }
    AddToSpace("game", trapdoor);
    mTrapdoorPending = false;
  }
  // The rising boss shakes the room and both controllers for 1.1 seconds (the rumble is in
  // milliseconds).
  ShakeGameCamera(0.1f, 1.1f, 36.0f);
  Input::Rumble(1, 1.0f, 1100.0f);
  Input::Rumble(2, 1.0f, 1100.0f);
  mIntroEffectsDone = true;
  SoundRegistry::PlayOneShot(mBossIntroSound);
}

// Called once per frame until the sequence is done: the first call builds all four pillars, the
// later ones pass the intro from pillar to pillar, and the last one releases the fight.
void LavaBossLogic::UpdatePillarSequence() {
  const Transform* boss = mOwner->Get<Transform>();
  const Vec2 centre = boss != nullptr ? boss->mPosition : Vec2(0, 0);
  // The test for kNone makes the building a one-time step. A pillar destroyed later also resolves
  // to null, but its id stays in mPillars, so the set is not built again.
  if (Pillar(0) == nullptr && mPillars[0] == kNone) {
    Entity* shield = Shield();
    const SquareCollider* shieldBox = shield != nullptr ? shield->Get<SquareCollider>() : nullptr;
    for (int i = 0; i < kPillarCount; ++i) {
      Entity* pillar = CreateFromArchetype("Lava_Pillar");
      mPillars[i] = pillar->mId;
      if (Sprite* sprite = pillar->Get<Sprite>()) sprite->mTexture = mPillarTexture;
      PillarLogic* logic = pillar->Get<PillarLogic>();
      if (logic != nullptr) {
        logic->mBossId = mOwner->mId;
        if (shieldBox != nullptr) logic->mBeamEndOffset = Vec2(shieldBox->mWidth * 0.5f, shieldBox->mHeight * 0.5f);
        // Only the first pillar starts its intro here; the others wait until the loop below
        // activates them in turn.
        if (i == 0) {
          logic->mIntroActive = true;
          SoundRegistry::PlayOneShot(mConduitBeamSound);
        }
      }
      // Right, below, left, above (y grows downwards).
      const float s = i < 2 ? 1.0f : -1.0f;
      if (Transform* place = pillar->Get<Transform>()) {
        // Even indices move along x, odd ones along y. With the centre at (500, 400) and
        // mPillarDist (300, 200), the pillars stand at (800, 400), (500, 600), (200, 400) and
        // (500, 200).
        place->mPosition = (i % 2 == 0) ? Vec2(centre.x + s * mPillarDist.x, centre.y)
                                        : Vec2(centre.x, centre.y + s * mPillarDist.y);
        place->mDirty = true;
      }
      pillar->mParent = mOwner;
      pillar->mSaveToLevel = false;
      // Comes after the boss id, the beam offset, the position and the parent are set, so the
      // components' Initialize can already rely on them.
      pillar->InitializeComponents();
      AddToSpace("game", pillar);
    }
  }

  for (int i = 0; i < kPillarCount; ++i) {
    Entity* current = Pillar(i);
    Entity* next = Pillar((i + 1) % kPillarCount);
    PillarLogic* a = current != nullptr ? current->Get<PillarLogic>() : nullptr;
    PillarLogic* b = next != nullptr ? next->Get<PillarLogic>() : nullptr;
    // Starts the next pillar when the current one is done and the next has neither started nor
    // finished, so each intro and its sound begin once. After the last pillar the index wraps to
    // the first, which has had its intro and is skipped.
    if (a == nullptr || b == nullptr || !a->mIntroDone || b->mIntroDone || b->mIntroActive) continue;
    b->mIntroActive = true;
    // Here the last pillar begins, and the health bar appears with it, at zero width but full
    // height.
    if (i == 2) {
      if (Entity* bar = FindEntity("BossHealth", "ui")) {
        if (Transform* barTransform = bar->Get<Transform>()) {
          const HealthBarLogic* logic = bar->Get<HealthBarLogic>();
          barTransform->mScale = Vec2(0.0f, logic != nullptr ? logic->mBarHeight : barTransform->mScale.y);
          barTransform->mDirty = true;
        }
        if (Sprite* barSprite = bar->Get<Sprite>()) {
          barSprite->mColor.a = 1.0f;
          barSprite->mDontDraw = false;
        }
      }
    }
    SoundRegistry::PlayOneShot(mConduitBeamSound);
  }

  Entity* last = Pillar(kPillarCount - 1);
  const PillarLogic* lastLogic = last != nullptr ? last->Get<PillarLogic>() : nullptr;
  // A sequence whose pillars were lost (or built without their logic) ends rather than holding
  // the fight for ever.
  const bool lastDone = last == nullptr || lastLogic == nullptr || lastLogic->mIntroDone;
  if (lastDone && !mPillarSequenceDone) {
    // This flag lets Update go past its early return and lets ShieldStep drop the invincibility
    // once no pillar stands. It also ends the calls to this method, so the fire crosses are
    // spawned once.
    mPillarSequenceDone = true;
    SpawnFireCrosses();
  }
}

// Derives the shield and the boss's invincibility from the number of standing pillars. A pillar
// that is gone or has no PillarLogic counts as fallen, so it cannot keep the boss protected.
void LavaBossLogic::ShieldStep() {
  int standing = 0;
  for (int i = 0; i < kPillarCount; ++i) {
    Entity* pillar = Pillar(i);
    const PillarLogic* logic = pillar != nullptr ? pillar->Get<PillarLogic>() : nullptr;
    if (logic != nullptr && logic->mStanding) ++standing;
  }
  // Tests the id, not the entity: a shield that was destroyed is not made again, and the steps
  // below do without it.
  if (mShield == kNone) CreateShield();
  Entity* shield = Shield();
  ParticleSystem* particles = shield != nullptr ? shield->Get<ParticleSystem>() : nullptr;
  SquareCollider* box = shield != nullptr ? shield->Get<SquareCollider>() : nullptr;
  HealthLogic* health = mOwner->Get<HealthLogic>();
  // The shield is made while the boss still hangs at its raised intro height: it keeps to the
  // boss, so that it surrounds the boss where the boss stands.
  const Transform* boss = mOwner->Get<Transform>();
  Transform* place = shield != nullptr ? shield->Get<Transform>() : nullptr;
  if (boss != nullptr && place != nullptr && place->mPosition != boss->mPosition) {
    place->mPosition = boss->mPosition;
    place->mDirty = true;
  }

  // Must come before mVisible is set below: the sound marks the change from a hidden shield to one
  // with all four pillars, and would otherwise find it visible already.
  if (standing == 4 && particles != nullptr && !particles->mVisible) SoundRegistry::PlayOneShot(mBossShieldSound);
  if (standing >= 1) {
    if (box != nullptr) box->mGhost = false;
    health->mInvincible = true;
    if (particles != nullptr) {
      particles->mVisible = true;
      // The shield thins with every fallen pillar and thickens again when they are restored.
      if (standing != mStandingPillars) {
        // A quarter of the full count per standing pillar: with a maximum of 200, three pillars
        // give 150 particles. The system is initialised again only when the number changes, not on
        // every frame.
        particles->mNumParticles = static_cast<int>(static_cast<float>(standing) * 0.25f *
                                                    static_cast<float>(mShieldParticleMax));
        particles->Initialize();
      }
    }
  } else {
    if (box != nullptr) box->mGhost = true;
    // Nobody hurts the boss while it rises and shows its pillars: the heroes are held meanwhile.
    health->mInvincible = !mPillarSequenceDone;
    if (particles != nullptr) particles->mVisible = false;
  }
  // Stored last, because the comparison above needs the number from the previous call.
  mStandingPillars = standing;
}

void LavaBossLogic::CreateShield() {
  Entity* shield = CreateFromArchetype("Boss_Shield");
  shield->mSaveToLevel = false;
  mShield = shield->mId;
  // The archetype's own particle count is taken as the full strength, so it has to be read before
  // ShieldStep thins the shield for the first time.
  if (const ParticleSystem* particles = shield->Get<ParticleSystem>()) mShieldParticleMax = particles->mNumParticles;
  if (Transform* place = shield->Get<Transform>()) {
    const Transform* boss = mOwner->Get<Transform>();
    place->mPosition = boss != nullptr ? boss->mPosition : Vec2(0, 0);
    place->mDirty = true;
  }
  shield->InitializeComponents();
  AddToSpace("game", shield);
  mStandingPillars = 4;
}
