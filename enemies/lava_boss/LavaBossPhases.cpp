// The lava boss's phase loop (Fight, Stunned, Charge, Explode, Dead), its animation table, the fire
// crosses, the restored pillars, the minion of every smash, and the two attack actions.
#include <cmath>
#include <cstdio>

#include "enemies/ai/AIController.h"
#include "enemies/ai/DecisionTree.h"
#include "enemies/lava_boss/BossSpikeLogic.h"
#include "enemies/lava_boss/LavaBossLogic.h"
#include "enemies/lava_boss/PillarLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/behaviours/TimedDeath.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

namespace {
constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

// Y grows downward in this world, so positive angles turn clockwise on screen: 0 gives (1, 0), to
// the right, and 90 gives about (0, 1), straight down.
Vec2 UnitAt(float degrees) {
  const float a = degrees * kDegreesToRadians;
  return Vec2(std::cos(a), std::sin(a));  // never zero: cos and sin are not both 0
}
}  // namespace

// Runs one step of the current phase; a case that changes mPhase hands over on the next call.
// mAnyPillarStanding is refreshed only in Fight, so during Charge and Explode it still tells how
// the charge came about: false after a stun, true when counted smashes asked for it.
void LavaBossLogic::UpdatePhase() {
  if (mIntroRunning) return;
  if (Entity* game = LavaBossGameEntity())
    if (Camera* camera = game->Get<Camera>()) camera->mTargetZoom = mCamZoom;
  Sprite* sprite = mOwner->Get<Sprite>();

  switch (mPhase) {
    case kBossFight: {
      mAnyPillarStanding = false;
      for (int i = 0; i < kPillarCount; ++i) {
        Entity* pillar = Pillar(i);
        const PillarLogic* logic = pillar != nullptr ? pillar->Get<PillarLogic>() : nullptr;
        if (logic != nullptr && logic->mStanding) mAnyPillarStanding = true;
      }
      if (sprite != nullptr) {
        const int frame = sprite->GetAnimData().mCurrentFrame;
        // In this loop SmashTurn is false while the smash animation plays and true while idle
        // plays. One animation frame can last several updates, so without SmashLatch a single
        // smash would spawn a Squirt on each of them.
        if (frame == mSmashFrame && !SmashLatch && !SmashTurn) {
          // Smashes count toward a charge only from the third cycle on, every fifth one.
          if (mCycle > 2) {
            // The count is not reset between charges, so they fall on counted smashes 5, 10, 15
            // and so on. mCycle goes up only when a stun ends.
            ++mSmashCount;
            if (mSmashCount % 5 == 0) mPhase = kBossCharge;
          }
          SmashLatch = true;
          SoundRegistry::PlayOneShot(mSmashName);
          SpawnSquirt();
        }
        // SmashTurn is read before it flips: false at the end of a smash starts idle and becomes
        // true, and the end of that idle starts a smash and makes it false again. The latch opens
        // only here, once the smash frame is past.
        if (sprite->mAnimFinished) {
          SmashLatch = false;
          PlayAnimation(SmashTurn ? 1 : 3);
          SmashTurn = !SmashTurn;
        }
      }
      if (!mAnyPillarStanding) {
        // A stun wins over a charge the same frame's smash asked for.
        RemoveFireCrosses();
        // The death animation doubles as the collapse into a stun.
        PlayAnimation(7);
        mPhase = kBossStunned;
      }
      break;
    }
    case kBossStunned:
      mStunTimer -= DeltaTime;
      if (mStunTimer <= 0.0f) {
        // Raised before the charge, so the crosses spawned at the end of the following Explode
        // already count the new cycle.
        ++mCycle;
        mPhase = kBossCharge;
        PlayAnimation(6);
        mStunTimer = mStunnedTime;
      }
      break;
    case kBossCharge:
      // The flag keeps the sound to one per charge: when it has finished and its id finds nothing,
      // it still does not start again until Explode clears the flag.
      if (SoundRegistry::GetSound(mShockwaveSoundId) == nullptr && !mShockwaveStarted) {
        std::printf("novablast\n");
        std::fflush(stdout);
        if (Sound* sound = SoundRegistry::CreateSound(mBossShockwaveSound.mPath, &mShockwaveSoundId)) sound->Play();
        mShockwaveStarted = true;
      }
      UpdateBeamReach();
      // Crosses are left over only when the charge began with pillars standing; the way into a
      // stun has already removed them.
      if (mAnyPillarStanding) RemoveFireCrosses();
      mChargeTimer -= DeltaTime;
      if (mChargeTimer <= 0.0f) {
        PlayAnimation(1);
        mPhase = kBossExplode;
      } else if (mChargeTimer < mMaxChargeTime - 1.0f) {
        // The beams hold back for the first second: with mMaxChargeTime at 5 they fire once the
        // timer drops below 4.
        FireBeams(false);
      }
      break;
    case kBossExplode:
      mShockwaveStarted = false;
      UpdateBeamReach();
      mExplodeTimer -= DeltaTime;
      if (mExplodeTimer <= 0.0f) {
        mPhase = kBossFight;
        // This has to happen before Fight runs again, which would otherwise find no pillar
        // standing and stun the boss at once. After a charge from counted smashes the pillars keep
        // the damage they have taken.
        if (!mAnyPillarStanding) RestorePillars();
        SpawnFireCrosses();
        PlayAnimation(1);
        HideBeams();
        mExplodeTimer = mMaxExplodeTime;
        mChargeTimer = mMaxChargeTime;
      } else {
        FireBeams(true);
      }
      break;
    case kBossDead: {
      if (sprite != nullptr && sprite->mAnimFinished) mDeathAnimDone = true;
      Entity* exit = FindEntity("Cutscene_4", "game");
      if (exit == nullptr) break;
      // The timer runs only while the exit exists. Starting from 4 seconds at 50 units a second,
      // the exit climbs about 200 units, as a ghost on the way and solid once the timer is below
      // zero.
      mDeathRiseTimer -= DeltaTime;
      SquareCollider* box = exit->Get<SquareCollider>();
      if (mDeathRiseTimer >= 0.0f) {
        if (Transform* transform = exit->Get<Transform>()) {
          transform->mPosition.y -= 50.0f * DeltaTime;
          transform->mDirty = true;
        }
        if (box != nullptr) box->mGhost = true;
      } else if (box != nullptr) {
        box->mGhost = false;
      }
      break;
    }
    default:
      break;
  }
}

