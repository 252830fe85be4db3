// HealthBarLogic: an interface sprite that shows a health count as its width, easing toward it and
// glowing with a pair of edge particle emitters while it moves; HealthLogic drives it by name.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;

class HealthBarLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::HealthBarLogic;

  HealthBarLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new HealthBarLogic(*this); }

  // The health count falls by `delta` (a negative delta heals) and the bar takes a new target.
  void ChangeHealth(int delta);

  // Keys, in order.
  int mMaxHealth = 0;
  float mScaleSpeed = 0.0f;  // share of the remaining gap closed each frame
  Color mDefaultColor{0, 0, 0, 0};
  Color mHitColor{0, 0, 0, 0};

  // Run-time state.
  int mBarHealth = 0;
  float mTargetWidth = 0.0f;
  float mFullWidth = 0.0f;
  float mBarHeight = 0.0f;
  // The edge emitters of the current movement, by entity id in the bar's space; -1 at rest (the
  // next movement makes a new pair). An emitter gone meanwhile is simply gone.
  int mLeftParticlesId = -1;
  int mRightParticlesId = -1;

 private:
  // The hit colour and glow, and the edge emitters when this movement has none yet.
  void SpawnEdgeParticles();
  // An emitter from the archetype at the bar's end (side -1 left, +1 right); its entity id.
  int SpawnEmitter(const char* archetype, float side);
};
