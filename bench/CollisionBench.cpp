// The collision pass against two peers: N moving boxes in a level-sized world, and per frame the
// milliseconds that UpdatePhysics takes, that a brute-force test of every pair takes, and that
// Box2D's dynamic tree takes to move its proxies and query every box. The boxes are ghosts, so the
// pass moves nothing and all three see the same boxes; each reports the overlapping pairs it found.
#include <box2d/b2_dynamic_tree.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/Random.h"
#include "engine/Space.h"
#include "engine/Transform.h"

namespace {
constexpr float kWorldWidth = 6000.0f;  // a large level, centred on the origin
constexpr float kWorldHeight = 4000.0f;
constexpr int kWarmUpFrames = 5;
constexpr int kFrames = 40;

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

float Between(float low, float high) { return low + (high - low) * static_cast<float>(Rand()) / 32767.0f; }

struct Box {
  Entity* entity;
  Transform* transform;
  Vec2 velocity;
  int proxy;
};

long long PassPairs = 0;
void CountEnter(Event*, Entity*) { ++PassPairs; }

b2AABB BoundsOf(const Transform& t) {
  b2AABB box;
  box.lowerBound.Set(t.mPosition.x - t.mScale.x / 2, t.mPosition.y - t.mScale.y / 2);
  box.upperBound.Set(t.mPosition.x + t.mScale.x / 2, t.mPosition.y + t.mScale.y / 2);
  return box;
}

bool Overlap(const Transform& a, const Transform& b) {
  return std::fabs(a.mPosition.x - b.mPosition.x) * 2 < a.mScale.x + b.mScale.x &&
         std::fabs(a.mPosition.y - b.mPosition.y) * 2 < a.mScale.y + b.mScale.y;
}

// Counts the pairs a query finds for one box, each pair once (the other's index is higher).
struct TreeQuery {
  const std::vector<Box>* boxes;
  const b2DynamicTree* tree;
  int self;
  long long pairs = 0;
  bool QueryCallback(int proxy) {
    const int other = static_cast<int>(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
    if (other > self && Overlap(*(*boxes)[self].transform, *(*boxes)[other].transform)) ++pairs;
    return true;
  }
};

struct Result {
  double passMs, bruteMs, treeMs;
  long long passPairs, brutePairs, treePairs;
};

Result Run(int count) {
  DestroyAllSpaces();
  ClearColliderList();
  ClearEventRegistry();
  Entity* counter = new Entity();
  AddToSpace("bench", counter);
  Subscribe(EventType::CollisionEnterEvent, &CountEnter, counter);

  std::vector<Box> boxes;
  b2DynamicTree tree;
  for (int i = 0; i < count; ++i) {
    Entity* e = new Entity();
    Transform* t = e->AddComponent<Transform>();
    t->mPosition = Vec2(Between(-kWorldWidth / 2, kWorldWidth / 2), Between(-kWorldHeight / 2, kWorldHeight / 2));
    t->mScale = Vec2(Between(16, 48), Between(16, 48));
    e->AddComponent<SquareCollider>()->mGhost = true;
    AddToSpace("game", e);
    const float angle = Between(0, 6.2831853f);
    boxes.push_back({e, t, Vec2(std::cos(angle), std::sin(angle)) * Between(1, 6), 0});
    boxes.back().proxy = tree.CreateProxy(BoundsOf(*t), reinterpret_cast<void*>(static_cast<intptr_t>(i)));
  }

  Result r{};
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    const bool measured = frame >= kWarmUpFrames;
    // Gameplay moves the boxes, bouncing off the level's edges, and the level step updates them.
    for (Box& b : boxes) {
      Vec2& p = b.transform->mPosition;
      p = p + b.velocity;
      if (p.x < -kWorldWidth / 2 || p.x > kWorldWidth / 2) b.velocity.x = -b.velocity.x;
      if (p.y < -kWorldHeight / 2 || p.y > kWorldHeight / 2) b.velocity.y = -b.velocity.y;
      b.entity->UpdateComponents();
    }

    PassPairs = 0;
    Clock::time_point start = Clock::now();
    UpdatePhysics();
    ClearContactLists("game");
    const double pass = Milliseconds(Clock::now() - start);

    start = Clock::now();
    long long brute = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) brute += Overlap(*boxes[i].transform, *boxes[j].transform);
    const double bruteMs = Milliseconds(Clock::now() - start);

    start = Clock::now();
    TreeQuery query{&boxes, &tree, 0};
    for (size_t i = 0; i < boxes.size(); ++i) {
      tree.MoveProxy(boxes[i].proxy, BoundsOf(*boxes[i].transform), b2Vec2(boxes[i].velocity.x, boxes[i].velocity.y));
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      query.self = static_cast<int>(i);
      tree.Query(&query, BoundsOf(*boxes[i].transform));
    }
    const double treeMs = Milliseconds(Clock::now() - start);

    if (!measured) continue;
    r.passMs += pass / kFrames;
    r.bruteMs += bruteMs / kFrames;
    r.treeMs += treeMs / kFrames;
    r.passPairs += PassPairs;
    r.brutePairs += brute;
    r.treePairs += query.pairs;
  }
  r.passPairs /= kFrames;
  r.brutePairs /= kFrames;
  r.treePairs /= kFrames;
  return r;
}
}  // namespace

int main() {
  std::printf("Collision pass over N moving boxes in a %.0f x %.0f world, mean of %d frames\n", kWorldWidth,
              kWorldHeight, kFrames);
  std::printf("%6s %16s %14s %14s %12s %12s   %s\n", "N", "UpdatePhysics", "brute force", "Box2D tree",
              "pass/brute", "pass/Box2D", "pairs per frame (pass, brute, tree)");
  for (int count : {500, 2000, 5000}) {
    const Result r = Run(count);
    std::printf("%6d %13.3f ms %11.3f ms %11.3f ms %12.2f %12.2f   %lld, %lld, %lld\n", count, r.passMs, r.bruteMs,
                r.treeMs, r.passMs / r.bruteMs, r.passMs / r.treeMs, r.passPairs, r.brutePairs, r.treePairs);
  }
  DestroyAllSpaces();
  ClearEventRegistry();
  return 0;
}
