#include "engine/Input.h"

#include <SDL.h>

#include "editor/ImGuiLayer.h"
#include "game/GameLogic.h"

namespace Input {
void PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    ImGuiProcessEvent(event);
    if (event.type == SDL_QUIT) GameLogic::ShowQuitDialog();
  }
}
}  // namespace Input
