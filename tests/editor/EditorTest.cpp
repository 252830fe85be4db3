// The editor's shell through real ImGui frames: the toggle, the menus, the free camera, picking,
// dragging with snapping, collider editing and wall drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/Editor.h"
#include "editor/ImGuiLayer.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Entity.h"
#include "engine/GameState.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "game/GameLogic.h"
#include "render/Camera.h"
#include "render/DebugDraw.h"
#include "render/Sprite.h"
#include "tests/support/EditorDriver.h"
#include "tests/support/TestSupport.h"

namespace {
const char* const kEmptyLevel = R"({ "Name" : "BootLevel", "Spaces" : { "game" : [], "ui" : [] } })";

// A tree with the editor's basics and an empty boot level.
struct EditorTree {
  DataTree tree{{"shaders", "fonts"}};
  EditorTree() {
    CopyEditorBasics(tree);
    tree.Write("levels/BootLevel.lvl", kEmptyLevel);
  }
};

// An entity of space "game" with a Transform and a Sprite, initialised.
Entity* AddSprite(const std::string& name, const Vec2& position, const Vec2& size) {
  Entity* entity = new Entity();
  entity->SetName(name);
  entity->AddComponent<Transform>();
  entity->Get<Transform>()->mPosition = position;
  entity->Get<Transform>()->mScale = size;
  entity->AddComponent<Sprite>()->mTexture = GetTexture("blank");
  entity->InitializeComponents();
  AddToSpace("game", entity);
  return entity;
}

int CountNamed(const std::string& name, const std::string& space = "game") {
  int count = 0;
  for (const Entity* entity : GetSpace(space)->mEntities) count += entity->mName == name;
  return count;
}
}  // namespace

TEST(WallArchetype, TheCommittedFileIsTheWritersFormOfAStaticBoxSizedByItsTransform) {
  DataTree tree;
  Entity wall;
  wall.SetName(kWallArchetype);
  wall.AddComponent<Transform>();
  SquareCollider* box = wall.AddComponent<SquareCollider>();
  box->mStatic = true;  // heroes do not push walls
  ASSERT_TRUE(box->mUseTransformDimentions);
  wall.AddComponent<DebugDraw>();
  ASSERT_TRUE(wall.SaveArchetype());
  EXPECT_EQ(tree.Read("archetypes/Wall_Archetype.arc"), DataTree({"archetypes"}).Read("archetypes/Wall_Archetype.arc"));
}
