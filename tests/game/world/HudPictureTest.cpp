// What a player sees of the heads-up display and the tether, written as pictures under the build
// folder: the shared bar in its frame while it shrinks, and the tether between two heroes, whole
// and snapped.
#include <gtest/gtest.h>

#include <string>

#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/world/ChainLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tests/support/TestSupport.h"

namespace {
Entity* Spawn(const std::string& archetype, const std::string& space) {
  Entity* entity = CreateFromArchetype(archetype);
  entity->InitializeComponents();
  AddToSpace(space, entity);
  return entity;
}

// A stand-in hero: a tinted block with a stream of sparks that the tether points at the partner.
Entity* StandInHero(const std::string& name, const Vec2& position, const Color& body, const Color& spark) {
  Entity* hero = new Entity();
  hero->SetName(name);
  Transform* transform = hero->AddComponent<Transform>();
  transform->mPosition = position;
  transform->mScale = Vec2(40, 56);
  Sprite* sprite = hero->AddComponent<Sprite>();
  sprite->mTexture = GetTexture("blank");
  sprite->mColor = body;
  ParticleSystem* stream = hero->AddComponent<ParticleSystem>();
  stream->mTexture = LoadTexture("HealthSpark", "../art/HealthSpark.png", true);
  stream->mNumParticles = 90;
  stream->mMinLifeTime = 0.5f;
  stream->mMaxLifeTime = 1.0f;
  stream->mMinSpeed = 10.0f;
  stream->mMaxSpeed = 40.0f;
  stream->mMinScale = 4.0f;
  stream->mMaxScale = 9.0f;
  stream->mStartingColor = spark;
  stream->mEndingColor = Color(spark.r, spark.g, spark.b, 0.0f);
  stream->mActivateGravityWell = true;
  stream->mAdditiveBlending = true;
  stream->mDrawToGlow = true;
  hero->InitializeComponents();
  AddToSpace("game", hero);
  return hero;
}

// Where the game camera (on "gameEntity", which follows the heroes and zooms) shows a world point,
// in UI units.
Vec2 OnScreen(const Vec2& world) {
  Entity* game = FindEntity("gameEntity", "game");
  const Vec2 centre = game->Get<Transform>()->mPosition;
  const Vec2 view = game->Get<Camera>()->mScreenDims;
  return Vec2((world.x - centre.x) * 800.0f / view.x + 400.0f, (world.y - centre.y) * 500.0f / view.y + 250.0f);
}

// The mean brightness of the picture along the middle of the line between two world points.
int LineBrightness(const Screenshot& shot, const Vec2& from, const Vec2& to) {
  long sum = 0, count = 0;
  const Vec2 a = OnScreen(from + (to - from) * 0.25f), b = OnScreen(from + (to - from) * 0.75f);
  for (float t = 0.0f; t <= 1.0f; t += 0.01f)
    for (float dy = -4.0f; dy <= 4.0f; dy += 1.0f) {
      const Pixel p = shot.AtUI(Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + dy));
      sum += p.r + p.g + p.b;
      ++count;
    }
  return static_cast<int>(sum / count);
}

}  // namespace

TEST(HudPicture, TheBarInItsFrameAndTheTetherBetweenTheHeroes) {
  DataTree tree({"shaders", "art", "archetypes", "levels", "media"});
  // Few frames of a tenth of a second: each frame draws both worlds with their glow.
  EngineHarness engine(1000, 100);
  engine.Frames(12);  // the boot level's fade-in is over
  Spawn("PlayerHealthBar", "ui");
  HealthBarLogic* bar = Spawn("PlayerHealth", "ui")->Get<HealthBarLogic>();
  StandInHero("player1", Vec2(-150, 60), Color(0.8f, 0.2f, 0.15f, 1), Color(1.0f, 0.6f, 0.2f, 1));
  Entity* hero2 = StandInHero("player2", Vec2(150, 60), Color(0.2f, 0.4f, 0.9f, 1), Color(0.4f, 0.8f, 1.0f, 1));
  ChainLogic* tether = Spawn("Chain", "game")->Get<ChainLogic>();
  engine.Frames(10);  // the streams flow

  bar->ChangeHealth(25);
  engine.Frames(2);
  const Screenshot whole = PresentAndRead();
  ASSERT_FALSE(SaveScreenshot(whole, "HudBar.png").empty());
  EXPECT_FALSE(tether->mIsBroken);
  // The same view without the streams.
  const Vec2 from = FindEntity("player1", "game")->Get<Transform>()->mPosition;
  const Vec2 to = hero2->Get<Transform>()->mPosition;
  const int withStreams = LineBrightness(whole, from, to);
  tether->mShown = false;
  engine.Frames(1);
  const int without = LineBrightness(PresentAndRead(), from, to);
  EXPECT_GT(withStreams, without + 20) << "the streams light the line between the heroes";
  tether->mShown = true;
  // The bar's middle shows its hit colour, warm and bright.
  const Pixel middle = whole.AtUI(Vec2(400, 470));
  EXPECT_GT(middle.r, 200) << middle;
  EXPECT_GT(middle.g, 150) << middle;

  hero2->Get<Transform>()->mPosition = Vec2(350, -60);
  tether->mBaseBreakingDist = 300.0f;  // the heroes are 510 apart: it snaps
  engine.Frames(2);
  ASSERT_TRUE(tether->mIsBroken);
  const Screenshot broken = PresentAndRead();
  ASSERT_FALSE(SaveScreenshot(broken, "TetherBroken.png").empty());
}
