#include "engine/Collision.h"

#include <algorithm>
#include <cmath>

#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Space.h"
#include "engine/Transform.h"

// List order is the order in which the pass visits entities. It also settles ties in a cast: of
// two hits at the same distance, the earlier entry wins.
std::vector<Entity*> ColliderList;
// AxisAlignedPair looks a pair up in either order. A listed pair still raises its events and is
// noted as a contact; just the push is left out.
std::vector<std::pair<Entity*, Entity*>> IgnoredCollisionPairs;
// Used like a stack: casts compare names with the last entry alone, so a newly added name hides
// the ones before it until it is removed.
std::vector<std::string> RaycastIgnoreNames;

namespace {
// The rectangle is given by its centre and full size, so the root spans -10000 to 10000 on both
// axes.
QuadTree QuadRoot(0, QuadRect{0.0f, 0.0f, 20000.0f, 20000.0f});

// A collision handler may take a collider away (or clear the whole list) while the pass runs. The
// pass walks a copy of the list and skips every entity taken out since it began.
bool PassRunning = false;
// These pointers may refer to entities that are already deleted. They are compared by address and
// must not be dereferenced.
std::vector<Entity*> RemovedDuringPass;

float Dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
float Length(const Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

SquareCollider* BoxOf(const Entity* entity) { return entity != nullptr ? entity->Get<SquareCollider>() : nullptr; }
Transform* TransformOf(const Entity* entity) { return entity != nullptr ? entity->Get<Transform>() : nullptr; }
}  // namespace

// ---- SquareCollider ---------------------------------------------------------------------------

static SquareCollider SquareColliderPrototype;

// The static prototype above runs this constructor at program start, which registers the factory
// before any other code has to build a collider. Each later construction registers it again under
// the same name.
SquareCollider::SquareCollider() : Component(TypeId, "SquareCollider") {
  RegisterComponentFactory<SquareCollider>(GetName());
  AddProperty("mOffset", mOffset);
  AddProperty("mWidth", mWidth);
  AddProperty("mHeight", mHeight);
  AddProperty("mGhost", mGhost);
  AddProperty("mStatic", mStatic);
  AddProperty("mEditing", mEditing);
  AddProperty("mUseTransformDimentions", mUseTransformDimentions);
  AddProperty("mCurrQuadLevel", mCurrQuadLevel);
}

bool SquareCollider::InContacts(const Entity* entity) const {
  return std::find(mContacts.begin(), mContacts.end(), entity) != mContacts.end();
}

// The corners run round the box from the low-x, low-y one: (-,-), (+,-), (+,+), (-,+).
// ComputeNormals, the casts and InsideCorners all depend on this order; reversing it would turn
// the edge normals inward.
void SquareCollider::PlaceCorners() {
  const float hw = mWidth * 0.5f, hh = mHeight * 0.5f;
  mCorners[0] = Vec2(mCenter.x - hw, mCenter.y - hh);
  mCorners[1] = Vec2(mCenter.x + hw, mCenter.y - hh);
  mCorners[2] = Vec2(mCenter.x + hw, mCenter.y + hh);
  mCorners[3] = Vec2(mCenter.x - hw, mCenter.y + hh);
}

// The normals keep the length of their edge. An unturned box 4 wide and 2 high gets (0, 4) and (2,
// 0), and a zero width gives a zero top normal. TestOrientedBoxes divides by the length itself.
void SquareCollider::ComputeNormals() {
  const Vec2* c = mCorners;
  mTopNormal = Vec2(-(c[1].y - c[0].y), c[1].x - c[0].x);
  mSideNormal = Vec2(c[2].y - c[1].y, -(c[2].x - c[1].x));
}

void SquareCollider::Update() {
  if (mEditing) {
    mUseTransformDimentions = false;  // for good: the box is now sized by hand
    mNoPushWhileEditing = true;
  } else {
    mNoPushWhileEditing = false;
  }
  // A one-shot request, handled before the Transform check so that it also takes effect on an
  // entity that has none yet.
  if (mResetOffset) {
    mOffset = Vec2();
    mResetOffset = false;
  }
  // Without a Transform there is nothing to place the box on: the entity stays out of the collider
  // list (and keeps its first update) until it has one, and a box already placed keeps its place.
  const Transform* transform = TransformOf(mOwner);
  if (transform == nullptr) return;

  if (mFirstUpdate) {
    // The offset is not added on the first update.
    if (mUseTransformDimentions) {
      // A mirrored entity has a negative scale; without the absolute value the corners would swap
      // sides and the normals would flip.
      mWidth = std::fabs(transform->mScale.x);
      mHeight = std::fabs(transform->mScale.y);
      mCenter = transform->mPosition;
    }
    PlaceCorners();
    ComputeNormals();
    // The list does not check for duplicates. Clearing mFirstUpdate just below is what keeps a
    // second update from adding the entity twice.
    AddToColliderList(mOwner);
    mFirstUpdate = false;
    return;
  }

  if (mUseTransformDimentions) {
    mWidth = std::fabs(transform->mScale.x);
    mHeight = std::fabs(transform->mScale.y);
  }
  mCenter = transform->mPosition + mOffset;
  PlaceCorners();
  // The box turns about its own centre. Turning by exactly 0 leaves every corner where it is, bit
  // for bit, so the pass skips the matrix for the many boxes that never turn.
  if (transform->mRotation != 0.0f) {
    Mat3 turn;
    turn.Translate(Vec2(-mCenter.x, -mCenter.y));
    turn.Rotate(transform->mRotation);
    turn.Translate(mCenter);
    for (Vec2& corner : mCorners) corner = turn.TransformPoint(corner);
  }
  ComputeNormals();
}

// ---- CircleCollider ---------------------------------------------------------------------------

static CircleCollider CircleColliderPrototype;

CircleCollider::CircleCollider() : Component(TypeId, "CircleCollider") {
  RegisterComponentFactory<CircleCollider>(GetName());
}

void CircleCollider::Update() {
  const Transform* transform = TransformOf(mOwner);
  if (transform == nullptr) return;
  mCenter = Vec2(transform->mPosition.x + transform->mScale.x * 0.5f,
                 transform->mPosition.y + transform->mScale.y * 0.5f);
}

// ---- QuadTree ---------------------------------------------------------------------------------

namespace {
// What the broad phase reads of a box, worked out once per insertion or query instead of at every
// node: its centre and the half extents the node test uses. A box whose corners are not numbers
// (a NaN rotation) lies in no rectangle.
struct BroadBox {
  float x = 0.0f, y = 0.0f;
  float halfWidth = 0.0f, halfHeight = 0.0f;
  bool placed = false;
};

BroadBox BroadBoxOf(const SquareCollider& collider) {
  BroadBox box;
  box.x = collider.mCenter.x;
  box.y = collider.mCenter.y;
  const Transform* transform = TransformOf(collider.mOwner);
  const float rotation = transform != nullptr ? transform->mRotation : 0.0f;
  if (std::fabs(rotation) <= 1e-6f) {
    box.halfWidth = collider.mWidth * 0.5f;
    box.halfHeight = collider.mHeight * 0.5f;
  } else {
    float minX = collider.mCorners[0].x, maxX = minX, minY = collider.mCorners[0].y, maxY = minY;
    for (const Vec2& c : collider.mCorners) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
      minY = std::min(minY, c.y);
      maxY = std::max(maxY, c.y);
    }
    if (!std::isfinite(maxX - minX) || !std::isfinite(maxY - minY)) return box;
    box.halfWidth = static_cast<float>(static_cast<int>(maxX - minX) / 2);
    box.halfHeight = static_cast<float>(static_cast<int>(maxY - minY) / 2);
  }
  box.placed = true;
  return box;
}

bool BoxOverlapsRect(const BroadBox& box, const QuadRect& rect) {
  if (!box.placed) return false;
  const float dx = std::fabs(rect.x - box.x);
  const float dy = std::fabs(rect.y - box.y);
  const int nodeHalfWidth = static_cast<int>(rect.width) / 2;
  const int nodeHalfHeight = static_cast<int>(rect.height) / 2;
  return (static_cast<float>(nodeHalfWidth) + box.halfWidth) - dx > 0.0f &&
         (static_cast<float>(nodeHalfHeight) + box.halfHeight) - dy > 0.0f;
}

// Nodes let go by Clear wait here for the next Split: the tree is rebuilt every pass, and its
// nodes are reused rather than allocated again. The pool lives to the very end of the process (it
// is never destroyed), so that trees destroyed at exit can still give their nodes back.
struct NodePool {
  std::vector<QuadTree*> free;
};
NodePool& Pool() {
  static NodePool* pool = new NodePool();
  return *pool;
}

QuadTree* TakeNode(int level, const QuadRect& rect) {
  std::vector<QuadTree*>& free = Pool().free;
  if (free.empty()) return new QuadTree(level, rect);
  QuadTree* node = free.back();
  free.pop_back();
  // As a new node: the defaults, an empty list (its storage kept) and no children.
  node->maxObjects = 10;
  node->maxLevels = 6;
  node->level = level;
  node->rect = rect;
  return node;
}

void InsertBox(QuadTree& node, Entity* entity, SquareCollider& collider, const BroadBox& box) {
  if (node.children[0] != nullptr) {
    for (QuadTree* child : node.children)
      if (BoxOverlapsRect(box, child->rect)) InsertBox(*child, entity, collider, box);
    return;
  }
  node.objects.push_back(entity);
  collider.mCurrQuadLevel = node.level;
  if (static_cast<int>(node.objects.size()) > node.maxObjects && node.level < node.maxLevels) {
    node.Split();
    // The node keeps its own list; only leaves are read.
    for (Entity* filed : node.objects) {
      SquareCollider* filedBox = BoxOf(filed);
      if (filedBox == nullptr) continue;
      const BroadBox filedBroad = BroadBoxOf(*filedBox);
      for (QuadTree* child : node.children)
        if (BoxOverlapsRect(filedBroad, child->rect)) InsertBox(*child, filed, *filedBox, filedBroad);
    }
  }
}

void RetrieveBox(const QuadTree& node, std::vector<Entity*>& out, const BroadBox& box) {
  if (node.children[0] != nullptr) {
    for (const QuadTree* child : node.children)
      if (BoxOverlapsRect(box, child->rect)) RetrieveBox(*child, out, box);
  } else {
    out.insert(out.end(), node.objects.begin(), node.objects.end());
  }
}
}  // namespace

