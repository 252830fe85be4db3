// The node graph window. Sections: the graph and its state; the canvas's parts (grid, links, nodes,
// context menu); the window. Nodes are reached by index, never through a pointer kept across the
// context menu's "Add", which may move them.
#include "editor/NodeGraph.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

#include "editor/ImGuiLayer.h"

namespace {
// ---- The graph and its state ------------------------------------------------------------------
std::vector<GraphNode> Nodes;
std::vector<GraphLink> Links;
Vec2 Scrolling;
int SelectedId = -1;
int NextId = 0;
bool ShowGrid = true;
bool GraphBuilt = false;

const ImVec2 kNodePadding(8.0f, 8.0f);
constexpr float kSlotRadius = 4.0f;
constexpr float kGridStep = 64.0f;

ImVec2 ToIm(const Vec2& v) { return ImVec2(v.x, v.y); }
ImVec2 operator+(const ImVec2& a, const ImVec2& b) { return ImVec2(a.x + b.x, a.y + b.y); }
ImVec2 operator-(const ImVec2& a, const ImVec2& b) { return ImVec2(a.x - b.x, a.y - b.y); }

void AddNode(const char* name, const Vec2& position, float value, const ImVec4& color, int inputs, int outputs) {
  GraphNode node;
  node.id = NextId++;
  std::snprintf(node.name, sizeof node.name, "%s", name);  // cut at 31 characters, always terminated
  node.position = position;
  node.value = value;
  node.color[0] = color.x;
  node.color[1] = color.y;
  node.color[2] = color.z;
  node.color[3] = color.w;
  node.inputs = inputs;
  node.outputs = outputs;
  Nodes.push_back(node);
}

ImVec4 Color255(int r, int g, int b, int a) { return ImGui::ColorConvertU32ToFloat4(IM_COL32(r, g, b, a)); }

void BuildSampleGraph() {
  AddNode("1", Vec2(40, 50), 0.5f, Color255(255, 100, 100, 255), 1, 1);
  AddNode("2", Vec2(40, 150), 0.42f, Color255(200, 100, 200, 255), 1, 1);
  AddNode("3", Vec2(270, 80), 1.0f, Color255(0, 200, 100, 255), 2, 2);
  Links.push_back({2, 0, 0, 0});
  Links.push_back({2, 1, 1, 0});
  GraphBuilt = true;
}

int IndexOfId(int id) {
  for (size_t i = 0; i < Nodes.size(); ++i)
    if (Nodes[i].id == id) return static_cast<int>(i);
  return -1;
}

// Slot positions on a node's left (inputs) and right (outputs) edges, in canvas units.
ImVec2 InputSlot(const GraphNode& node, int slot) {
  return ImVec2(node.position.x, node.position.y + node.size.y * static_cast<float>(slot + 1) /
                                                       static_cast<float>(node.inputs + 1));
}
ImVec2 OutputSlot(const GraphNode& node, int slot) {
  return ImVec2(node.position.x + node.size.x, node.position.y + node.size.y * static_cast<float>(slot + 1) /
                                                                      static_cast<float>(node.outputs + 1));
}

// What the pointer is over this frame, and whether a right click asked for the menu.
struct Hover {
  int inList = -1;
  int inCanvas = -1;
  bool openMenu = false;
};

// ---- The canvas's parts -----------------------------------------------------------------------

void DrawNodeList(Hover& hover) {
  Ui::BeginChild("node_list", ImVec2(100.0f, 0.0f));
  ImGui::Text("Nodes");
  ImGui::Separator();
  for (const GraphNode& node : Nodes) {
    ImGui::PushID(node.id);
    if (Ui::Selectable(node.name, node.id == SelectedId)) SelectedId = node.id;
    if (ImGui::IsItemHovered()) {
      hover.inList = node.id;
      hover.openMenu |= ImGui::IsMouseClicked(ImGuiMouseButton_Right);
    }
    ImGui::PopID();
  }
  ImGui::EndChild();
}

void DrawGrid(ImDrawList* drawList, const ImVec2& origin) {
  const ImU32 colour = IM_COL32(200, 200, 200, 40);
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  const ImVec2 extent = ImGui::GetWindowSize();
  for (float x = std::fmod(origin.x - corner.x, kGridStep); x < extent.x; x += kGridStep)
    drawList->AddLine(ImVec2(corner.x + x, corner.y), ImVec2(corner.x + x, corner.y + extent.y), colour);
  for (float y = std::fmod(origin.y - corner.y, kGridStep); y < extent.y; y += kGridStep)
    drawList->AddLine(ImVec2(corner.x, corner.y + y), ImVec2(corner.x + extent.x, corner.y + y), colour);
}

void DrawLinks(ImDrawList* drawList, const ImVec2& origin) {
  const int count = static_cast<int>(Nodes.size());
  for (const GraphLink& link : Links) {
    if (link.inputNode < 0 || link.inputNode >= count || link.outputNode < 0 || link.outputNode >= count) continue;
    const ImVec2 from = origin + OutputSlot(Nodes[static_cast<size_t>(link.outputNode)], link.outputSlot);
    const ImVec2 to = origin + InputSlot(Nodes[static_cast<size_t>(link.inputNode)], link.inputSlot);
    drawList->AddBezierCubic(from, from + ImVec2(50.0f, 0.0f), to - ImVec2(50.0f, 0.0f), to,
                             IM_COL32(200, 200, 100, 255), 3.0f);
  }
}

// One node: its widgets in front, its button, background and slots behind them.
void DrawNode(size_t index, ImDrawList* drawList, const ImVec2& origin, Hover& hover) {
  GraphNode& node = Nodes[index];
  ImGui::PushID(node.id);
  const ImVec2 topLeft = origin + ToIm(node.position);

  drawList->ChannelsSetCurrent(1);
  const bool anyActiveBefore = ImGui::IsAnyItemActive();
  ImGui::SetCursorScreenPos(topLeft + kNodePadding);
  ImGui::BeginGroup();
  ImGui::Text("%s", node.name);
  ImGui::SliderFloat("##value", &node.value, 0.0f, 1.0f, "Alpha %.2f");
  ImGui::ColorEdit3("##color", node.color);
  ImGui::EndGroup();
  const bool widgetsActive = !anyActiveBefore && ImGui::IsAnyItemActive();
  const ImVec2 content = ImGui::GetItemRectSize();
  node.size = Vec2(content.x + 2.0f * kNodePadding.x, content.y + 2.0f * kNodePadding.y);
  const ImVec2 bottomRight = topLeft + ToIm(node.size);

  drawList->ChannelsSetCurrent(0);
  ImGui::SetCursorScreenPos(topLeft);
  Ui::InvisibleButton("node", ToIm(node.size));
  if (ImGui::IsItemHovered()) {
    hover.inCanvas = node.id;
    hover.openMenu |= ImGui::IsMouseClicked(ImGuiMouseButton_Right);
  }
  const bool moving = ImGui::IsItemActive();
  if (widgetsActive || moving) SelectedId = node.id;
  if (moving && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f)) {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    node.position = Vec2(node.position.x + delta.x, node.position.y + delta.y);
  }

