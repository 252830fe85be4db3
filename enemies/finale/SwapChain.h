// SwapChain: the tutorial's scripted chain swap, on the trigger "ChainSwapTrigger". When a hero
// walks into the trigger the controllers rumble and the camera shakes and closes in on
// "TutorialCameraWeight"; the screen fades to black while the heroes are put on their marks, the
// two streams of the Beta and Gamma pair leave the enemies, fly to the heroes and cross over, the
// health bars slide into view, and at the end the pair becomes two ordinary "Squirt_Blue", the
// heroes' tether is shown and can break, and the heroes are free again. The sequence runs once;
// a touch while it runs (or after it) does nothing.
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
struct Event;

enum class SwapPhase : int { None, MoveToMarks, LaunchStreams, StreamsToHeroes, SwapStreams, RaiseBars, Finish };

class SwapChain : public Component {
 public:
  static constexpr int TypeId = ComponentId::SwapChain;
  static constexpr int kNoEntity = -1;

  SwapChain();

  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new SwapChain(*this); }

  static void OnCollision(Event* event, Entity* listener);

  // The black picture of the fade, while it is in space "game".
  Entity* FadePicture() const;

  // Keys, in order.
  float mZoomInFactor = 0.0f;  // the camera's target zoom while the sequence runs
  float mScalar = 0.0f;        // units a second at which the health bars slide up
  float mFadeTimer = 0.0f;     // seconds of the fade to black; counts down in place
  float mFadeInTimer = 0.0f;   // seconds of the fade back; counts down in place

  // Run-time state.
  bool mSequenceRunning = false;
  bool mSequenceDone = false;
  bool mRumbling = false;
  SwapPhase mPhase = SwapPhase::None;
  float mFadeAlpha = 0.0f;     // 0..1
  float mFadeOutRate = 0.0f;   // alpha a second: one over the fade's length
  float mFadeInRate = 0.0f;
  int mFadePictureId = kNoEntity;
  bool mPlayer1OnStart = false;
  bool mPlayer2OnStart = false;

 private:
  void Start();
  void HoldCamera();
  void MoveToMarks();
  void LaunchStreams();
  void StreamsToHeroes();
  void SwapStreams();
  void RaiseBars();
  void Finish();
  void SetFadeAlpha(float alpha);
};
