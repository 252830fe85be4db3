// Game states and level changes: requests are acted on only at the end of the frame, by
// ApplyStateChange; GoToLevel fades the screen out through the "Fade" entity before a change and
// back in after it, keeping both heroes frozen meanwhile.
#pragma once
#include <string>

namespace GameState {
enum : int { Running = 0, ChangeLevel = 1, Startup = 2, Quit = 3 };
}

extern int CurrentGameState;
extern int RequestedGameState;
extern std::string LastLevelName;
extern std::string PendingLevelName;

extern bool FadeOutActive;
extern bool FadeInRequest;
extern bool FadeInActive;
extern bool FadeDone;

void ApplyStateChange();
void GoToLevel(const std::string& levelName);
void RequestLevelChange(const std::string& levelName);
void StartFadeIn();
void UpdateFadeIn();
void UpdateFadeOut();
