// KingLogic: the king of the knight boss room. The sword knight "Knight1" and the hammer knight
// "Knight2" stand in the room as statues; the king wakes one at a time and is only visible and
// vulnerable while it walks from a defeated knight to the other statue.
//
//   Intro    the heroes are frozen; after a pause both knights march their fixed paths into place
//            (leaving trails), then the knights' bar is shown and the king is exposed.
//   Exposed  the king walks to the current knight; touching it wakes that knight (Knight1/Knight2).
//   Knight1, Knight2  the king hides 203 units above the fighting knight; when the knight's health
//            runs out it hands the fight back (Expose + SwitchCurrentKnight).
//   defeated the king's health gone: both knights sleep as stone-tinted statues and
//            KingDefeatedFlag starts the ending (enemies/finale/KingBossEnding).
//
// The knights are kept by entity id and looked up every frame: while one of them is missing the
// king waits. Each knight walks its own march leg to its own waypoint (never past it), and a leg
// ends when both knights stand on their waypoints.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
struct Event;

// Raised when the king's health runs out; the ending's Initialize clears it.
extern bool KingDefeatedFlag;

namespace KingState {
enum { Knight1 = 0, Knight2 = 1, Exposed = 2, Intro = 3 };
}

class KingLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::KingLogic;
  static constexpr int kNoEntity = -1;
  // How far above the fighting knight's box centre the hidden king hovers.
  static constexpr float kHoverHeight = 203.0f;

  KingLogic();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new KingLogic(*this); }

  static void OnCollision(Event* event, Entity* listener);

  // 0 wakes the sword knight and hides the king, 1 the same with the hammer knight, 2 puts both to
  // sleep and exposes the king; other values are only stored.
  void SetState(int state);
  void WakeKnight1();
  void WakeKnight2();
  void SleepKnight1();
  void SleepKnight2();
  // The king becomes visible and vulnerable, state Exposed (what a defeated knight calls, after
  // putting both knights to sleep).
  void Expose();
  void SwitchCurrentKnight();

  // The knights (null while missing) and the one the king wakes next.
  Entity* Knight1() const;
  Entity* Knight2() const;
  Entity* CurrentKnight() const;

  // Keys, in order.
  float mTravelSpeed = 50.0f;   // units per second of the exposed king's walk
  float mCamWeight = 0.0f;      // camera weight on the king or the fighting knight
  float mCamZoom = 0.0f;        // target zoom outside the intro (0.1 less while Knight2 fights)
  float mCamIntroZoom = 0.0f;   // target zoom during the intro
  float mKnightIntroSpeed = 0.0f;  // units per second of the knights' march
  float mKnightStartY = 0.0f;   // kept for the files that carry it

  // The march: three waypoints each, constants of the room.
  static const Vec2 kKnight1Path[3];
  static const Vec2 kKnight2Path[3];

  // Run-time state.
  int mKnight1Id = kNoEntity;
  int mKnight2Id = kNoEntity;
  int mCurrentKnightId = kNoEntity;
  bool mLegActive[3] = {true, true, true};
  float mIntroDelay = 1.5f;
  int mState = KingState::Intro;

 private:
  // Finds a knight that is not known yet by name and adopts it (the king becomes its parent).
  void AdoptKnights();
  void Hide();
  void UpdateCamera();
  void UpdateIntro(Entity* knight1, Entity* knight2);
  void EndIntro();
};