void LavaBossLogic::PlayAnimation(int index) {
  Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr) return;
  const Animation* animation = &mIdleAnim;
  switch (index) {
    case 0: animation = &mSpawnAnim; break;
    case 1:
    case 2: animation = &mSmashAnim; break;
    case 6: animation = &mSpikeAnim; break;
    case 7: animation = &mDeathAnim; break;
    default: break;
  }
  sprite->SetAnimation(*animation, true, false);
}

void LavaBossLogic::StartAttack() {
  if (mAction != kBossIdle || mPhase != kBossFight || mIntroRunning || !mPillarSequenceDone) return;
  if (mAttackTimer > 0.0f) return;
  const HealthLogic* health = mOwner->Get<HealthLogic>();
  if (health != nullptr && health->mCurrentHealth <= 0) return;
  // Not in the middle of a fight smash: an attack waits for the idle animation.
  const Sprite* sprite = mOwner->Get<Sprite>();
  if (sprite == nullptr || sprite->mAnimData.mAnimPath != mIdleAnim.mPath) return;
  if (mNextAttackIsSpike) {
    mAction = kBossSpikeAttack;
    PlayAnimation(6);
  } else {
    mAction = kBossSmashAttack;
    // Fight set SmashTurn when it put up the idle animation, so this extra smash passes
    // mSmashFrame without spawning a Squirt or counting toward a charge.
    PlayAnimation(1);
  }
  // Turn and timer change only when an attack really starts; a call refused above leaves both as
  // they were.
  mNextAttackIsSpike = !mNextAttackIsSpike;
  mAttackTimer = mAttackTime;
}

