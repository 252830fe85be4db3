#include "render/Camera.h"

#include <cmath>

#include "editor/Editor.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Renderer.h"

static Camera CameraPrototype(Camera::kViewWidth, Camera::kViewHeight);

namespace {
// The shaders that draw in world units and so take the active camera's matrix.
const char* const kWorldShaders[] = {"default", "particles", "textureToScreen", "brightFilter", "corruptionBlend"};

Transform* TransformOf(const Component& component) {
  return component.mOwner != nullptr ? component.mOwner->Get<Transform>() : nullptr;
}

// M := T * M for a translation by (x, y).
void Translate(Mat4& m, float x, float y) {
  Mat4 t;
  t(0, 3) = x;
  t(1, 3) = y;
  m = t * m;
}

// A camera that becomes active uploads its matrix at once: the shaders still hold the other
// camera's, and this one rebuilds only when it moves or zooms.
void Activate(Camera& camera) {
  if (camera.mActive) return;
  camera.mActive = true;
  camera.UploadProjection();
}
}  // namespace

Camera::Camera(float width, float height) : Component(TypeId, "Camera"), mScreenDims(width, height) {
  RegisterComponentFactory<Camera>(GetName());
  AddProperty("mZoom", mZoom);
  AddProperty("mScreenDims", mScreenDims);
  AddProperty("mCamSpeed", mCamSpeed);
  AddProperty("mZoomSpeed", mZoomSpeed);
}

void Camera::Update() {
  Transform* transform = TransformOf(*this);
  if (transform == nullptr) return;

  mShakeTime -= DeltaTime;
  if (mShakeTime > 0.0f) {
    const float angle = static_cast<float>(Rand() % 360) * 3.14159f / 180.0f;
    transform->mPosition = transform->mPosition + Vec2(std::cos(angle), std::sin(angle)) * (mShakeMagnitude * mShakeFactor);
    transform->mDirty = true;
  } else {
    mShaking = false;
  }

  if (transform->mPosition != mFollowTarget && !mFollowDisabled) {
    transform->mPosition = transform->mPosition + (mFollowTarget - transform->mPosition) * mCamSpeed;
    transform->mDirty = true;
  }

  // The Transform updated earlier this frame, so a move made above shows on the next frame.
  if (transform->ChangedThisFrame()) {
    mViewPosition = transform->mPosition - Vec2(kViewWidth, kViewHeight);
    UpdateMatrices();
    mViewRotation = transform->mRotation;
  }

  if (mZoom != mTargetZoom) {
    mZoom += (mTargetZoom - mZoom) * mZoomSpeed;
    UpdateMatrices();
  }
}

void Camera::UpdateMatrices() {
  if (!(mZoom >= kMinZoom)) mZoom = kMinZoom;
  mScreenDims = Vec2(1.0f / mZoom * kViewWidth, 1.0f / mZoom * kViewHeight);

  // A point is moved by (-400, -250), turned by -mViewRotation and moved by -mViewPosition, which
  // puts the Transform position at (400, 250), the middle of the view.
  Mat4 view;
  Translate(view, -kViewWidth / 2.0f, -kViewHeight / 2.0f);
  view.RotateZ(-mViewRotation);
  Translate(view, -mViewPosition.x, -mViewPosition.y);

  // x 0..800 to -1..1, y 0..500 to 1..-1, z negated.
  Mat4 projection;
  projection(0, 0) = 2.0f / kViewWidth;
  projection(0, 3) = -1.0f;
  projection(1, 1) = -2.0f / kViewHeight;
  projection(1, 3) = 1.0f;
  projection(2, 2) = -1.0f;

  mViewProjection = projection * view;
  // The zoom scales the picture about the centre of the screen.
  Mat4 zoom;
  zoom(0, 0) = zoom(1, 1) = zoom(2, 2) = mZoom;
  mProjection = zoom * mViewProjection;

  if (mActive) UploadProjection();
}

void Camera::UploadProjection() const {
  // Where no GL context is current (the preload worker's thread) the writes are skipped.
  for (const char* shader : kWorldShaders) SetUniformMat4(shader, "projection", mProjection);
}

void Camera::Shake(float magnitude, float seconds, float factor) {
  mShakeMagnitude = magnitude;
  mShakeTime = seconds;
  mShakeFactor = factor;
  if (mShaking) return;
  if (const Transform* transform = TransformOf(*this)) mFollowTarget = transform->mPosition;
  mShaking = true;
}

void Camera::Serialize(SerialNode& node) {
  node.SetName(mName);
  node.WriteVec2("ScreenDims", mScreenDims.x, mScreenDims.y);
  node.WriteFloat("Zoom", mZoom);
  node.WriteVec2("Position", mViewPosition.x, mViewPosition.y);
  node.WriteBool("Active", mActive);
}

void Camera::Deserialize(SerialNode& node) {
  mScreenDims = node.ReadVec2("ScreenDims");
  mZoom = node.ReadFloat("Zoom");  // the target zoom keeps its value
  mViewPosition = node.ReadVec2("Position");
  mActive = node.ReadBool("Active");
  UpdateMatrices();  // which recomputes mScreenDims from the zoom
}

void Camera::Initialize() {
  if (const Transform* transform = TransformOf(*this)) mFollowTarget = transform->mPosition;
  mShaking = false;
  UpdateMatrices();
}

void SelectFrameCamera(bool editorOn) {
  Camera* editorCamera = EditorCamera != nullptr ? EditorCamera->Get<Camera>() : nullptr;
  Entity* game = FindEntity("gameEntity", "game");
  Camera* gameCamera = game != nullptr ? game->Get<Camera>() : nullptr;
  // Until the editor has a camera, the game camera stays the active one.
  if (editorOn && editorCamera != nullptr) {
    Activate(*editorCamera);
    if (Transform* transform = EditorCamera->Get<Transform>()) transform->Update();
    editorCamera->Update();
    editorCamera->UpdateMatrices();
    if (gameCamera != nullptr) gameCamera->mActive = false;
  } else {
    if (editorCamera != nullptr) editorCamera->mActive = false;
    if (gameCamera != nullptr) Activate(*gameCamera);
  }
}

bool EditorCameraView(Vec2& centre, Vec2& viewSize) {
  if (EditorCamera == nullptr) return false;
  const Transform* transform = EditorCamera->Get<Transform>();
  const Camera* camera = EditorCamera->Get<Camera>();
  if (transform == nullptr || camera == nullptr) return false;
  centre = transform->mPosition;
  viewSize = camera->mScreenDims;
  return true;
}
