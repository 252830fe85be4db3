// SpriteText: one line of text laid out as glyph quads of a bitmap font at its entity's Transform
// position, sized by its scale (a glyph's page units times the scale), and queued into the
// renderer's TextVertexList every frame. Every text uses the font "../fonts/Ariel.fnt" once it is
// initialised, whatever font its file named.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "render/Font.h"

// Where the line stands relative to the Transform's x: stored as its int.
enum class Justification : int {
  End = 0,     // the text ends there
  Start = 1,   // the text starts there
  Center = 2,  // the text is centred on it
};

class SpriteText : public Component {
 public:
  static constexpr int TypeId = ComponentId::SpriteText;
  static constexpr const char* kFontPath = "../fonts/Ariel.fnt";

  SpriteText();

  // Lays the text out again while it differs from the text read from the file; so a changed
  // text follows its Transform every frame, and an unchanged one stays where it was laid out.
  void Update() override;
  // Queues two triangles per glyph: corners 0, 3, 1 and 0, 3, 2.
  void Draw() override;
  Component* Clone() override { return new SpriteText(*this); }
  // Its own JSON form: "Name", "Text", "Font" (the font's path), "Color" [r, g, b], "Alpha" [a],
  // "Justification" [int].
  void Serialize(SerialNode& node) override;
  // Loads the font "Font" names ("../fonts/" + a file name; any other value is refused with one
  // line), then reads the colour, the justification and the text.
  void Deserialize(SerialNode& node) override;
  // Binds "../fonts/Ariel.fnt" (loading it when it is not registered yet) and lays the text out.
  void Initialize() override;

  // Shows `text`: one glyph per character the font has, from the pen position the justification
  // gives; characters the font lacks are skipped. Nothing is laid out without a Transform.
  void SetText(const std::string& text);

  std::string mLoadedText;  // the text as read from the file
  std::string mText;        // the text shown; writing it lays it out on the next Update
  Font* mFont = nullptr;    // owned by the font registry
  Color mColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The laid-out characters; each glyph sprite's corners 0 (left, bottom), 1 (right, bottom),
  // 2 (left, top) and 3 (right, top) hold the quad.
  std::vector<Glyph> mGlyphs;
  Justification mJustification = Justification::Start;
};