bool QuadTree::Overlaps(const SquareCollider& collider, const QuadRect& rect) {
  return BoxOverlapsRect(BroadBoxOf(collider), rect);
}

void QuadTree::Split() {
  if (children[0] != nullptr) return;  // a node splits once; its children stay until Clear
  const int ix = static_cast<int>(rect.x), iy = static_cast<int>(rect.y);
  const int hw = static_cast<int>(rect.width) / 2, hh = static_cast<int>(rect.height) / 2;
  const int ox = hw / 2, oy = hh / 2;
  const int centres[4][2] = {{ix + ox, iy - oy}, {ix - ox, iy - oy}, {ix - ox, iy + oy}, {ix + ox, iy + oy}};
  for (int i = 0; i < 4; ++i)
    children[i] = TakeNode(level + 1, QuadRect{static_cast<float>(centres[i][0]), static_cast<float>(centres[i][1]),
                                               static_cast<float>(hw), static_cast<float>(hh)});
}

void QuadTree::Insert(Entity* entity) {
  SquareCollider* collider = BoxOf(entity);
  if (collider == nullptr) return;
  InsertBox(*this, entity, *collider, BroadBoxOf(*collider));
}

std::vector<Entity*>& QuadTree::Retrieve(std::vector<Entity*>& out, Entity* entity) const {
  if (children[0] == nullptr) {
    out.insert(out.end(), objects.begin(), objects.end());
    return out;
  }
  const SquareCollider* collider = BoxOf(entity);
  if (collider == nullptr) return out;
  RetrieveBox(*this, out, BroadBoxOf(*collider));
  return out;
}

