// "tutorial_1": the first room, mossy green ruins. The floor is painted from the level's tile
// palette once per world (blighted flagstones in the corrupted world, overgrown ones in the pure
// world), on the tile editor's grid; walls close the room and two broken columns stand in it, in
// both worlds.
//
// The room is the game's lesson, read from left to right: stone signs show walking, attacking and
// the tether; then a rune circle ("ChainSwapTrigger", a ghost box across the whole room, so no hero
// passes it by) starts the chain swap in front of the paired enemy "Beta" and "Gamma", whose two
// streams bar the way. The swap's marks and its camera point stand beside the circle; the shared
// health bar waits below the screen until the swap slides it up.
#include "enemies/common/EnemyLogic.h"
#include "enemies/finale/BetaGammaLogic.h"
#include "enemies/finale/SwapChain.h"
#include "engine/Collision.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "tools/content/CommonSet.h"
#include "tools/content/Content.h"
#include "tools/content/TileFloors.h"

using namespace content;

namespace {
void MakeSolid(const char* name, const char* texture, Vec2 scale) {
  Entity* block = NewArchetype(name);
  AddTransform(block, scale);
  AddSprite(block, texture, 0.0f);
  AddBoxCollider(block, false, true);
  SaveArchetype(block);
}

// Where the pair stands, and where the heroes are put during the swap (player1 on the Memsa marks,
// player2 on the Rilo marks).
const Vec2 kBetaAt(380, -210);
const Vec2 kGammaAt(380, 210);

// A lesson: a stone sign standing in the room; heroes walk around its foot.
void MakeSign(const char* name) {
  Entity* sign = NewArchetype(name);
  AddTransform(sign, Vec2(192, 120));
  AddSprite(sign, name, 0.0f);
  AddBoxCollider(sign, false, true, 180.0f, 24.0f)->mOffset = Vec2(0, 46);
  SaveArchetype(sign);
}

// A point the swap looks up by name.
void MakeMark(const char* name) {
  Entity* mark = NewArchetype(name);
  AddTransform(mark, Vec2(0, 0));
  SaveArchetype(mark);
}

// One half of the pair: the flickering wisp on a static box, known to the heroes as an enemy but
// without health (the lesson cannot be fought before the swap).
Entity* NewWisp(const char* name) {
  Entity* wisp = NewArchetype(name);
  AddTransform(wisp, Vec2(80, 80));
  AddAnimatedSprite(wisp, "BetaCalm", 0.0f);
  AddBoxCollider(wisp, false, true, 44.0f, 36.0f)->mOffset = Vec2(0, 16);
  EnemyLogic* flags = wisp->AddComponent<EnemyLogic>();
  flags->mPaused = false;
  flags->mIgnoreCollisions = false;
  flags->mIgnoreKnockback = true;
  return wisp;
}

// A stream of motes flowing from its emitter toward its gravity well (the pair points both every
// frame, the swap flies them to the heroes).
void MakeStream(const char* name, Color start, Color end) {
  Entity* emitter = NewArchetype(name);
  AddTransform(emitter, Vec2(0, 0));
  ParticleSystem* stream = emitter->AddComponent<ParticleSystem>();
  stream->mMinRotRate = 0.0f;
  stream->mMaxRotRate = 90.0f;
  stream->mMinAngle = 0.0f;
  stream->mMaxAngle = 360.0f;
  stream->mMinSpeed = 10.0f;
  stream->mMaxSpeed = 50.0f;
  stream->mMinLifeTime = 0.8f;
  stream->mMaxLifeTime = 1.4f;
  stream->mContinuous = true;
  stream->mNumParticles = 120;
  stream->mVisible = true;
  stream->mMinScale = 10.0f;
  stream->mMaxScale = 18.0f;
  stream->mTexture = TextureNamed("TetherMote");
  stream->mStartingColor = start;
  stream->mEndingColor = end;
  stream->mEndingScale = 3.0f;
  stream->mSpawnRange = 14.0f;
  stream->mDrawToFrame = true;
  stream->mDrawToGlow = true;
  stream->mAdditiveBlending = true;
  stream->mActivateGravityWell = true;
  stream->mGravityWeight = 420.0f;
  stream->mLayer = LayerType(1);
  SaveArchetype(emitter);
}
}  // namespace

