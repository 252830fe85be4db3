// Collision: box and circle colliders, the collider list, the quadtree, the once-per-frame overlap
// pass with its events and push-apart, segment casts, and the point and box tests of the renderer
// and the editor. There are no velocities or masses: gameplay moves things by writing Transforms,
// and the pass only pushes the first entity of a touching pair out of the second.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class Entity;
class Transform;

// A box around the entity's Transform position (plus mOffset), turned with its rotation.
class SquareCollider : public Component {
 public:
  static constexpr int TypeId = ComponentId::SquareCollider;
  SquareCollider();
  SquareCollider(const SquareCollider& other) = default;

  // Sizes and places the box from the Transform; the first update also files the entity in the
  // collider list. Called in the entity's update and again for both boxes of every tested pair.
  void Update() override;
  // Every member copied, the contact list and the first-update flag included.
  Component* Clone() override { return new SquareCollider(*this); }

  std::vector<Entity*> GetContacts() const { return mContacts; }
  void ClearContacts() { mContacts.clear(); }
  bool InContacts(const Entity* entity) const;

  bool mResetOffset = false;  // raised by the editor's collider tool after it zeroed mOffset
  int mCurrQuadLevel = 0;     // level of the quadtree leaf the box was last filed in
  Vec2 mCenter;
  Vec2 mOffset;
  Vec2 mEditAnchor;           // the editor's collider tool keeps its anchor here
  float mWidth = 0.0f;
  float mHeight = 0.0f;
  bool mFirstUpdate = true;
  bool mGhost = false;        // reports contacts, never pushes or is pushed, invisible to casts
  bool mStatic = false;       // never pushed; two static boxes are never tested
  bool mEditing = false;      // sized by hand in the editor
  bool mNoPushWhileEditing = false;
  std::vector<Entity*> mContacts;
  bool mUseTransformDimentions = true;
  // Top-left, top-right, bottom-right, bottom-left of the unrotated box (y grows downwards),
  // turned with the entity.
  Vec2 mCorners[4];
  // Not normalised: from the top edge and from the right-hand edge.
  Vec2 mTopNormal;
  Vec2 mSideNormal;
  // The collision pass's count of changes when it last updated this box for a pair test (0: not
  // in this pass); not saved, nothing but the pass reads it.
  unsigned long long mPassStamp = 0;

 private:
  void PlaceCorners();
  void ComputeNormals();
};

// Takes part in no pass or cast; the pickers compare a point's distance from its centre with its
// radius.
class CircleCollider : public Component {
 public:
  static constexpr int TypeId = ComponentId::CircleCollider;
  CircleCollider();
  // The centre follows the lower-right corner of the Transform's box.
  void Update() override;
  Component* Clone() override { return new CircleCollider(*this); }

  Vec2 mCenter;
  float mRadius = 0.0f;
};

struct QuadRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // centre and full size, whole numbers
};

// One node of the broad phase. Children: 0 upper right, 1 upper left, 2 lower left, 3 lower right
// (upper = smaller y). Only leaves are read; an entity may be filed in several leaves.
class QuadTree {
 public:
  QuadTree(int level, const QuadRect& rect) : level(level), rect(rect) {}
  ~QuadTree() { Clear(); }
  QuadTree(const QuadTree&) = delete;
  QuadTree& operator=(const QuadTree&) = delete;

  void Insert(Entity* entity);
  // Appends the lists of every leaf the entity's box overlaps (repeats and the entity included).
  std::vector<Entity*>& Retrieve(std::vector<Entity*>& out, Entity* entity) const;
  void Clear();
  void Split();
  static bool Overlaps(const SquareCollider& collider, const QuadRect& rect);

  int maxObjects = 10;
  int maxLevels = 6;
  int level;
  std::vector<Entity*> objects;
  QuadRect rect;
  QuadTree* children[4] = {nullptr, nullptr, nullptr, nullptr};
};

struct CollisionInfo {
  float axisX = 0.0f;  // the winning edge normal as stored, not normalised
  float axisY = 0.0f;
  double depth = 0.0;
};

// Made by the casts and deleted by the caller. A miss leaves every field zero.
struct RaycastHit {
  Entity* mEntity = nullptr;
  float mDistance = 0.0f;  // from the start to the hit point
  Vec2 mNormal;            // unit normal of the edge hit, pointing out of the box
  Vec2 mPoint;
  Vec2 mReflected;         // the rest of the cast segment mirrored at the edge, not normalised
};

// Entities in the order their collider made its first update; any space.
extern std::vector<Entity*> ColliderList;
// Pairs the axis-aligned branch of the pass never pushes apart (either order).
extern std::vector<std::pair<Entity*, Entity*>> IgnoredCollisionPairs;
// Casts skip entities named like the top entry; callers push a name, cast, and pop it.
extern std::vector<std::string> RaycastIgnoreNames;

void AddToColliderList(Entity* entity);
// Takes the entity out of the collider list (when its collider goes or it is deleted) and out of
// the other colliders' contact lists.
void RemoveFromColliderList(Entity* entity);
// Empties the collider list (level unload).
void ClearColliderList();
// The physics pass of the frame; nothing while space "game" is paused.
void UpdatePhysics();
// Empties the contact lists of the box colliders of one space's entities (end of frame).
void ClearContactLists(const std::string& spaceName);
// The root of the broad phase as the last pass left it.
const QuadTree& GetQuadTreeRoot();

// Overlap along the axis of smaller overlap (y on a tie); the normal points from B towards A.
// The depth is 0 or negative when the boxes do not overlap.
void TestAxisAlignedBoxes(const SquareCollider& a, const SquareCollider& b, Vec2& normal, float& depth);
// Separating-axis test over both boxes' edge normals.
CollisionInfo TestOrientedBoxes(const SquareCollider& a, const SquareCollider& b);

// Casts the segment start .. start + direction x 1000 against every box but the skipped ones.
RaycastHit* Raycast(SquareCollider* skip1, SquareCollider* skip2, Vec2 start, Vec2 direction,
                    SquareCollider* skip3 = nullptr, SquareCollider* skip4 = nullptr);
// The same cast against the given entities only (null allowed), ghosts and "FireTrail" included.
RaycastHit* RaycastAgainst(Entity* e1, Entity* e2, Vec2 start, Vec2 direction, Entity* e3 = nullptr,
                           Entity* e4 = nullptr);

// Whether the unrotated boxes of two transforms overlap on both axes (equal low edges do not).
bool TransformsOverlap(const Transform& a, const Transform& b);
// The owner when the point lies in (or on the border of) the unrotated box; null otherwise and for
// a box without area.
Entity* PointInTransform(const Transform& transform, float x, float y);
// The same test against a collider's turned corners.
Entity* PointInCollider(const SquareCollider& collider, float x, float y);
