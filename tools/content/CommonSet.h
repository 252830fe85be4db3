// The entities every gameplay level holds, placed in one call so that every level gets the same
// set in the same order.
#pragma once
#include "engine/Math.h"
#include "tools/content/Content.h"

namespace content {

// Space "game": "gameEntity" first, between the heroes (its camera starts there) (the game flow and the camera run before anything that writes
// the screen uniforms after them, such as the tether), then the heroes at their start positions,
// then "Chain". Space "ui": "Fade" first, then the frame "PlayerHealthBar" and over it the heroes'
// shared health bar "PlayerHealth". Space "pause": the pause menu (PlacePauseMenu).
void PlaceCommonSet(LevelBuilder& level, Vec2 hero1, Vec2 hero2);

// The pause menu of a playing level, in UI units (Menus.cpp): its panel, the logo, and the Resume,
// Options, How to play, Restart and Quit buttons.
void PlacePauseMenu(LevelBuilder& level);

}  // namespace content
