// KingBossEnding: the scene after the king's defeat, on the "King" entity. It waits for
// KingDefeatedFlag, then runs one step a frame:
//
//   start   the boss bars and the heroes' bar go, the king's glow and box are switched off, the
//           heroes freeze and the crystal "BossCrystal" appears at mCrystalStart;
//   fall    it hangs for two seconds, then descends (mFallSpeed) while the heroes stand at their
//           spots and the controllers rumble; it lands on reaching mCrystalEnd's height, bobbing,
//           and the heroes move again;
//   touch   a hero touching the landed crystal makes it rise (mRiseSpeed), tremble and grow; on
//           reaching mHoverPoint's height it bursts into 90 shards (300 to 500 units a second in
//           every direction);
//   shards  after mPauseTimer the shards fly, the camera shakes and the pure world's glow ebbs for
//           mFadeTimer seconds; then "Cutscene_2" is started, once, into "lava_1_fixed".
//
// The landing and the burst come when the crystal reaches its line, whatever its speed (a long
// frame cannot carry it past). A touch counts only while the crystal has landed and not yet burst.
// The crystal and the shards are kept by entity id.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"

class Entity;
struct Event;

class KingBossEnding : public Component {
 public:
  static constexpr int TypeId = ComponentId::KingBossEnding;
  static constexpr int kNoEntity = -1;
  static constexpr int kShardCount = 90;

  KingBossEnding();

  // Clears KingDefeatedFlag: every level starts with the king undefeated.
  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new KingBossEnding(*this); }

  static void OnCrystalTouched(Event* event, Entity* crystal);

  // The crystal while it exists, else null.
  Entity* Crystal() const;

  // Keys, in order.
  Vec2 mCrystalStart;
  Vec2 mCrystalEnd;    // its y is the landing height
  Vec2 mHoverPoint;    // its y is the burst height
  float mZoomInFactor = 0.0f;
  float mPauseTimer = 0.0f;
  float mFadeTimer = 0.0f;
  float mFadeStrenght = 0.0f;  // pure strength taken per frame of the shard flight
  float mRiseSpeed = 0.0f;     // y per second while rising (negative: upwards)
  float mFallSpeed = 0.0f;     // y per second while descending
  float mGrowSize = 0.0f;
  float mGrowFactor = 0.0f;
  SoundName mCrystalBreakSound;

  // Run-time state.
  bool mStarting = true;
  bool mFalling = false;
  bool mTouched = false;
  bool mShattered = false;
  bool mCutsceneStarted = false;
  int mCrystalId = kNoEntity;
  float mHangTimer = 2.0f;
  std::vector<int> mShards;
  std::vector<Vec2> mShardDirections;
  std::vector<float> mShardSpeeds;
  unsigned mBreakSoundId = ~0u;

 private:
  void Start();
  void Fall(Entity* crystal);
  void Rise(Entity* crystal);
  void Burst(Entity* crystal);
  void FlyShards(Entity* crystal);
};

// Starts the cutscene on `entity` the way its own trigger does (its narration once, the fade to
// black), entering `level` at its end; false (nothing done) when the entity has no idle cutscene.
bool StartCutsceneInto(Entity* entity, const std::string& level);
