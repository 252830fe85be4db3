// The boss's conduit pillars: hero hits, the hit flash, the fall and its announcement.
#include "enemies/lava_boss/PillarLogic.h"

#include <gtest/gtest.h>

#include "enemies/lava_boss/LavaBossLogic.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/enemies/lava_boss/LavaBossArena.h"

namespace {
// The search resumes one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
int Occurrences(const std::string& text, const std::string& line) {
  int count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}
}  // namespace

TEST(PillarLogic, TwoAttacksInOneFrameTakeOnePointAndAHitDuringTheFlashTakesNone) {
  LavaBossArena fight;
  fight.SkipToFight();
  Entity* pillar = fight.PillarAt(1);
  PillarLogic& logic = fight.PillarLogicAt(1);
  Entity* first = fight.Hit(pillar);
  Entity* second = fight.Hit(pillar, "pAttackProjectile");
  // The ids are taken before the frame, because the frame spends the attacks and their pointers
  // may no longer be followed. A lookup by id can then tell that they are gone.
  const int firstId = first->mId;
  const int secondId = second->mId;
  fight.Frame();
  EXPECT_EQ(logic.mHealth, LavaBossArena::kPillarHealth - 1);
  EXPECT_EQ(FindEntityById("game", firstId), nullptr) << "both attacks are spent";
  EXPECT_EQ(FindEntityById("game", secondId), nullptr);
  EXPECT_TRUE(logic.mFlashing);
  const int thirdId = fight.Hit(pillar)->mId;
  fight.Frame();
  EXPECT_EQ(pillar->Get<Sprite>()->mColor, Color(1, 0, 0, 1)) << "the flash";
  EXPECT_EQ(logic.mHealth, LavaBossArena::kPillarHealth - 1) << "within the 0.1 s flash";
  EXPECT_EQ(FindEntityById("game", thirdId), nullptr) << "spent all the same";
  // Two more frames outlast the flash, so the colour returns to white and the next hit counts
  // again.
  fight.Frames(2);
  EXPECT_EQ(pillar->Get<Sprite>()->mColor, Color(1, 1, 1, 1));
  EXPECT_TRUE(pillar->Get<Sprite>()->mIsGlowing) << "a standing pillar glows";
  // Its own particles count its hit points.
  EXPECT_EQ(pillar->Get<ParticleSystem>()->mNumParticles, 10 * (LavaBossArena::kPillarHealth - 1));
  fight.Hit(pillar);
  fight.Frames(2);
  EXPECT_EQ(logic.mHealth, LavaBossArena::kPillarHealth - 2);
}

TEST(PillarLogic, AFallenPillarSaysSoOnceStopsGlowingAndItsBeamReachesTheShield) {
  LavaBossArena fight;
  fight.SkipToFight();
  PillarLogic& logic = fight.PillarLogicAt(0);
  // Pillar 0 stands 400 units right of the boss; its beam leaves its top (y -80) and stops half the
  // shield's width (100) short of the boss.
  const ParticleSystem& beam = *fight.PillarAt(0)->Get<ParticleSystem>();
  EXPECT_EQ(beam.mLinePoint1, Vec2(400, -80));
  EXPECT_EQ(beam.mLinePoint2, Vec2(100, 0));
  // The ten frames after the fall give a pillar that announced itself every frame the chance to be
  // caught: the text must hold the line exactly once.
  const std::string printed = CaptureOutput([&] {
    fight.FellPillar(0);
    fight.Frames(10);
  });
  EXPECT_EQ(Occurrences(printed, "pillar down\n"), 1) << printed;
  EXPECT_FALSE(logic.mStanding);
  EXPECT_FALSE(fight.PillarAt(0)->Get<Sprite>()->mIsGlowing);
  // The glow is a separate entity, reached through the id the pillar keeps. The ParticleSystem on
  // the pillar itself draws the beam checked above.
  Entity* glow = FindEntityById("game", logic.mParticlesId);
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->Get<ParticleSystem>()->mContinuous) << "its glow stops streaming";
}
