// PillarLogic: one of the lava boss's four conduit pillars ("Lava_Pillar", made by the boss with the
// boss as its parent). Only hero attacks take its hit points, at most one a frame and one per hit
// flash; it glows while it stands, draws a particle beam from its top to the boss's shield, shows
// itself to the camera in a timed intro (the boss starts them one after another), holds the heroes
// frozen until the last intro is over and releases them once then, and announces its fall
// ("pillar down"). While any pillar stands the boss is shielded.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
struct Event;

class PillarLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::PillarLogic;

  PillarLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new PillarLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);

  // The boss: the entity of mBossId, else "lavaBoss" in "game"; null when neither is there.
  Entity* Boss() const;

  // Keys, in order.
  int mMaxHealth = 20;
  int mParticlesPerHP = 10;
  float mMaxIntroTime = 3.0f;

  // Run-time state.
  bool mStanding = true;
  bool mDownSoundPlayed = false;
  int mPreviousHealth = -1;
  int mHealth = 0;
  bool mHitThisFrame = false;
  float mFlashTime = 0.1f;
  float mFlashTimer = 0.0f;
  bool mFlashing = false;
  Vec2 mBeamEndOffset;   // half the shield box, where the beam stops short of the boss
  bool mIntroActive = false;
  bool mIntroDone = false;
  float mIntroTimer = 0.0f;
  int mParticlesId = -1;  // its "PillarParticles" entity
  int mBossId = -1;       // set by the boss that made it
};
