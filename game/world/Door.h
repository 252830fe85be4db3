// Door: opens when a switch of its id is struck. The opening is a short cinematic: the camera is
// pulled toward the door and shakes, the heroes freeze and cannot be hurt, enemies stand still
// (CinematicLock); after three seconds everything is released. The door's box becomes a ghost at
// once, and its sprite plays its opening animation (a closed door shows its first frame) with its
// sound, once.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTypes.h"

// The number the next DoorTesting gives its door; reset after every level load.
extern int DoorIdCounter;

class Door : public Component {
 public:
  static constexpr int TypeId = ComponentId::Door;
  static constexpr unsigned kNoSound = ~0u;
  static constexpr float kHoldSeconds = 3.0f;

  Door();

  void Update() override;
  void Initialize() override;
  Component* Clone() override { return new Door(*this); }

  // Keys, in order. The links and their clearing flag are kept with the archetype for the editor.
  int mDoorID = 0;
  std::vector<int> mSwitchLinks;
  bool mClearAllLinks = false;
  SoundName mDoorOpenSound;

  bool mOpened = false;
  bool mOpening = false;  // the hold runs
  float mOpenTimer = kHoldSeconds;
  unsigned mOpenSoundId = kNoSound;
};