void LavaBossLogic::SpawnFireCrosses() {
  const float rotations[kCrossCount] = {60.0f, 150.0f, 105.0f, 195.0f};
  const Transform* boss = mOwner->Get<Transform>();
  for (int i = 0; i < kCrossCount; ++i) {
    // Cycle 1 stops at i = 1 and gives one cross, cycle 2 gives two, and cycle 4 or later runs
    // through all four.
    if (i > 0 && mCycle <= i) break;  // one more cross a cycle, up to four
    Entity* cross = CreateFromArchetype("Fire_Cross");
    cross->mSaveToLevel = false;
    if (Transform* place = cross->Get<Transform>()) {
      place->mRotation = rotations[i];
      if (boss != nullptr) place->mPosition = boss->mPosition;
      place->mDirty = true;
    }
    // A cross left from before (none should be) goes, so that no cross is lost track of.
    if (Entity* old = FireCross(i)) MarkForDestroy("game", old);
    mFireCrosses[i] = cross->mId;
    AddToSpace("game", cross);
  }
  for (int i = 0; i < kCrossCount; ++i)
    if (Entity* cross = FireCross(i))
      if (Sprite* sprite = cross->Get<Sprite>()) sprite->mTexture = mFireCrossTexture;
}

// Clearing every slot matters because Charge calls this on each update while a pillar stands:
// later calls no longer hold the ids of crosses already marked.
void LavaBossLogic::RemoveFireCrosses() {
  for (int& id : mFireCrosses) {
    if (Entity* cross = FindEntityById("game", id)) MarkForDestroy("game", cross);
    id = kNone;
  }
}

void LavaBossLogic::RestorePillars() {
  for (int i = 0; i < kPillarCount; ++i) {
    Entity* pillar = Pillar(i);
    PillarLogic* logic = pillar != nullptr ? pillar->Get<PillarLogic>() : nullptr;
    if (logic == nullptr) continue;
    // Both fields are needed. PillarLogic::Update never sets mStanding back to true, and it would
    // clear it again if the health were still zero.
    logic->mStanding = true;
    logic->mHealth = logic->mMaxHealth;
  }
}

void LavaBossLogic::SpawnSquirt() {
  const Transform* boss = mOwner->Get<Transform>();
  Entity* squirt = CreateFromArchetype("Squirt");
  squirt->mSaveToLevel = false;
  if (Transform* place = squirt->Get<Transform>(); place != nullptr && boss != nullptr) {
    // A negative x scale means the boss faces right. With the boss at x 1000 and an offset of
    // -150, the Squirt appears at 850 facing left and at 1150 facing right.
    const float s = boss->mScale.x < 0.0f ? -1.0f : 1.0f;
    place->mPosition = Vec2(boss->mPosition.x + s * mSmashLeftPosition.x, boss->mPosition.y + mSmashLeftPosition.y);
    place->mDirty = true;
  }
  squirt->InitializeComponents();
  AddToSpace("game", squirt);
  if (AIController* ai = squirt->Get<AIController>()) SetFollowRange(700.0f, ai->mRoot);
}

