// The node-graph window of the decision-tree AI.
#pragma once

// Opens and draws its own window, "Node Graph"; its close button clears *open.
void DrawNodeGraphWindow(bool* open);
