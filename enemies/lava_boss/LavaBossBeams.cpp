// The lava boss's 360 beams, one per whole degree: made once at Initialize ("Boss_Explosion", a line
// particle system each), grown toward the pillars while the boss charges, and, while it explodes,
// hurting the first thing with hit points each beam reaches. Walls ("Wall_Archetype") never stop a
// beam: the name is pushed onto the casts' ignore list once per pass.
#include <cmath>
#include <unordered_map>

#include "enemies/lava_boss/LavaBossLogic.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/heroes/HealthLogic.h"
#include "render/ParticleSystem.h"

namespace {
constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

// Direction of a beam for the casts. As y grows downwards, 0 points right and 90 points down the
// screen.
Vec2 Ray(int degrees) {
  const float a = static_cast<float>(degrees) * kDegreesToRadians;
  const Vec2 d(std::cos(a), std::sin(a));
  const float length = std::sqrt(d.x * d.x + d.y * d.y);  // 1 up to rounding, never 0
  return d * (1.0f / length);
}

Vec2 Unnormalised(int degrees) {
  const float a = static_cast<float>(degrees) * kDegreesToRadians;
  return Vec2(std::cos(a), std::sin(a));
}

float Distance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

// Pushes the walls' name for the length of one pass of casts.
struct IgnoreWalls {
  // The destructor pops whatever name is last, so a name pushed after this guard must be popped
  // before the guard's scope ends. Early exits from a pass are covered by the destructor.
  IgnoreWalls() { RaycastIgnoreNames.push_back("Wall_Archetype"); }
  ~IgnoreWalls() { RaycastIgnoreNames.pop_back(); }
};
}  // namespace

// The result has the same indices as mBeams, so an index is also the beam's angle in degrees.
// Beams that were never made, are gone or are marked for destruction stay null, and callers must
// skip them.
std::vector<Entity*> LavaBossLogic::ResolveBeams() const {
  // One walk of the space finds every beam: a lookup by id per beam would walk it 360 times.
  std::vector<Entity*> beams(mBeams.size(), nullptr);
  std::unordered_map<int, size_t> slots;
  for (size_t i = 0; i < mBeams.size(); ++i)
    if (mBeams[i] != kNone) slots[mBeams[i]] = i;
  if (Space* game = GetSpace("game"))
    for (Entity* entity : game->mEntities) {
      auto found = slots.find(entity->mId);
      if (found != slots.end() && !entity->mDestroy) beams[found->second] = entity;
    }
  return beams;
}

// Relies on Initialize having sized mBeams and filled it with kNone. On the early return the ids
// stay kNone, and the later passes then find no beams to work on.
void LavaBossLogic::CreateBeams() {
  const Transform* boss = mOwner->Get<Transform>();
  SquareCollider* own = mOwner->Get<SquareCollider>();
  if (boss == nullptr || own == nullptr) return;
  for (size_t i = 0; i < mBeams.size(); ++i) {
    const int degrees = static_cast<int>(i);
    // The cast hands back an allocated result that this loop owns, hence the delete at the end of
    // each turn, with or without a hit.
    RaycastHit* hit = Raycast(own, nullptr, boss->mPosition, Ray(degrees));
    Entity* beam = CreateFromArchetype("Boss_Explosion");
    beam->mSaveToLevel = false;
    mBeams[i] = beam->mId;
    if (ParticleSystem* particles = beam->Get<ParticleSystem>()) {
      particles->mLinePoint1 = boss->mPosition;
      particles->mLinePoint2 = hit != nullptr && hit->mEntity != nullptr
                                   ? hit->mPoint
                                   : boss->mPosition + Unnormalised(degrees) * kBeamReach;
      particles->mVisible = false;
    }
    AddToSpace("game", beam);
    delete hit;
  }
}

