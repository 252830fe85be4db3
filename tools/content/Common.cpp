// The entities every level shares: the game entity with the game camera, and the fade.
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "tools/content/Content.h"

using namespace content;

CONTENT_ARCHETYPES(Common) {
  // The game entity: the game camera and the game flow (music, pause, quit dialog, the camera
  // between the heroes, the pure world's uniforms).
  Entity* game = NewArchetype("gameEntity");
  AddTransform(game, Vec2(0, 0));
  Camera* camera = game->AddComponent<Camera>();
  camera->mScreenDims = Vec2(800, 500);
  camera->mZoom = 1.0f;
  camera->mActive = true;
  GameLogic* flow = game->AddComponent<GameLogic>();
  flow->mCamFollow1 = "player1";
  flow->mCamFollow2 = "player2";
  flow->mMaxZoom = 0.7f;  // the camera zooms out no further than this
  flow->mMinZoom = 1.3f;  // and in no closer than this
  flow->mZoomRatio = 2.0f;
  flow->mIntroTrackName = SoundName("event:/Music/Intro");
  flow->mMenuTrackName = SoundName("event:/Music/MainMenu");
  flow->mTutorialTrackName = SoundName("event:/Music/Tutorial");
  flow->mLevel1TrackName = SoundName("event:/Music/Level1");
  flow->mBoss1TrackName = SoundName("event:/Music/Boss1");
  flow->mLevel2TrackName = SoundName("event:/Music/Level2");
  flow->mBoss2TrackName = SoundName("event:/Music/Boss2");
  flow->mThroneRoomEndingTrackName = SoundName("event:/Music/ThroneRoomEnding");
  flow->mLoseTrackName = SoundName("event:/Music/Lose");
  flow->mPureStrength = 3.0f;
  flow->mPureBumpScalar = 1.0f;
  flow->mVignetteStr = 0.5f;  // a faint darkening toward the screen's edges
  SaveArchetype(game);

  // The fade: a black sheet over the whole UI whose alpha the level change drives.
  Entity* fade = NewArchetype("Fade");
  AddTransform(fade, Vec2(800, 500), Vec2(400, 250));
  Sprite* sheet = AddUISprite(fade, "blank");
  sheet->mColor = Color(0, 0, 0, 0);
  SaveArchetype(fade);
}
