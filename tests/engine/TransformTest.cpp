/*
 * Covers the transform's matrix, its change detection, its JSON form and the move events of the
 * two heroes. Update compares position, scale and rotation with the values of the previous Update
 * and rebuilds the matrix when one differs or mDirty is set; ChangedThisFrame reports that until
 * the next Update. Reading from JSON sets mDirty, so loaded values reach the matrix at the
 * following Update. The event test runs through whole spaces, because the announcement depends on
 * the entity's name and space.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "tests/support/TestSupport.h"

namespace {
// Relies on a default Mat3 being the identity, and compares exactly, which suits a matrix that was
// never computed.
bool IsIdentity(const Mat3& m) {
  const Mat3 id;
  for (int i = 0; i < 9; ++i)
    if (m.m[i] != id.m[i]) return false;
  return true;
}

// The text is joined instead of built from JSON values, so a test can put anything in place of the
// object, such as null or [1, 2].
void ReadTransform(Transform& t, const std::string& own) {
  SerialNode node;
  node.Load(ParseTestJson("{\"Transform\": " + own + "}"), "Transform");
  t.Deserialize(node);
}
}  // namespace

TEST(Transform, AnUntouchedTransformKeepsTheIdentityUntilMarkedDirty) {
  Transform t;
  EXPECT_EQ(t.mScale, Vec2(0, 0)) << "scale is a size in world units, (0, 0) by default";
  t.Update();
  EXPECT_TRUE(IsIdentity(t.GetMatrix()));
  EXPECT_FALSE(t.ChangedThisFrame());
  // Nothing differs from the previous values, so only the flag causes this rebuild. The zero scale
  // then wipes out the identity, and just the corner element m[8] stays 1.
  t.mDirty = true;
  t.Update();
  EXPECT_TRUE(t.ChangedThisFrame());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(t.GetMatrix().m[i], 0.0f) << i;
  EXPECT_EQ(t.GetMatrix().m[8], 1.0f);
}

TEST(Transform, AMovedTransformWithZeroScaleHasAZeroUpperBlock) {
  Transform t;
  // The position now differs from the previous one, which is enough for a rebuild without mDirty.
  t.mPosition = {30, 40};
  t.Update();
  const Mat3& m = t.GetMatrix();
  EXPECT_EQ(m.m[0], 0.0f);
  EXPECT_EQ(m.m[1], 0.0f);
  EXPECT_EQ(m.m[3], 0.0f);
  EXPECT_EQ(m.m[4], 0.0f);
  // The matrix is stored row by row, so the translation sits at the end of the first two rows, in
  // m[2] and m[5].
  EXPECT_EQ(m.m[2], 30.0f);
  EXPECT_EQ(m.m[5], 40.0f);
}

TEST(Transform, TheWorldMatrixScalesThenRotatesThenMoves) {
  Transform t;
  t.mPosition = {10, 20};
  t.mScale = {2, 4};
  t.mRotation = 90;
  t.Update();
  // (0.5, 0) is scaled to (1, 0), turned to (0, 1) and moved to (10, 21).
  const Vec2 p = t.GetMatrix().TransformPoint(Vec2(0.5f, 0));
  // The angle is in degrees, and the cosine of 90 degrees does not come out as exactly 0 in
  // floating point, hence the tolerance.
  EXPECT_NEAR(p.x, 10.0f, 1e-5);
  EXPECT_NEAR(p.y, 21.0f, 1e-5);
  // (0, 0.5) is scaled to (0, 2), turned to (-2, 0) and moved to (8, 20). Rotating before scaling
  // would give (9, 20).
  const Vec2 q = t.GetMatrix().TransformPoint(Vec2(0, 0.5f));
  EXPECT_NEAR(q.x, 8.0f, 1e-5);
  EXPECT_NEAR(q.y, 20.0f, 1e-5);
}

TEST(Transform, TheMatrixIsRebuiltOnlyWhenSomethingChangedOrItIsDirty) {
  Transform t;
  t.mScale = {1, 1};
  t.Update();
  EXPECT_TRUE(t.ChangedThisFrame());
  t.Update();
  EXPECT_FALSE(t.ChangedThisFrame()) << "nothing changed";

  // A value written and written back within one frame: only the dirty flag forces the rebuild.
  t.mPosition = {5, 5};
  t.mPosition = {0, 0};
  t.mDirty = true;
  t.Update();
  EXPECT_TRUE(t.ChangedThisFrame());
  EXPECT_FALSE(t.mDirty);
  t.Update();
  EXPECT_FALSE(t.ChangedThisFrame()) << "for exactly one Update";

  t.mPosition.x = std::numeric_limits<float>::quiet_NaN();
  // The first Update would report a change anyway, from 0 to NaN. The second shows that NaN keeps
  // forcing a rebuild in every frame.
  t.Update();
  t.Update();
  EXPECT_TRUE(t.ChangedThisFrame()) << "a NaN never equals the previous value";
}

TEST(Transform, ItWritesItsOwnKeys) {
  Transform t;
  t.mPosition = {100, 200};
  t.mScale = {64, 32};
  t.mRotation = 45;
  SerialNode node;
  t.Serialize(node);
  // The keys carry no "m" prefix, unlike those of registered properties elsewhere, and whole
  // floats keep their ".0".
  EXPECT_EQ(WriteStyledJson(node.GetValue()),
            "{\n"
            "   \"Transform\" : {\n"
            "      \"Name\" : \"Transform\",\n"
            "      \"Position\" : [ 100.0, 200.0 ],\n"
            "      \"Rotation\" : [ 45.0 ],\n"
            "      \"Scale\" : [ 64.0, 32.0 ]\n"
            "   }\n"
            "}\n");
}

TEST(Transform, ReadingSetsTheValuesAndMarksItDirty) {
  Transform t;
  // The surplus 99 and 60 are ignored, and the integer -2 is accepted as a coordinate.
  ReadTransform(t, R"({"Position": [1.5, -2], "Scale": [3, 4, 99], "Rotation": [30, 60]})");
  EXPECT_EQ(t.mPosition, Vec2(1.5f, -2.0f));
  EXPECT_EQ(t.mScale, Vec2(3, 4));
  EXPECT_EQ(t.mRotation, 30.0f) << "the first of several rotations";
  EXPECT_TRUE(t.mDirty);
}

TEST(Transform, AValueThatIsNotAnArrayOfNumbersKeepsItsValueWithOneLine) {
  struct Case {
    const char* own;
    // True means the value comes from the file: (1, 2), (3, 4) or 5. A vector is taken whole or
    // not at all, so [1, "2"] leaves (9, 9) and not (1, 9). One load prints one line, even when
    // two keys are bad as in the second row.
    bool position, scale, rotation;  // read from the file
  };
  const Case cases[] = {
      {R"({"Position": "here", "Scale": [3, 4], "Rotation": [5]})", false, true, true},
      {R"({"Position": [1], "Scale": 7, "Rotation": [5]})", false, false, true},
      {R"({"Position": [1, "2"], "Scale": [3, 4], "Rotation": {"deg": 5}})", false, true, false},
      {R"({"Position": [1, 2], "Scale": [null, 4], "Rotation": []})", true, false, false},
      {R"({"Scale": [3, 4], "Rotation": [5]})", false, true, true},
      {"[1, 2]", false, false, false},
      {"null", false, false, false},
  };
  for (const Case& c : cases) {
    Transform t;
    t.mPosition = {9, 9};
    t.mScale = {8, 8};
    t.mRotation = 7;
    const std::string out = CaptureOutput([&] { ReadTransform(t, c.own); });
    EXPECT_EQ(CountLines(out), 1) << c.own << "\n" << out;
    EXPECT_EQ(t.mPosition, c.position ? Vec2(1, 2) : Vec2(9, 9)) << c.own;
    EXPECT_EQ(t.mScale, c.scale ? Vec2(3, 4) : Vec2(8, 8)) << c.own;
    EXPECT_EQ(t.mRotation, c.rotation ? 5.0f : 7.0f) << c.own;
  }
}

TEST(Transform, ACloneCopiesValuesMatrixAndFlags) {
  Transform t;
  t.mPosition = {1, 2};
  t.mScale = {3, 4};
  t.Update();
  // Set after Update, so the original has both flags raised and the copy must show both.
  t.mDirty = true;
  Transform* copy = static_cast<Transform*>(t.Clone());
  EXPECT_EQ(copy->mPosition, t.mPosition);
  EXPECT_EQ(copy->mPreviousScale, t.mPreviousScale);
  EXPECT_EQ(copy->GetMatrix().m[2], 1.0f);
  EXPECT_TRUE(copy->mDirty);
  EXPECT_TRUE(copy->ChangedThisFrame());
  // The records hold addresses, so a plain copy of them would still point into the original, and
  // serializing the copy would write the original's values. Cloning has to aim them at the copy's
  // own members.
  EXPECT_EQ(copy->mProperties[0].mAddress, &copy->mPosition);
  // The caller owns what Clone returns.
  delete copy;
}

namespace {
// Global because a handler receives only the event and the listening entity, with no place for a
// pointer to a local list.
std::vector<std::string> Moves;
void OnMove1(Event* event, Entity*) {
  auto* move = static_cast<Player1MoveEvent*>(event);
  // The coordinates are cut to whole numbers so that the text is simply "10,20".
  Moves.push_back("1 " + move->mEntity->mName + " " + std::to_string(static_cast<int>(move->mX)) + "," +
                  std::to_string(static_cast<int>(move->mY)));
}
void OnMove2(Event* event, Entity*) {
  Moves.push_back("2 " + static_cast<Player2MoveEvent*>(event)->mEntity->mName);
}

Entity* Hero(const std::string& name, float x, float y) {
  auto* e = new Entity();
  e->SetName(name);
  Transform* t = e->AddComponent<Transform>();
  t->mPosition = {x, y};
  return e;
}
}  // namespace

TEST(Transform, TheHeroesTransformsAnnounceTheirPositionEveryFrame) {
  Moves.clear();
  Entity listener;
  listener.SetName("listener");
  Subscribe(EventType::Player1MoveEvent, &OnMove1, &listener);
  Subscribe(EventType::Player2MoveEvent, &OnMove2, &listener);
  AddToSpace("game", Hero("player1", 10, 20));
  AddToSpace("game", Hero("player2", 0, 0));
  AddToSpace("game", Hero("enemy", 0, 0));
  AddToSpace("ui", Hero("player1", 5, 5));  // another space: no event
  // Nobody moves between the two frames, yet the same pair of entries appears twice: the event is
  // sent on every Update and not only after a change. The enemy and the player1 in "ui" add no
  // entry.
  for (int frame = 0; frame < 2; ++frame) {
    GetSpace("game")->Update();
    GetSpace("ui")->Update();
  }
  EXPECT_EQ(Moves, (std::vector<std::string>{"1 player1 10,20", "2 player2", "1 player1 10,20", "2 player2"}));
  // The listener is a local in no space, so its subscriptions are cleared while it still exists.
  ClearEventRegistry();
  DestroyAllSpaces();
}