void LavaBossLogic::SmashAttack() {
  const Transform* boss = mOwner->Get<Transform>();
  const Sprite* sprite = mOwner->Get<Sprite>();
  if (boss == nullptr || sprite == nullptr) return;
  const bool facingLeft = boss->mScale.x > 0.0f;
  const Vec2 offset = facingLeft ? mSmashLeftPosition : Vec2(-mSmashLeftPosition.x, mSmashLeftPosition.y);
  // Facing right turns the whole fan by half a circle. A start of 150 with steps of 10 gives 150,
  // 160, 170 to the left and -30, -20, -10 to the right.
  const float base = facingLeft ? mSmashAngleLeftStart : mSmashAngleLeftStart - 180.0f;
  // Outside the impact frame the call does nothing. No latch is kept here, so how often the impact
  // lands during that frame is up to the caller.
  if (sprite->GetAnimData().mCurrentFrame != mRumbleFrame) return;

  // The random part runs from 0 to 0.49, so the factor stays below half of mShakeRadiusMod.
  ShakeGameCamera(mShakeMag, mShakeTime, mShakeRadiusMod * static_cast<float>(Rand() % 50) / 100.0f);
  Input::Rumble(1, mRumbleStrength, mRumbleTime);
  Input::Rumble(2, mRumbleStrength, mRumbleTime);
  const Vec2 origin = boss->mPosition + offset;
  SquareCollider* ownBox = mOwner->Get<SquareCollider>();
  Entity* shield = Shield();
  SquareCollider* shieldBox = shield != nullptr ? shield->Get<SquareCollider>() : nullptr;
  for (int k = 0; static_cast<float>(k) < mSmashParticleCount; ++k) {
    Entity* fan = CreateFromArchetype("bossSmashParticles");
    if (Transform* place = fan->Get<Transform>()) {
      place->mPosition = origin;
      place->mDirty = true;
    }
    fan->InitializeComponents();
    AddToSpace("game", fan);
    const float angle = static_cast<float>(k) * mSmashAngleOffset + base;
    if (ParticleSystem* particles = fan->Get<ParticleSystem>()) {
      particles->mMinAngle = angle - mSmashAngleVariance / 2.0f;
      particles->mMaxAngle = angle + mSmashAngleVariance / 2.0f;
      particles->Initialize();
    }
    TimedDeath* life = fan->Get<TimedDeath>();
    if (life == nullptr) life = fan->AddComponent<TimedDeath>();
    if (life != nullptr) {
      life->mTimer = 1.0f;
      life->mPaused = false;
    }
    // The magma flies out from inside the boss's own box and its shield: neither stops it.
    RaycastHit* hit = Raycast(ownBox, shieldBox, origin, UnitAt(angle));
    // Each particle fan casts one ray along its middle angle, whatever its spread, so a hero met
    // by several rays gets a TakeDamage call for each.
    if (hit != nullptr && hit->mEntity != nullptr && hit->mEntity->Get<PlayerLogic>() != nullptr)
      if (HealthLogic* health = hit->mEntity->Get<HealthLogic>()) health->TakeDamage(mSmashDmg, true, 0.0f, nullptr, 0.0f);
    // Raycast hands over the hit, so it is freed on every pass; deleting null does nothing.
    delete hit;
  }
}

void LavaBossLogic::SpikeAttack(int count) {
  const float dx = mPillarDist.x;
  const float dy = mPillarDist.y;
  const Transform* boss = mOwner->Get<Transform>();
  // The band of spikes lies around the boss, wherever the room puts it.
  const Vec2 centre = boss != nullptr ? boss->mPosition : Vec2(0, 0);
  for (int n = 0; n < count; ++n) {
    Entity* spike = CreateFromArchetype("bossSpike");
    // One statement per draw fixes the order of the random numbers, which would be unspecified
    // among the arguments of one call.
    const float r0 = static_cast<float>(Rand());
    const float r1 = static_cast<float>(Rand());
    const float r2 = static_cast<float>(Rand());
    const float r3 = static_cast<float>(Rand());
    // r / (32767 / span) is a fraction of the span, computed in floating point.
    const float landingBand = 200.0f - dy;
    // With dy at 500 the band is -300, so yA runs from -500 to -200. Adding 200 and the 0 to 400
    // from r2 below puts the target between 300 above and 400 below the boss, while the start lies
    // 900 above.
    const float yA = -dy - (landingBand != 0.0f ? r0 / (32767.0f / landingBand) : 0.0f);
    const float x = (dx != 0.0f ? r1 / (32767.0f / (2.0f * dx)) : 0.0f) - dx;
    const Vec2 start = centre + Vec2(x, -dy - 400.0f);
    const Vec2 target = centre + Vec2(x, yA + 200.0f + r2 / 81.9175f);
    // Gives a speed from 100 to 200.
    const float speed = r3 / 327.67f + 100.0f;
    if (BossSpikeLogic* logic = spike->Get<BossSpikeLogic>()) logic->Launch(start, target, speed);
    spike->InitializeComponents();
    AddToSpace("game", spike);
  }
}
