/*
 * Runs the fight as a state machine that passes control between the king and the two knights.
 * Update first renews the knight ids, then deals with defeat, and only then moves the camera and
 * runs the current state. The king's touch on a statue leads through OnCollision and SetState to a
 * woken knight, whose logic later gives control back through the public sleep, Expose and switch
 * calls. mCurrentKnightId ties these steps together: it is the knight to walk to while the king is
 * exposed and the one to hover over while he is hidden.
 */
#include "enemies/knight_room/KingLogic.h"

#include <tuple>

#include "enemies/ai/Steering.h"
#include "enemies/common/EnemyLogic.h"
#include "enemies/knight_room/Knight1Logic.h"
#include "enemies/knight_room/Knight2Logic.h"
#include "enemies/knight_room/KnightRoomHelpers.h"
#include "engine/Archetype.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/flow/GameLogic.h"
#include "game/heroes/HealthLogic.h"
#include "game/heroes/PlayerLogic.h"
#include "game/world/HealthBarLogic.h"
#include "render/Camera.h"
#include "render/Sprite.h"

bool KingDefeatedFlag = false;

// Both knights take the same step per frame but not the same distance: the second leg is 370 units
// for Knight1 and 348 for Knight2, so one waits at its waypoint for the other.
const Vec2 KingLogic::kKnight1Path[3] = {Vec2(980, 560), Vec2(980, 930), Vec2(1385, 1030)};
const Vec2 KingLogic::kKnight2Path[3] = {Vec2(2190, 452), Vec2(2190, 800), Vec2(1800, 925)};

static KingLogic KingLogicPrototype;

namespace {
// The stone tint of the statues once the king has fallen.
const Color kStoneTint{115.0f / 255.0f, 84.0f / 255.0f, 111.0f / 255.0f, 1.0f};

// The entity of that id in "game", unless it is gone or on its way out.
Entity* LiveEntity(int id) {
  Entity* entity = id == KingLogic::kNoEntity ? nullptr : FindEntityById("game", id);
  // An entity already marked for destruction counts as missing, so callers do not start work on
  // it.
  return entity != nullptr && !entity->mDestroy ? entity : nullptr;
}

void SetAlpha(Entity* entity, float alpha) {
  if (Sprite* sprite = entity != nullptr ? entity->Get<Sprite>() : nullptr) sprite->mColor.a = alpha;
}

void SetGhost(Entity* entity, bool ghost) {
  if (SquareCollider* box = entity != nullptr ? entity->Get<SquareCollider>() : nullptr) box->mGhost = ghost;
}

void SetInvincible(Entity* entity, bool invincible) {
  if (HealthLogic* health = entity != nullptr ? entity->Get<HealthLogic>() : nullptr) health->mInvincible = invincible;
}

// Wakes or puts to sleep a knight that has its logic (T), a HealthLogic and a Sprite.
template <typename T>
void SetKnightAwake(Entity* knight, bool awake) {
  if (knight == nullptr) return;
  T* logic = knight->Get<T>();
  HealthLogic* health = knight->Get<HealthLogic>();
  Sprite* sprite = knight->Get<Sprite>();
  // All three parts are checked before the first change, so a knight is never left half woken.
  if (logic == nullptr || health == nullptr || sprite == nullptr) return;
  // Health is reset on waking only. Knight1Logic hands the fight back as soon as its health is
  // out, so a beaten knight woken without this would give up at once.
  if (awake) health->ResetHealth();
  logic->mAwake = awake;
  health->mInvincible = !awake;
  // Testing mPlay first lets the sleep calls be repeated every frame, as the defeat branch of
  // Update does, without holding the animation again.
  if (awake && !sprite->mAnimData.mPlay) ResumeAnimation(sprite);
  if (!awake && sprite->mAnimData.mPlay) HoldAnimation(sprite);
  sprite->mIsGlowing = awake;
}
}  // namespace

KingLogic::KingLogic() : Component(TypeId, "KingLogic") {
  RegisterComponentFactory<KingLogic>(GetName());
  AddProperty("mTravelSpeed", mTravelSpeed);
  AddProperty("mCamWeight", mCamWeight);
  AddProperty("mCamZoom", mCamZoom);
  AddProperty("mCamIntroZoom", mCamIntroZoom);
  AddProperty("mKnightIntroSpeed", mKnightIntroSpeed);
  AddProperty("mKnightStartY", mKnightStartY);
}

void KingLogic::Initialize() {
  Subscribe(EventType::CollisionEvent, &KingLogic::OnCollision, mOwner);
  AdoptKnights();
  mState = KingState::Intro;
  // Knight1 is the first to be woken. If it was not found this stores kNoEntity, and AdoptKnights
  // fills the id in on a later frame.
  mCurrentKnightId = mKnight1Id;
}

