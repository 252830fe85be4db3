/*
 * Checks what a hit or a heal does to an entity: hit points, tint, slide, hit-stop, flinch, camera
 * shake, rumble, sounds and the shrinking death. Apart from the last test, which examines a cloned
 * component, the tests build a small "game" space, call TakeDamage on a victim and read the fields
 * it leaves behind. Where time matters they step HealthLogic by hand, and the global DeltaTime
 * sets how long one step lasts. An accepted hit starts timers that refuse the next one, so a test
 * that hits the same victim twice first runs or clears them.
 */
#include "game/heroes/HealthLogic.h"

#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundRegistry.h"
#include "game/heroes/PlayerLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
struct HealthWorld : testing::Test {
  HealthWorld() {
    // Set anew for each test because DeltaTime is global and one test below changes it.
    DeltaTime = 0.0625f;  // times below are sums of it, exact in binary
    Entity* game = new Entity();
    game->SetName("gameEntity");
    game->AddComponent<Transform>();
    camera = new Camera();
    game->AttachComponent(camera);
    AddToSpace("game", game);
  }
  ~HealthWorld() override { DestroyAllSpaces(); }

  // An entity at `position` with a Sprite and 10 hit points, flinching 0.25 s at a hit.
  Entity* AddVictim(Vec2 position, bool withTransform = true) {
    Entity* victim = new Entity();
    victim->SetName("Victim");
    if (withTransform) {
      Transform* transform = victim->AddComponent<Transform>();
      transform->mPosition = position;
      transform->mScale = Vec2(40, 40);
    }
    victim->AddComponent<Sprite>();
    HealthLogic* health = victim->AddComponent<HealthLogic>();
    health->mMaxHealth = 10;
    health->mFlinchTime = 0.25f;
    // Runs after the fields are set, since the tests count on a victim starting at its maximum: a
    // hit of 2 must leave 10 - 2 = 8.
    health->Initialize();
    AddToSpace("game", victim);
    return victim;
  }
  Entity* AddAt(const char* name, Vec2 position) {
    Entity* entity = new Entity();
    entity->SetName(name);
    entity->AddComponent<Transform>()->mPosition = position;
    AddToSpace("game", entity);
    return entity;
  }
  // Steps the HealthLogic alone, not the frame loop, so no other component moves or recolours the
  // entity between checks.
  static void Frames(Entity* entity, int count) {
    for (int i = 0; i < count; ++i) entity->Get<HealthLogic>()->Update();
  }
  Camera* camera;
};
}  // namespace

TEST_F(HealthWorld, AHitOrHealIsRefusedDuringHitStopFlinchOrInvincibilityAndZeroDoesNothing) {
  struct Case {
    const char* what;
    float hitStop, flinch;
    bool invincible;
    int damage;
  };
  // Each row but the last has a single reason to refuse the hit, so a failure names the guard that
  // broke. The last has none: zero itself must count as nothing.
  const Case cases[] = {
      {"hit-stop", 0.1f, 0.0f, false, 3}, {"flinch", 0.0f, 0.1f, false, 3}, {"invincible", 0.0f, 0.0f, true, 3},
      {"a heal during the flinch", 0.0f, 0.1f, false, -3}, {"an invincible heal", 0.0f, 0.0f, true, -3},
      {"zero damage", 0.0f, 0.0f, false, 0},
  };
  for (const Case& c : cases) {
    Entity* victim = AddVictim(Vec2(0, 0));
    HealthLogic* health = victim->Get<HealthLogic>();
    // Midway between empty and full, so an accepted hit of 3 would show as 2 and an accepted heal
    // as 8, with no clamp to hide either.
    health->mCurrentHealth = 5;
    health->mHitStopTimer = c.hitStop;
    // Only the timer is set, not mFlinching, so the flag can turn true below only if the hit was
    // accepted.
    health->mFlinchTimer = c.flinch;
    health->mInvincible = c.invincible;
    health->TakeDamage(c.damage, true, 300.0f, nullptr, 0.1f);
    EXPECT_EQ(health->mCurrentHealth, 5) << c.what;
    EXPECT_FALSE(health->mFlinching) << c.what;
    EXPECT_EQ(victim->Get<Sprite>()->mColor, Color(1, 1, 1, 1)) << c.what << ": no tint";
    EXPECT_FALSE(camera->mShaking) << c.what;
    MarkForDestroy("game", victim);
  }
}

