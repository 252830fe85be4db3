// The node graph window through real ImGui frames: the sample graph on its first show, a node
// dragged by the mouse, the canvas scrolled by the middle button, the context menu's "Add", and a
// graph that outlives its window for the run.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "editor/Editor.h"
#include "editor/NodeGraph.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {
class NodeGraphTest : public testing::Test {
 protected:
  NodeGraphTest() {
    CopyEditorBasics(mTree);
    mTree.Write("levels/BootLevel.lvl", R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })");
    mEditor = std::make_unique<EditorDriver>();
    PropertyEditorOpen = false;
    InfoOpen = false;
    mEditor->Frame();
  }

  void Open() {
    mEditor->ChooseMenu({"Tools", "AI Node Graph"});
    ASSERT_TRUE(NodeGraphOpen);
    mEditor->Frames(2);  // a new window shows from its second frame
  }

  // Presses a button at a point, moves the pointer by (dx, dy) in `steps` frames, releases.
  void DragBy(bool middle, float x, float y, float dx, float dy, int steps = 4) {
    mEditor->MoveTo(x, y);
    mEditor->Frame();
    if (middle) mEditor->SetMiddleButton(true); else mEditor->SetButton(true, true);
    mEditor->Frame();
    for (int i = 1; i <= steps; ++i) {
      mEditor->MoveTo(x + dx * static_cast<float>(i) / static_cast<float>(steps),
                      y + dy * static_cast<float>(i) / static_cast<float>(steps));
      mEditor->Frame();
    }
    if (middle) mEditor->SetMiddleButton(false); else mEditor->SetButton(true, false);
    mEditor->Frame();
  }

  DataTree mTree{{"fonts"}};
  std::unique_ptr<EditorDriver> mEditor;
};
}  // namespace

TEST_F(NodeGraphTest, TheFirstShowBuildsTheSampleGraph) {
  EXPECT_TRUE(NodeGraphNodes().empty()) << "nothing before the window shows";
  Open();
  const std::vector<GraphNode>& nodes = NodeGraphNodes();
  ASSERT_EQ(nodes.size(), 3u);
  const struct { const char* name; Vec2 position; float value; int inputs, outputs; } expected[] = {
      {"1", {40, 50}, 0.5f, 1, 1}, {"2", {40, 150}, 0.42f, 1, 1}, {"3", {270, 80}, 1.0f, 2, 2}};
  std::set<int> ids;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(nodes[i].name, expected[i].name);
    EXPECT_EQ(nodes[i].position, expected[i].position);
    EXPECT_FLOAT_EQ(nodes[i].value, expected[i].value);
    EXPECT_EQ(nodes[i].inputs, expected[i].inputs);
    EXPECT_EQ(nodes[i].outputs, expected[i].outputs);
    EXPECT_GT(nodes[i].size.x, 16.0f) << "sized from its contents";
    ids.insert(nodes[i].id);
  }
  EXPECT_EQ(ids.size(), 3u) << "an id of its own each";
  EXPECT_FLOAT_EQ(nodes[0].color[0], 1.0f);
  EXPECT_NEAR(nodes[0].color[1], 100.0f / 255.0f, 1e-6f);
  ASSERT_EQ(NodeGraphLinks().size(), 2u);
  EXPECT_EQ(NodeGraphLinks()[1].outputNode, 1);
  EXPECT_EQ(NodeGraphLinks()[1].inputNode, 2);
  EXPECT_EQ(NodeGraphLinks()[1].inputSlot, 1);
  // The list shows every node and a click there selects it.
  for (const char* name : {"1", "2", "3"}) EXPECT_TRUE(mEditor->Item(name).Shown()) << name;
  mEditor->Click("2");
  EXPECT_EQ(NodeGraphSelectedId(), nodes[1].id);

  const ItemRect window = mEditor->Item("Node Graph"), grid = mEditor->Item("Show grid");
  EXPECT_TRUE(grid.Shown());
  EXPECT_NEAR(grid.x0, window.x1 - 100.0f, 1.0f) << "100 pixels from the window's right edge";

  // The picture: the canvas's bluish grey, a node's grey body over it.
  mEditor->MoveTo(1400, 800);
  mEditor->Frames(2);
  const Screenshot shot = mEditor->Picture();
  SaveScreenshot(shot, "NodeGraph.png");
  const ItemRect canvas = mEditor->Item("scrolling_region");
  const Pixel empty = shot.At(static_cast<int>(canvas.x1) - 20, static_cast<int>(canvas.y1) - 20);
  EXPECT_TRUE(empty.b > empty.r && empty.r > 30 && empty.r < 90) << "the canvas: " << empty;
  const ItemRect body = mEditor->Item("node", 2);
  const Pixel node = shot.At(static_cast<int>(body.x0) + 3, static_cast<int>(body.y0) + 3);
  EXPECT_TRUE(PixelNear(node, 60, 60, 60, 6) || PixelNear(node, 75, 75, 75, 6)) << "a node: " << node;
}

