// The crystals: breakable healing caches. Each hero attack that touches one costs it a point and is
// absorbed; at zero it bursts into mNumShards shards thrown away from the hero who struck it last
// (CrystalShardLogic: they fly out, then home on that hero and heal whichever hero touches them),
// plays its break sound and is gone. The shards are clones of ShardPrototype, built from the
// archetype "CrystalShard" the first time any crystal updates and kept for the whole run.
#pragma once

#include "engine/Component.h"
#include "engine/PropertyTypes.h"

class Entity;

// The purity-crystal shards gathered so far: kept across levels, back to 0 when the main menu
// starts.
extern int ShardCount;

// The entity every crystal shard is cloned from: in no space, never updated or drawn, built once
// per run (null until the first crystal updates).
extern Entity* ShardPrototype;

class CrystalLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::CrystalLogic;
  static constexpr int kNoBreaker = -1;

  CrystalLogic();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new CrystalLogic(*this); }

  // Keys, in order.
  int mHealth = 1;
  float mShardSpeed = 1000.0f;  // units per second, before each shard's own share of it
  int mNumShards = 0;
  SoundName mCrystalBreakName;

  // The hero whose attack hit last, by its id in space "game" (an attack without a parent leaves it
  // as it was).
  int mBreakerId = kNoBreaker;

 private:
  void Burst(Entity* breaker);
};