TEST_F(HealthWorld, AHealTintsCyanIsClampedAndGivesNoSlide) {
  Entity* victim = AddVictim(Vec2(0, 0));
  HealthLogic* health = victim->Get<HealthLogic>();
  health->mCurrentHealth = 8;
  // Starts non-zero so that the zero expected below must have been written by the heal. The source
  // on the left would also give (1, 0) if a heal pushed.
  health->mKnockbackDirection = Vec2(1, 0);
  health->TakeDamage(-5, true, 300.0f, AddAt("Shard", Vec2(-10, 0)), 0.0f);
  EXPECT_EQ(health->mCurrentHealth, 10) << "clamped to the maximum";
  EXPECT_EQ(victim->Get<Sprite>()->mColor, Color(0.545f, 1, 1, 1));
  EXPECT_EQ(health->mKnockbackDirection, Vec2(0, 0));
  EXPECT_FALSE(camera->mShaking) << "a heal shakes nothing";
}

TEST_F(HealthWorld, AnAttackPushesAwayFromTheHeroThatSpawnedItAfterTheHitStop) {
  Entity* victim = AddVictim(Vec2(100, 0));
  Entity* hero = AddAt("player1", Vec2(100, -50));  // above the victim
  Entity* attack = AddAt("pAttack", Vec2(60, 0));   // to its left
  // The parent is what moves the origin of the push: (100, 0) - (100, -50) points along (0, 1),
  // while the attack's own position would give (1, 0).
  attack->mParent = hero;
  HealthLogic* health = victim->Get<HealthLogic>();
  health->TakeDamage(2, true, 200.0f, attack, 0.125f);
  EXPECT_EQ(health->mCurrentHealth, 8);
  EXPECT_EQ(health->mKnockbackDirection, Vec2(0, 1)) << "away from the hero, not the attack";
  EXPECT_EQ(victim->Get<Sprite>()->mColor, Color(1, 0, 0, 1));
  EXPECT_TRUE(health->mHitStopActive);
  // Two frames of hit-stop hold it still; then it slides 200 units a second for the 0.25 s of its
  // flinch, and the tint goes.
  Frames(victim, 2);
  EXPECT_EQ(victim->Get<Transform>()->mPosition, Vec2(100, 0));
  // Four frames of 0.0625 s make exactly the 0.25 s flinch, so the slide covers 200 x 0.25 = 50
  // units. The flinch flag drops only on the update after that.
  Frames(victim, 4);
  EXPECT_FALSE(health->mHitStopActive);
  EXPECT_FLOAT_EQ(victim->Get<Transform>()->mPosition.y, 200.0f * 0.25f);
  EXPECT_TRUE(health->mFlinching);
  Frames(victim, 1);
  EXPECT_FALSE(health->mFlinching);
  EXPECT_EQ(victim->Get<Sprite>()->mColor, Color(1, 1, 1, 1));
  // A source standing exactly on the victim gives no slide.
  Entity* onTop = AddAt("Stone", victim->Get<Transform>()->mPosition);
  // Accepted because both timers have run out by now. With equal positions the difference is a
  // zero vector, which has no direction to normalize.
  health->TakeDamage(1, true, 200.0f, onTop, 0.0f);
  EXPECT_EQ(health->mKnockbackDirection, Vec2(0, 0));
}

