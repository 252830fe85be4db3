/*
 * Computes a sprite's depth, steps its sprite-sheet animation, fills its four corner vertices, and
 * reads and writes its JSON form. Update sets mZLayer and the texture rectangle; Draw copies both
 * into the vertices before it queues the sprite, so Update has to run first for a frame to show
 * current values. SetAnimation fills the AnimationData that FrameRectangle and UpdateAnimation
 * work from. Deserialize either only registers the assets or also binds them to the sprite,
 * depending on DeferredLoadFlag.
 */
#include "render/Sprite.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/FrameLoop.h"
#include "engine/SerialNode.h"
#include "engine/Transform.h"
#include "render/Renderer.h"

// Exists for its constructor's side effect: building it at static initialisation registers the
// factory for "Sprite" before the game makes a sprite of its own.
static Sprite SpritePrototype;

namespace {
// A float truncated toward zero, kept inside int's range (NaN gives 0), so that a stray value
// never makes the conversion undefined.
int TruncateToInt(float value) {
  // NaN is the one value that does not equal itself.
  if (!(value == value)) return 0;
  // INT_MAX as a float rounds up to 2147483648, one past int's range, so the test must be >= and
  // not >: a value equal to that bound would already overflow the cast.
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

std::string ArtPath(const std::string& name, const char* extension) { return "../art/" + name + extension; }
}  // namespace

Sprite::Sprite() : Component(TypeId, "Sprite") {
  // Copies do not pass through here: Clone uses the copy constructor, which skips this body.
  RegisterComponentFactory<Sprite>(GetName());
  AddProperty("mTexture", mTexture);
  AddProperty("mUVCoords", mUVCoords);
  AddProperty("mUVDimensions", mUVDimensions);
  AddProperty("mColor", mColor);
  AddProperty("mIsFloor", mIsFloor);
  AddProperty("mIsUI", mIsUI);
  AddProperty("mIsGlowing", mIsGlowing);
  AddProperty("mIsOccluding", mIsOccluding);
  AddProperty("mAnimData", mAnimData);
  AddProperty("mIsAnim", mIsAnim);
  AddProperty("mIsAtlas", mIsAtlas);
  AddProperty("mCorruptedLayer", mCorruptedLayer);
  AddProperty("mLavaDistortion", mLavaDistortion);
  AddProperty("mAntiOcclusion", mAntiOcclusion);
  AddProperty("mDontWriteDepth", mDontWriteDepth);
  AddProperty("mDontDraw", mDontDraw);
  AddProperty("mAnimData.mPlay", mAnimData.mPlay);
  AddProperty("mAnimData.mPlayReverse", mAnimData.mPlayReverse);
  AddProperty("mAnimData.mAnimSpeed", mAnimData.mAnimSpeed);
  AddProperty("mAnimData.mXFrames", mAnimData.mXFrames);
  AddProperty("mAnimData.mYFrames", mAnimData.mYFrames);
  AddProperty("mAnimData.mFrameDimensions", mAnimData.mFrameDimensions);
  AddProperty("mAnimData.mCurrentAnimBounds", mAnimData.mCurrentAnimBounds);
  AddProperty("mAnimData.mContinuous", mAnimData.mContinuous);
}

// Frames count row by row. With 4 frames across and cells of (0.25, 0.5), frame 6 is in row
// floor(6 / 4) = 1 and column 6 % 4 = 2, so its corner is (0.5, 0.5).
Vec2 Sprite::FrameRectangle(int frame) const {
  // The frame counts can be edited to 0; a sheet has at least one cell across.
  const int across = mAnimData.mXFrames > 0 ? mAnimData.mXFrames : 1;
  const float row = std::floor(static_cast<float>(frame) / static_cast<float>(across));
  return {static_cast<float>(frame % across) * mAnimData.mFrameDimensions.x, row * mAnimData.mFrameDimensions.y};
}

void Sprite::Update() {
  // A sprite on an entity without a Transform keeps its last depth.
  const Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  // Greater depth is farther back and y grows downward. At y 100 with height 40 a floor sprite
  // gets -80 and a standing one -120, so the standing one is in front; of two standing sprites,
  // the one whose bottom edge is lower on the screen is nearer.
  if (transform != nullptr) {
    const Vec2& p = transform->mPosition;
    const Vec2& s = transform->mScale;
    if (mIsUI)
      mZLayer = kUIDepth;
    else if (mIsFloor)
      mZLayer = -(p.y - s.y / 2.0f);  // minus the top edge
    else
      mZLayer = -(p.y + s.y / 2.0f);  // minus the bottom edge
  }

  if (mIsAtlas) {
    // An atlas sprite shows the cell it was given and never steps.
    mIsAnim = true;
    // Speed 0 makes UpdateAnimation return before it touches mUVCoords. With mPlay off, the branch
    // below still takes the cell from mCurrentFrame.
    mAnimData.mAnimSpeed = 0.0f;
  }
  if (mAnimData.mPlay && mIsAnim) {
    UpdateAnimation();
  } else if (!mAnimData.mPlay && mIsAnim) {
    mUVCoords = FrameRectangle(mAnimData.mCurrentFrame);
  } else {
    // A plain sprite always shows its whole texture, so a rectangle read from a file or set by
    // hand lasts only until the next Update.
    mUVCoords = Vec2(0.0f, 0.0f);
    mUVDimensions = Vec2(1.0f, 1.0f);
  }
}

void Sprite::UpdateAnimation() {
  AnimationData& a = mAnimData;
  // A still frame counts as finished at once, so code that waits for mAnimFinished does not wait
  // forever on it.
  if (a.mAnimSpeed == 0.0f) {
    if (mIsAnim) mAnimFinished = true;
    return;
  }
  if (a.mContinuous) mAnimFinished = false;
  // A looping animation reports finished for one frame after each wrap; a one-shot from the frame
  // after its last step on, holding its last rectangle.
  if (mAnimWrapped) {
    mAnimFinished = true;
    mAnimWrapped = false;
  }
  // A one-shot stops here on each later call while mAnimFinished stays set; SetAnimation clears
  // it.
  if (!a.mContinuous && mAnimFinished) return;

  a.mTimer += DeltaTime;
  if (a.mTimer > a.mAnimSpeed) {
    // The current frame is shown, then the index moves on.
    mUVCoords = FrameRectangle(a.mCurrentFrame);
    a.mCurrentFrame += a.mPlayReverse ? -1 : 1;
    // With bounds (0, 4), showing frame 3 moves the index to 4, which wraps to 0; the flag set
    // here makes the next call report the end. In reverse the run ends below 0 and starts again at
    // x: bounds (3, 4) show 3, 2, 1, 0 and then 3 again.
    if (static_cast<float>(a.mCurrentFrame) >= a.mCurrentAnimBounds.y || a.mCurrentFrame < 0) {
      mAnimWrapped = true;
      a.mCurrentFrame = TruncateToInt(a.mCurrentAnimBounds.x);
    }
    a.mTimer = 0.0f;  // the remainder is dropped: at most one step per frame
  }
}

void Sprite::SetAnimation(const Animation& animation, bool play, bool reverse) {
  AnimationData& a = mAnimData;
  mTexture = animation.mTexture;
  // An animation that could not be read has no frames; it shows its sheet as one cell.
  a.mXFrames = animation.mXFrames > 0 ? animation.mXFrames : 1;
  // Raising both counts to at least 1 also keeps the two divisions below from dividing by zero. A
  // sheet of 4 by 2 gives cells of (0.25, 0.5).
  a.mYFrames = animation.mYFrames > 0 ? animation.mYFrames : 1;
  a.mAnimSpeed = animation.mAnimSpeed;
  a.mFrameDimensions = Vec2(1.0f / static_cast<float>(a.mXFrames), 1.0f / static_cast<float>(a.mYFrames));
  // Set for an atlas sprite as well: its rectangle keeps its position but takes the cell size of
  // the new sheet.
  mUVDimensions = a.mFrameDimensions;
  a.mCurrentAnimBounds = Vec2(animation.mStartFrame, animation.mEndFrame);
  a.mCurrentFrame = TruncateToInt(animation.mStartFrame);
  a.mPlay = play;
  a.mPlayReverse = reverse;
  a.mAnimPath = animation.mPath;
  a.mAnimName = animation.mName;
  a.mContinuous = animation.mContinuous;
  mIsAnim = true;
  mAnimFinished = false;
  if (!mIsAtlas) mUVCoords = FrameRectangle(a.mCurrentFrame);
}

void Sprite::Draw() {
  if (mDontDraw || mOwner == nullptr) return;
  const Transform* transform = mOwner->Get<Transform>();
  if (mOwner->Get<Sprite>() == nullptr || transform == nullptr) return;

  // Corners move only when the Transform changed this frame.
  if (transform->ChangedThisFrame()) {
    // Offsets from the centre, in the order of mVertices. Position (100, 50) and scale (40, 20)
    // put corner 0 at (80, 40) and corner 3 at (120, 60). The matrix is needed only when there is
    // a rotation.
    const Vec2 unit[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    const Vec2& p = transform->mPosition;
    const Vec2& s = transform->mScale;
    for (int i = 0; i < 4; ++i) {
      const Vec2 corner = transform->mRotation == 0.0f ? Vec2(p.x + unit[i].x * s.x, p.y + unit[i].y * s.y)
                                                       : transform->GetMatrix().TransformPoint(unit[i]);
      mVertices[i].x = corner.x;
      mVertices[i].y = corner.y;
    }
  }

  // Texture rectangle, colour and depth can change while the Transform stands still, so they are
  // written on every Draw, unlike the corners.
  const float u = mUVCoords.x, v = mUVCoords.y, du = mUVDimensions.x, dv = mUVDimensions.y;
  const Vec2 texture[4] = {{u, v}, {u + du, v}, {u, v + dv}, {u + du, v + dv}};
  for (int i = 0; i < 4; ++i) {
    SpriteVertex& vertex = mVertices[i];
    vertex.u = texture[i].x;
    vertex.v = texture[i].y;
    vertex.r = mColor.r;
    vertex.g = mColor.g;
    vertex.b = mColor.b;
    vertex.a = mColor.a;
    vertex.depth = mZLayer;
  }
  SubmitToDrawList(this);
}

void Sprite::Serialize(SerialNode& node) {
  node.SetName(mName);
  node.WriteBool("mIsAnim", mIsAnim);
  node.WriteString("mAnimName", mAnimData.mAnimName);
  node.WriteString("Texture", mTexture.mName);
  // The fraction is lost, -120.5 becoming -120, which does no lasting harm because Update derives
  // the depth from the Transform again.
  node.WriteInt("ZLayer", TruncateToInt(mZLayer));
  node.WriteVec2("UVCoords", mUVCoords.x, mUVCoords.y);
  node.WriteVec2("UVDimensions", mUVDimensions.x, mUVDimensions.y);
  node.WriteVec3("Color", Vec3(mColor.r, mColor.g, mColor.b));
  node.WriteFloat("AlphaColor", mColor.a);
  node.WriteBool("mIsFloor", mIsFloor);
  node.WriteBool("mIsUI", mIsUI);
  node.WriteBool("mIsGlowing", mIsGlowing);
  node.WriteBool("mIsAtlas", mIsAtlas);
  node.WriteBool("mIsOccluding", mIsOccluding);
  node.WriteBool("mIsContinuous", mAnimData.mContinuous);
  node.WriteInt("mCorruptedLayer", mCorruptedLayer.mValue);
  node.WriteBool("mLavaDistortion", mLavaDistortion);
  node.WriteBool("mAntiOcclusion", mAntiOcclusion);
  node.WriteBool("mDontWriteDepth", mDontWriteDepth);
  node.WriteBool("mDontDraw", mDontDraw);
  if (!mIsAnim) return;

  // The sheet's .anim file is named after the texture, not after mAnimName.
  if (!IsSafeDataName(mTexture.mName, "animation texture")) return;
  // Five lines without a final newline: a looping 4 by 2 sheet "orc" at 0.1 seconds per frame
  // gives 4, 2, 0.1, orc.png and 1. Animated sprites that share a texture write the same file, so
  // the last one saved decides what it holds.
  std::ostringstream text;
  text << mAnimData.mXFrames << '\n'
       << mAnimData.mYFrames << '\n'
       << mAnimData.mAnimSpeed << '\n'
       << mTexture.mName << ".png" << '\n'
       << (mAnimData.mContinuous ? 1 : 0);
  const std::string path = ArtPath(mTexture.mName, ".anim");
  if (!WriteFileAtomically(path, text.str())) std::cout << "Could not write animation file " << path << std::endl;
}

void Sprite::Deserialize(SerialNode& node) {
  mIsAnim = node.ReadBool("mIsAnim");
  mAnimData.mAnimName = node.ReadString("mAnimName");
  mZLayer = node.ReadFloat("ZLayer");  // the next Update recomputes it
  mUVCoords = node.ReadVec2("UVCoords");
  mUVDimensions = node.ReadVec2("UVDimensions");
  mIsFloor = node.ReadBool("mIsFloor");
  mIsUI = node.ReadBool("mIsUI");
  mIsGlowing = node.ReadBool("mIsGlowing");
  mIsAtlas = node.ReadBool("mIsAtlas");
  mIsOccluding = node.ReadBool("mIsOccluding");
  mAnimData.mContinuous = node.ReadBool("mIsContinuous");
  const Vec3 rgb = node.ReadVec3("Color");
  const float alpha = node.ReadFloat("AlphaColor");
  mColor = Color(rgb.x, rgb.y, rgb.z, alpha);
  mLavaDistortion = node.ReadBool("mLavaDistortion");
  const int layer = node.ReadInt("mCorruptedLayer");
  // Layer 0 becomes 1, the layer a new sprite starts with.
  mCorruptedLayer = LayerType(layer == 0 ? 1 : layer);
  mAntiOcclusion = node.ReadBool("mAntiOcclusion");
  mDontWriteDepth = node.ReadBool("mDontWriteDepth");
  mDontDraw = node.ReadBool("mDontDraw");
  mTexture.mName = node.ReadString("Texture");

  const std::string& animName = mAnimData.mAnimName;
  if (DeferredLoadFlag) {
    // A level preload only registers the assets; this sprite is discarded.
    if (mIsAnim)
      LoadAnimation(animName, ArtPath(animName, ".anim"), "../art/");
    else if (!mTexture.mName.empty())
      LoadTextureDeferred(mTexture.mName, ArtPath(mTexture.mName, ".png"), true);
  } else if (mIsAnim) {
    // SetAnimation replaces the texture, loop flag, animation name and cell size read above with
    // those of the loaded animation. The UVCoords read above survive only for an atlas sprite,
    // which is how it keeps its cell.
    SetAnimation(LoadAnimation(animName, ArtPath(animName, ".anim"), "../art/"), true, false);
  } else if (!mTexture.mName.empty()) {
    mTexture = LoadTexture(mTexture.mName, ArtPath(mTexture.mName, ".png"), true);
  }
}

// The pointer leads into the sprite itself, so it must not be used after the sprite is deleted.
float* SpriteAlpha(Entity* entity) {
  Sprite* sprite = entity != nullptr ? entity->Get<Sprite>() : nullptr;
  return sprite != nullptr ? &sprite->mColor.a : nullptr;
}
