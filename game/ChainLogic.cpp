#include "game/ChainLogic.h"

namespace ChainLogic {
// The tether is not built yet: there is no tension sound.
Sound* FindTetherSound() { return nullptr; }
}  // namespace ChainLogic
