// Start-up, the frame and shutdown. The order of the calls in each is the contract: every step
// calls into the code that owns the work.
#include "engine/FrameLoop.h"

#include <GL/glew.h>
#include <SDL.h>

#include "editor/Editor.h"
#include "editor/ImGuiLayer.h"
#include "editor/Profiler.h"
#include "editor/TileEditor.h"
#include "engine/AssetLoader.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/EventBus.h"
#include "engine/GameState.h"
#include "engine/Input.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundRegistry.h"
#include "render/Camera.h"
#include "render/PostProcessing.h"
#include "render/Renderer.h"

float DeltaTime = 0.0f;
int FrameCounter = 0;
int FramesPerSecond = 0;
Mat4 UIProjection;

namespace {
float CurrentTime = 0.0f;
float PreviousTime = 0.0f;
int WindowFrames = 0;
float WindowSeconds = 0.0f;

// A plain function whose address fits TickSource, whatever calling convention SDL declares for its
// own.
uint32_t SdlTicks() { return SDL_GetTicks(); }
TickSource Ticks = &SdlTicks;

}  // namespace

// Null restores SDL's counter. The stored times are kept, so the next DeltaTime spans both sources
// and is negative if the new one reads lower.
void SetTickSource(TickSource source) { Ticks = source != nullptr ? source : &SdlTicks; }

void TickFrameClock() {
  PreviousTime = CurrentTime;
  CurrentTime = static_cast<float>(Ticks()) / 1000.0f;
  FrameCounter += 1;
  WindowFrames += 1;
  DeltaTime = CurrentTime - PreviousTime;
  WindowSeconds += DeltaTime;
  // Three frames of 0.4 s add up to 1.2 s, so FramesPerSecond becomes 3 and the next window starts
  // at 0, not 0.2.
  if (WindowSeconds >= 1.0f) {
    // The surplus over one second is dropped.
    FramesPerSecond = WindowFrames;
    WindowFrames = 0;
    WindowSeconds = 0.0f;
  }
}

void InitEngine() {
  // The two states must differ when ApplyStateChange runs below: it returns at once on equal
  // states, and no level would load.
  CurrentGameState = GameState::Startup;
  RequestedGameState = GameState::Running;

  LoadTexture("blank", "../art/blank.png", true);
  LoadTexture("DefaultTileTexture", "../art/DefaultTileTexture.png", true);
  LoadTexture("HoverIcon", "../art/TileSelector.png", true);
  LoadTexture("Noise", "../art/Noise.png", true);
  LoadAllShaders("../shaders/");
  ListArchetypes("../archetypes/");
  ListLevels("../levels/");

  UIProjection.Identity();
  // The fourth number of each row is the offset: x 0 gives -1 and x 800 gives 800 * 0.0025 - 1 =
  // 1, while y 0 gives 1 and y 500 gives -1, which turns y downwards.
  const float rows[16] = {0.0025f, 0, 0, -1, 0, -0.004f, 0, 1, 0, 0, -0.001996008f, -0.99600798f, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) UIProjection.m[i] = rows[i];
  SetUniformMat4("font", "projection", UIProjection);
  SetUniformMat4("UI", "projection", UIProjection);

  InitImGuiBinding();
  CreatePostProcessing();
  ResizeSpriteVertexArray();
  InitRenderer();
  AudioSystem::Init();

  CurrentLevel->mName = BootLevelName;
  PreloadLevel(CurrentLevel->mName);
  DeferredLoadFlag = true;
  FinishAssetLoading();
  DeferredLoadFlag = false;
  // Leaving Startup for Running replaces CurrentLevel with a clone and deletes the old object, so
  // a Level pointer taken earlier dangles after this call.
  ApplyStateChange();
}

void RunFrame() {
  // Runs first, so that everything later in the frame reads this frame's DeltaTime.
  TickFrameClock();

  BeginProfileSection("input");
  Input::PollEvents();

  BeginProfileSection("audio");
  AudioSystem::Update();
  SoundRegistry::Update();
  CurrentLevel->Update();
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // OpenGL masks the value to the stencil's width, so -1 sets every bit: 255 in an 8-bit buffer.
  glClearStencil(-1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  BeginRenderFrame();

  BeginProfileSection("level");
  UpdateAllSpaces();

  BeginProfileSection("physics");
  if (CurrentLevel->mName != "loadScreen" && TileGridVisible) DrawTileGrid();
  UpdatePhysics();

  BeginProfileSection("rendering");
  SortDrawList();
  BuildSpriteBatches();
  RenderLayer(2);
  RenderLayer(4);
  CorruptionBlendPass();
  PresentToScreen();

  if (EditorFlag) {
    ImGuiNewFrame();
    DrawEditor();
    SelectFrameCamera(true);
    ImGuiRender();
  } else {
    SelectFrameCamera(false);
  }

  RemoveDestroyedEntities();
  ClearContactLists("game");
  // A state requested earlier in the frame is applied here, after updating and drawing, so the
  // level isn't unloaded while its entities are in use.
  ApplyStateChange();
  SwapWindow();
}

void ShutdownEngine() {
  FinishRunningPreloads();  // no worker may outlive the registries
  ShutdownEditor();
  // The quit path of ApplyStateChange leaves the Reaper alive. Its name keeps its EventHandler
  // from broadcasting a DeathEvent here.
  DeleteReaper();
  ShutdownImGuiBinding();
  UnloadAllAssets();
  ShutdownRenderer();
  DestroyPostProcessing();
  SoundRegistry::StopAll();
  AudioSystem::Shutdown();
  DestroyWindow();
  SDL_Quit();
}