void QuadTree::Clear() {
  objects.clear();
  for (QuadTree*& child : children) {
    if (child == nullptr) continue;
    child->Clear();
    Pool().free.push_back(child);
    child = nullptr;
  }
}

// Between passes the tree still holds what the last pass filed, until the next pass or
// ClearColliderList empties it.
const QuadTree& GetQuadTreeRoot() { return QuadRoot; }

// ---- The collider list ------------------------------------------------------------------------

void AddToColliderList(Entity* entity) { ColliderList.push_back(entity); }

void RemoveFromColliderList(Entity* entity) {
  auto found = std::find(ColliderList.begin(), ColliderList.end(), entity);
  // An entity that is not listed leaves at once, and the contact lists of the others are not
  // searched for it.
  if (found == ColliderList.end()) return;
  ColliderList.erase(found);
  if (PassRunning) RemovedDuringPass.push_back(entity);
  // Nobody keeps a pointer to an entity that is going away: a new entity at the same address is a
  // new partner.
  for (Entity* other : ColliderList)
    if (SquareCollider* box = BoxOf(other))
      box->mContacts.erase(std::remove(box->mContacts.begin(), box->mContacts.end(), entity), box->mContacts.end());
}

void ClearColliderList() {
  // The tree is read only by the pass, which rebuilds it; clearing it here just lets go of entities
  // that are about to be deleted.
  QuadRoot.Clear();
  // Must run before the list is emptied: the running pass has its own copy and learns from this
  // record which entities to skip.
  if (PassRunning) RemovedDuringPass.insert(RemovedDuringPass.end(), ColliderList.begin(), ColliderList.end());
  ColliderList.clear();
}

