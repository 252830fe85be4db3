// ChainLogic: the tether between the two heroes (on the entity "Chain" in space "game").
#pragma once

class Sound;

namespace ChainLogic {
// The tether's tension sound: the sound kept under the "mTetherWarningName" of the ChainLogic on
// "Chain" in space "game"; null without one.
Sound* FindTetherSound();
}  // namespace ChainLogic
