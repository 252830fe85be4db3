// Every committed level through the editor (opened from File > Open, its spaces and entities listed,
// saved back byte for byte), and a picture of the editor over the game's richest level.
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "engine/Entity.h"
#include "engine/JsonRead.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Window.h"
#include "game/flow/GameLogic.h"
#include "render/PostProcessing.h"
#include "render/Sprite.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {

// The repository's data with a copy of its levels (saving writes there); without its shaders the
// world draws nothing, and frames are faster.
struct GameTree {
  DataTree tree;
  explicit GameTree(bool drawn)
      : tree(drawn ? std::vector<std::string>{"shaders", "art", "archetypes", "fonts", "media", "TilePalettes"}
                   : std::vector<std::string>{"art", "archetypes", "fonts", "media", "TilePalettes"}) {
    for (const std::string& level : CommittedLevels()) CopyFromRepository(tree, "levels/" + level + ".lvl");
  }
};

// Opens the level from File > Open and stops every space on the frame it is loaded, so that nothing
// moves before it is saved; the editor is on afterwards (a fade-out switches it off).
void OpenAndHold(EditorDriver& editor, const std::string& level) {
  if (CurrentLevel->mName != level) {
    editor.ChooseMenu({"File", "Open"});
    editor.Hover(level);
    editor.SetButton(true, true);
    editor.Frame();
    editor.SetButton(true, false);
    for (int frame = 0; frame < 60 && CurrentLevel->mName != level; ++frame) editor.Frame();
    ASSERT_EQ(CurrentLevel->mName, level);
  }
  for (Space* space : GetSpaceRegistry().Spaces()) space->mPlaying = false;
  if (!EditorFlag) GameLogic::ToggleEditor();
  editor.Frame();
}

// The entity names of a space as the level file lists them.
std::vector<std::string> FileEntities(const Json::Value& entities) {
  std::vector<std::string> names;
  for (const Json::Value& element : entities)
    if (element.isObject() && !element.empty()) names.push_back(JsonFirstKey(element));
  return names;
}

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  size_t next = 0;
  for (const std::string& name : whole)
    if (next < part.size() && part[next] == name) ++next;
  return next == part.size();
}

class EveryLevel : public testing::TestWithParam<std::string> {};
}  // namespace

TEST_P(EveryLevel, OpensInTheEditorShowsItsEntitiesAndSavesBackUnchanged) {
  const std::string level = GetParam();
  GameTree data(false);
  EditorDriver editor(100);  // a fade of one second takes ten frames
  editor.Frame();
  ASSERT_NO_FATAL_FAILURE(OpenAndHold(editor, level));

  const std::string original = data.tree.Read("levels/" + level + ".lvl");
  const Json::Value root = ParseTestJson(original);
  for (const std::string& space : root["Spaces"].getMemberNames()) {
    editor.Choose("Spaces", space);
    ASSERT_EQ(CurrentSpaceName, space);
    std::vector<std::string> live;
    for (const Entity* entity : GetSpace(space)->mEntities) live.push_back(entity->mName);
    const std::vector<std::string> listed = ComboItems("Entity List");
    EXPECT_EQ(listed, live) << "space " << space;
    EXPECT_TRUE(IsSubsequence(FileEntities(root["Spaces"][space]), listed)) << "space " << space;
  }

  editor.Type("Level Name", level);
  editor.Click("Save Level");
  EXPECT_EQ(data.tree.Read("levels/" + level + ".lvl"), original);
}

INSTANTIATE_TEST_SUITE_P(Committed, EveryLevel, testing::ValuesIn(CommittedLevels()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(EditorPicture, ShowsTheEditorOverTheRichestLevelWithThePropertyEditorOpen) {
  const std::vector<std::string> levels = CommittedLevels();
  const std::string level =
      std::find(levels.begin(), levels.end(), "temple_1") != levels.end() ? "temple_1" : BootLevelName;
  const std::filesystem::path out = std::filesystem::current_path() / "screenshots";
  GameTree data(true);
  EditorDriver editor(100);
  editor.Frame();
  ASSERT_NO_FATAL_FAILURE(OpenAndHold(editor, level));
  for (Space* space : GetSpaceRegistry().Spaces()) space->mPlaying = true;
  editor.Frames(12);  // the fade-in is over
  editor.Choose("Spaces", "game");
  // The first entity with a sprite, its Sprite header open.
  const std::vector<std::string> listed = ComboItems("Entity List");
  std::string shown;
  for (const Entity* entity : GetSpace("game")->mEntities)
    if (entity->Get<Sprite>() != nullptr) {
      shown = entity->mName;
      break;
    }
  ASSERT_FALSE(shown.empty());
  editor.Choose("Entity List", shown);
  editor.Click("Sprite");
  editor.MoveTo(1100, 600);
  editor.Frames(2);

  // The last frame again, the editor over it, read back from the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PresentToScreen();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  const int width = WindowWidth, height = WindowHeight;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  std::filesystem::create_directories(out);
  const std::string file = (out / ("Editor_" + level + ".png")).string();
  stbi_flip_vertically_on_write(1);
  ASSERT_NE(stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3), 0);
  std::cout << "The editor over " << level << ": " << file << std::endl;

  // The Property Editor's dark body (rows of the picture run from the bottom).
  const ItemRect pane = editor.Item("Property Editor");
  const int x = static_cast<int>(pane.x0) + 4, y = height - 1 - static_cast<int>(pane.y0 + 250);  // its padding
  const unsigned char* p = &rgb[3 * (static_cast<size_t>(y) * width + x)];
  EXPECT_LT(p[0], 60);
  EXPECT_NEAR(p[0], p[1], 6);
  EXPECT_NEAR(p[1], p[2], 12);
}
