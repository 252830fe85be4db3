// The body of the editor's "Property Editor" window: saving the level, choosing the space, creating,
// deleting and choosing entities, saving the selection as an archetype, the drag-snapping and
// wall-drawing settings, adding and removing components, and one widget per reflected member of each
// component of the selection (reached only through its property records).
#pragma once
#include <string>
#include <vector>

struct AnimationData;
struct PropertyRecord;
class Space;

// Once per editor frame, between the window's Begin and End.
void DrawPropertyEditor();

// The steps of one frame. The two that return an int give -1 when the rest of the body is skipped
// this frame, else 0.
void DrawSaveLevelControls();
void DrawCreateEntityControls(const std::vector<std::string>& entityNames);
int DrawDeleteEntityButton(Space* space);
int DrawEntityList(const std::vector<std::string>& entityNames, const std::vector<int>& entityIds);
// A copy of the AnimationData the record points to.
AnimationData CopyAnimationDataProperty(const PropertyRecord& record);
