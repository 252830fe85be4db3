/*
 * Lays a string out as textured glyph quads and queues their triangles for the renderer.
 * Deserialize reads the text and its settings, Initialize binds the shared font and does the first
 * layout, and Update repeats the layout only while the text differs from the one that was read.
 * SetText stores the finished corners in mGlyphs, and Draw copies them out unchanged, so a new
 * colour or justification shows only after another SetText.
 */
#include "render/SpriteText.h"

#include <iostream>

#include "engine/Assets.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/SerialNode.h"
#include "engine/Transform.h"
#include "render/Renderer.h"

static SpriteText SpriteTextPrototype;

namespace {
// A font named in a file is a file of "../fonts/"; one line refuses anything else.
bool IsFontPath(const std::string& path) {
  static const std::string folder = "../fonts/";
  // The prefix alone is not enough: "../fonts/../x" has it too, so what follows must pass as a
  // plain file name.
  if (path.compare(0, folder.size(), folder) == 0) return IsSafeDataName(path.substr(folder.size()), "font");
  std::cout << "Refused font \"" << path << "\": a font is a file of \"" << folder << "\"" << std::endl;
  return false;
}
}  // namespace

SpriteText::SpriteText() : Component(TypeId, "SpriteText") {
  RegisterComponentFactory<SpriteText>(GetName());
  AddProperty("mText", mText);
  AddProperty("mFont", mFont);
  AddProperty("mColor", mColor);
  AddProperty("mJustification", mJustification);
}

void SpriteText::Initialize() {
  // The shared font, loaded here when no text read from a file has loaded it yet: an empty
  // registry entry would otherwise stand for it for the rest of the run.
  mFont = LoadFont(kFontPath, kFontPath);
  SetText(mText);
}

void SpriteText::Update() {
  if (mText != mLoadedText) SetText(mText);
}

void SpriteText::SetText(const std::string& text) {
  mText = text;
  mGlyphs.clear();
  const Transform* transform = mOwner != nullptr ? mOwner->Get<Transform>() : nullptr;
  // The text is kept but the old glyphs are already gone, so nothing is drawn until a later layout
  // succeeds.
  if (transform == nullptr || mFont == nullptr) return;
  const Font& font = *mFont;
  const float x = transform->mPosition.x, y = transform->mPosition.y;
  const float sx = transform->mScale.x, sy = transform->mScale.y;

  // The width is summed first because End and Center need it before the first glyph is placed.
  float width = 0.0f;
  for (char c : mText)
    if (const Glyph* glyph = font.Find(c)) width += glyph->mXAdvance * sx;

  // For x 100 and width 60 the pen starts at 40 for End, 70 for Center and 100 for Start.
  float penX = x;
  if (mJustification == Justification::End)
    penX = x - width;
  else if (mJustification == Justification::Center)
    penX = x - width / 2.0f;
  const float penY = y;

  for (char c : mText) {
    const Glyph* source = font.Find(c);
    if (source == nullptr) continue;  // a character the font lacks takes no room
    // A copy, so the corners and colour written below belong to this text and the font's glyph
    // stays as loaded.
    mGlyphs.push_back(*source);
    Sprite& sprite = mGlyphs.back().mSprite;
    const float u = sprite.mUVCoords.x, v = sprite.mUVCoords.y;
    // These serve twice: as the extent in the texture and, times the scale, as the size of the
    // quad.
    const float du = sprite.mUVDimensions.x, dv = sprite.mUVDimensions.y;
    const float left = penX + source->mXOffset * sx, top = penY + source->mYOffset * sy;
    const float right = left + du * sx, bottom = top + dv * sy;
    const float corners[4][4] = {
        {left, bottom, u, v + dv}, {right, bottom, u + du, v + dv}, {left, top, u, v}, {right, top, u + du, v}};
    for (int i = 0; i < 4; ++i) {
      SpriteVertex& vertex = sprite.mVertices[i];
      vertex.x = corners[i][0];
      vertex.y = corners[i][1];
      vertex.u = corners[i][2];
      vertex.v = corners[i][3];
      vertex.r = mColor.r;
      vertex.g = mColor.g;
      vertex.b = mColor.b;
      vertex.a = mColor.a;
      vertex.depth = -1.0f;
    }
    penX += source->mXAdvance * sx;
  }
}

void SpriteText::Draw() {
  for (const Glyph& glyph : mGlyphs) {
    const SpriteVertex* corner = glyph.mSprite.mVertices;
    for (int i : {0, 3, 1, 0, 3, 2}) TextVertexList.push_back(corner[i]);
  }
}

void SpriteText::Serialize(SerialNode& node) {
  node.SetName(mName);
  node.WriteString("Text", mText);
  node.WriteString("Font", mFont != nullptr ? mFont->mName : std::string());
  node.WriteVec3("Color", Vec3(mColor.r, mColor.g, mColor.b));
  node.WriteFloat("Alpha", mColor.a);
  node.WriteInt("Justification", static_cast<int>(mJustification));
}

void SpriteText::Deserialize(SerialNode& node) {
  const std::string font = node.ReadString("Font");
  if (!font.empty() && IsFontPath(font)) mFont = LoadFont(font, font);
  const Vec3 rgb = node.ReadVec3("Color");
  mColor = Color(rgb.x, rgb.y, rgb.z, node.ReadFloat("Alpha"));
  mJustification = static_cast<Justification>(node.ReadInt("Justification"));
  mText = node.ReadString("Text");
  // Makes Update see an unchanged text; the first layout is left to Initialize.
  mLoadedText = mText;
}
