// FireTrail: a patch of fire left on the floor (the snail drops one at intervals while it chases).
// It burns for "mMaxLifeTime" seconds, then shrinks by "mScaleFactor" on every frame; once it is 25
// units wide or less it loses its box (and its DebugDraw), so it no longer burns a hero, and at 1
// unit or less it is gone. A trail whose scale is negative on an axis starts its life again instead
// of shrinking (a mirrored trail, drawn at a negative x scale, is as wide as its scale's size). It
// hurts only through the components of its archetype (a DamageLogic on its box);
// rays pass through entities named "FireTrail" (engine/Collision).
#pragma once
#include "engine/Component.h"

class FireTrail : public Component {
 public:
  static constexpr int TypeId = ComponentId::FireTrail;

  FireTrail();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new FireTrail(*this); }

  float mMaxLifeTime = 0.0f;  // seconds before it starts shrinking
  float mScaleFactor = 0.0f;  // the scale multiplier of every frame while it shrinks
  int mDmg = 0;               // kept and saved; the archetype's DamageLogic is what hurts

  float mLifeTimer = 0.0f;
};
