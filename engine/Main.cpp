// The game's entry: the window, start-up, frames until the quit state, shutdown.
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/Window.h"

int main(int, char**) {
  InitWindow(843);
  InitEngine();
  while (CurrentGameState != GameState::Quit) RunFrame();
  ShutdownEngine();
  return 0;
}
