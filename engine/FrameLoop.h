// The program's skeleton: start-up, one frame, shutdown, and the frame clock every Update reads.
#pragma once
#include <cstdint>

#include "engine/Math.h"

// Seconds since the previous frame (not clamped: the first frame's step is the whole time since
// SDL started).
extern float DeltaTime;
extern int FrameCounter;
// Frames counted in the last completed one-second window.
extern int FramesPerSecond;
// Orthographic projection of the UI: x 0..800, y 0..500 downwards.
extern Mat4 UIProjection;

void InitEngine();
void RunFrame();
void ShutdownEngine();

// The clock reads milliseconds through this source (SDL's tick count unless a test sets another).
using TickSource = uint32_t (*)();
void SetTickSource(TickSource source);
// The clock's milliseconds now, from that source.
uint32_t ClockMilliseconds();
// Advances the frame clock by one frame (step 1 of RunFrame).
void TickFrameClock();
