#include "editor/NodeGraph.h"

// The node graph is not built yet: it opens no window.
void DrawNodeGraphWindow(bool*) {}