TEST_F(NodeGraphTest, DraggingANodeMovesItByTheMouseAndTheMiddleButtonScrollsTheCanvas) {
  Open();
  // The node's button lies under its widgets; its padding is the button alone.
  const ItemRect node = mEditor->Item("node", 2);
  ASSERT_TRUE(node.Shown());
  DragBy(false, node.x0 + 3.0f, node.y0 + 3.0f, 60.0f, 40.0f);
  EXPECT_EQ(NodeGraphNodes()[2].position, Vec2(330, 120));
  EXPECT_EQ(NodeGraphSelectedId(), NodeGraphNodes()[2].id);
  EXPECT_EQ(NodeGraphNodes()[0].position, Vec2(40, 50)) << "the others stay";

  // The middle button over an empty part of the canvas: the offset follows the mouse.
  const ItemRect canvas = mEditor->Item("scrolling_region");
  DragBy(true, canvas.x1 - 40.0f, canvas.y1 - 40.0f, -30.0f, -20.0f);
  EXPECT_EQ(NodeGraphScrolling(), Vec2(-30, -20));
  EXPECT_EQ(NodeGraphNodes()[2].position, Vec2(330, 120)) << "scrolling moves no node";
  // The node is drawn where the origin now lies.
  mEditor->Frame();
  const ItemRect moved = mEditor->Item("node", 2);
  EXPECT_FLOAT_EQ(moved.x0, node.x0 + 60.0f + 30.0f);
  EXPECT_FLOAT_EQ(moved.y0, node.y0 + 40.0f + 20.0f);
}

TEST_F(NodeGraphTest, AddOnAnEmptySpotMakesANewNodeUnderTheMouseAndTheGraphOutlivesTheWindow) {
  Open();
  const ItemRect canvas = mEditor->Item("scrolling_region");
  const float x = canvas.x0 + 200.0f, y = canvas.y1 - 100.0f;
  mEditor->MoveTo(x, y);
  mEditor->Frame();
  mEditor->SetButton(false, true);
  mEditor->Frame();
  mEditor->SetButton(false, false);
  mEditor->Frames(2);
  EXPECT_EQ(NodeGraphSelectedId(), -1);
  mEditor->Click("Add");
  ASSERT_EQ(NodeGraphNodes().size(), 4u);
  const GraphNode& added = NodeGraphNodes()[3];
  EXPECT_STREQ(added.name, "New node");
  EXPECT_EQ(added.position, Vec2(200, canvas.y1 - 100.0f - canvas.y0));
  EXPECT_EQ(added.inputs, 2);
  EXPECT_NE(added.id, NodeGraphNodes()[2].id);
  EXPECT_TRUE(mEditor->Has("New node"));

  // Closed and opened again: the same graph.
  NodeGraphOpen = false;
  mEditor->Frames(2);
  Open();
  EXPECT_EQ(NodeGraphNodes().size(), 4u);
}
