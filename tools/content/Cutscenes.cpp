// The cutscenes and the credits. The pictures of a cutscene are built by the running cutscene from
// "Cutscene_Layer" (back, front and text: screen-space pictures a little larger than the screen, so
// that their drift never shows an edge) and "Cutscene_Loading" (the loading note, which input
// brings back); "CutsceneLoader" carries the background load. Each story cutscene is a trigger
// entity "Cutscene_N" with its pictures (drawn by tools/art/CutsceneArt.cpp), its narration and the
// level it leads into:
//
//   0  the main menu's start, into "tutorial_1" (started by the menu, no trigger box)
//   1  the tutorial's exit, into "temple_1"
//   2  after the knights, into "lava_1_fixed" (started by the knights' ending)
//   3  the lava fields' exit, into "LavaBossRoom"
//   4  after the lava boss (spawned at its death), into "walkback_1"
//   5  the final one (started by the purity crystal): the credits, then "MainMenu"
//
// The credits are the tall picture "credits" scrolling over "CreditsBackground" in space "credits".
#include <string>

#include "engine/AssetLoader.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/Transform.h"
#include "game/flow/CreditsLogic.h"
#include "game/flow/Cutscene.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

namespace {
// A cutscene picture covers the screen (800 x 500 UI units) with 40 units to spare on each side.
const Vec2 kLayerSize(880.0f, 550.0f);
const Vec2 kScreenCentre(400.0f, 250.0f);
// The archway a hero walks into, the size of a level exit.
const Vec2 kGateSize(120.0f, 150.0f);

struct CutsceneRecipe {
  int number;
  const char* nextLevel;  // "" for none
  bool touched;           // a hero's touch starts it (an exit's archway with a solid box)
  bool final;
  Vec2 backDir, frontDir;
  float backGrowth, frontGrowth;  // units per second
  float seconds;                  // how long the pictures are up
};

// The drift of 5 units a second over the scene's time is outgrown by the scale, so no edge shows.
const CutsceneRecipe kCutscenes[] = {
    {0, "tutorial_1", false, false, {1, 0}, {-1, 0}, 10.0f, 6.0f, 11.0f},
    {1, "temple_1", true, false, {-1, 0}, {1, 0}, 10.0f, 6.0f, 10.0f},
    {2, "lava_1_fixed", false, false, {1, 0}, {-1, 0}, 10.0f, 6.0f, 10.0f},
    {3, "LavaBossRoom", true, false, {0, -1}, {1, 0}, 12.0f, 6.0f, 10.0f},
    {4, "walkback_1", true, false, {-1, 0}, {1, 0}, 10.0f, 6.0f, 10.0f},
    {5, "", false, true, {0, 1}, {-1, 0}, 8.0f, 5.0f, 11.0f},
};

void MakeCutscene(const CutsceneRecipe& recipe) {
  const std::string n = std::to_string(recipe.number);
  Entity* entity = NewArchetype("Cutscene_" + n);
  AddTransform(entity, kGateSize);
  if (recipe.touched) {
    // It looks like every level's exit (tools/content/World.cpp); its box is solid, since a ghost
    // box disarms a cutscene: a hero stepping against it starts the cutscene.
    AddAnimatedSprite(entity, "ExitPortal", 0.0f)->mIsGlowing = true;
    AddBoxCollider(entity, false, true, 70, 100)->mOffset = Vec2(0, 20);
  }
  Cutscene* cutscene = entity->AddComponent<Cutscene>();
  cutscene->mCutSceneTime = recipe.seconds;
  cutscene->mBackTexture = TextureNamed("Cutscene" + n + "Back");
  cutscene->mFrontTexture = TextureNamed("Cutscene" + n + "Front");
  cutscene->mTextTexture = TextureNamed("Cutscene" + n + "Text");
  cutscene->mBackDir = recipe.backDir;
  cutscene->mFrontDir = recipe.frontDir;
  cutscene->mParallaxSpd = 5.0f;
  cutscene->mMaxFadeTime = 2.0f;
  cutscene->mMaxFadeOutTime = 2.0f;
  cutscene->mNarrationName = SoundName("event:/Cutscene/Cutscene" + n);
  cutscene->mTransitionName = SoundName();
  cutscene->mLevelChangeName = recipe.nextLevel;
  cutscene->mHasText = true;
  cutscene->mShouldNotZoom = false;
  cutscene->mFinalCutscene = recipe.final;
  cutscene->mBackScaleSpd = recipe.backGrowth;
  cutscene->mFrontScaleSpd = recipe.frontGrowth;
  // The main menu's start preloads the first level through the cutscene's own loader as well.
  if (recipe.number == 0) entity->AddComponent<AssetLoader>()->mStartOnSpawn = false;
  SaveArchetype(entity);
}

void MakeScreenPicture(const char* name, const char* texture, Vec2 scale, Vec2 position) {
  Entity* entity = NewArchetype(name);
  AddTransform(entity, scale, position);
  AddUISprite(entity, texture)->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  SaveArchetype(entity);
}
}  // namespace

CONTENT_ARCHETYPES(Cutscenes) {
  // One picture of a running cutscene; its texture is the cutscene's.
  Entity* layer = NewArchetype("Cutscene_Layer");
  AddTransform(layer, kLayerSize, kScreenCentre);
  AddUISprite(layer, "blank")->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  layer->AddComponent<CutsceneLayer>();
  SaveArchetype(layer);

  // The loading note in the lower right corner; its EventHandler lets input bring it back.
  Entity* loading = NewArchetype("Cutscene_Loading");
  AddTransform(loading, Vec2(180.0f, 36.0f), Vec2(690.0f, 462.0f));
  AddUISprite(loading, "CutsceneLoading")->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  loading->AddComponent<CutsceneLayer>();
  loading->AddComponent<EventHandler>();
  SaveArchetype(loading);

  Entity* loader = NewArchetype("CutsceneLoader");
  loader->AddComponent<AssetLoader>()->mStartOnSpawn = false;
  SaveArchetype(loader);

  for (const CutsceneRecipe& recipe : kCutscenes) MakeCutscene(recipe);

  // The credits: 500 x 1600 units, starting just below the screen and scrolling until their end
  // has passed the top.
  Entity* credits = NewArchetype("credits");
  AddTransform(credits, Vec2(500.0f, 1600.0f), Vec2(400.0f, 1300.0f));
  AddUISprite(credits, "credits")->mColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
  CreditsLogic* logic = credits->AddComponent<CreditsLogic>();
  logic->mScrolling = false;
  logic->mScrollSpeed = 80.0f;
  logic->mScrollTime = 27.0f;
  logic->mCreditsSound = SoundName("event:/Music/Credits");
  SaveArchetype(credits);

  MakeScreenPicture("CreditsBackground", "CreditsBackground", Vec2(800.0f, 500.0f), kScreenCentre);
}
