// Cutscenes: a short slide show between or inside levels. A `Cutscene` sits on a trigger entity in
// space "game": a hero touching it fades the screen to black while the camera zooms in, then the
// level pauses, the heroes freeze, and a back and a front picture drift and grow in space
// "Cutscene" (with a text picture and a loading picture) while the narration plays and, usually,
// the next level preloads on the worker thread. When its time is up (and the preload is done) the
// cutscene returns to the level, enters the next level, or, for the final one, rolls the credits.
//
// The pictures are entities with a `CutsceneLayer`; the back layer is the one that counts the time.
// Everything the cutscene keeps of other entities across frames is their id.
//
// States: idle -> fading in (hero touch) -> started and begun (layers up, level paused) -> ended
// with the fade back, or handed over to the credits (final). A start request (mStarted set from
// outside) skips the fade to black. A cutscene runs once.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Texture.h"

class Entity;
class Space;
struct Event;

class Cutscene : public Component {
 public:
  static constexpr int TypeId = ComponentId::Cutscene;
  static constexpr int kNoEntity = -1;
  static constexpr unsigned kNoSound = ~0u;

  Cutscene();

  // Subscribes the trigger to collisions; the fade timer starts full, no narration yet.
  void Initialize() override;
  // The fade to black, the fade back, and the start and end of the slides (while "game" plays).
  void Update() override;
  Component* Clone() override { return new Cutscene(*this); }

  // A hero touching the trigger starts the fade to black (see the conditions in Cutscene.cpp).
  static void OnCollision(Event* event, Entity* listener);
  // Pauses the level and shows the pictures in `cutscene`; starts the background load.
  void Begin(Space* game, Space* cutscene);
  // Ends the slides: back to the level or into the next one (false), or into the credits (true).
  bool End(Space* game, Space* cutscene);
  // Starts the narration, once per cutscene: nothing when it was started before (by the main menu,
  // the trigger or Begin), whether it still plays or not.
  void StartNarration();
  // The fade to black as the trigger starts it, for the scripted sequences that start a cutscene
  // themselves: a new "Fade" picture in "ui" and mFadingIn; false (nothing done) unless idle.
  bool StartFadeToBlack();
  // Whether the cutscene is waiting for nothing: not fading, not running, not ended.
  bool IsIdle() const { return !mFadingIn && !mStarted && !mEnded; }

  // Keys, in order.
  float mCutSceneTime = 10.0f;  // seconds the pictures are shown; counted down while running
  Texture2D mBackTexture;
  Texture2D mFrontTexture;
  Texture2D mTextTexture;
  Vec2 mBackDir{1.0f, 0.0f};
  Vec2 mFrontDir{-1.0f, 0.0f};
  float mParallaxSpd = 5.0f;    // drift speed of both layers
  float mMaxFadeTime = 2.0f;    // seconds of the fade to black and of the fade back
  float mMaxFadeOutTime = 2.0f;  // kept with the archetype only
  SoundName mNarrationName;
  SoundName mTransitionName;     // kept with the archetype only
  std::string mLevelChangeName;  // preloaded and entered at the end; empty: back to the level
  bool mHasText = false;
  bool mShouldNotZoom = false;   // the fade to black neither zooms nor raises the contrast
  bool mFinalCutscene = false;   // ends in the credits
  float mBackScaleSpd = 0.0f;
  float mFrontScaleSpd = 0.0f;

  // State.
  bool mFadingIn = false;
  bool mStarted = false;  // the slides run; also the start request
  bool mWasStarted = false;
  bool mBegun = false;
  bool mEnded = false;
  bool mCreditsStarted = false;
  float mFadeTimer = 2.0f;
  unsigned mNarrationId = kNoSound;
  bool mNarrationStarted = false;
  int mFadeEntity = kNoEntity;  // in "ui"
  int mBackLayer = kNoEntity;   // the layers, in "Cutscene"
  int mFrontLayer = kNoEntity;
  int mTextLayer = kNoEntity;
  int mLoadingLayer = kNoEntity;

 private:
  // The fade fraction left, timer / mMaxFadeTime within 0..1; 0 (done) when the fade takes no time.
  float FadeFraction() const;
  Entity* FadePicture() const;
};

// One picture of a running cutscene: it drifts and grows; the loading picture fades out and comes
// back with input; the back layer counts the cutscene's time down and ends it.
class CutsceneLayer : public Component {
 public:
  static constexpr int TypeId = ComponentId::CutsceneLayer;

  CutsceneLayer();

  // With an EventHandler on the owner, any held key or pressed button brings the loading picture back.
  void Initialize() override;
  void Update() override;
  Component* Clone() override { return new CutsceneLayer(*this); }

  static void OnInput(Event* event, Entity* listener);

  float mScaleSpeed = 0.0f;
  Vec2 mDirection{0.0f, 0.0f};
  float mParallaxSpeed = 0.0f;
  bool mIsLoadingLayer = false;
  // The entity (in "game") whose Cutscene this layer counts the time of; set on the back layer.
  int mCutsceneEntity = Cutscene::kNoEntity;
};

// The cutscene's background load is over: no "CutsceneLoader" in "Cutscene", or one whose
// AssetLoader has finished (a loader without AssetLoader never finishes).
bool CutsceneLoadFinished();
