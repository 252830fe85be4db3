// ChangeLevelLogic: a level exit. The first time "player1" or "player2" touches its entity, the game
// goes to mNextLevelName (through the fade when space "ui" holds "Fade"); later touches, by anyone,
// do nothing.
#pragma once
#include <string>

#include "engine/Component.h"

class ChangeLevelLogic : public Component {
 public:
  static constexpr int TypeId = ComponentId::ChangeLevelLogic;

  ChangeLevelLogic();

  void Update() override {}
  void Initialize() override;
  Component* Clone() override { return new ChangeLevelLogic(*this); }

  std::string mNextLevelName;
  bool mTriggered = false;  // the exit has fired; it stays so for the life of the component
};
