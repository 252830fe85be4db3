/*
 * Runs a conduit pillar from its intro to its fall, and again after the boss restores it.
 * Collisions only lower mHealth and start the flash; Update later turns that health into the
 * fallen state, the sound, the colours and the particles. The boss reads mStanding to decide
 * whether it is stunned, and writes mStanding and mHealth to raise the pillar again. The intro
 * waits for mIntroActive to be set from outside, and mBossId ties together the pillars whose
 * intros must all end before the heroes may move.
 */
#include "enemies/lava_boss/PillarLogic.h"

#include <cmath>
#include <cstdio>

#include "enemies/common/EnemyLogic.h"
#include "enemies/lava_boss/LavaBossLogic.h"
#include "engine/Archetype.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Events.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/SoundRegistry.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"

// Constructing this object at start-up runs the constructor, which registers the factory under the
// component's name.
static PillarLogic PillarLogicPrototype;

PillarLogic::PillarLogic() : Component(TypeId, "PillarLogic") {
  RegisterComponentFactory<PillarLogic>(GetName());
  AddProperty("mMaxHealth", mMaxHealth);
  AddProperty("mParticlesPerHP", mParticlesPerHP);
  AddProperty("mMaxIntroTime", mMaxIntroTime);
}

Entity* PillarLogic::Boss() const {
  // A set id has no fallback: once that boss is gone the result is null, even if another
  // "lavaBoss" exists.
  if (mBossId >= 0) return FindEntityById("game", mBossId);
  return FindEntity("lavaBoss", "game");
}

void PillarLogic::Initialize() {
  if (mOwner->Get<EventHandler>() != nullptr) Subscribe(EventType::CollisionEvent, &PillarLogic::OnCollision, mOwner);
  // mPreviousHealth starts at -1, so the first Update sees a change and sizes the particle beam.
  mHealth = mMaxHealth;
  mFlashTimer = mFlashTime;
  mIntroTimer = mMaxIntroTime;

  Entity* particles = CreateFromArchetype("PillarParticles");
  particles->InitializeComponents();
  const Transform* own = mOwner->Get<Transform>();
  if (Transform* place = particles->Get<Transform>(); place != nullptr && own != nullptr) {
    // 100 units below the pillar's top edge.
    place->mPosition = Vec2(own->mPosition.x, own->mPosition.y - (own->mScale.y * 0.5f - 100.0f));
    place->mDirty = true;
  }
  AddToSpace("game", particles);
  mParticlesId = particles->mId;
}

namespace {
// Whether every pillar of this boss has shown itself to the camera.
bool AllIntrosDone(int bossId) {
  Space* game = GetSpace("game");
  if (game == nullptr) return true;
  for (size_t i = 0; i < game->mEntities.Size(); ++i) {
    Entity* entity = game->mEntities.At(i);
    const PillarLogic* pillar = entity->Get<PillarLogic>();
    // A pillar marked for destruction is passed over, since its intro may never end and the heroes
    // would stay frozen.
    if (pillar != nullptr && pillar->mBossId == bossId && !entity->mDestroy && !pillar->mIntroDone) return false;
  }
  return true;
}
}  // namespace

