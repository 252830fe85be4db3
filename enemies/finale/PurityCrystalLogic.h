// PurityCrystalLogic: the purity crystal ("Pure_Crystal") that follows the heroes on the way back
// to the throne room. It carries the pure world with it, in a circle that grows with every shard
// gathered; a shard ("Pure_Crystal_Shard") is gathered when the crystal touches it and circles it
// from then on (OrbitMe). The count, ShardCount, lives across levels, and each level's crystal
// brings the shards gathered before back around itself. One shard short of mMaxCrystals, or in the
// throne room once no shard is left lying there (heroes who passed shards by on the way back could
// never gather enough), the final sequence takes over: the crystal glides to the lava throne room,
// circles it, settles in the throne, the pure world spreads, the music gives way to the final
// theme, the camera draws back and "Cutscene_5" leads to the credits and the main menu.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class Entity;
struct Event;

class PurityCrystalLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::PurityCrystalLogic;

  PurityCrystalLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new PurityCrystalLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);

  // The share of the shards gathered, 0..1 (0 when no shard is needed).
  float GatheredShare() const;

  // Keys, in order ("mMaxCrystals" is registered twice, so the editor shows it twice).
  float mBobMagnitude = 10.0f;       // size of the figure eight around the heroes
  float mBobSpeed = 1.0f;            // bob phase a second
  int mMaxCrystals = 12;             // shards needed; the ending starts one short of it
  float mExpectedBubbleSize = 0.2f;  // where the pure circle is heading; recomputed every frame
  float mCutSceneMoveSpeed = 20.0f;  // units a second in the final sequence
  float mCircleTime = 3.0f;          // seconds of circling the throne room; counts down in place
  SoundName mCrystalPickupSound;
  float mFadeEndingSoundsTime = 0.0f;  // seconds of the cross-fade into the final theme
  SoundName mFinalSequenceSound;

  // Run-time state.
  float mBobPhase = 0.0f;
  float mBubbleSize = 0.2f;   // "pureRange"
  bool mHovering = true;      // bobbing around the heroes; false while waiting or flying back
  int mFinalStage = 0;        // 0 glide, 1 circle, 2 to the throne, 3 settled
  float mCircleAngle = 0.0f;  // radians
  Vec2 mMoveDir;
  float mGlideTimer = 2.0f;
  Vec2 mGlideStart;
  Vec2 mGlideOffset;
  bool mFlickerOn = false;
  float mFlickerTimer = 0.2f;
  bool mThroneLit = false;
  float mFinalRange = 0.0f;
  bool mFinalThemeStarted = false;  // the final theme (a loop kept under its name) was made and started
  float mFadeLeft = 0.0f;
  bool mFadeDone = false;
  bool mCutsceneStarted = false;
  bool mShardsBroughtBack = false;

 private:
  void BringBackShards();
  void Gather(Entity* shard);
  void UpdateBubble();
  void Follow(Vec2 midpoint);
  void FinalSequence();
  void FinalStep(Entity* lavaThroneRoom, Entity* throne);
  void SteerToward(Vec2 aim);
  void ZoomOutToTheEnd();
  void CrossFade();
};