// With its contacts forgotten, a pair that still overlaps is announced as entering again in the
// next pass. An unknown space name does nothing.
void ClearContactLists(const std::string& spaceName) {
  const Space* space = GetSpaceRegistry().Find(spaceName);
  if (space == nullptr) return;
  for (Entity* entity : space->mEntities)
    if (SquareCollider* box = BoxOf(entity)) box->ClearContacts();
}

// ---- Narrow tests -----------------------------------------------------------------------------

void TestAxisAlignedBoxes(const SquareCollider& a, const SquareCollider& b, Vec2& normal, float& depth) {
  const float dx = b.mCenter.x - a.mCenter.x;
  const float dy = b.mCenter.y - a.mCenter.y;
  // How far the boxes reach into each other on each axis; zero or less means apart. Two boxes 4
  // wide with centres 3 apart give 2 + 2 - 3 = 1. The smaller value becomes the depth, so a gap on
  // either axis shows as a depth that is not positive.
  const float ox = a.mWidth * 0.5f + b.mWidth * 0.5f - std::fabs(dx);
  const float oy = a.mHeight * 0.5f + b.mHeight * 0.5f - std::fabs(dy);
  if (ox < oy) {
    depth = ox;
    // The normal points from b towards a, the way a has to move. Equal centres push a towards
    // negative x.
    normal = dx < 0.0f ? Vec2(1.0f, 0.0f) : Vec2(-1.0f, 0.0f);
  } else {
    depth = oy;
    normal = dy < 0.0f ? Vec2(0.0f, 1.0f) : Vec2(0.0f, -1.0f);
  }
}

