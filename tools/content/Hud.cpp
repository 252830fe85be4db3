// The heroes' tether, their shared health bar with its frame and edge sparks, and the shadow that
// SpriteShadow keeps under a sprite.
#include "engine/Transform.h"
#include "game/behaviours/TimedDeath.h"
#include "game/world/ChainLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
// The bar's colour at rest and while it moves (also the edge sparks' first and last colour).
const Color kBarColor(0.88f, 0.22f, 0.32f, 1.0f);
const Color kBarHitColor(1.0f, 0.92f, 0.55f, 1.0f);
// Where the bar sits in the UI (x 0..800, y 0..500 downwards) and how large it is.
const Vec2 kBarPosition(400.0f, 470.0f);
const Vec2 kBarSize(300.0f, 14.0f);
const Vec2 kFrameSize(320.0f, 30.0f);

// A spray of sparks shed by one end of the bar while it moves, outward between the two angles
// (degrees, counter-clockwise on screen). The bar gives it its colours and a one-second life.
void SaveEdgeSparks(const char* name, float minAngle, float maxAngle) {
  Entity* sparks = NewArchetype(name);
  AddTransform(sparks, Vec2(0, 0));
  ParticleSystem* particles = sparks->AddComponent<ParticleSystem>();
  particles->mTexture = TextureNamed("HealthSpark");
  particles->mInUI = true;
  particles->mInFront = true;
  particles->mContinuous = true;
  particles->mNumParticles = 16;
  particles->mMinLifeTime = 0.25f;
  particles->mMaxLifeTime = 0.6f;
  particles->mMinSpeed = 20.0f;
  particles->mMaxSpeed = 70.0f;
  particles->mMinAngle = minAngle;
  particles->mMaxAngle = maxAngle;
  particles->mMinScale = 4.0f;
  particles->mMaxScale = 9.0f;
  particles->mEndingScale = 0.0f;
  particles->mSpawnRange = 4.0f;
  particles->mMinRotRate = 0.0f;
  particles->mMaxRotRate = 0.0f;
  particles->mStartingColor = kBarColor;
  particles->mEndingColor = Color(kBarHitColor.r, kBarHitColor.g, kBarHitColor.b, 0.0f);
  particles->mAdditiveBlending = true;
  particles->mDrawToFrame = true;
  particles->mDrawToGlow = true;
  particles->mLayer = LayerType(1);
  TimedDeath* death = sparks->AddComponent<TimedDeath>();
  death->mTimer = 1.0f;
  death->mPaused = false;
  SaveArchetype(sparks);
}
}  // namespace

CONTENT_ARCHETYPES(Hud) {
  // The tether: each hero's own particle stream (in the heroes' archetypes) is pointed at the
  // other; past 600 units it snaps, washes the picture out and hurts both heroes every second.
  Entity* chain = NewArchetype("Chain");
  AddTransform(chain, Vec2(0, 0));
  ChainLogic* tether = chain->AddComponent<ChainLogic>();
  tether->mEntityName1 = "player1";
  tether->mEntityName2 = "player2";
  tether->mSpraySpeed = 350.0f;
  tether->mBreakingDist = 600.0f;
  tether->mTetherReattachName = SoundName("event:/SFX/TetherReattach");
  tether->mTetherBreakName = SoundName("event:/SFX/TetherBreak");
  tether->mTetherWarningName = SoundName("event:/SFX/TetherWarning");
  tether->mContrast = -0.35f;  // below 0 the picture loses contrast
  tether->mDmgTime = 1.0f;
  tether->mChainDmg = 4;
  tether->mChainIntroTime = 3.0f;
  tether->mChainIntroParam = 0;
  SaveArchetype(chain);

  // The frame behind the shared bar (placed before it, so drawn under it).
  Entity* frame = NewArchetype("PlayerHealthBar");
  AddTransform(frame, kFrameSize, kBarPosition);
  AddUISprite(frame, "PlayerHealthBar");
  SaveArchetype(frame);

  // The shared bar: its width is the heroes' health; at a width of 10 or less they die.
  Entity* bar = NewArchetype("PlayerHealth");
  AddTransform(bar, kBarSize, kBarPosition);
  Sprite* sprite = AddUISprite(bar, "PlayerHealth");
  sprite->mColor = kBarColor;
  HealthBarLogic* health = bar->AddComponent<HealthBarLogic>();
  health->mMaxHealth = 100;
  health->mScaleSpeed = 0.1f;
  health->mDefaultColor = kBarColor;
  health->mHitColor = kBarHitColor;
  SaveArchetype(bar);

  SaveEdgeSparks("HealthLeftParticles", 120.0f, 240.0f);
  SaveEdgeSparks("HealthRightParticles", -60.0f, 60.0f);

  // The soft shadow SpriteShadow keeps at a sprite's lower edge (its width becomes the sprite's).
  // A floor sprite takes its depth from its top edge, so it lies behind the sprite it belongs to.
  Entity* shadow = NewArchetype("shadow");
  AddTransform(shadow, Vec2(48, 14));
  Sprite* shade = AddSprite(shadow, "shadow", 0.0f);
  shade->mIsFloor = true;
  SaveArchetype(shadow);
}
