/*
 * Checks the camera from its matrix arithmetic up to the uniforms the shaders read back. The
 * matrix, motion and file tests work on cameras with mActive off, so they upload nothing and can
 * compare plain numbers; the upload tests start a RenderHarness and compare the "projection" of
 * the programs with the matrix of the active camera. The motion tests update the Transform before
 * the Camera, since the camera reads and moves the Transform beside it. DeltaTime is a shared
 * global, so a test whose result depends on it sets it first.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <json/value.h>

#include "editor/Editor.h"
#include "engine/Assets.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Camera.h"
#include "render/PostProcessing.h"
#include "tests/support/TestSupport.h"

namespace {
// A world point through a camera's matrix, in clip space.
Vec2 Project(const Camera& camera, const Vec2& world) {
  // The point is taken as (x, y, 0, 1) in a column vector, so the translation sits in column 3.
  // The z and w rows are left out, which is enough for a flat view without perspective.
  const Mat4& m = camera.mProjection;
  return Vec2(m(0, 0) * world.x + m(0, 1) * world.y + m(0, 3), m(1, 0) * world.x + m(1, 1) * world.y + m(1, 3));
}

// An entity with a Transform at `position` and a Camera that uploads nothing (no GL needed).
Entity* MakeCameraEntity(const Vec2& position) {
  // The caller owns the entity and deletes it at the end of its test. The position and mActive are
  // set before InitializeComponents, so that the camera is already inactive when it is
  // initialized.
  Entity* entity = new Entity();
  Transform* transform = entity->AddComponent<Transform>();
  transform->mPosition = position;
  Camera* camera = entity->AddComponent<Camera>();
  camera->mActive = false;
  entity->InitializeComponents();
  return entity;
}

// The "projection" a program holds, row by row (it was sent with transposition on).
Mat4 ProjectionOf(const char* program) {
  const unsigned int id = GetShader(program);
  // GL hands a matrix back column by column, so element (r, c) is at 4 * c + r: the x translation
  // m(0, 3), for example, comes from columns[12].
  float columns[16] = {};
  glGetUniformfv(id, glGetUniformLocation(id, "projection"), columns);
  Mat4 m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m(r, c) = columns[4 * c + r];
  return m;
}

void ExpectSameMatrix(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-6) << "element " << i;
}
}  // namespace

TEST(CameraMatrices, WorldPointsLandWhereThePositionZoomAndRotationPutThem) {
  // World y grows downward and clip y upward. At zoom 1 the view is 800 x 500 units, so a distance
  // from its centre is divided by 400 across and 250 down: the corner (400, 250) lands on (1, -1).
  struct Case {
    const char* name;
    Vec2 position;
    float zoom, rotation;
    Vec2 world, clip;
  };
  // The turned cases fix the direction as well as the pivot. At 90 degrees an offset (x, y) from
  // (400, 250) becomes (y, -x): the offset (100, 0) turns into (0, -100), which is 100 units up
  // and so 100 / 250 = 0.4 in clip y. At 180 degrees it becomes (-100, 0), and -100 / 400 = -0.25.
  const Case cases[] = {
      {"centre", Vec2(0, 0), 1, 0, Vec2(0, 0), Vec2(0, 0)},
      {"bottom-right corner", Vec2(0, 0), 1, 0, Vec2(400, 250), Vec2(1, -1)},
      {"top-left corner", Vec2(0, 0), 1, 0, Vec2(-400, -250), Vec2(-1, 1)},
      {"moved camera", Vec2(100, -50), 1, 0, Vec2(100, -50), Vec2(0, 0)},
      {"moved camera's corner", Vec2(100, -50), 1, 0, Vec2(500, 200), Vec2(1, -1)},
      {"zoom 2 doubles lengths", Vec2(0, 0), 2, 0, Vec2(200, 125), Vec2(1, -1)},
      {"zoom 2 about the centre", Vec2(100, -50), 2, 0, Vec2(100, -50), Vec2(0, 0)},
      {"zoom 0.5", Vec2(0, 0), 0.5f, 0, Vec2(400, 250), Vec2(0.5f, -0.5f)},
      // Turned: the screen centre shows the position turned about the world point (400, 250).
      {"turned 90, centre", Vec2(0, 0), 1, 90, Vec2(650, -150), Vec2(0, 0)},
      {"turned 90 about itself", Vec2(400, 250), 1, 90, Vec2(400, 250), Vec2(0, 0)},
      {"turned 90, to the right", Vec2(400, 250), 1, 90, Vec2(500, 250), Vec2(0, 0.4f)},
      {"turned 180", Vec2(400, 250), 1, 180, Vec2(500, 250), Vec2(-0.25f, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera camera;
    camera.mActive = false;
    // The view position is the camera's position less (800, 500), the same offset that Update
    // applies to a Transform: (100, -50) gives (-700, -550). UpdateMatrices reads these fields
    // directly, so no entity is needed here.
    camera.mViewPosition = c.position - Vec2(800, 500);
    camera.mViewRotation = c.rotation;
    camera.mZoom = c.zoom;
    camera.UpdateMatrices();
    const Vec2 clip = Project(camera, c.world);
    EXPECT_NEAR(clip.x, c.clip.x, 1e-4);
    EXPECT_NEAR(clip.y, c.clip.y, 1e-4);
    EXPECT_NEAR(camera.mScreenDims.x, 800.0f / c.zoom, 1e-3);
    EXPECT_NEAR(camera.mScreenDims.y, 500.0f / c.zoom, 1e-3);
    // Without the zoom the matrix is the view's alone.
    EXPECT_NEAR(camera.mViewProjection(0, 0) * c.zoom, camera.mProjection(0, 0), 1e-6);
  }
}

TEST(CameraMatrices, AZoomOfZeroOrLessIsClampedToASmallPositiveOne) {
  // The value 0.001 is positive and must still come out as kMinZoom, so the clamp is a lower bound
  // and not just a test for zero. It is written back to mZoom, and the screen size, 800 / zoom,
  // stays finite because of it.
  for (float zoom : {0.0f, -1.0f, 0.001f}) {
    Camera camera;
    camera.mActive = false;
    camera.mZoom = zoom;
    camera.UpdateMatrices();
    EXPECT_EQ(camera.mZoom, Camera::kMinZoom) << zoom;
    EXPECT_TRUE(std::isfinite(camera.mScreenDims.x) && std::isfinite(camera.mScreenDims.y));
    EXPECT_NEAR(camera.mScreenDims.x, 800.0f / Camera::kMinZoom, 1.0f);
    for (float v : camera.mProjection.m) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(CameraMotion, FollowingAndZoomingCloseAFixedShareOfTheGapEachFrame) {
  Entity* entity = MakeCameraEntity(Vec2(0, 0));
  Camera* camera = entity->Get<Camera>();
  Transform* transform = entity->Get<Transform>();
  camera->mFollowTarget = Vec2(100, -200);
  camera->mTargetZoom = 2.0f;
  // Each step closes a tenth of what is left. For x that is 0 + 10 = 10, then 10 + 9 = 19, then 19
  // + 8.1 = 27.1; the zoom goes from 1 toward 2 as 1.1, 1.19 and 1.271.
  const float steps[][3] = {{10, -20, 1.1f}, {19, -38, 1.19f}, {27.1f, -54.2f, 1.271f}};
  for (int frame = 0; frame < 3; ++frame) {
    DeltaTime = frame == 1 ? 0.5f : 0.016f;  // the share does not depend on the frame time
    transform->Update();
    camera->Update();
    EXPECT_NEAR(transform->mPosition.x, steps[frame][0], 1e-3);
    EXPECT_NEAR(transform->mPosition.y, steps[frame][1], 1e-3);
    EXPECT_NEAR(camera->mZoom, steps[frame][2], 1e-4);
    // The screen size already matches the zoom of this same update, so the zoom has to be eased
    // before the matrices are rebuilt.
    EXPECT_NEAR(camera->mScreenDims.x, 800.0f / camera->mZoom, 1e-2);
  }
  // Following can be switched off.
  camera->mFollowDisabled = true;
  const Vec2 held = transform->mPosition;
  camera->Update();
  EXPECT_EQ(transform->mPosition, held);
  delete entity;
}

TEST(CameraMotion, TheViewFollowsTheTransformOneFrameLate) {
  Entity* entity = MakeCameraEntity(Vec2(0, 0));
  Camera* camera = entity->Get<Camera>();
  Transform* transform = entity->Get<Transform>();
  transform->mDirty = true;
  transform->Update();
  camera->Update();
  EXPECT_EQ(camera->mViewPosition, Vec2(-800, -500));
  transform->mPosition = Vec2(300, 100);
  transform->mRotation = 30.0f;
  transform->Update();
  // The target is put where the entity now stands. With no gap left to close, the follow does not
  // pull the position away from (300, 100) before it is checked.
  camera->mFollowTarget = Vec2(300, 100);
  camera->Update();
  EXPECT_EQ(camera->mViewPosition, Vec2(-500, -400));
  EXPECT_EQ(camera->mViewRotation, 30.0f);  // taken after the rebuild, which still used 0
  // The point is centred only because the matrix has the new position but still the old rotation;
  // the 30 degrees enter it with the next rebuild.
  EXPECT_NEAR(Project(*camera, Vec2(300, 100)).x, 0.0f, 1e-5);
  delete entity;
}

TEST(CameraMotion, AShakeMovesByWholeDegreeDirectionsAndFreezesTheFollowTarget) {
  Entity* entity = MakeCameraEntity(Vec2(0, 0));
  Camera* camera = entity->Get<Camera>();
  Transform* transform = entity->Get<Transform>();
  camera->mFollowTarget = Vec2(500, 0);
  // Magnitude 10 and the factor 2 together give the push of 20 units checked below. The duration
  // of 0.05 is longer than the first step of 0.016, so the shake is still running when the second
  // call comes.
  camera->Shake(10.0f, 0.05f, 2.0f);
  EXPECT_TRUE(camera->mShaking);
  EXPECT_EQ(camera->mFollowTarget, Vec2(0, 0)) << "the shake holds the camera where it stood";

  DeltaTime = 0.016f;
  // The next random number is fixed in advance, which makes the shake's direction predictable.
  ScriptRand({450});  // 450 mod 360: 90 degrees, straight down the screen
  camera->Update();
  // 20 units down, then the follow closes 10 % of the way back.
  EXPECT_NEAR(transform->mPosition.x, 0.0f, 1e-3);
  EXPECT_NEAR(transform->mPosition.y, 18.0f, 1e-3);

  // A shake that arrives during one only replaces its values.
  camera->mFollowTarget = Vec2(40, 0);
  // The follow target is held only when a shake starts. Had this call taken a new hold, the target
  // would now be the shaken position (0, 18) instead of (40, 0).
  camera->Shake(5.0f, 0.05f, 1.0f);
  EXPECT_EQ(camera->mFollowTarget, Vec2(40, 0));
  EXPECT_EQ(camera->mShakeMagnitude, 5.0f);

  DeltaTime = 0.1f;  // the time runs out
  camera->Update();
  EXPECT_FALSE(camera->mShaking);
  delete entity;
}

TEST(CameraFile, ItsOwnKeysAreWrittenAndTheLoadRebuildsTheView) {
  Camera camera;
  camera.mActive = false;
  camera.mZoom = 2.0f;
  camera.mViewPosition = Vec2(-700, -450);
  camera.UpdateMatrices();
  SerialNode node;
  camera.Serialize(node);
  const Json::Value written = node.GetValue();
  const Json::Value& value = written["Camera"];
  EXPECT_EQ(value["Name"].asString(), "Camera");
  EXPECT_EQ(value["Zoom"][0].asFloat(), 2.0f);
  EXPECT_EQ(value["ScreenDims"][0].asFloat(), 400.0f);
  EXPECT_EQ(value["ScreenDims"][1].asFloat(), 250.0f);
  // "Position" holds the view position, with its offset of (800, 500), and not the position of the
  // entity.
  EXPECT_EQ(value["Position"][0].asFloat(), -700.0f);
  EXPECT_EQ(value["Position"][1].asFloat(), -450.0f);
  EXPECT_FALSE(value["Active"][0].asBool());
  // The count pins the format to the five keys read above. The target zoom is not among them,
  // which is why a loaded camera has 1 there whatever its "Zoom" says.
  EXPECT_EQ(value.size(), 5u);

  // "ScreenDims" in a file has no lasting effect, and a loaded zoom eases back to the target zoom.
  Json::Value file;
  file["ScreenDims"].append(10.0f);
  file["ScreenDims"].append(10.0f);
  file["Zoom"].append(1.5f);
  file["Position"].append(-800.0f);
  file["Position"].append(-500.0f);
  file["Active"].append(false);
  SerialNode in;
  in.value = file;
  Camera loaded;
  loaded.Deserialize(in);
  EXPECT_EQ(loaded.mZoom, 1.5f);
  EXPECT_EQ(loaded.mTargetZoom, 1.0f);
  // The width comes from the loaded zoom, 800 / 1.5 or about 533, and not from the 10 in the file:
  // the load recomputes the size after reading it.
  EXPECT_NEAR(loaded.mScreenDims.x, 800.0f / 1.5f, 1e-3);
  EXPECT_NEAR(loaded.mScreenDims.y, 500.0f / 1.5f, 1e-3);
  EXPECT_FALSE(loaded.mActive);
  Entity* entity = new Entity();
  entity->AddComponent<Transform>();
  // The loaded camera lives on the stack, so a heap copy is attached in its place; the test then
  // deletes only the entity.
  Camera* attached = static_cast<Camera*>(loaded.Clone());
  ASSERT_TRUE(entity->AttachComponent(attached));
  attached->Update();
  // One update closes a tenth of the gap to the target zoom 1: 1.5 - 0.05 = 1.45.
  EXPECT_NEAR(attached->mZoom, 1.45f, 1e-5);
  delete entity;

  // A file without a zoom gives zoom 0, which is clamped.
  SerialNode empty;
  empty.value = Json::Value(Json::objectValue);
  empty.value["Active"].append(false);
  Camera unzoomed;
  unzoomed.Deserialize(empty);
  EXPECT_EQ(unzoomed.mZoom, Camera::kMinZoom);
}

TEST(CameraUpload, TheActiveCameraWritesItsMatrixIntoTheWorldShaders) {
  RenderHarness render;
  render.Frame();
  Entity* game = FindEntity("gameEntity", "game");
  ASSERT_NE(game, nullptr);
  Camera* camera = game->Get<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->mActive);
  game->Get<Transform>()->mPosition = Vec2(120, 30);
  // Position and target are moved together, so the follow has no gap to close during the frame and
  // the point (120, 30) must end up in the centre.
  camera->mFollowTarget = Vec2(120, 30);
  render.Frame();
  for (const char* program : {"default", "particles", "textureToScreen", "brightFilter", "corruptionBlend"}) {
    SCOPED_TRACE(program);
    ExpectSameMatrix(ProjectionOf(program), camera->mProjection);
  }
  EXPECT_NEAR(Project(*camera, Vec2(120, 30)).x, 0.0f, 1e-5);

  // An inactive camera rebuilds its matrices but uploads nothing.
  Camera other;
  other.mActive = false;
  // Zoom 3 makes this matrix differ from the active camera's, so an upload by mistake would show
  // in the comparison below.
  other.mZoom = 3.0f;
  other.UpdateMatrices();
  ExpectSameMatrix(ProjectionOf("default"), camera->mProjection);
}

TEST(CameraUpload, TheEditorCameraTakesOverWhileTheEditorIsOnAndHandsBack) {
  RenderHarness render;
  render.Frame();
  Camera* game = FindEntity("gameEntity", "game")->Get<Camera>();

  // The editor made its camera with the level: at the origin, 800 x 500 units, inactive while the
  // editor is off.
  Vec2 centre(-1, -1), view(-1, -1);
  // Both outputs start at -1, a value the expected results do not contain, so the checks below
  // prove that the call filled them.
  ASSERT_TRUE(EditorCameraView(centre, view));
  EXPECT_EQ(centre, Vec2(0, 0));
  EXPECT_EQ(view, Vec2(800, 500));
  Camera* editor = EditorCamera->Get<Camera>();
  EXPECT_FALSE(editor->mActive);
  EXPECT_TRUE(game->mActive);

  EditorCamera->Get<Transform>()->mPosition = Vec2(-300, 200);
  EditorCamera->Get<Transform>()->mDirty = true;
  // Zoom and target zoom are set alike so that no easing follows: the view stays at 800 / 0.5 =
  // 1600 by 500 / 0.5 = 1000 units.
  editor->mTargetZoom = editor->mZoom = 0.5f;
  EditorCamera->InitializeComponents();

  SelectFrameCamera(true);
  EXPECT_TRUE(editor->mActive);
  EXPECT_FALSE(game->mActive);
  EXPECT_EQ(EditorCamera->Get<Transform>()->mPosition, Vec2(-300, 200)) << "its follow is off";
  ExpectSameMatrix(ProjectionOf("default"), editor->mProjection);
  EXPECT_NEAR(Project(*editor, Vec2(-300, 200)).x, 0.0f, 1e-5);
  ASSERT_TRUE(EditorCameraView(centre, view));
  EXPECT_EQ(centre, Vec2(-300, 200));
  EXPECT_EQ(view, Vec2(1600, 1000));

  // Back in the game its camera uploads at once, even if it does not move.
  SelectFrameCamera(false);
  EXPECT_FALSE(editor->mActive);
  EXPECT_TRUE(game->mActive);
  ExpectSameMatrix(ProjectionOf("default"), game->mProjection);
}

// There is no value to compare: the test passes if both directions of the switch and two whole
// frames get through without the game's camera.
TEST(CameraUpload, AGameEntityWithoutACameraLeavesTheSwitchWithNothingToDo) {
  RenderHarness render;
  FindEntity("gameEntity", "game")->RemoveComponent(ComponentId::Camera);
  SelectFrameCamera(false);
  SelectFrameCamera(true);
  render.Frames(2);
  SUCCEED();
}

TEST(CameraUpload, WithoutAGlContextAnActiveCameraIsReadAndNothingIsWritten) {
  // As in programs that only read data files, and on the level preload worker's thread.
  SerialNode in;
  in.value["Zoom"].append(1.0f);
  in.value["Active"].append(true);
  Camera camera;
  // No harness is made in this test. Loading an active camera, initializing it and setting the
  // contrast would each write uniforms if there were a context, so each must notice that there is
  // none and skip the GL calls.
  camera.Deserialize(in);
  EXPECT_TRUE(camera.mActive);
  EXPECT_EQ(camera.mScreenDims, Vec2(800, 500));
  camera.Initialize();
  SetScreenContrast(1.0f);
  SUCCEED();
}