TEST_F(HealthWorld, ALongFrameFreezesTheTimersAndWithoutATransformTheyStillRunOut) {
  Entity* victim = AddVictim(Vec2(0, 0));
  HealthLogic* health = victim->Get<HealthLogic>();
  // The hit-stop is shorter than one ordinary frame, so it can outlast the three long ones only if
  // they do not count.
  health->TakeDamage(1, false, 0.0f, nullptr, 0.05f);
  DeltaTime = 0.5f;
  Frames(victim, 3);
  EXPECT_TRUE(health->mHitStopActive) << "no timer advances over a frame above 0.4 s";
  EXPECT_FLOAT_EQ(health->mFlinchTimer, 0.25f);

  DeltaTime = 0.0625f;
  Entity* bare = AddVictim(Vec2(0, 0), false);
  HealthLogic* bareHealth = bare->Get<HealthLogic>();
  bareHealth->TakeDamage(1, false, 0.0f, nullptr, 0.05f);
  // Eight frames are 0.5 s, more than the 0.05 s hit-stop and the 0.25 s flinch together.
  Frames(bare, 8);
  EXPECT_FALSE(bareHealth->mHitStopActive);
  EXPECT_FALSE(bareHealth->mFlinching);
  bareHealth->TakeDamage(1, false, 0.0f, nullptr, 0.0f);
  EXPECT_EQ(bareHealth->mCurrentHealth, 8) << "not immune for ever";
}

TEST_F(HealthWorld, DamageShakesTheCameraByAFractionUnlessTheVictimIsAHero) {
  // The factor is (rand() % 50) / 100 x 0.1 in floating point.
  Entity* victim = AddVictim(Vec2(0, 0));
  // Scripted right before the hit that draws it: 37 % 50 = 37, then 0.37 x 0.1 = 0.037.
  ScriptRand({37});
  victim->Get<HealthLogic>()->TakeDamage(1, false, 0.0f, nullptr, 0.0f);
  EXPECT_TRUE(camera->mShaking);
  EXPECT_FLOAT_EQ(camera->mShakeFactor, 0.037f);
  EXPECT_FLOAT_EQ(camera->mShakeMagnitude, 500.0f);

  // Cleared so that the check below sees only what the second hit does.
  camera->mShaking = false;
  Entity* hero = AddVictim(Vec2(50, 0));
  // The component makes this victim a hero; its name is still "Victim".
  hero->AddComponent<PlayerLogic>()->mPlayerNum = 2;
  hero->Get<HealthLogic>()->TakeDamage(1, false, 0.0f, nullptr, 0.0f);
  EXPECT_FALSE(camera->mShaking) << "a hero rumbles instead";
}

TEST_F(HealthWorld, AHurtHeroRumblesItsOwnControllerAndNothingElseRumbles) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC), 0) << SDL_GetError();
  {
    // The inner block ends the pads' lifetime before the controllers are closed and SDL shuts
    // down.
    VirtualPad pad1, pad2;
    // The controllers reach Input::Controllers through the event queue, so it must be polled
    // before they are counted.
    Input::PollEvents();
    ASSERT_EQ(Input::Controllers.size(), 2u);
    Entity* hero = AddVictim(Vec2(0, 0));
    hero->AddComponent<PlayerLogic>()->mPlayerNum = 2;
    hero->Get<HealthLogic>()->TakeDamage(1, false, 0.0f, nullptr, 0.0f);
    ASSERT_EQ(pad2.mRumbles.size(), 1u);
    EXPECT_EQ(pad2.mRumbles[0].low, static_cast<Uint16>(0.8f * 65535.0f)) << "strength 0.8";
    EXPECT_TRUE(pad1.mRumbles.empty()) << "only the hurt hero's pad";
    AddVictim(Vec2(0, 0))->Get<HealthLogic>()->TakeDamage(1, false, 0.0f, nullptr, 0.0f);
    EXPECT_TRUE(pad1.mRumbles.empty());
    EXPECT_EQ(pad2.mRumbles.size(), 1u) << "other entities never rumble";
  }
  for (auto& entry : Input::Controllers) SDL_GameControllerClose(entry.second);
  // The map is global; emptying it keeps closed handles from reaching later tests.
  Input::Controllers.clear();
  SDL_Quit();
}