void KingLogic::AdoptKnights() {
  auto adopt = [this](int& id, const char* name, auto setKing) {
    // A knight that is still alive keeps its id; the search by name is for one not yet known or
    // one that has gone.
    if (LiveEntity(id) != nullptr) return;
    Entity* knight = FindEntity(name, "game");
    if (knight == nullptr || knight->mDestroy) return;
    id = knight->mId;
    knight->mParent = mOwner;
    setKing(knight);
  };
  const int king = mOwner->mId;
  adopt(mKnight1Id, "Knight1", [king](Entity* k) {
    if (Knight1Logic* logic = k->Get<Knight1Logic>()) logic->mKingId = king;
  });
  adopt(mKnight2Id, "Knight2", [king](Entity* k) {
    if (Knight2Logic* logic = k->Get<Knight2Logic>()) logic->mKingId = king;
  });
  if (mCurrentKnightId == kNoEntity) mCurrentKnightId = mKnight1Id;
}

Entity* KingLogic::Knight1() const { return LiveEntity(mKnight1Id); }
Entity* KingLogic::Knight2() const { return LiveEntity(mKnight2Id); }
Entity* KingLogic::CurrentKnight() const { return LiveEntity(mCurrentKnightId); }

void KingLogic::OnCollision(Event* event, Entity* listener) {
  const CollisionEvent* collision = static_cast<const CollisionEvent*>(event);
  if (collision->mA != listener || collision->mB == nullptr) return;
  KingLogic* king = listener->Get<KingLogic>();
  if (king == nullptr || king->mState != KingState::Exposed) return;
  // The id picks the right statue, and CurrentKnight returns null for one marked for destruction,
  // so such a knight cannot be woken.
  if (collision->mB->mId != king->mCurrentKnightId || collision->mB != king->CurrentKnight()) return;
  if (collision->mB->mName == "Knight1")
    king->SetState(KingState::Knight1);
  else if (collision->mB->mName == "Knight2")
    king->SetState(KingState::Knight2);
}

void KingLogic::SetState(int state) {
  if (state == KingState::Knight1) {
    WakeKnight1();
    Hide();
  } else if (state == KingState::Knight2) {
    WakeKnight2();
    Hide();
  } else if (state == KingState::Exposed) {
    SleepKnight1();
    SleepKnight2();
    Expose();
  }
  mState = state;
}

void KingLogic::WakeKnight1() { SetKnightAwake<Knight1Logic>(Knight1(), true); }
void KingLogic::WakeKnight2() { SetKnightAwake<Knight2Logic>(Knight2(), true); }
void KingLogic::SleepKnight1() { SetKnightAwake<Knight1Logic>(Knight1(), false); }
void KingLogic::SleepKnight2() { SetKnightAwake<Knight2Logic>(Knight2(), false); }

void KingLogic::Hide() {
  SetInvincible(mOwner, true);
  SetAlpha(mOwner, 0.0f);
  SetGhost(mOwner, true);
}

void KingLogic::Expose() {
  SetInvincible(mOwner, false);
  SetAlpha(mOwner, 1.0f);
  SetGhost(mOwner, false);
  mState = KingState::Exposed;
}

// The exposed king walks to whichever knight this leaves current, so without the call after a
// fight he would wake the same one again. If the current id matches neither knight, nothing
// changes.
void KingLogic::SwitchCurrentKnight() {
  if (mCurrentKnightId == mKnight1Id)
    mCurrentKnightId = mKnight2Id;
  else if (mCurrentKnightId == mKnight2Id)
    mCurrentKnightId = mKnight1Id;
}

