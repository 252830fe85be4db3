// Post-processing: the world-layer targets, glow, blur, the corruption blend, ripple, contrast,
// vignette and the present to the screen.
#pragma once

void CreatePostProcessing();
void DestroyPostProcessing();
// Once per frame from the level's update: uniforms, then the level fade steps.
void UpdatePostProcessing();
void CorruptionBlendPass();
void PresentToScreen();
void SetScreenContrast(float contrast);