  const bool lit = hover.inList == node.id || hover.inCanvas == node.id || (hover.inList == -1 && SelectedId == node.id);
  drawList->AddRectFilled(topLeft, bottomRight, lit ? IM_COL32(75, 75, 75, 255) : IM_COL32(60, 60, 60, 255), 4.0f);
  drawList->AddRect(topLeft, bottomRight, IM_COL32(100, 100, 100, 255), 4.0f);
  for (int slot = 0; slot < node.inputs; ++slot)
    drawList->AddCircleFilled(origin + InputSlot(node, slot), kSlotRadius, IM_COL32(150, 150, 150, 150));
  for (int slot = 0; slot < node.outputs; ++slot)
    drawList->AddCircleFilled(origin + OutputSlot(node, slot), kSlotRadius, IM_COL32(150, 150, 150, 150));
  ImGui::PopID();
}

void DrawContextMenu(const ImVec2& origin, Hover& hover) {
  if (!ImGui::IsAnyItemHovered() && ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByPopup) &&
      ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
    SelectedId = hover.inList = hover.inCanvas = -1;
    hover.openMenu = true;
  }
  if (hover.openMenu) {
    ImGui::OpenPopup("context_menu");
    if (hover.inList != -1) SelectedId = hover.inList;
    if (hover.inCanvas != -1) SelectedId = hover.inCanvas;
  }
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8.0f, 8.0f));
  if (ImGui::BeginPopup("context_menu")) {
    const int selected = IndexOfId(SelectedId);
    if (selected >= 0) {
      ImGui::Text("Node '%s'", Nodes[static_cast<size_t>(selected)].name);
      ImGui::Separator();
      ImGui::MenuItem("Rename..", nullptr, false, false);
      ImGui::MenuItem("Delete", nullptr, false, false);
      ImGui::MenuItem("Copy", nullptr, false, false);
    } else {
      const ImVec2 at = ImGui::GetMousePosOnOpeningCurrentPopup() - origin;
      if (Ui::MenuItem("Add")) AddNode("New node", Vec2(at.x, at.y), 0.5f, Color255(100, 100, 200, 255), 2, 2);
      ImGui::MenuItem("Paste", nullptr, false, false);
    }
    ImGui::EndPopup();
  }
  ImGui::PopStyleVar();
}