void PillarLogic::Update() {
  Entity* gameEntity = LavaBossGameEntity();
  GameLogic* flow = gameEntity != nullptr ? gameEntity->Get<GameLogic>() : nullptr;
  bool introEndedNow = false;
  if (mIntroActive) {
    // The timer starts full and runs only during the pillar's own turn; the camera goes back to
    // "player1" when it ends.
    mIntroTimer -= DeltaTime;
    if (flow != nullptr) {
      flow->mCamFocusEntity = mOwner->mId;
      flow->mCamFollow1 = "lavaBoss";
      flow->mCamFocusWeight = 5.0f;
    }
    if (mIntroTimer <= 0.0f) {
      if (flow != nullptr) {
        flow->mCamFocusEntity = GameLogic::kNoEntity;
        flow->mCamFollow1 = "player1";
      }
      mIntroActive = false;
      mIntroDone = true;
      introEndedNow = true;
    }
  }
  if (mFlashing) {
    mFlashTimer -= DeltaTime;
    if (mFlashTimer <= 0.0f) {
      mFlashTimer = mFlashTime;
      mFlashing = false;
    }
  }

  Entity* boss = Boss();
  const LavaBossLogic* bossLogic = boss != nullptr ? boss->Get<LavaBossLogic>() : nullptr;
  // The heroes stand still while the pillars show themselves; the pillar whose intro ends the
  // sequence lets them go, once (later freezes, a cutscene's say, are not undone every frame).
  Entity* hero1 = FindEntity("player1", "game");
  Entity* hero2 = FindEntity("player2", "game");
  const bool heroes = hero1 != nullptr && hero2 != nullptr && hero1->Get<PlayerLogic>() != nullptr &&
                      hero2->Get<PlayerLogic>() != nullptr;
  if (heroes && bossLogic != nullptr && bossLogic->mPhase != kBossDead) {
    // Pillars still waiting for their turn freeze the heroes too, so there is no gap between two
    // intros.
    if (!mIntroDone) {
      if (!Player1Frozen) SetPlayer1Frozen(true);
      if (!Player2Frozen) SetPlayer2Frozen(true);
    } else if (introEndedNow && AllIntrosDone(mBossId)) {
      SetPlayer1Frozen(false);
      SetPlayer2Frozen(false);
    }
  }

  ParticleSystem* ownParticles = mOwner->Get<ParticleSystem>();
  // A pillar needs its own ParticleSystem: without one Update ends here, before the check that
  // lets it fall.
  if (ownParticles == nullptr) return;
  mHitThisFrame = false;

  Entity* particlesEntity = FindEntityById("game", mParticlesId);
  ParticleSystem* glow = particlesEntity != nullptr ? particlesEntity->Get<ParticleSystem>() : nullptr;
  if (mHealth <= 0) {
    mStanding = false;
    if (!mDownSoundPlayed) {
      if (bossLogic != nullptr) SoundRegistry::PlayOneShot(bossLogic->mConduitDownSound);
      std::printf("pillar down\n");
      std::fflush(stdout);
      // Keeps the fall to one announcement; the flag is cleared once the boss has given the health
      // back.
      mDownSoundPlayed = true;
      if (glow != nullptr) glow->mContinuous = false;
    }
  } else {
    if (glow != nullptr) glow->mContinuous = true;
    mDownSoundPlayed = false;
  }

  if (Sprite* sprite = mOwner->Get<Sprite>()) {
    if (mFlashing) {
      sprite->mColor = Color(1, 0, 0, 1);
      sprite->mIsGlowing = false;
    } else {
      sprite->mColor = Color(1, 1, 1, 1);
      sprite->mIsGlowing = mStanding;
    }
  }

  if (mHealth != mPreviousHealth) {
    // At 10 particles per point, 20 health gives 200 and 7 gives 70; health below zero counts as
    // zero.
    ownParticles->mNumParticles = mParticlesPerHP * std::max(mHealth, 0);
    ownParticles->Initialize();
  }

  const Transform* own = mOwner->Get<Transform>();
  const Transform* bossTransform = boss != nullptr ? boss->Get<Transform>() : nullptr;
  if (own != nullptr && bossTransform != nullptr && bossLogic != nullptr) {
    const Vec2 top(own->mPosition.x, own->mPosition.y - own->mScale.y * 0.5f);
    Vec2 d = bossTransform->mPosition - top;
    // The beam is shortened along its longer axis. From a pillar on the right, d.x = -500 with an
    // offset of 150 becomes -350. A boss below the pillar's top takes 1.5 times the y offset, one
    // above it the plain offset.
    if (std::fabs(d.x) > std::fabs(d.y)) {
      d.x += d.x > 0.0f ? -mBeamEndOffset.x : mBeamEndOffset.x;
    } else {
      d.y += d.y > 0.0f ? -1.5f * mBeamEndOffset.y : mBeamEndOffset.y;
    }
    ownParticles->mLinePoint1 = top;
    // With 3 seconds of intro and 0.75 left, the beam reaches three quarters of the way. Before
    // the intro it has no length, and a zero intro time gives the full beam.
    const float grown = mMaxIntroTime > 0.0f ? 1.0f - mIntroTimer / mMaxIntroTime : 1.0f;
    ownParticles->mLinePoint2 = mIntroDone ? top + d : top + d * grown;
  }
  mPreviousHealth = mHealth;
}

void PillarLogic::OnCollision(Event* event, Entity* listener) {
  const auto* collision = static_cast<CollisionEvent*>(event);
  Entity* attack = collision->mB;
  // An attack already spent (reported again by another leaf of the broad phase) lands nothing more.
  if (collision->mA != listener || attack == nullptr || attack->mDestroy || !IsHeroAttackName(attack->mName)) return;
  PillarLogic* pillar = listener->Get<PillarLogic>();
  if (pillar == nullptr) return;
  // mHitThisFrame holds until the next Update and mFlashing until the flash runs out, so two
  // attacks landing together cost one point.
  if (!pillar->mHitThisFrame && pillar->mHealth > 0 && !pillar->mFlashing) {
    pillar->mHealth -= 1;
    pillar->mFlashing = true;
  }
  if (const PlayerLogic* hero = AttackingHero(attack)) SoundRegistry::PlayOneShot(hero->mLandedHitSoundName);
  // The attack is used up even when the pillar is flashing or already down and loses nothing.
  MarkForDestroy("game", attack);
  pillar->mHitThisFrame = true;
}