namespace {
constexpr double kNoDepth = 999999999999.0;
// Below kNoDepth, so containment still counts as a contact, yet far above the push limit in
// OrientedPair, so it does not move anything by itself. A partial overlap on another axis replaces
// it.
constexpr double kContained = 9999999999.0;

void Project(const Vec2 (&corners)[4], const Vec2& axis, float& lo, float& hi) {
  lo = hi = Dot(corners[0], axis);
  for (int i = 1; i < 4; ++i) {
    const float p = Dot(corners[i], axis);
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}
}  // namespace

// Separating axis test: two rectangles are apart exactly when their shadows on one of their edge
// normals are apart. Opposite edges share a direction, so two normals per box are enough.
CollisionInfo TestOrientedBoxes(const SquareCollider& a, const SquareCollider& b) {
  double best = kNoDepth;
  Vec2 bestAxis;
  bool tested = false;
  const Vec2 axes[4] = {a.mTopNormal, a.mSideNormal, b.mTopNormal, b.mSideNormal};
  for (const Vec2& axis : axes) {
    // A box with a zero-length edge has no normal there; its other edges still separate.
    const float length = Length(axis);
    // Written as a negated comparison so that a NaN length is skipped too. If no axis is usable,
    // the boxes count as not touching.
    if (!(length > 0.0f)) continue;
    tested = true;
    // Unit length makes the overlaps of different axes comparable as distances.
    const Vec2 u(axis.x / length, axis.y / length);
    float minA, maxA, minB, maxB;
    Project(a.mCorners, u, minA, maxA);
    Project(b.mCorners, u, minB, maxB);
    if (minB > maxA || minA > maxB) return CollisionInfo{};
    double overlap;
    // Shadows 0 to 4 and 3 to 8 overlap by 4 - 3 = 1. When one lies inside the other, or they
    // share an end, neither branch applies and the axis counts as contained.
    if (maxA > maxB && minA > minB)
      overlap = maxB - minA;
    else if (minB > minA && maxB > maxA)
      overlap = maxA - minB;
    else
      overlap = kContained;
    if (overlap < best) {
      best = overlap;
      // The stored axis is not unit length and its sign is arbitrary; OrientedPair corrects both
      // before it pushes.
      bestAxis = axis;
    }
  }
  if (!tested) return CollisionInfo{};
  return CollisionInfo{bestAxis.x, bestAxis.y, best};
}

// ---- The pass ---------------------------------------------------------------------------------

namespace {
bool TakenOut(const Entity* entity) {
  if (RemovedDuringPass.empty()) return false;
  return std::find(RemovedDuringPass.begin(), RemovedDuringPass.end(), entity) != RemovedDuringPass.end();
}

// Counts what may change a box while the pass runs: it moves on at the start of every pass, after
// every event of the pass that reached a handler (a handler may move or change anything) and after
// every push.
unsigned long long PassEpoch = 1;

void Broadcast(Event* event) {
  const unsigned long long calls = HandlerCallCount();
  BroadcastEvent(event);
  if (HandlerCallCount() != calls) ++PassEpoch;
}

// SquareCollider::Update for a pair test. Its result depends only on the box and its Transform,
// and a second call with neither changed leaves everything as the first did; so a box already
// updated since the last event or push of this pass is not worked out again. A first update (which
// files the box and leaves out the offset) always runs.
void RefreshBox(SquareCollider& box) {
  if (box.mPassStamp == PassEpoch && !box.mFirstUpdate) return;
  const bool first = box.mFirstUpdate;
  box.Update();
  box.mPassStamp = first ? 0 : PassEpoch;
}

// Still in the pass: not taken out of the list, and still carrying a box and a Transform.
bool InPass(const Entity* entity) {
  // The address check comes first, so that an entity which was taken out, and may be deleted, is
  // not dereferenced.
  return !TakenOut(entity) && BoxOf(entity) != nullptr && TransformOf(entity) != nullptr;
}

bool IgnoredPair(const Entity* a, const Entity* b) {
  for (const auto& pair : IgnoredCollisionPairs)
    if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a)) return true;
  return false;
}