void LavaBossLogic::UpdateBeamReach() {
  const Transform* boss = mOwner->Get<Transform>();
  if (boss == nullptr) return;
  IgnoreWalls walls;
  // Charge progress runs from 0 to 1 as the timer runs out: with mMaxChargeTime 4 and 3 seconds
  // left it is 0.25, a quarter of kBeamReach. A maximum of zero gives full reach instead of a
  // division by zero.
  const float progress = mMaxChargeTime != 0.0f ? 1.0f - mChargeTimer / mMaxChargeTime : 1.0f;
  Entity* p0 = Pillar(0);
  Entity* p1 = Pillar(1);
  Entity* p2 = Pillar(2);
  Entity* p3 = Pillar(3);
  const std::vector<Entity*> beams = ResolveBeams();
  for (size_t i = 0; i < beams.size(); ++i) {
    Entity* beam = beams[i];
    ParticleSystem* particles = beam != nullptr ? beam->Get<ParticleSystem>() : nullptr;
    if (particles == nullptr) continue;
    const int degrees = static_cast<int>(i);
    RaycastHit* hit = RaycastAgainst(p0, p1, boss->mPosition, Ray(degrees), p2, p3);
    const float reach = kBeamReach * progress;
    // The pillar stops the beam only once the growing reach gets to it. With a pillar 300 away, a
    // reach of 200 still ends in the open at 200, while a reach of 350 is cut back to 300.
    if (hit != nullptr && hit->mEntity != nullptr && reach >= Distance(boss->mPosition, hit->mPoint)) {
      particles->mLinePoint2 = hit->mPoint;
    } else {
      particles->mLinePoint2 = boss->mPosition + Unnormalised(degrees) * reach;
    }
    delete hit;
  }
}

// Serves both stages: charging pulls the particles toward the boss with the gravity well and does
// no damage, exploding switches the well off and hurts. Both make the beams visible, so HideBeams
// has to end the stage.
void LavaBossLogic::FireBeams(bool exploding) {
  const Transform* boss = mOwner->Get<Transform>();
  if (boss == nullptr) return;
  IgnoreWalls walls;
  SquareCollider* own = mOwner->Get<SquareCollider>();
  Entity* shield = Shield();
  SquareCollider* shieldBox = shield != nullptr ? shield->Get<SquareCollider>() : nullptr;
  const Color colour = exploding ? mExplodingColor : mChargingColor;
  const std::vector<Entity*> beams = ResolveBeams();
  for (size_t i = 0; i < beams.size(); ++i) {
    Entity* beam = beams[i];
    ParticleSystem* particles = beam != nullptr ? beam->Get<ParticleSystem>() : nullptr;
    if (particles == nullptr) continue;
    // Each beam casts for itself, so something wide enough to be met by ten beams gets ten
    // TakeDamage calls of 1 in a single pass.
    RaycastHit* hit = Raycast(own, shieldBox, boss->mPosition, Ray(static_cast<int>(i)));
    if (hit != nullptr && hit->mEntity != nullptr) {
      particles->mMoveAlongLine = false;
      if (exploding)
        if (HealthLogic* health = hit->mEntity->Get<HealthLogic>()) health->TakeDamage(1, true, 0.0f, nullptr, 0.0f);
    } else {
      particles->mMoveAlongLine = true;
    }
    particles->mGravityWellLocation = boss->mPosition;
    particles->mActivateGravityWell = !exploding;
    if (!exploding) particles->mGravityWeight = 500.0f;
    particles->mStartingColor = colour;
    // The end colour is the same colour with zero alpha, so the particles fade out without
    // changing hue.
    particles->mEndingColor = Color(colour.r, colour.g, colour.b, 0.0f);
    particles->mVisible = true;
    delete hit;
  }
}

// Only the drawing is switched off; the beam entities stay and are used again by the next charge.
void LavaBossLogic::HideBeams() {
  for (Entity* beam : ResolveBeams())
    if (beam != nullptr)
      if (ParticleSystem* particles = beam->Get<ParticleSystem>()) particles->mVisible = false;
}
