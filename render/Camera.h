// Camera: the orthographic view of the world, 800 x 500 units at zoom 1 with y growing downwards,
// centred on its entity's Transform position. It eases toward a follow target and a target zoom,
// shakes on request, and while it is active writes its matrix into the "projection" of the world
// shaders. The game camera sits on "gameEntity" in space "game"; the editor has one of its own.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Camera : public Component {
 public:
  static constexpr int TypeId = ComponentId::Camera;
  // The view of zoom 1, in world units.
  static constexpr float kViewWidth = 800.0f;
  static constexpr float kViewHeight = 500.0f;
  // A zoom is never smaller than this: at 0 the visible world would be infinite.
  static constexpr float kMinZoom = 0.01f;
  // The closest the editor's zoom goes: 8 x 5 world units fill the view.
  static constexpr float kMaxZoom = 100.0f;

  explicit Camera(float width = kViewWidth, float height = kViewHeight);

  void Update() override;
  Component* Clone() override { return new Camera(*this); }
  // Its own JSON form: "Name", "ScreenDims", "Zoom", "Position", "Active".
  void Serialize(SerialNode& node) override;
  void Deserialize(SerialNode& node) override;
  void Initialize() override;

  // Rebuilds the matrices from the zoom, the view position and the rotation, and uploads them while
  // the camera is active.
  void UpdateMatrices();
  // Writes mProjection as "projection" into the world shaders.
  void UploadProjection() const;
  // Shakes the camera by up to magnitude x factor units a frame for `seconds`. A shake that starts
  // freezes the follow target where the camera stands.
  void Shake(float magnitude, float seconds, float factor);

  Vec2 mFollowTarget;
  bool mFollowDisabled = false;
  Vec2 mScreenDims;  // the visible world: (800, 500) / mZoom after every rebuild
  bool mActive = true;
  float mViewRotation = 0.0f;  // degrees: the Transform's, taken after each rebuild
  float mZoom = 1.0f;          // greater is closer
  float mTargetZoom = 1.0f;
  float mZoomSpeed = 0.1f;     // fraction of the zoom gap closed a frame
  Vec2 mViewPosition;          // the Transform position minus (800, 500)
  Mat4 mProjection;            // uploaded as "projection"
  Mat4 mViewProjection;        // the same without the zoom
  float mCamSpeed = 0.1f;      // fraction of the follow gap closed a frame
  float mShakeMagnitude = 0.0f;
  float mShakeTime = 0.0f;
  float mShakeFactor = 0.0f;
  bool mShaking = false;
};

// Step 7 of the frame: while the editor is on its camera updates and is the active one, otherwise
// the camera of "gameEntity" in space "game" is. A camera that becomes active uploads its matrix.
void SelectFrameCamera(bool editorOn);

// The editor camera's view: the centre is its Transform position, the size its Camera's visible
// world size (mScreenDims). False, with both left untouched, while there is no editor camera with
// a Transform and a Camera.
bool EditorCameraView(Vec2& centre, Vec2& viewSize);
