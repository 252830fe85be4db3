// Sprite: the one drawable of the game, a textured and tinted quad the size of its entity's
// Transform, with the flags that route it through the renderer's passes and an optional
// sprite-sheet animation. Update computes the draw depth and steps the animation; Draw refreshes
// the corner vertices and queues the sprite in the renderer's draw list.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTypes.h"
#include "render/Animation.h"
#include "render/SpriteVertex.h"
#include "render/Texture.h"

class Entity;

// A sprite's playing state.
struct AnimationData {
  bool mPlay = false;
  bool mPlayReverse = false;
  float mAnimSpeed = 0.5f;  // seconds per frame; 0 holds a still frame
  float mTimer = 0.0f;      // seconds since the last step
  int mCurrentFrame = 1;    // row by row across the sheet; 0 is the top-left cell
  int mXFrames = 1;
  int mYFrames = 1;
  Vec2 mFrameDimensions{1.0f, 1.0f};    // one cell in texture coordinates
  Vec2 mCurrentAnimBounds{0.0f, 0.0f};  // first frame, end frame (exclusive)
  std::string mAnimPath;
  std::string mAnimName;
  bool mContinuous = false;  // loops
};

class Sprite : public Component {
 public:
  static constexpr int TypeId = ComponentId::Sprite;
  // Depth of every UI sprite.
  static constexpr float kUIDepth = -999.0f;

  Sprite();

  void Update() override;
  void Draw() override;
  Component* Clone() override { return new Sprite(*this); }
  // Its own JSON form; an animated sprite also rewrites "../art/" + texture name + ".anim".
  void Serialize(SerialNode& node) override;
  void Deserialize(SerialNode& node) override;

  // Shows the sheet from its first frame; an atlas sprite keeps its rectangle's position.
  void SetAnimation(const Animation& animation, bool play, bool reverse);
  AnimationData GetAnimData() const { return mAnimData; }
  void SetAnimData(AnimationData data) { mAnimData = std::move(data); }

  // The top-left texture coordinate of a frame of the current sheet.
  Vec2 FrameRectangle(int frame) const;
  // Steps the animation by DeltaTime: at most one frame per call.
  void UpdateAnimation();

  Vec2 mUVCoords{0.0f, 0.0f};
  Vec2 mUVDimensions{1.0f, 1.0f};
  Texture2D mTexture;
  Color mColor{1.0f, 1.0f, 1.0f, 1.0f};  // its alpha is the sprite's alpha
  bool mIsAtlas = false;                 // shows one fixed cell of a sheet
  bool mIsOccluding = false;             // fades while hero 1 stands behind it
  float mZLayer = 0.0f;                  // draw depth: greater is farther back
  bool mIsFloor = false;                 // depth from the top edge instead of the bottom edge
  bool mIsUI = false;
  bool mIsGlowing = false;
  LayerType mCorruptedLayer{1};
  bool mAnimFinished = false;
  bool mAnimWrapped = false;
  bool mLavaDistortion = false;
  bool mAntiOcclusion = false;
  bool mDontWriteDepth = false;
  bool mDontDraw = false;
  SpriteVertex mVertices[4];  // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
  AnimationData mAnimData;
  bool mIsAnim = false;
};

// The alpha of the entity's sprite colour, or null when it has no sprite. The level fade drives it.
float* SpriteAlpha(Entity* entity);