void KingLogic::Update() {
  if (IsEnemyPaused(mOwner)) return;
  AdoptKnights();
  Entity* knight1 = Knight1();
  Entity* knight2 = Knight2();
  if (knight1 == nullptr || knight2 == nullptr) return;  // the king waits for both

  // Tested ahead of the camera and the states, so neither is updated once the health is gone. The
  // branch is entered again on each later frame.
  if (IsOutOfHealth(mOwner)) {
    SleepKnight1();
    SleepKnight2();
    for (Entity* knight : {knight1, knight2})
      if (Sprite* sprite = knight->Get<Sprite>()) sprite->mColor = kStoneTint;
    SetAlpha(mOwner, 0.0f);
    mTravelSpeed = 0.0f;
    KingDefeatedFlag = true;
    return;
  }

  UpdateCamera();

  Entity* current = CurrentKnight();
  Transform* transform = mOwner->Get<Transform>();
  switch (mState) {
    case KingState::Knight1:
    case KingState::Knight2: {
      SetAlpha(mOwner, 0.0f);
      if (current == nullptr || current->Get<SquareCollider>() == nullptr) break;
      // The Exposed state turned both knights into ghosts; the fighting one has to be changed
      // back.
      current->Get<SquareCollider>()->mGhost = false;
      if (transform != nullptr && current->Get<Transform>() != nullptr) {
        // Following the knight decides where the king reappears: a knight centred at (1385, 1030)
        // puts him at (1385, 827).
        transform->mPosition = ColliderCentre(current) + Vec2(0.0f, -kHoverHeight);
        transform->mDirty = true;
      }
      break;
    }
    case KingState::Exposed: {
      if (knight1->Get<SquareCollider>() != nullptr && knight2->Get<SquareCollider>() != nullptr) {
        // OnCollision accepts a touch only in this state, so the contact has to be reported while
        // the statue's box is a ghost.
        SetGhost(knight1, true);
        SetGhost(knight2, true);
      }
      SetAlpha(mOwner, 1.0f);
      if (transform != nullptr && current != nullptr && current->Get<Transform>() != nullptr &&
          current->Get<SquareCollider>() != nullptr)
        MoveToward(*transform, ColliderCentre(current), mTravelSpeed * DeltaTime);
      break;
    }
    case KingState::Intro:
      UpdateIntro(knight1, knight2);
      break;
    default:
      break;
  }
}

void KingLogic::UpdateCamera() {
  Entity* game = FindEntity("gameEntity", "game");
  GameLogic* flow = game != nullptr ? game->Get<GameLogic>() : nullptr;
  if (flow == nullptr) return;
  if (mState == KingState::Knight1)
    flow->mCamFocusName = "Knight1";
  else if (mState == KingState::Knight2)
    flow->mCamFocusName = "Knight2";
  else
    flow->mCamFocusName = mOwner->mName;
  flow->mCamFocusWeight = mCamWeight;
  if (Camera* camera = game->Get<Camera>()) {
    double zoom = mState == KingState::Intro ? mCamIntroZoom : mCamZoom;
    // An mCamZoom of 1.0 becomes 0.9 here.
    if (mState == KingState::Knight2) zoom -= 0.1;
    camera->mTargetZoom = static_cast<float>(zoom);
  }
}

void KingLogic::UpdateIntro(Entity* knight1, Entity* knight2) {
  SetPlayer1Frozen(true);
  SetPlayer2Frozen(true);
  if (mIntroDelay > 0.0f) {
    // The frame that uses up the delay still returns, so the march begins on the next one.
    mIntroDelay -= DeltaTime;
    return;
  }
  Transform* march1 = knight1->Get<Transform>();
  Transform* march2 = knight2->Get<Transform>();
  if (knight1->Get<Sprite>() == nullptr || knight2->Get<Sprite>() == nullptr || march1 == nullptr ||
      march2 == nullptr)
    return;
  // The flags are cleared in order, so the first one still set is the leg being walked; 3 means
  // the march is over.
  int leg = 0;
  while (leg < 3 && !mLegActive[leg]) ++leg;
  if (leg == 3) return;
  const float step = mKnightIntroSpeed * DeltaTime;
  bool arrived = true;
  for (auto [march, target, trail] : {std::make_tuple(march1, kKnight1Path[leg], "Knight1_Trail"),
                                      std::make_tuple(march2, kKnight2Path[leg], "Knight2_Trail")}) {
    // A knight already on its waypoint leaves no trail and does not clear arrived; it just waits
    // for the other.
    if (march->mPosition == target) continue;
    SpawnEffect(trail, march->mPosition);
    // MoveToward has to stand left of the &&: with arrived first, Knight1 still being on its way
    // would keep Knight2 from moving at all that frame.
    arrived = MoveToward(*march, target, step) && arrived;
  }
  if (!arrived) return;
  mLegActive[leg] = false;
  if (leg == 2) EndIntro();
}

// Brings the king to the same condition as Expose and also frees the heroes. Leaving the Intro
// state matters as much as clearing the flags, since UpdateIntro freezes both heroes again on each
// frame it runs.
void KingLogic::EndIntro() {
  Entity* bar = FindEntity("KnightHealth", "ui");
  if (HealthBarLogic* logic = bar != nullptr ? bar->Get<HealthBarLogic>() : nullptr) logic->mDefaultColor.a = 1.0f;
  SleepKnight1();
  SleepKnight2();
  SetInvincible(mOwner, false);
  SetAlpha(mOwner, 1.0f);
  Player1Frozen = false;
  Player2Frozen = false;
  SetGhost(mOwner, false);
  mState = KingState::Exposed;
}
