// BetaGammaLogic: the tutorial's paired enemy, on "Beta". When it starts it builds its partner
// "Gamma" and the two particle streams that flow between them ("BetaGammaParticles" from Gamma to
// Beta, "GammaBetaParticles" from Beta to Gamma); every frame it keeps the streams stretched
// between the two, until the chain swap raises the swap flag and takes the streams over. The
// three entities it builds are not saved with the level (loading the level builds them again),
// and it keeps them by id.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "render/Animation.h"

class Entity;

class BetaGammaLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::BetaGammaLogic;
  static constexpr int kNoEntity = -1;

  BetaGammaLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new BetaGammaLogic(*this); }

  // Gamma and the two streams, while they are in space "game"; null once gone.
  Entity* Gamma() const;
  Entity* BetaGammaStream() const;
  Entity* GammaBetaStream() const;

  // Keys, in order. Only the colours, Gamma's animation and its position drive anything; the rest
  // are kept for the files and the editor.
  bool mChainSwapBG = false;
  float mMaxDist = 0.0f;
  float mMinDistance = 0.0f;
  float mSeekSpeed = 0.0f;
  float mDashTime = 0.0f;
  float mDashTimeMax = 0.0f;
  float mChargeTimer = 0.0f;
  float mChargeTimerMax = 0.0f;
  float mCoolDownTimer = 0.0f;
  float mCoolDownTimerMax = 0.0f;
  float mReviveTimer = 0.0f;
  float mReviveTimerMax = 0.0f;
  float mDashLength = 0.0f;
  float mDashSpeed = 0.0f;
  float mSizeFactor = 0.0f;
  float mFollowRange = 0.0f;
  float mAttackRange = 0.0f;
  Color mCloseColor;
  Color mFarColor;
  Vec2 mStartScale;
  Animation mBetaAngryAnim;
  Animation mBetaCalmAnim;  // Gamma's animation
  Animation mBetaDashAnim;
  Color mBetaColor;         // Beta's sprite colour
  Color mGammaColor;        // Gamma's sprite colour
  Color mDeadColor;
  Vec2 mGammaPos;           // where Gamma is built

  // Run-time state: raised by the chain swap, which then moves the streams itself.
  bool mSwapping = false;
  int mGammaId = kNoEntity;
  int mBetaGammaStreamId = kNoEntity;
  int mGammaBetaStreamId = kNoEntity;
};
