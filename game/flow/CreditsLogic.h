// CreditsLogic: the credits, a tall picture on the entity "credits" in space "credits" that scrolls
// up for a fixed time while the credits sound plays and the level music fades out (first half
// second) and back in (last half second). Whoever opens them (a menu's "Credits" button, or the
// final cutscene) switches the scrolling on, names the space that plays again at the end and adds
// the entity to "credits"; "CreditsBackground" sits behind it in the same space.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/PropertyTypes.h"

class Entity;

class CreditsLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::CreditsLogic;
  static constexpr float kMusicFadeSeconds = 0.5f;

  CreditsLogic();

  // The time left is the whole scroll time; both music fades start full.
  void Initialize() override;
  // Scrolls, ends, starts the credits sound once and fades the level music (while "credits" plays).
  void Update() override;
  Component* Clone() override { return new CreditsLogic(*this); }

  // Keys, in order.
  bool mScrolling = false;
  float mScrollSpeed = 0.0f;  // upward, world units per second
  float mScrollTime = 0.0f;   // seconds the credits run
  SoundName mCreditsSound;

  float mTimeLeft = 0.0f;
  std::string mReturnSpace;  // plays again when the credits end
  bool mIsFinal = false;     // opened by the final cutscene: the background stays
  bool mSoundStarted = false;
  unsigned mCreditsSoundId = ~0u;  // when the credits sound is a one-shot
  bool mEnded = false;
  float mMusicFadeOutTime = kMusicFadeSeconds;
  float mMusicFadeInTime = kMusicFadeSeconds;
  float mMusicFadeOutTimer = kMusicFadeSeconds;
  float mMusicFadeInTimer = kMusicFadeSeconds;
  bool mMusicFadeOutDone = false;
  bool mMusicFadeInDone = false;

 private:
  void EndCredits();
  void FadeMusic();
};

// Opens the credits in space "credits": "CreditsBackground" and "credits" found there or made from
// their archetypes; new credits scroll and return to `returnSpace` (final: keep the background).
// Space "credits" then plays and draws. Returns the credits' entity.
Entity* OpenCreditsScreen(const std::string& returnSpace, bool final);
