/*
 * Checks when DebugDraw queues the outline of an entity's box collider in DebugLineList, and which
 * ends and colour the lines have. The first two tests call Draw by hand and inspect the list; the
 * last one runs whole engine frames, where the list is emptied as each frame starts. The list and
 * EditorFlag are global, so the tests clear the one and set the other through EditorOn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/Editor.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/DebugDraw.h"
#include "render/Renderer.h"
#include "tests/support/TestSupport.h"

namespace {
// Leaves the editor flag as it found it.
struct EditorOn {
  // Initialised before the constructor body runs, so it holds the flag from before the change.
  bool mWas = EditorFlag;
  explicit EditorOn(bool on) { EditorFlag = on; }
  ~EditorOn() { EditorFlag = mWas; }
};

void ExpectEnds(const DebugLine& line, const Vec2& a, const Vec2& b) {
  EXPECT_EQ(Vec2(line.mStart.x, line.mStart.y), a);
  EXPECT_EQ(Vec2(line.mEnd.x, line.mEnd.y), b);
}
}  // namespace

TEST(DebugDraw, OutlinesOnlyABoxWhileTheEditorIsOn) {
  struct Case {
    const char* what;
    bool editor;
    bool box;
    bool circle;
    size_t lines;
  };
  // Four lines need all three conditions: the editor on, a box, and no circle. A circle next to
  // the box suppresses the outline altogether.
  const Case cases[] = {
      {"box, editor on", true, true, false, 4},
      {"box, editor off", false, true, false, 0},
      {"box and circle", true, true, true, 0},
      {"circle only", true, false, true, 0},
      {"no collider", true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorOn editor(c.editor);
    DebugLineList.clear();
    Entity entity;
    DebugDraw* draw = entity.AddComponent<DebugDraw>();
    if (c.box) {
      SquareCollider* box = entity.AddComponent<SquareCollider>();
      // Set by hand because the collider is not updated in this test. The corners run around the
      // box in order, since Draw joins each one to the next.
      const Vec2 corners[4] = {{-10, -5}, {10, -5}, {10, 5}, {-10, 5}};
      for (int i = 0; i < 4; ++i) box->mCorners[i] = corners[i];
    }
    if (c.circle) entity.AddComponent<CircleCollider>();
    draw->Draw();
    EXPECT_EQ(DebugLineList.size(), c.lines);
  }
  DebugLineList.clear();
}

TEST(DebugDraw, FollowsTheCornersAsTheColliderLastPlacedThemInRed) {
  EditorOn editor(true);
  DebugLineList.clear();
  Entity entity;
  Transform* transform = entity.AddComponent<Transform>();
  transform->mPosition = Vec2(100, 50);
  transform->mScale = Vec2(40, 20);
  transform->mRotation = 30.0f;
  SquareCollider* box = entity.AddComponent<SquareCollider>();
  DebugDraw* draw = entity.AddComponent<DebugDraw>();
  box->Update();  // files the box
  box->Update();  // and turns it with the entity
  draw->Draw();
  ASSERT_EQ(DebugLineList.size(), 4u);
  const Vec2* c = box->mCorners;
  for (int i = 0; i < 4; ++i) {
    // The modulo closes the outline: the fourth line runs from corner 3 back to corner 0.
    ExpectEnds(DebugLineList[i], c[i], c[(i + 1) % 4]);
    EXPECT_EQ(DebugLineList[i].mStart.r, 1.0f);
    EXPECT_EQ(DebugLineList[i].mStart.g, 0.0f);
    EXPECT_EQ(DebugLineList[i].mEnd.b, 0.0f);
    EXPECT_EQ(DebugLineList[i].mEnd.a, 1.0f);
  }
  // Turned: the top edge is not level.
  EXPECT_GT(std::fabs(c[0].y - c[1].y), 1.0f);

  // Each frame queues its own four lines; the renderer's frame start empties the list.
  draw->Draw();
  EXPECT_EQ(DebugLineList.size(), 8u);
  DebugLineList.clear();
  // Update filed this entity in the shared collider list, and the entity is on the stack, so it
  // must leave the list before the test returns.
  RemoveFromColliderList(&entity);
}

TEST(DebugDraw, WritesOnlyItsNameAndReadsItsFlag) {
  DataTree tree;
  tree.Write("archetypes/Outlined.arc",
             R"({ "Components" : [ { "DebugDraw" : { "Name" : "DebugDraw", "mDrawNormal" : [ false ] } } ],
                  "Name" : "Outlined" })");
  Entity* entity = CreateFromArchetype("Outlined");
  DebugDraw* draw = entity->Get<DebugDraw>();
  ASSERT_NE(draw, nullptr);
  EXPECT_FALSE(draw->mDrawNormal);
  SerialNode node;
  draw->Serialize(node);
  const Json::Value written = node.GetValue()["DebugDraw"];
  // mDrawNormal was read from the archetype, yet it is not among the written keys.
  EXPECT_EQ(written.getMemberNames(), std::vector<std::string>{"Name"});
  EXPECT_EQ(written["Name"].asString(), "DebugDraw");

  Component* copy = draw->Clone();
  // Clone carries the flag over even though Serialize leaves it out.
  EXPECT_FALSE(static_cast<DebugDraw*>(copy)->mDrawNormal);
  delete copy;
  delete entity;
}

TEST(DebugDraw, TheLinesOfAFrameAreThoseOfTheEditorsBoxes) {
  DataTree tree({"shaders", "art", "archetypes"});
  EngineHarness engine;
  Entity* entity = new Entity();
  entity->SetName("Crate");
  Transform* transform = entity->AddComponent<Transform>();
  transform->mScale = Vec2(50, 50);
  entity->AddComponent<SquareCollider>();
  entity->AddComponent<DebugDraw>();
  entity->InitializeComponents();
  // From here the space holds the entity, so the test marks it for destruction instead of deleting
  // it.
  AddToSpace("game", entity);
  engine.Frames(2);
  EXPECT_TRUE(DebugLineList.empty());  // the editor is off
  {
    EditorOn editor(true);
    engine.Frames(2);
    // Two frames ran and still only four lines are left, because the second frame dropped those of
    // the first.
    EXPECT_EQ(DebugLineList.size(), 4u);
  }
  MarkForDestroy("game", entity);
  engine.Frame();
  EXPECT_TRUE(DebugLineList.empty());
}