CONTENT_ARCHETYPES(Tutorial) {
  MakeSolid("TutorialWall", "TutorialWall", Vec2(440, 80));
  MakeSolid("TutorialWallSide", "TutorialWallSide", Vec2(80, 400));
  MakeSolid("TutorialColumn", "TutorialColumn", Vec2(64, 160));

  for (const char* sign : {"HintWalk", "HintAttack", "HintTether", "HintSwap"}) MakeSign(sign);
  for (const char* mark : {"Rilo_Start_Pos", "Memsa_Start_Pos", "RiloCutscenePos", "MemsaCutscenePos",
                           "TutorialCameraWeight"})
    MakeMark(mark);

  // The pair: Beta builds Gamma and the two streams when it starts.
  const Color betaColor(1.0f, 0.62f, 0.86f, 1.0f);
  const Color gammaColor(0.62f, 0.78f, 1.0f, 1.0f);
  Entity* beta = NewWisp("Beta");
  BetaGammaLogic* pair = beta->AddComponent<BetaGammaLogic>();
  pair->mBetaCalmAnim = AnimationNamed("BetaCalm");
  pair->mBetaColor = betaColor;
  pair->mGammaColor = gammaColor;
  pair->mDeadColor = Color(0.3f, 0.3f, 0.3f, 1.0f);
  pair->mCloseColor = betaColor;
  pair->mFarColor = gammaColor;
  pair->mStartScale = Vec2(80, 80);
  pair->mGammaPos = kGammaAt;
  SaveArchetype(beta);
  SaveArchetype(NewWisp("Gamma"));
  MakeStream("BetaGammaParticles", Color(1.0f, 0.6f, 0.9f, 1.0f), Color(0.7f, 0.3f, 1.0f, 0.0f));
  MakeStream("GammaBetaParticles", Color(0.55f, 0.85f, 1.0f, 1.0f), Color(0.4f, 0.4f, 1.0f, 0.0f));

  // The swap's trigger: the rune circle over a ghost box that spans the room. The circle is drawn
  // as a standing sprite, not a floor one (a floor sprite lies behind the floor tiles below its
  // top edge); the first touch starts the swap, so no hero stands on it.
  Entity* trigger = NewArchetype("ChainSwapTrigger");
  AddTransform(trigger, Vec2(160, 160));
  AddSprite(trigger, "SwapCircle", 0.0f);
  AddBoxCollider(trigger, true, true, 120.0f, 800.0f);
  SwapChain* swap = trigger->AddComponent<SwapChain>();
  swap->mZoomInFactor = 1.15f;
  swap->mScalar = 80.0f;
  swap->mFadeTimer = 1.0f;
  swap->mFadeInTimer = 1.0f;
  SaveArchetype(trigger);
}

CONTENT_LEVELS(Tutorial) {
  LevelBuilder level("tutorial_1");
  PlaceCommonSet(level, Vec2(-660, -60), Vec2(-660, 60));
  // The shared health bar and its frame wait below the screen until the swap raises them.
  for (const char* bar : {"PlayerHealthBar", "PlayerHealth"})
    if (Entity* entity = FindEntity(bar, "ui")) entity->Get<Transform>()->mPosition.y = 540.0f;
  // The room spans x -800..800 and y -400..400: 17 x 9 cells of the grid, whose outer half-cells
  // lie under the walls.
  PaintTiles(level, "tutorial_1", Vec2(-800, -400), std::vector<std::string>(9, std::string(17, '.')),
             {{'.', {"TutorialFloorCorrupted", "TutorialFloorPure"}}});
  for (float x : {-660.0f, -220.0f, 220.0f, 660.0f}) {
    level.Place("game", "TutorialWall", Vec2(x, -440));
    level.Place("game", "TutorialWall", Vec2(x, 440));
  }
  for (float y : {-200.0f, 200.0f}) {
    level.Place("game", "TutorialWallSide", Vec2(-840, y));
    level.Place("game", "TutorialWallSide", Vec2(840, y));
  }
  level.Place("game", "TutorialColumn", Vec2(-420, -160));
  level.Place("game", "TutorialColumn", Vec2(460, 140));
  level.Place("game", "Cutscene_1", Vec2(700, -310));  // the way on, into the temple

  // The lessons, in the order the heroes meet them.
  level.Place("game", "HintWalk", Vec2(-520, -230));
  level.Place("game", "HintAttack", Vec2(-240, 230));
  level.Place("game", "HintTether", Vec2(-60, -230));
  level.Place("game", "HintSwap", Vec2(40, 230));
  // The swap: the circle, the heroes' marks outside it and beside it, the camera's point, the pair.
  level.Place("game", "ChainSwapTrigger", Vec2(160, 0));
  level.Place("game", "Rilo_Start_Pos", Vec2(20, -90));
  level.Place("game", "Memsa_Start_Pos", Vec2(20, 90));
  level.Place("game", "RiloCutscenePos", Vec2(260, -110));
  level.Place("game", "MemsaCutscenePos", Vec2(260, 110));
  level.Place("game", "TutorialCameraWeight", Vec2(300, 0));
  level.Place("game", "Beta", kBetaAt);
  level.Save();
}