TEST_F(HealthWorld, AnOrdinaryDeathShrinksFadesLeavesItsParticlesAndIsRemoved) {
  DataTree tree;
  tree.Write("archetypes/Puff.arc",
             R"({"Name": "Puff", "Components": [{"Transform": {"Name": "Transform", "Position": [0, 0],
                 "Rotation": [0], "Scale": [1, 1]}}]})");
  Entity* victim = AddVictim(Vec2(10, 20));
  HealthLogic* health = victim->Get<HealthLogic>();
  health->mRemoveOnDeath = true;
  health->mShrinkFadeTimer = 0.25f;
  health->mOnDeathParticles = "Puff";
  health->mParticleOffset = Vec2(0, -5);
  // Run a second time because AddVictim initialized the component before the death fields were
  // set.
  health->Initialize();
  Frames(victim, 1);  // the first update keeps the scale
  health->TakeDamage(10, false, 0.0f, nullptr, 0.0f);
  // 0.125 s of the 0.25 s fade has passed, so half the scale (20 of 40) and half the alpha remain.
  Frames(victim, 2);
  EXPECT_NEAR(victim->Get<Transform>()->mScale.x, 40.0f * 0.5f, 0.01f);
  EXPECT_NEAR(victim->Get<Sprite>()->mColor.a, 0.5f, 0.01f);
  EXPECT_FALSE(victim->mDestroy);
  Frames(victim, 2);
  EXPECT_TRUE(victim->mDestroy);
  Entity* puff = FindEntity("Puff", "game");
  ASSERT_NE(puff, nullptr);
  // The victim's place plus the offset, (10, 20) + (0, -5), replaces the archetype's own (0, 0).
  EXPECT_EQ(puff->Get<Transform>()->mPosition, Vec2(10, 15));
}

TEST_F(HealthWorld, TheDeathSoundPlaysOnceWhileItLastsAndHurtAndHealSoundsPlayEachTime) {
  DataTree tree;
  // The media are written before the audio harness starts, so the events exist when the sounds are
  // asked for.
  WriteTestMedia(tree, {{"event:/SFX/Hurt", "", TestWave(48000, 48000, 0.5f)},
                        {"event:/SFX/Heal", "", TestWave(48000, 48000, 0.5f)},
                        {"event:/SFX/Death", "", TestWave(48000, 48000, 0.5f)}});
  AudioHarness audio;
  Entity* victim = AddVictim(Vec2(0, 0));
  HealthLogic* health = victim->Get<HealthLogic>();
  health->mHurtSoundName = SoundName("event:/SFX/Hurt");
  health->mHealSoundName = SoundName("event:/SFX/Heal");
  health->mDeathSoundName = SoundName("event:/SFX/Death");
  // Counts the one-shots of one event that are still sounding; being in the registry is not
  // enough.
  auto playing = [](const std::string& path) {
    int count = 0;
    for (const auto& entry : SoundRegistry::OneShotSounds)
      count += entry.second->mEventPath == path && entry.second->IsPlaying() ? 1 : 0;
    return count;
  };
  // More than the 10 hit points, so one call is both a hit and a death and must start both sounds.
  health->TakeDamage(12, false, 0.0f, nullptr, 0.0f);
  EXPECT_EQ(playing("event:/SFX/Hurt"), 1);
  EXPECT_EQ(playing("event:/SFX/Death"), 1);
  // A second lethal hit while the death sound still plays starts no second one.
  health->mHitStopTimer = 0.0f;
  health->mFlinchTimer = 0.0f;
  // Lands on a victim already out of hit points: the hurt sound overlaps its first playing, while
  // the death sound is held back.
  health->TakeDamage(1, false, 0.0f, nullptr, 0.0f);
  EXPECT_EQ(playing("event:/SFX/Hurt"), 2);
  EXPECT_EQ(playing("event:/SFX/Death"), 1);
  health->mFlinchTimer = 0.0f;
  health->TakeDamage(-1, false, 0.0f, nullptr, 0.0f);
  EXPECT_EQ(playing("event:/SFX/Heal"), 1);
}

// Property records hold raw addresses. A clone must point its own fields' records at itself, or
// writing a property would change the original, but the hit points are shared by the heroes and
// must keep the one global address.
TEST(PlayerLogicCopy, ACopyKeepsTheSharedHitPointsRecord) {
  PlayerLogic original;
  Component* copy = original.Clone();
  for (const PropertyRecord& record : copy->mProperties)
    if (record.mKey == "mPlayerHP") EXPECT_EQ(record.mAddress, &SharedPlayerHP);
  for (const PropertyRecord& record : copy->mProperties)
    if (record.mKey == "mSpeed") EXPECT_EQ(record.mAddress, &static_cast<PlayerLogic*>(copy)->mSpeed);
  // The clone was attached to no entity, so the test has to free it.
  delete copy;
}