// Records the contact on both sides and announces it the first time.
void NoteContact(Entity* a, Entity* b) {
  SquareCollider* boxA = BoxOf(a);
  SquareCollider* boxB = BoxOf(b);
  if (boxA->InContacts(b)) return;
  boxA->mContacts.push_back(b);
  boxB->mContacts.push_back(a);
  Broadcast(new CollisionEnterEvent(a, b));
}

void AxisAlignedPair(Entity* a, Entity* b) {
  Vec2 normal;
  float depth;
  TestAxisAlignedBoxes(*BoxOf(a), *BoxOf(b), normal, depth);
  if (!(depth > 0.0f)) return;
  Broadcast(new CollisionEvent(a, b));
  Broadcast(new CollisionEvent(b, a));
  if (!InPass(a) || !InPass(b)) return;
  NoteContact(a, b);
  if (!InPass(a) || !InPass(b)) return;
  const SquareCollider* boxA = BoxOf(a);
  const SquareCollider* boxB = BoxOf(b);
  if (boxA->mStatic || boxA->mGhost || boxB->mGhost || boxA->mNoPushWhileEditing || boxB->mNoPushWhileEditing ||
      IgnoredPair(a, b))
    return;
  Transform* transform = TransformOf(a);
  transform->mPosition = transform->mPosition + normal * depth;
  transform->mDirty = true;
  ++PassEpoch;
}

void OrientedPair(Entity* a, Entity* b) {
  if (BoxOf(a)->mStatic) return;
  const CollisionInfo info = TestOrientedBoxes(*BoxOf(a), *BoxOf(b));
  if (info.depth > 0.0 && info.depth < kNoDepth) {
    Broadcast(new CollisionEvent(a, b));
    if (!InPass(a) || !InPass(b)) return;
    NoteContact(a, b);
    if (!InPass(a) || !InPass(b)) return;
  }
  SquareCollider* boxA = BoxOf(a);
  const SquareCollider* boxB = BoxOf(b);
  if (boxA->mGhost || boxB->mGhost || boxA->mNoPushWhileEditing || boxB->mNoPushWhileEditing) return;
  if (!(info.depth > 0.0 && info.depth < 20.0)) return;
  Vec2 n(info.axisX, info.axisY);
  if (Dot(n, boxB->mCenter - boxA->mCenter) > 0.0f) n = n * -1.0f;
  const float length = Length(n);
  n = Vec2(n.x / length, n.y / length);
  Transform* transform = TransformOf(a);
  transform->mPosition = transform->mPosition + n * static_cast<float>(info.depth);
  transform->mDirty = true;
  boxA->Update();
  ++PassEpoch;
}

void TestPair(Entity* a, Entity* b) {
  SquareCollider* boxA = BoxOf(a);
  SquareCollider* boxB = BoxOf(b);
  RefreshBox(*boxA);
  RefreshBox(*boxB);
  if (boxA->mStatic && boxB->mStatic) return;
  const float r = std::max(boxA->mWidth, boxA->mHeight) + std::max(boxB->mWidth, boxB->mHeight);
  const Vec2 d = boxB->mCenter - boxA->mCenter;
  if (Dot(d, d) > r * r) return;
  // Exactly 0 on both; a NaN rotation counts as turned.
  if (TransformOf(a)->mRotation == 0.0f && TransformOf(b)->mRotation == 0.0f)
    AxisAlignedPair(a, b);
  else
    OrientedPair(a, b);
}
}  // namespace

