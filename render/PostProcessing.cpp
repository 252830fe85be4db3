#include "render/PostProcessing.h"

#include "engine/GameState.h"

// The targets and passes are not built yet; the fade steps already run here.
void CreatePostProcessing() {}
void DestroyPostProcessing() {}

void UpdatePostProcessing() {
  UpdateFadeIn();
  UpdateFadeOut();
}

void CorruptionBlendPass() {}
void PresentToScreen() {}
void SetScreenContrast(float) {}
