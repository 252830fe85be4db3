// The editor's "Node Graph" window: a canvas of nodes (a name, a value slider and a colour each)
// joined by bezier links from output slots to input slots, a list of the nodes beside it, a grid
// that scrolls while the middle button is dragged, node dragging and a right-click menu that adds
// nodes. The graph lives in memory for the run: three sample nodes and two links, built the first
// time the window shows; nothing reads, loads or saves it.
#pragma once
#include <vector>

#include "engine/Math.h"

struct GraphNode {
  int id = 0;          // its own, in the order the nodes were made
  char name[32] = {};  // at most 31 characters and the terminator
  Vec2 position;       // canvas units
  Vec2 size;           // recomputed from the contents every frame
  float value = 0.0f;
  float color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  int inputs = 0;
  int outputs = 0;
};

// An output slot of one node to an input slot of another, by node index.
struct GraphLink {
  int inputNode = 0;
  int inputSlot = 0;
  int outputNode = 0;
  int outputSlot = 0;
};

// Opens and draws its own window, "Node Graph"; its close button clears *open.
void DrawNodeGraphWindow(bool* open);

// The graph as it stands (empty until the window first shows).
const std::vector<GraphNode>& NodeGraphNodes();
const std::vector<GraphLink>& NodeGraphLinks();
Vec2 NodeGraphScrolling();
// The id of the selected node, -1 for none.
int NodeGraphSelectedId();