// ---- The canvas -------------------------------------------------------------------------------

void DrawCanvas(Hover& hover) {
  // SameLine's position counts from the group's left edge: the check box stands 100 pixels from
  // the window's right edge.
  const float groupLeft = ImGui::GetCursorPosX();
  ImGui::BeginGroup();
  ImGui::Text("Hold middle mouse button to scroll (%.2f,%.2f)", Scrolling.x, Scrolling.y);
  ImGui::SameLine(ImGui::GetWindowWidth() - 100.0f - groupLeft);
  Ui::Checkbox("Show grid", &ShowGrid);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(1.0f, 1.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(60, 60, 70, 200));
  Ui::BeginChild("scrolling_region", ImVec2(0.0f, 0.0f), true,
                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoMove);
  ImGui::PopStyleVar();  // the window padding applied to the region only
  ImGui::PushItemWidth(120.0f);

  const ImVec2 origin = ImGui::GetCursorScreenPos() - ToIm(Scrolling);
  ImDrawList* drawList = ImGui::GetWindowDrawList();
  if (ShowGrid) DrawGrid(drawList, origin);
  drawList->ChannelsSplit(2);  // links and node backgrounds behind (0), node widgets in front (1)
  drawList->ChannelsSetCurrent(0);
  DrawLinks(drawList, origin);
  for (size_t i = 0; i < Nodes.size(); ++i) DrawNode(i, drawList, origin, hover);
  drawList->ChannelsMerge();

  DrawContextMenu(origin, hover);

  if (ImGui::IsWindowHovered() && !ImGui::IsAnyItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Middle, 0.0f)) {
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    Scrolling = Vec2(Scrolling.x + delta.x, Scrolling.y + delta.y);
  }
  ImGui::PopItemWidth();
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  ImGui::EndGroup();
}
}  // namespace

void DrawNodeGraphWindow(bool* open) {
  if (!BeginWindow("Node Graph", open, 700.0f, 600.0f, -1.0f)) {
    ImGui::End();
    return;
  }
  if (!GraphBuilt) BuildSampleGraph();
  Hover hover;
  DrawNodeList(hover);
  ImGui::SameLine();
  DrawCanvas(hover);
  ImGui::End();
}

const std::vector<GraphNode>& NodeGraphNodes() { return Nodes; }
const std::vector<GraphLink>& NodeGraphLinks() { return Links; }
Vec2 NodeGraphScrolling() { return Scrolling; }
int NodeGraphSelectedId() { return SelectedId; }