void UpdatePhysics() {
  if (!GetSpace("game")->mPlaying) return;
  if (PassRunning) return;  // a handler asking for a pass inside the pass gets none
  QuadRoot.Clear();
  for (Entity* entity : ColliderList)
    if (TransformOf(entity) != nullptr) QuadRoot.Insert(entity);

  PassRunning = true;
  RemovedDuringPass.clear();
  ++PassEpoch;  // the level step and gameplay may have changed every box since the last pass
  // The copy walked and the candidate list keep their storage from pass to pass.
  static std::vector<Entity*> pass;
  static std::vector<Entity*> candidates;
  pass = ColliderList;
  for (Entity* a : pass) {
    if (!InPass(a)) continue;
    candidates.clear();
    QuadRoot.Retrieve(candidates, a);
    // Only a handler can take A out of the pass; it is asked again after one ran.
    unsigned long long checked = PassEpoch;
    for (Entity* b : candidates) {
      if (b == a) continue;
      if (PassEpoch != checked) {
        if (!InPass(a)) break;
        checked = PassEpoch;
      }
      if (!InPass(b)) continue;
      TestPair(a, b);
    }
  }
  PassRunning = false;
  RemovedDuringPass.clear();
}

// ---- Casts ------------------------------------------------------------------------------------

namespace {
struct CastSegment {
  Vec2 start, end, d;
};

// Tests the four edges of one box; a strictly nearer hit replaces the best so far.
void CastAgainstBox(const CastSegment& cast, Entity* entity, const SquareCollider& box, float& bestT, RaycastHit& hit) {
  for (int i = 0; i < 4; ++i) {
    const Vec2& ci = box.mCorners[i];
    const Vec2& cj = box.mCorners[(i + 1) % 4];
    // With the corner order of PlaceCorners this normal points out of the box.
    Vec2 n(cj.y - ci.y, -(cj.x - ci.x));
    const float length = Length(n);
    if (!(length > 0.0f)) continue;  // an edge of no length cannot be hit
    n = Vec2(n.x / length, n.y / length);
    const float along = Dot(n, cast.d);
    if (along == 0.0f) continue;  // parallel to the edge
    // The fraction of the segment at which it crosses the edge's line. For a left edge at x = 100
    // and a cast from the origin along (1000, 0), n is (-1, 0), along is -1000 and t is -100 /
    // -1000 = 0.1.
    const float t = (Dot(n, ci) - Dot(n, cast.start)) / along;
    if (!(t >= 0.0f && t <= 1.0f)) continue;
    const Vec2 p = cast.start + cast.d * t;
    // Strictly between the two corners, the vectors to them point opposite ways and the product is
    // negative. A hit exactly on a corner gives 0 and is not counted.
    if (!(Dot(p - ci, p - cj) < 0.0f)) continue;
    if (!(t < bestT)) continue;
    bestT = t;
    const Vec2 rest = cast.end - p;
    hit.mEntity = entity;
    hit.mNormal = n;
    hit.mPoint = p;
    // The unused rest of the cast, mirrored at the edge. With 900 left along +x and normal (-1,
    // 0), the result is (-900, 0).
    hit.mReflected = rest - n * (2.0f * Dot(n, rest));
  }
}

CastSegment MakeSegment(const Vec2& start, const Vec2& direction) {
  CastSegment cast;
  cast.start = start;
  // The reach scales with the direction: a unit vector reaches 1000 units, a longer one further.
  cast.end = start + direction * 1000.0f;
  cast.d = cast.end - cast.start;
  return cast;
}

bool NameIgnored(const Entity* entity) { return !RaycastIgnoreNames.empty() && entity->mName == RaycastIgnoreNames.back(); }

RaycastHit* Finish(const CastSegment& cast, RaycastHit& hit) {
  if (hit.mEntity != nullptr) hit.mDistance = Length(hit.mPoint - cast.start);
  // A record is returned on a miss as well. It is newly allocated and not kept here, so the caller
  // has to release it.
  return new RaycastHit(hit);
}
}  // namespace

