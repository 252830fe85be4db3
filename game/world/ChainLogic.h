// ChainLogic: the tether between the two heroes (on the entity "Chain" in space "game"). It points
// each hero's particle stream at the other, snaps past the break distance (burst, sound, contrast,
// vignette, damage ticks) and is mended by the heroes touching (PlayerLogic).
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class ParticleSystem;
class Sound;

class ChainLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::ChainLogic;

  ChainLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new ChainLogic(*this); }

  // The tether's tension sound: the sound kept under the "mTetherWarningName" of the ChainLogic on
  // "Chain" in space "game"; null without one.
  static Sound* FindTetherSound();

  // Keys, in order.
  std::string mEntityName1;
  std::string mEntityName2;
  float mSpraySpeed = 50.0f;
  float mSprayRange = 0.0f;    // kept for the files that carry it; nothing reads it
  float mBreakingDist = 0.0f;  // rewritten every frame from mBaseBreakingDist
  Color mCloseColor{0, 0, 0, 0};     // kept for the files that carry it; nothing reads it
  Color mFarApartColor{0, 0, 0, 0};  // kept for the files that carry it; nothing reads it
  SoundName mTetherReattachName;
  SoundName mTetherBreakName;
  SoundName mTetherWarningName;
  float mWarningDist = 0.0f;   // kept for the files that carry it; nothing reads it
  float mContrast = 0.0f;
  float mDmgTime = 0.0f;
  int mChainDmg = 0;
  float mChainIntroTime = 0.0f;
  int mChainIntroParam = 0;

  // Run-time state.
  bool mIsBroken = false;
  bool mShown = false;
  bool mBreakable = false;
  float mBaseBreakingDist = 0.0f;
  bool mIntroRampStarted = false;
  bool mIntroRampDone = false;
  float mDmgTimer = 0.0f;
  float mIntroRampTimer = 0.0f;

 private:
  // Bursts both streams apart, plays the break sound and stops the tension sound.
  void Snap(ParticleSystem* first, ParticleSystem* second);
  // Makes the tension sound, or starts it and sets its parameter from the strain (0..1).
  void UpdateTensionSound(float ratio);
  // The tension sound's parameter: the strain in percent, or the tutorial's value and ramp.
  float TensionParameter(float ratio);
};
