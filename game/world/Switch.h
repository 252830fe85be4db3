// Switch: struck by a hero's attack, it sends a SwitchEvent with its id (every door of that id
// opens), starts glowing, hides its sparkle and plays its sound (only the first switch struck in
// the run does; later ones play the hero's hit sound only). A switch works once. Switches are
// numbered in the order the level initialises them, from SwitchIdCounter.
#pragma once

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/PropertyTypes.h"

// The id the next switch takes; reset after every level load.
extern int SwitchIdCounter;
// Whether the next switch struck plays its mSwitchName: true at start, cleared by the first.
extern bool SwitchSoundPending;

class Switch : public Component {
 public:
  static constexpr int TypeId = ComponentId::Switch;
  static constexpr unsigned kNoSound = ~0u;

  Switch();

  void Update() override {}
  void Initialize() override;
  Component* Clone() override { return new Switch(*this); }

  // Keys, in order. The two linking flags are the editor's: they are kept with the switch.
  bool mLinking = false;
  bool mUnlinking = false;
  int mSwitchID = 0;
  SoundName mSwitchName;

  bool mStruck = false;
  unsigned mHitSoundId = kNoSound;  // the hero's hit sound this switch started
};