RaycastHit* Raycast(SquareCollider* skip1, SquareCollider* skip2, Vec2 start, Vec2 direction, SquareCollider* skip3,
                    SquareCollider* skip4) {
  const CastSegment cast = MakeSegment(start, direction);
  float bestT = INFINITY;
  RaycastHit hit;
  for (Entity* entity : ColliderList) {
    const SquareCollider* box = BoxOf(entity);
    if (box == nullptr || NameIgnored(entity)) continue;
    if (box->mGhost || box == skip1 || box == skip2 || box == skip3 || box == skip4 || entity->mName == "FireTrail")
      continue;
    CastAgainstBox(cast, entity, *box, bestT, hit);
  }
  return Finish(cast, hit);
}

RaycastHit* RaycastAgainst(Entity* e1, Entity* e2, Vec2 start, Vec2 direction, Entity* e3, Entity* e4) {
  const CastSegment cast = MakeSegment(start, direction);
  float bestT = INFINITY;
  RaycastHit hit;
  for (Entity* entity : ColliderList) {
    // Unused parameters may be null; the null check keeps them from matching an empty list entry.
    // Ghost boxes are tested here, whereas Raycast passes over them.
    if (entity == nullptr || (entity != e1 && entity != e2 && entity != e3 && entity != e4)) continue;
    const SquareCollider* box = BoxOf(entity);
    if (box == nullptr || NameIgnored(entity)) continue;
    CastAgainstBox(cast, entity, *box, bestT, hit);
  }
  return Finish(cast, hit);
}

// ---- Point and box tests ----------------------------------------------------------------------

bool TransformsOverlap(const Transform& a, const Transform& b) {
  auto meet = [](float aCentre, float aSize, float bCentre, float bSize) {
    const float aLow = aCentre - aSize / 2.0f, aHigh = aCentre + aSize / 2.0f;
    const float bLow = bCentre - bSize / 2.0f, bHigh = bCentre + bSize / 2.0f;
    // Spans 0 to 4 and 3 to 7 meet, because 3 lies inside the first. Spans that only touch end to
    // end do not.
    return (aLow < bLow && bLow < aHigh) || (bLow < aLow && aLow < bHigh);
  };
  return meet(a.mPosition.x, a.mScale.x, b.mPosition.x, b.mScale.x) &&
         meet(a.mPosition.y, a.mScale.y, b.mPosition.y, b.mScale.y);
}

namespace {
// Inside when no edge normal has the point on its outer side; a box with an edge of no length has
// no inside at all (otherwise a zero-sized box would contain every point).
bool InsideCorners(const Vec2 (&corners)[4], float x, float y) {
  const Vec2 p(x, y);
  for (int i = 0; i < 4; ++i) {
    const Vec2& ci = corners[i];
    const Vec2& cj = corners[(i + 1) % 4];
    const Vec2 n(cj.y - ci.y, -(cj.x - ci.x));
    if (n.x == 0.0f && n.y == 0.0f) return false;
    // A point exactly on an edge counts as inside. For the edge from (0, 0) to (4, 0), n is (0,
    // -4), so the point (2, -1) gives 4 and is outside.
    if (Dot(n, p - ci) > 0.0f) return false;
  }
  return true;
}
}  // namespace

Entity* PointInTransform(const Transform& transform, float x, float y) {
  const Vec2 c = transform.mPosition;
  // Built from position and scale alone, so a turned entity is tested as if it were upright.
  // PointInCollider uses the stored corners, which include the rotation.
  const float hw = transform.mScale.x / 2.0f, hh = transform.mScale.y / 2.0f;
  const Vec2 corners[4] = {Vec2(c.x - hw, c.y - hh), Vec2(c.x + hw, c.y - hh), Vec2(c.x + hw, c.y + hh),
                           Vec2(c.x - hw, c.y + hh)};
  return InsideCorners(corners, x, y) ? transform.mOwner : nullptr;
}

Entity* PointInCollider(const SquareCollider& collider, float x, float y) {
  return InsideCorners(collider.mCorners, x, y) ? collider.mOwner : nullptr;
}
