// BallzLogic: one of hero 2's orbs. It circles the centre its hero gives it (spinning by
// mSpinSpeed degrees a frame) and shows while it is loaded.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class BallzLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::BallzLogic;

  BallzLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new BallzLogic(*this); }

  float mOrbitAngle = 0.0f;  // degrees
  float mSpinSpeed = 1.0f;   // degrees per frame
  Vec2 mOrbitOffset;         // from the centre, turned by mOrbitAngle
  Vec2 mOrbitCentre;
  bool mIsLoaded = false;
};

// The rotation by `degrees` applied to `v` (rows (cos, -sin) and (sin, cos)); positive angles turn
// clockwise on screen, since y grows downwards.
Vec2 RotateDegrees(Vec2 v, float degrees);
