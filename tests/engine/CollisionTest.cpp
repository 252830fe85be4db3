/*
 * Places boxes by hand, runs the physics pass over them and compares the events sent, the final
 * positions, the contact lists and the quadtree with worked-out values; ray, point and box queries
 * are called directly. A box takes part once its first update has filed it in ColliderList, and a
 * rotation or offset counts from its second update on. UpdatePhysics then sends events to a
 * recorder entity, whose handlers append to EventLog for the tests to count. The spaces,
 * ColliderList, IgnoredCollisionPairs, RaycastIgnoreNames, EventLog and OnCollision are global, so
 * tests that loop over layouts empty what they use before each one. Positions are box centres, and
 * y grows downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "tests/support/TestSupport.h"

namespace {
// Every collision event of a test, as "CE A B" or "Enter A B".
std::vector<std::string> EventLog;
// Run inside the handler of every CollisionEvent, after it is logged.
std::function<void(Entity* first, Entity* second)> OnCollision;

// The line is logged before OnCollision runs, since that action may strip components from the two
// entities or mark them for destruction.
void LogCollision(Event* event, Entity*) {
  auto* e = static_cast<CollisionEvent*>(event);
  EventLog.push_back("CE " + e->mA->mName + " " + e->mB->mName);
  if (OnCollision) OnCollision(e->mA, e->mB);
}
void LogEnter(Event* event, Entity*) {
  auto* e = static_cast<CollisionEnterEvent*>(event);
  EventLog.push_back("Enter " + e->mA->mName + " " + e->mB->mName);
}

// Whole lines are compared, so the order of the names matters: "CE A B" and "CE B A" are counted
// apart.
int Count(const std::string& line) { return static_cast<int>(std::count(EventLog.begin(), EventLog.end(), line)); }

class CollisionTest : public testing::Test {
 protected:
  // The tests that loop over cases also call this by hand after DestroyAllSpaces, which takes the
  // recorder away with its space. Without a new recorder nothing would be logged and every
  // expected count above zero would fail.
  void SetUp() override {
    EventLog.clear();
    OnCollision = nullptr;
    Entity* recorder = new Entity();
    recorder->SetName("recorder");
    AddToSpace("probe", recorder);
    Subscribe(EventType::CollisionEvent, &LogCollision, recorder);
    Subscribe(EventType::CollisionEnterEvent, &LogEnter, recorder);
  }
  // The action may have captured entities or locals of the test that just ended, so it must not
  // outlive it.
  void TearDown() override { OnCollision = nullptr; }

  // A box whose collider follows its Transform, filed by its first update.
  static Entity* Box(const std::string& name, Vec2 position, Vec2 size, float rotation = 0.0f,
                     const std::string& space = "game") {
    // The size goes into the Transform's scale, not into the collider, which picks it up when
    // updated. A box at x 8 with width 10 covers 3 to 13. Until the caller updates it, the pass
    // does not see it.
    Entity* e = new Entity();
    e->SetName(name);
    Transform* t = e->AddComponent<Transform>();
    t->mPosition = position;
    t->mScale = size;
    t->mRotation = rotation;
    e->AddComponent<SquareCollider>();
    AddToSpace(space, e);
    return e;
  }
  // On the first call the order of the arguments is the order of filing, and so decides whose turn
  // comes first in the pass.
  static void UpdateAll(std::initializer_list<Entity*> entities) {
    for (Entity* e : entities) e->UpdateComponents();
  }
  static Vec2 Position(Entity* e) { return e->Get<Transform>()->mPosition; }
  static SquareCollider* Collider(Entity* e) { return e->Get<SquareCollider>(); }
};
}  // namespace

// ---- Pairs of unrotated boxes -----------------------------------------------------------------

TEST_F(CollisionTest, PairsOfUnrotatedBoxesSendEventsAndPushByTheirFlags) {
  enum Flag { None = 0, Static = 1, Ghost = 2, Editing = 4 };
  struct Case {
    const char* what;
    int flagsA, flagsB;
    bool ignored;
    // Each turn that finds the unrotated pair overlapping sends both orders. If A's turn separates
    // them, B's turn finds nothing, giving 1 and 1; if they still overlap in B's turn, the counts
    // are 2 and 2. Enter is sent once, as A B, because the first meeting puts each box on the
    // other's contact list.
    int abEvents, baEvents, enterAB, enterBA;
    Vec2 finalA, finalB;
  };
  // A (10 x 10 at the origin) overlaps B (10 x 10 at x 8) by 2 on x.
  const Case cases[] = {
      {"both movable: A moves the full depth, then they just touch", None, None, false, 1, 1, 1, 0, {-2, 0}, {8, 0}},
      {"B static: only A moves", None, Static, false, 1, 1, 1, 0, {-2, 0}, {8, 0}},
      {"A static: B is pushed in its own turn", Static, None, false, 2, 2, 1, 0, {0, 0}, {10, 0}},
      {"both static: never tested", Static, Static, false, 0, 0, 0, 0, {0, 0}, {8, 0}},
      {"A ghost: events in both turns, no push", Ghost, None, false, 2, 2, 1, 0, {0, 0}, {8, 0}},
      {"B ghost: events in both turns, no push", None, Ghost, false, 2, 2, 1, 0, {0, 0}, {8, 0}},
      {"ignored pair: events, no push", None, None, true, 2, 2, 1, 0, {0, 0}, {8, 0}},
      {"A sized by hand in the editor: no push", Editing, None, false, 2, 2, 1, 0, {0, 0}, {8, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // What the previous row left in the global lists has to go before new boxes are made. SetUp
    // comes after DestroyAllSpaces, or its recorder would be destroyed along with the rest.
    DestroyAllSpaces();
    ClearColliderList();
    IgnoredCollisionPairs.clear();
    SetUp();
    Entity* a = Box("A", {0, 0}, {10, 10});
    Entity* b = Box("B", {8, 0}, {10, 10});
    for (Entity* e : {a, b}) {
      const int flags = e == a ? c.flagsA : c.flagsB;
      Collider(e)->mStatic = (flags & Static) != 0;
      Collider(e)->mGhost = (flags & Ghost) != 0;
      // A collider being edited stops taking its size from the Transform, so the same 10 x 10 is
      // written into it directly; the row then differs from the others in the flag alone.
      if (flags & Editing) {
        Collider(e)->mEditing = true;
        Collider(e)->mWidth = 10;
        Collider(e)->mHeight = 10;
      }
    }
    // The pair is stored as B, A although A has the first turn. Neither turn pushes, so the stored
    // order must not matter.
    if (c.ignored) IgnoredCollisionPairs.push_back({b, a});
    UpdateAll({a, b});
    UpdatePhysics();
    EXPECT_EQ(Count("CE A B"), c.abEvents);
    EXPECT_EQ(Count("CE B A"), c.baEvents);
    EXPECT_EQ(Count("Enter A B"), c.enterAB);
    EXPECT_EQ(Count("Enter B A"), c.enterBA);
    EXPECT_EQ(Position(a), c.finalA);
    EXPECT_EQ(Position(b), c.finalB);
    // Both lists must hold the other box exactly once, even in the rows where the pair was
    // reported in two turns.
    if (c.abEvents > 0) {
      EXPECT_EQ(Collider(a)->GetContacts(), std::vector<Entity*>{b});
      EXPECT_EQ(Collider(b)->GetContacts(), std::vector<Entity*>{a});
    }
  }
  IgnoredCollisionPairs.clear();
}

TEST_F(CollisionTest, TheAxisOfSmallerOverlapWinsAndATieGoesToY) {
  struct Case {
    Vec2 bPosition;
    // For two 10 x 10 boxes the overlap on an axis is 10 minus the distance between the centres. B
    // at (8, 3) overlaps by 2 on x and 7 on y, so A moves 2 to the left; B at (7, 7) overlaps by 3
    // on both, and A moves 3 up.
    Vec2 expectedA;
  };
  const Case cases[] = {
      {{8, 3}, {-2, 0}},    // x overlap 2 < y overlap 7
      {{3, 8}, {0, -2}},    // y overlap 2
      {{-8, -3}, {2, 0}},   // B on the left: A moves right
      {{-3, -8}, {0, 2}},   // B above: A moves down
      {{7, 7}, {0, -3}},    // a tie: pushed along y
      {{10, 0}, {0, 0}},    // edges just touch: depth 0, nothing at all
  };
  for (const Case& c : cases) {
    DestroyAllSpaces();
    ClearColliderList();
    SetUp();
    Entity* a = Box("A", {0, 0}, {10, 10});
    Entity* b = Box("B", c.bPosition, {10, 10});
    UpdateAll({a, b});
    UpdatePhysics();
    EXPECT_EQ(Position(a), c.expectedA) << "B at " << c.bPosition;
    // A push has to leave the Transform marked dirty as well as moved. The row without a push is
    // exempt.
    EXPECT_TRUE(a->Get<Transform>()->mDirty || c.expectedA == Vec2(0, 0));
    // Touching edges must not even send an event, which the unchanged position alone would not
    // show.
    if (c.expectedA == Vec2(0, 0)) EXPECT_TRUE(EventLog.empty());
  }
}

TEST_F(CollisionTest, ContactListsAreClearedOnlyForSpaceGame) {
  Entity* a = Box("A", {0, 0}, {10, 10}, 0, "game");
  Entity* b = Box("B", {8, 0}, {10, 10}, 0, "game");
  Entity* c = Box("C", {500, 0}, {10, 10}, 0, "ui");
  Entity* d = Box("D", {508, 0}, {10, 10}, 0, "ui");
  // Ghosts are not pushed apart, so both pairs still overlap in all three frames and any
  // difference in the Enter counts comes from the contact lists.
  for (Entity* e : {a, b, c, d}) Collider(e)->mGhost = true;
  for (int frame = 0; frame < 3; ++frame) {
    UpdateAll({a, b, c, d});
    UpdatePhysics();
    // Emptying the lists of "game" makes A and B strangers again, so the next pass sends Enter
    // once more: three frames, three times. C and D in "ui" keep their contacts and enter once.
    ClearContactLists("game");
  }
  EXPECT_EQ(Count("Enter A B"), 3) << "once per frame in game";
  EXPECT_EQ(Count("Enter C D"), 1) << "once for as long as the colliders live elsewhere";
  EXPECT_TRUE(Collider(a)->GetContacts().empty());
  EXPECT_EQ(Collider(c)->GetContacts(), std::vector<Entity*>{d});
}

TEST_F(CollisionTest, NothingHappensWhileGameIsPaused) {
  Entity* a = Box("A", {0, 0}, {10, 10});
  Entity* b = Box("B", {8, 0}, {10, 10});
  // The boxes are filed before the pause. Otherwise the log would stay empty for want of
  // colliders, and the test would prove nothing about mPlaying.
  UpdateAll({a, b});
  GetSpace("game")->mPlaying = false;
  UpdatePhysics();
  EXPECT_TRUE(EventLog.empty());
  EXPECT_EQ(Position(a), Vec2(0, 0));
}

// ---- Rotated boxes ----------------------------------------------------------------------------

TEST_F(CollisionTest, RotatedPairsTakeTheOrientedBranch) {
  struct Case {
    const char* what;
    float rotationA;
    bool staticA;
    Vec2 sizeA, sizeB, positionB;
    // In the oriented branch a turn sends its own order alone, so an overlap lasting through both
    // turns gives 1 and 1, not the 2 and 2 of unrotated boxes. In the first row A's push leaves
    // the edges just touching, where rounding may decide whether B's turn still sees an overlap,
    // so that count is left open.
    int abEvents, baEvents;  // -1: not checked
    Vec2 finalA, finalB;
  };
  // A's diamond (10 x 10 at 45 degrees) reaches x 7.07; B's left edge at x 6 overlaps it by 1.07.
  const float tip = 7.0710678f - 6.0f;
  const Case cases[] = {
      {"shallow overlap: A pushed away from B", 45, false, {10, 10}, {10, 10}, {11, 0}, 1, -1, {-tip, 0}, {11, 0}},
      {"A static: never first; B's turn names it second and moves B", 45, true, {10, 10}, {10, 10}, {11, 0}, 0, 1,
       {0, 0}, {11 + tip, 0}},
      {"overlap of 20 or more: events, nothing moves", 10, false, {100, 100}, {100, 100}, {30, 0}, 1, 1, {0, 0}, {30, 0}},
      {"B wholly inside A: events, never a push", 30, false, {100, 100}, {10, 10}, {0, 0}, 1, 1, {0, 0}, {0, 0}},
      // Unturned, this pair would send both orders in A's turn and push A.
      {"a NaN rotation counts as turned", NAN, false, {10, 10}, {10, 10}, {8, 0}, 1, 1, {0, 0}, {8, 0}},
  };
  // The deep row in numbers: turned by 10 degrees, A reaches 50 * (cos 10 + sin 10) = 57.9 on x,
  // and B reaches 50 back from x 30. That is 57.9 + 50 - 30 = 77.9, well over 20, so both boxes
  // stay put.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DestroyAllSpaces();
    ClearColliderList();
    SetUp();
    Entity* a = Box("A", {0, 0}, c.sizeA, c.rotationA);
    Entity* b = Box("B", c.positionB, c.sizeB);
    Collider(a)->mStatic = c.staticA;
    // The first update files the box unturned; the second turns it.
    UpdateAll({a, b});
    UpdateAll({a, b});
    UpdatePhysics();
    EXPECT_EQ(Count("CE A B"), c.abEvents);
    if (c.baEvents >= 0) EXPECT_EQ(Count("CE B A"), c.baEvents);
    // The sine and cosine of the turned corners leave rounding errors, so these positions are
    // compared within a tolerance, unlike those of unrotated pairs.
    EXPECT_NEAR(Position(a).x, c.finalA.x, 1e-3);
    EXPECT_NEAR(Position(a).y, c.finalA.y, 1e-3);
    EXPECT_NEAR(Position(b).x, c.finalB.x, 1e-3);
    EXPECT_NEAR(Position(b).y, c.finalB.y, 1e-3);
  }
}

TEST_F(CollisionTest, OrientedTestPicksTheSmallestOverlapAndReportsSeparation) {
  Entity* a = Box("A", {0, 0}, {10, 10}, 45);
  Entity* b = Box("B", {11, 0}, {10, 10});
  Entity* far = Box("F", {30, 0}, {10, 10});
  // Two updates are needed here as well: after the first, A would still be an unturned square
  // reaching x 5, short of B's edge at 6.
  UpdateAll({a, b, far});
  UpdateAll({a, b, far});
  const CollisionInfo hit = TestOrientedBoxes(*Collider(a), *Collider(b));
  // The depth is a true distance, 7.071 - 6, although the axis reported with it is 10 long.
  // Multiplying the two as they stand would give 10.7 instead of 1.07.
  EXPECT_NEAR(hit.depth, 1.0710678, 1e-3);
  // B's side normal as stored (not normalised): the x axis scaled by the box height.
  EXPECT_FLOAT_EQ(hit.axisX, 10.0f);
  EXPECT_FLOAT_EQ(hit.axisY, 0.0f);
  // F's left edge is at x 25 and A's tip at 7.07, so an axis separates them. Separation is
  // reported as depth 0 with a zero axis.
  const CollisionInfo apart = TestOrientedBoxes(*Collider(a), *Collider(far));
  EXPECT_EQ(apart.depth, 0.0);
  EXPECT_EQ(apart.axisX, 0.0f);
}

TEST_F(CollisionTest, ColliderTurnsAboutItsOwnCentreAndAddsTheOffsetAfterTheFirstUpdate) {
  Entity* a = Box("A", {100, 50}, {20, 10});
  SquareCollider* box = Collider(a);
  box->mOffset = Vec2(5, 0);
  // Centre (100, 50) and size 20 x 10 put the first corner, the top left, at (90, 45). The normals
  // keep the length of the edge they belong to: 20 for the top, 10 for the side.
  a->UpdateComponents();
  EXPECT_EQ(box->mCenter, Vec2(100, 50)) << "no offset on the first update";
  EXPECT_EQ(box->mCorners[0], Vec2(90, 45));
  EXPECT_EQ(box->mTopNormal, Vec2(0, 20));
  EXPECT_EQ(box->mSideNormal, Vec2(10, 0));
  a->Get<Transform>()->mRotation = 90;
  a->UpdateComponents();
  EXPECT_EQ(box->mCenter, Vec2(105, 50));
  // Top-left (95, 45) turned a quarter clockwise on screen about (105, 50): (110, 40).
  EXPECT_NEAR(box->mCorners[0].x, 110.0f, 1e-4);
  EXPECT_NEAR(box->mCorners[0].y, 40.0f, 1e-4);
  // Two updates must leave one entry; a second one would put the entity through the pass twice.
  EXPECT_EQ(ColliderList, std::vector<Entity*>{a}) << "filed once";

  // The reset is a request for one update: it zeroes the offset and takes the flag down again. The
  // scale changes to 60 in the same step, so a width still at 20 shows that the collider no longer
  // follows it.
  box->mResetOffset = true;
  box->mEditing = true;
  a->Get<Transform>()->mScale = Vec2(60, 60);
  a->UpdateComponents();
  EXPECT_EQ(box->mOffset, Vec2(0, 0));
  EXPECT_FALSE(box->mResetOffset);
  EXPECT_FALSE(box->mUseTransformDimentions) << "a box sized by hand stops following the scale";
  EXPECT_EQ(box->mWidth, 20.0f);
  EXPECT_TRUE(box->mNoPushWhileEditing);
}

TEST_F(CollisionTest, CloneCopiesContactsAndTheFirstUpdateFlag) {
  Entity* a = Box("A", {0, 0}, {10, 10});
  Entity* b = Box("B", {8, 0}, {10, 10});
  UpdateAll({a, b});
  UpdatePhysics();
  // Clone hands over a new component that the caller owns. A's push has already separated the
  // boxes, yet B stays a contact, because the lists are not emptied by the pass itself.
  std::unique_ptr<Component> copy(Collider(a)->Clone());
  auto* clone = static_cast<SquareCollider*>(copy.get());
  EXPECT_EQ(clone->GetContacts(), std::vector<Entity*>{b});
  // The copy counts as already updated, like its source, and does not start over as a newly made
  // collider would.
  EXPECT_FALSE(clone->mFirstUpdate);
  EXPECT_EQ(clone->mWidth, 10.0f);
  // The keys must come out once each and in this order. The address check below matters as much: a
  // record still pointing at the source's mWidth would make a change to the clone alter the
  // original.
  std::vector<std::string> keys;
  for (const PropertyRecord& r : clone->mProperties) keys.push_back(r.mKey);
  EXPECT_EQ(keys, (std::vector<std::string>{"mOffset", "mWidth", "mHeight", "mGhost", "mStatic", "mEditing",
                                            "mUseTransformDimentions", "mCurrQuadLevel"}));
  EXPECT_EQ(clone->mProperties[1].mAddress, &clone->mWidth);
}

// ---- Quadtree ---------------------------------------------------------------------------------

TEST_F(CollisionTest, QuadtreeSplitsOnTheEleventhColliderIntoNumberedChildren) {
  // A QuadRect's x and y are its centre, so this root covers -10000 to 10000 on both axes.
  QuadTree root(0, QuadRect{0, 0, 20000, 20000});
  // Box i lies in quadrant i % 4, numbered like the children: upper right, upper left, lower left,
  // lower right (upper = smaller y).
  const Vec2 signs[4] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  std::vector<Entity*> boxes;
  for (int i = 0; i < 11; ++i) {
    const Vec2 s = signs[i % 4];
    // The quotient i / 4 moves each round 30 further out, to x 100, 130 and 160, so that boxes of
    // one quadrant do not overlap. Box 10 is in quadrant 2 at (-160, 100).
    boxes.push_back(Box("b" + std::to_string(i), {s.x * (100.0f + 30.0f * (i / 4)), s.y * 100.0f}, {10, 10}));
    boxes.back()->UpdateComponents();
  }
  for (int i = 0; i < 10; ++i) root.Insert(boxes[i]);
  EXPECT_EQ(root.children[0], nullptr) << "ten fit in one node";
  EXPECT_EQ(Collider(boxes[0])->mCurrQuadLevel, 0);
  root.Insert(boxes[10]);
  ASSERT_NE(root.children[0], nullptr);
  const Vec2 centres[4] = {{5000, -5000}, {-5000, -5000}, {-5000, 5000}, {5000, 5000}};
  // Boxes 0, 4, 8 go to child 0, boxes 1, 5, 9 to child 1, boxes 2, 6, 10 to child 2, and boxes 3,
  // 7 to child 3.
  const size_t counts[4] = {3, 3, 3, 2};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(root.children[i]->rect.x, centres[i].x);
    EXPECT_EQ(root.children[i]->rect.y, centres[i].y);
    EXPECT_EQ(root.children[i]->rect.width, 10000.0f);
    EXPECT_EQ(root.children[i]->level, 1);
    EXPECT_EQ(root.children[i]->objects.size(), counts[i]);
  }
  EXPECT_EQ(root.objects.size(), 11u) << "the split node keeps its own list";
  // The split files every box again one level down, and the collider remembers the deeper level.
  EXPECT_EQ(Collider(boxes[0])->mCurrQuadLevel, 1);
  std::vector<Entity*> found;
  // Retrieve returns the whole leaf, the box asked about included, so a caller looking for
  // partners has to skip the box itself.
  EXPECT_EQ(root.Retrieve(found, boxes[3]), (std::vector<Entity*>{boxes[3], boxes[7]}));
  root.Clear();
  EXPECT_EQ(root.children[0], nullptr);
  EXPECT_TRUE(root.objects.empty());
}

TEST_F(CollisionTest, QuadtreeStopsSplittingAtLevelSix) {
  QuadTree root(0, QuadRect{0, 0, 20000, 20000});
  std::vector<Entity*> boxes;
  // Twelve boxes in one spot cannot be separated by splitting, so the eleventh drives the tree
  // down to its last level in a single insert.
  for (int i = 0; i < 12; ++i) {
    boxes.push_back(Box("b" + std::to_string(i), {3.0f, 3.0f}, {1, 1}));
    boxes.back()->UpdateComponents();
    root.Insert(boxes.back());
  }
  // The boxes at (3, 3) lie in one child at every level: lower right first, then upper left.
  struct Level {
    float size, centre;
  };
  // Sizes and centre offsets are halved as whole numbers. From 625 the child size is 312 and the
  // offset 156, so the centre moves from 313 to 157. The last node covers 1 to 313 and still holds
  // the boxes, which span 2.5 to 3.5.
  const Level levels[] = {{20000, 0}, {10000, 5000}, {5000, 2500}, {2500, 1250}, {1250, 625}, {625, 313}, {312, 157}};
  const QuadTree* node = &root;
  for (int level = 0; level <= 6; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(node->rect.width, levels[level].size);
    EXPECT_EQ(node->rect.x, levels[level].centre);
    EXPECT_EQ(node->rect.y, levels[level].centre);
    if (level == 6) break;
    ASSERT_NE(node->children[0], nullptr);
    node = node->children[level == 0 ? 3 : 1];
  }
  EXPECT_EQ(node->children[0], nullptr);
  // Past the usual ten, the list simply grows: level 6 has no children to hand its boxes to.
  EXPECT_EQ(node->objects.size(), 12u);
  EXPECT_EQ(Collider(boxes[0])->mCurrQuadLevel, 6);
}

TEST_F(CollisionTest, BoxesPastTheWorldsEdgeCollideOnlyBeforeTheRootSplits) {
  struct Case {
    int fillers;
    int expectedEvents;
  };
  // Without fillers the root holds two boxes and returns its list without asking where they are,
  // so the ghosts meet in both turns. With eleven fillers the root splits, and boxes near x 20000
  // overlap no child, so neither is found.
  const Case cases[] = {{0, 2}, {11, 0}};
  for (const Case& c : cases) {
    DestroyAllSpaces();
    ClearColliderList();
    SetUp();
    std::vector<Entity*> all;
    // The fillers stand 50 apart and are 10 wide, so they do not touch one another; they are there
    // to fill the root.
    for (int i = 0; i < c.fillers; ++i) all.push_back(Box("f" + std::to_string(i), {-3000.0f - 50.0f * i, 0}, {10, 10}));
    all.push_back(Box("A", {20000, 0}, {10, 10}));
    all.push_back(Box("B", {20008, 0}, {10, 10}));
    for (Entity* e : all) {
      Collider(e)->mGhost = true;
      e->UpdateComponents();
    }
    UpdatePhysics();
    EXPECT_EQ(Count("CE A B"), c.expectedEvents) << c.fillers << " fillers";
  }
}

TEST_F(CollisionTest, GhostsSharingTwoLeavesMeetTwiceInEachTurn) {
  struct Case {
    float x;
    int leavesShared;
  };
  // Eleven far-away fillers split the root; at x = 0 both boxes straddle the line between two
  // children, so each finds the other (and itself) in two leaves.
  const Case cases[] = {{2000, 1}, {0, 2}};
  // At x 0, A covers -5 to 5 and B covers -1 to 9, so both lie in the two lower children. Two
  // turns times two shared leaves make four events in each order. Enter still comes once, since
  // the contact is already listed at the second meeting.
  for (const Case& c : cases) {
    DestroyAllSpaces();
    ClearColliderList();
    SetUp();
    std::vector<Entity*> all;
    all.push_back(Box("A", {c.x, 2000}, {10, 10}));
    all.push_back(Box("B", {c.x + 4, 2000}, {10, 10}));
    for (int i = 0; i < 11; ++i) all.push_back(Box("f" + std::to_string(i), {-6000.0f, -6000.0f + 60.0f * i}, {10, 10}));
    for (Entity* e : all) {
      Collider(e)->mGhost = true;
      e->UpdateComponents();
    }
    UpdatePhysics();
    EXPECT_EQ(Count("CE A B"), 2 * c.leavesShared) << "x " << c.x;
    EXPECT_EQ(Count("CE B A"), 2 * c.leavesShared) << "x " << c.x;
    EXPECT_EQ(Count("Enter A B"), 1);
    EXPECT_EQ(Count("Enter B A"), 0);
  }
}

// ---- Casts ------------------------------------------------------------------------------------

TEST_F(CollisionTest, RaycastFromOutsideFromInsideAndPast) {
  Entity* box = Box("Wall", {100, 0}, {20, 20});
  box->UpdateComponents();
  struct Case {
    const char* what;
    Vec2 start, direction;
    bool hits;
    float distance;
    // A ray reaches 1000 times its direction's length. The reflected value is a vector, not a
    // point: the part of the ray beyond the hit, mirrored at the edge. From x 0 with length 1, the
    // hit at 90 leaves 910, which turns into -910; with length 0.5 the rest is 410. From inside,
    // the hit after 10 leaves 990.
    Vec2 normal, point, reflected;
  };
  const Case cases[] = {
      {"from outside", {0, 0}, {1, 0}, true, 90, {-1, 0}, {90, 0}, {-910, 0}},
      {"direction of length 0.5 reaches 500", {0, 0}, {0.5f, 0}, true, 90, {-1, 0}, {90, 0}, {-410, 0}},
      {"from inside hits the far edge", {100, 0}, {1, 0}, true, 10, {1, 0}, {110, 0}, {-990, 0}},
      {"from below going up", {100, 200}, {0, -1}, true, 190, {0, 1}, {100, 10}, {0, 810}},
      {"too short to reach", {0, 0}, {0.05f, 0}, false, 0, {}, {}, {}},
      {"misses to the side", {0, 0}, {0, 1}, false, 0, {}, {}, {}},
      {"through the corner exactly: strictly between corners only", {0, 10}, {1, 0}, false, 0, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The caller owns the result. A miss also returns an object, with a null mEntity and zeros in
    // the other fields, so the entity is what tells a hit from a miss.
    std::unique_ptr<RaycastHit> hit(Raycast(nullptr, nullptr, c.start, c.direction, nullptr, nullptr));
    EXPECT_EQ(hit->mEntity, c.hits ? box : nullptr);
    EXPECT_NEAR(hit->mDistance, c.distance, 1e-3);
    EXPECT_NEAR(hit->mNormal.x, c.normal.x, 1e-5);
    EXPECT_NEAR(hit->mNormal.y, c.normal.y, 1e-5);
    EXPECT_NEAR(hit->mPoint.x, c.point.x, 1e-3);
    EXPECT_NEAR(hit->mPoint.y, c.point.y, 1e-3);
    EXPECT_NEAR(hit->mReflected.x, c.reflected.x, 1e-2);
    EXPECT_NEAR(hit->mReflected.y, c.reflected.y, 1e-2);
  }
}

TEST_F(CollisionTest, RaycastSkipsGhostsSkippedCollidersIgnoredNamesAndFireTrails) {
  Entity* near = Box("Near", {50, 0}, {10, 10});
  Entity* far = Box("Far", {200, 0}, {10, 10});
  near->UpdateComponents();
  far->UpdateComponents();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool skipNear;
    Entity* expected;
  };
  const Case cases[] = {
      {"nearest box wins", [] {}, false, near},
      {"a skipped collider", [] {}, true, far},
      {"a ghost", [&] { Collider(near)->mGhost = true; }, false, far},
      {"an ignored name on top of the stack", [&] { RaycastIgnoreNames = {"Far", "Near"}; }, false, far},
      {"only the top of the stack counts", [&] { RaycastIgnoreNames = {"Near", "Far"}; }, false, near},
      {"a fire trail", [&] { near->SetName("FireTrail"); }, false, far},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows change the same two boxes and the global stack, so each starts by undoing the one
    // before. The top of the stack is the last name in the vector: with "Near", "Far" the name Far
    // is ignored, and Near, being closer, is hit.
    Collider(near)->mGhost = false;
    near->SetName("Near");
    RaycastIgnoreNames.clear();
    c.arrange();
    std::unique_ptr<RaycastHit> hit(
        Raycast(c.skipNear ? Collider(near) : nullptr, nullptr, {0, 0}, {1, 0}, nullptr, nullptr));
    EXPECT_EQ(hit->mEntity, c.expected);
  }
  RaycastIgnoreNames.clear();
}

TEST_F(CollisionTest, RaycastAgainstTestsOnlyTheGivenEntitiesGhostsIncluded) {
  Entity* near = Box("Near", {50, 0}, {10, 10});
  Entity* ghost = Box("FireTrail", {120, 0}, {10, 10});
  Entity* far = Box("Far", {200, 0}, {10, 10});
  for (Entity* e : {near, ghost, far}) e->UpdateComponents();
  Collider(ghost)->mGhost = true;
  // Near's edge at x 45 is the closest, but Near is not among the arguments. Of those given, the
  // ghost's edge at 120 - 5 = 115 comes before Far's at 195; neither the ghost flag nor the name
  // FireTrail excludes it here.
  std::unique_ptr<RaycastHit> hit(RaycastAgainst(far, nullptr, {0, 0}, {1, 0}, ghost, nullptr));
  EXPECT_EQ(hit->mEntity, ghost);
  EXPECT_NEAR(hit->mDistance, 115.0f, 1e-3);
  std::unique_ptr<RaycastHit> none(RaycastAgainst(nullptr, nullptr, {0, 0}, {1, 0}, nullptr, nullptr));
  EXPECT_EQ(none->mEntity, nullptr);
  // The name stack still applies to entities passed in explicitly.
  RaycastIgnoreNames = {"Far"};
  std::unique_ptr<RaycastHit> ignored(RaycastAgainst(far, nullptr, {0, 0}, {1, 0}, nullptr, nullptr));
  EXPECT_EQ(ignored->mEntity, nullptr);
  RaycastIgnoreNames.clear();
}

// ---- Point and box tests ----------------------------------------------------------------------

TEST_F(CollisionTest, TransformsOverlapOnBothAxes) {
  struct Case {
    Vec2 pa, sa, pb, sb;
    bool overlap;
  };
  const Case cases[] = {
      {{0, 0}, {10, 10}, {5, 5}, {10, 10}, true},
      {{0, 0}, {10, 10}, {5, 20}, {10, 10}, false},   // apart on y
      {{0, 0}, {10, 10}, {10, 0}, {10, 10}, false},   // edges touch
      {{0, 0}, {10, 10}, {0, 0}, {10, 10}, false},    // equal low edges count as not meeting
      {{0, 0}, {100, 100}, {1, 1}, {4, 4}, true},     // one inside the other
  };
  for (const Case& c : cases) {
    // Bare Transforms are enough: this test needs no entity, collider or update, as it reads
    // position and scale directly.
    Transform a, b;
    a.mPosition = c.pa;
    a.mScale = c.sa;
    b.mPosition = c.pb;
    b.mScale = c.sb;
    EXPECT_EQ(TransformsOverlap(a, b), c.overlap) << c.pb;
    // The answer must not depend on the order. With a small box inside a large one, a test that
    // looked for the edges of just one box inside the other would find them one way round and miss
    // them the other.
    EXPECT_EQ(TransformsOverlap(b, a), c.overlap) << c.pb;
  }
}

TEST_F(CollisionTest, PointTestsCountTheBorderAndRefuseBoxesWithoutArea) {
  Entity* owner = Box("Owner", {0, 0}, {10, 20});
  Transform* t = owner->Get<Transform>();
  struct Case {
    Vec2 scale;
    Vec2 point;
    bool inside;
  };
  const Case cases[] = {
      {{10, 20}, {0, 0}, true},     {{10, 20}, {5, 10}, true},   // a corner is on the border
      {{10, 20}, {5.1f, 0}, false}, {{10, 20}, {0, -10.5f}, false},
      {{-10, 20}, {0, 0}, false},   // a negative scale turns every edge inside out
      {{0, 0}, {0, 0}, false},      {{0, 0}, {123, -4}, false},  // no area: nothing is inside
  };
  for (const Case& c : cases) {
    // The new scale takes effect without an update, as PointInTransform works from the Transform
    // itself. In the row with scale 0 and point (0, 0) the point lies on every edge, so counting
    // the border would let it in if boxes without area were not refused.
    t->mScale = c.scale;
    EXPECT_EQ(PointInTransform(*t, c.point.x, c.point.y), c.inside ? owner : nullptr)
        << "scale " << c.scale << " point " << c.point;
  }
  t->mScale = Vec2(10, 20);
  t->mRotation = 90;
  // PointInCollider works from the collider's corners, so they have to be brought up to date
  // first: one update files the box, the next turns it. Unturned, the box would reach 5 on x and
  // 10 on y, and both answers below would be reversed.
  owner->UpdateComponents();
  owner->UpdateComponents();
  // Turned a quarter: the box now reaches 10 on x and 5 on y.
  EXPECT_EQ(PointInCollider(*Collider(owner), 9, 0), owner);
  EXPECT_EQ(PointInCollider(*Collider(owner), 0, 9), nullptr);
}

// ---- What gameplay may do during the pass, and degenerate boxes --------------------------------

TEST_F(CollisionTest, ColliderWithoutTransformStaysOutOfTheListUntilItHasOne) {
  Entity* e = new Entity();
  e->SetName("Loose");
  e->AddComponent<SquareCollider>();
  AddToSpace("game", e);
  // Updates without a Transform must not use up the first one. When the Transform arrives later, a
  // single update still files the collider and gives it its width of 10.
  e->UpdateComponents();
  e->UpdateComponents();
  EXPECT_TRUE(ColliderList.empty());
  UpdatePhysics();
  std::unique_ptr<RaycastHit> hit(Raycast(nullptr, nullptr, {-100, 0}, {1, 0}, nullptr, nullptr));
  EXPECT_EQ(hit->mEntity, nullptr);
  Transform* t = e->AddComponent<Transform>();
  t->mScale = Vec2(10, 10);
  e->UpdateComponents();
  EXPECT_EQ(ColliderList, std::vector<Entity*>{e});
  EXPECT_EQ(Collider(e)->mWidth, 10.0f);
}

TEST_F(CollisionTest, ZeroSizedBoxesMakeNoNaN) {
  Entity* dot = Box("Dot", {0, 0}, {0, 0}, 30);
  Entity* line = Box("Line", {2, 0}, {0, 10}, 30);
  Entity* wall = Box("Wall", {3, 0}, {10, 10}, 0);
  UpdateAll({dot, line, wall});
  // The second update applies the 30 degrees and so brings Dot and Line into the oriented branch,
  // where a side of length 0 gives a normal of length 0; dividing by that would produce NaN.
  UpdateAll({dot, line, wall});
  UpdatePhysics();
  for (Entity* e : {dot, line, wall}) {
    EXPECT_FALSE(std::isnan(Position(e).x)) << e->mName;
    EXPECT_FALSE(std::isnan(Position(e).y)) << e->mName;
  }
  // Tested against itself, the dot offers nothing but zero-length axes.
  const CollisionInfo info = TestOrientedBoxes(*Collider(dot), *Collider(dot));
  EXPECT_FALSE(std::isnan(info.depth));
  std::unique_ptr<RaycastHit> hit(Raycast(nullptr, nullptr, {-100, 0}, {1, 0}, nullptr, nullptr));
  EXPECT_FALSE(std::isnan(hit->mDistance));
  EXPECT_FALSE(std::isnan(hit->mNormal.x));
}

TEST_F(CollisionTest, HandlersMayRemoveCollidersOrDestroyEntitiesDuringThePass) {
  struct Case {
    const char* what;
    std::function<void(Entity* first, Entity* second)> action;
  };
  const Case cases[] = {
      {"remove the first entity's collider", [](Entity* a, Entity*) {
         // The action runs for every event, so it may meet an entity it has already stripped;
         // hence the check before removing.
         if (a->Get<SquareCollider>()) a->RemoveComponent(SquareCollider::TypeId);
       }},
      {"remove the second entity's collider", [](Entity*, Entity* b) {
         if (b->Get<SquareCollider>()) b->RemoveComponent(SquareCollider::TypeId);
       }},
      {"remove the Transform", [](Entity* a, Entity*) {
         if (a->Get<Transform>()) a->RemoveComponent(Transform::TypeId);
       }},
      {"mark both for destruction", [](Entity* a, Entity* b) {
         // Marking leaves both entities in memory until RemoveDestroyedEntities, so the pass can
         // finish the pair it is working on.
         MarkForDestroy("game", a);
         MarkForDestroy("game", b);
       }},
      {"clear the collider list", [](Entity*, Entity*) { ClearColliderList(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DestroyAllSpaces();
    ClearColliderList();
    SetUp();
    std::vector<Entity*> all;
    // Boxes 10 wide and 4 apart overlap their next two neighbours on either side, at distances 4
    // and 8. Fourteen of them also split the tree, so a handler changes things while the pass is
    // working through lists from several leaves.
    for (int i = 0; i < 14; ++i) all.push_back(Box("b" + std::to_string(i), {4.0f * i, 0}, {10, 10}));
    for (Entity* e : all) e->UpdateComponents();
    OnCollision = c.action;
    UpdatePhysics();
    // The action is taken away before the second pass, which has to cope with what the first one
    // left behind and not with new changes.
    OnCollision = nullptr;
    EXPECT_FALSE(EventLog.empty());
    // An entity still listed without its collider would trip the next pass, which reads the
    // collider of each entry.
    for (Entity* e : ColliderList) EXPECT_NE(e->Get<SquareCollider>(), nullptr);
    RemoveDestroyedEntities();
    UpdatePhysics();  // the next pass runs over what is left
  }
}

TEST_F(CollisionTest, AnEntityLeavingTheListLeavesEveryContactList) {
  Entity* a = Box("A", {500, 0}, {10, 10}, 0, "ui");
  Entity* b = Box("B", {508, 0}, {10, 10}, 0, "ui");
  UpdateAll({a, b});
  UpdatePhysics();
  ASSERT_EQ(Collider(a)->GetContacts(), std::vector<Entity*>{b});
  // Contacts in "ui" last as long as the colliders do, so A's list would go on holding a pointer
  // to the destroyed B if leaving ColliderList did not remove it there too.
  MarkForDestroy("ui", b);
  RemoveDestroyedEntities();
  EXPECT_EQ(ColliderList, std::vector<Entity*>{a});
  EXPECT_TRUE(Collider(a)->GetContacts().empty());
}

// ---- The broad phase as the pass rebuilds it --------------------------------------------------

namespace {
// A tree built by the rules alone, every node allocated afresh: what the pass's reused nodes must
// match, node for node and list for list.
struct ReferenceNode {
  int level;
  QuadRect rect;
  std::vector<Entity*> objects;
  std::vector<std::unique_ptr<ReferenceNode>> children;

  // Once a node has split, later boxes go straight to the children, so its own list stays at the
  // boxes it held when it split. A box that overlaps several children is filed in each, and one
  // that overlaps none is dropped.
  void Insert(Entity* entity) {
    const SquareCollider* box = entity->Get<SquareCollider>();
    if (!children.empty()) {
      for (auto& child : children)
        if (QuadTree::Overlaps(*box, child->rect)) child->Insert(entity);
      return;
    }
    objects.push_back(entity);
    // The box is added before the count is checked, so the eleventh one causes the split.
    if (objects.size() > 10 && level < 6) {
      // Cutting the values to whole numbers is part of the rules: a width of 625 gives children
      // 312 wide, and exact halves would no longer match the pass's tree.
      const int ix = static_cast<int>(rect.x), iy = static_cast<int>(rect.y);
      const int hw = static_cast<int>(rect.width) / 2, hh = static_cast<int>(rect.height) / 2;
      const int ox = hw / 2, oy = hh / 2;
      const int centres[4][2] = {{ix + ox, iy - oy}, {ix - ox, iy - oy}, {ix - ox, iy + oy}, {ix + ox, iy + oy}};
      for (const auto& c : centres)
        children.push_back(std::unique_ptr<ReferenceNode>(new ReferenceNode{
            level + 1,
            QuadRect{static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(hw), static_cast<float>(hh)},
            {},
            {}}));
      // The boxes are copied down and not moved, so this list keeps them. A child that receives
      // more than ten splits in turn, within the same insert.
      for (Entity* filed : objects)
        for (auto& child : children)
          if (QuadTree::Overlaps(*filed->Get<SquareCollider>(), child->rect)) child->Insert(filed);
    }
  }
  // Leaves are appended in child order and duplicates stay in, because a pair that shares two
  // leaves is meant to meet twice. The caller must pass an empty vector to get this box's list
  // alone.
  void Retrieve(std::vector<Entity*>& out, const Entity* entity) const {
    if (children.empty()) {
      out.insert(out.end(), objects.begin(), objects.end());
      return;
    }
    for (const auto& child : children)
      if (QuadTree::Overlaps(*entity->Get<SquareCollider>(), child->rect)) child->Retrieve(out, entity);
  }
};

void ExpectSameTree(const QuadTree& node, const ReferenceNode& reference, const std::string& path) {
  SCOPED_TRACE(path);
  EXPECT_EQ(node.level, reference.level);
  EXPECT_EQ(node.rect.x, reference.rect.x);
  EXPECT_EQ(node.rect.y, reference.rect.y);
  EXPECT_EQ(node.rect.width, reference.rect.width);
  EXPECT_EQ(node.maxObjects, 10);
  EXPECT_EQ(node.maxLevels, 6);
  // The order within the lists counts as well, since it decides the order in which the pass meets
  // the pairs.
  EXPECT_TRUE(node.objects == reference.objects);
  // This must stop the function on a mismatch: the loop below follows the children of both trees
  // and would otherwise dereference null.
  ASSERT_EQ(node.children[0] != nullptr, !reference.children.empty());
  if (reference.children.empty()) return;
  // The path grows by one digit per level, so a failure under "root30" is in child 0 of the root's
  // child 3.
  for (int i = 0; i < 4; ++i) ExpectSameTree(*node.children[i], *reference.children[i], path + std::to_string(i));
}
}  // namespace

TEST_F(CollisionTest, TheRebuiltTreeMatchesOneBuiltAfreshForEveryLayout) {
  struct Layout {
    const char* name;
    int count;
    std::function<void(int, Vec2&, Vec2&, float&)> place;  // index -> position, size, rotation
  };
  const Layout layouts[] = {
      {"a few boxes, no split", 8, [](int i, Vec2& p, Vec2& s, float&) { p = {100.0f * i, 0}; s = {20, 20}; }},
      {"a crowd in one spot, split down to the last level", 60,
       [](int i, Vec2& p, Vec2& s, float&) { p = {3.0f + (i % 8), 5.0f + static_cast<float>(i / 8)}; s = {10, 10}; }},
      {"boxes on the lines between children", 40,
       [](int i, Vec2& p, Vec2& s, float&) {
         // x 0 is the line between the root's children and 5000 the line within its right-hand
         // ones. Box 7 lands at (5000, 2500 * 2 - 5000 + 7), that is (5000, 7), and with 15 to
         // each side it straddles lines on both axes.
         p = {i % 2 == 0 ? 0.0f : 5000.0f, 2500.0f * static_cast<float>(i % 5) - 5000.0f + static_cast<float>(i)};
         s = {30, 30};
       }},
      {"turned boxes", 30,
       [](int i, Vec2& p, Vec2& s, float& r) {
         p = {40.0f * static_cast<float>(i % 6), 35.0f * static_cast<float>(i / 6)};
         s = {50, 12};
         r = 0.3f * static_cast<float>(i);
       }},
      {"a level's spread, past the world's edge too", 300,
       [](int i, Vec2& p, Vec2& s, float&) {
         // The large factors scatter the boxes the same way on every run: box 1 gets x 7919 -
         // 12000 = -4081 and y 8729 - 8000 = 729. x runs from -12000 up to 11999 while the world
         // ends at 10000 either way, so some boxes may overlap no child.
         p = {static_cast<float>((i * 7919) % 24000) - 12000.0f, static_cast<float>((i * 104729) % 16000) - 8000.0f};
         s = {16.0f + static_cast<float>(i % 40), 16.0f + static_cast<float>(i % 23)};
       }},
  };
  // Each layout twice: the second pass rebuilds over the nodes the first one let go, and every
  // layout starts from the nodes of a differently shaped tree.
  for (int round = 0; round < 2; ++round)
    for (const Layout& layout : layouts) {
      SCOPED_TRACE(layout.name);
      DestroyAllSpaces();
      ClearColliderList();
      SetUp();
      std::vector<Entity*> boxes;
      for (int i = 0; i < layout.count; ++i) {
        Vec2 p, s;
        // Layouts that leave the rotation alone get 0 from here.
        float r = 0.0f;
        layout.place(i, p, s, r);
        boxes.push_back(Box("b" + std::to_string(i), p, s, r));
        Collider(boxes.back())->mGhost = true;  // nothing moves: the tree is all that is compared
      }
      for (int pass = 0; pass < 2; ++pass) {
        // For the turned boxes the two passes differ: the first update files them unturned, so it
        // is the second pass that builds the tree from turned corners.
        for (Entity* e : boxes) e->UpdateComponents();
        UpdatePhysics();
        ReferenceNode reference{0, QuadRect{0, 0, 20000, 20000}, {}, {}};
        // The boxes go in by ColliderList order, as another order would fill the lists differently
        // and could split a node at a different box.
        for (Entity* e : ColliderList) reference.Insert(e);
        ExpectSameTree(GetQuadTreeRoot(), reference, "root");
        for (Entity* e : boxes) {
          // Fresh vectors for every box, because Retrieve appends to what it is given.
          std::vector<Entity*> found, expected;
          GetQuadTreeRoot().Retrieve(found, e);
          reference.Retrieve(expected, e);
          EXPECT_TRUE(found == expected) << e->mName;
        }
      }
    }
}

// A box the pass has already worked out for one pair and that a handler then moves is worked out
// again before its next pair: the pass never tests a box where it no longer stands.
TEST_F(CollisionTest, ABoxAHandlerMovesMidPassIsTestedWhereItNowStands) {
  Entity* a = Box("A", {0, 0}, {10, 10});
  Entity* c = Box("C", {16, 0}, {10, 10});  // touches B only; A's turn meets it before B
  Entity* b = Box("B", {8, 0}, {10, 10});
  for (Entity* e : {a, c, b}) Collider(e)->mGhost = true;
  // Filing C between A and B matters: A's turn then looks at C, at its old place, before the event
  // with B moves it. C covers 11 to 21 and B covers 3 to 13, so they would overlap by 2 had C
  // stayed.
  UpdateAll({a, c, b});
  OnCollision = [c](Entity* first, Entity* second) {
    // Just the position changes, with no dirty mark and no update, so the pass has to notice the
    // move by itself. The event comes twice, and setting the same place again changes nothing.
    if (first->mName == "A" && second->mName == "B") c->Get<Transform>()->mPosition = Vec2(500, 500);
  };
  UpdatePhysics();
  EXPECT_EQ(Count("CE A B"), 2);  // in A's turn and in B's
  EXPECT_EQ(Count("CE C B"), 0);
  EXPECT_EQ(Count("CE B C"), 0);
  // No update ran after the move, so the new centre can only come from the pass working the box
  // out again.
  EXPECT_EQ(Collider(c)->mCenter.x, 500.0f);
}
