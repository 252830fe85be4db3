/*
 * Turns entities assembled in code into archetype files, then places copies of those archetypes in
 * spaces and writes each filled set of spaces as a level. The spaces are global state, so only one
 * level can be under construction at a time and it must be saved before the next begins. Subjects
 * register themselves in two lists during static initialisation, and each successful write adds
 * its path to a shared record. Errors end the process with exit code 1 rather than returning to
 * the caller.
 */
#include "tools/content/Content.h"

#include <cstdlib>
#include <iostream>

#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/Level.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "render/Sprite.h"

namespace content {

// std::exit does not unwind the stack, so a LevelBuilder alive in a caller is not destroyed and
// adds no second message about an unsaved level.
void Fail(const std::string& message) {
  std::cerr << "MakeContent: " << message << std::endl;
  std::exit(1);
}

// ---- Archetypes -------------------------------------------------------------------------------

Entity* NewArchetype(const std::string& name) {
  Entity* entity = new Entity();
  entity->SetName(name);
  return entity;
}

void SaveArchetype(Entity* entity) {
  // Copied because the entity is deleted before the name is used for the message and the path.
  const std::string name = entity->mName;
  const bool saved = entity->SaveArchetype();
  delete entity;
  if (!saved) Fail("could not write the archetype " + name);
  WrittenFiles().push_back("archetypes/" + name + ".arc");
  std::cout << "wrote " << WrittenFiles().back() << std::endl;
}

Transform* AddTransform(Entity* entity, Vec2 scale, Vec2 position, float rotation) {
  Transform* transform = entity->AddComponent<Transform>();
  // A null result is taken to mean that the entity already holds this component.
  if (transform == nullptr) Fail(entity->mName + " has two Transforms");
  transform->mScale = scale;
  transform->mPosition = position;
  transform->mRotation = rotation;
  return transform;
}

Sprite* AddSprite(Entity* entity, const std::string& texture, float depth, int layer) {
  Sprite* sprite = entity->AddComponent<Sprite>();
  if (sprite == nullptr) Fail(entity->mName + " has two Sprites");
  sprite->mTexture = TextureNamed(texture);
  sprite->mZLayer = depth;
  sprite->mCorruptedLayer = LayerType(layer);
  return sprite;
}

Sprite* AddAnimatedSprite(Entity* entity, const std::string& animation, float depth, int layer) {
  Sprite* sprite = AddSprite(entity, "", depth, layer);
  const std::string path = "../art/" + animation + ".anim";
  const Animation& loaded = LoadAnimation(animation, path, "../art/");
  // A frame count of zero or less in either direction is the sign that the file gave no usable
  // animation.
  if (loaded.mXFrames <= 0 || loaded.mYFrames <= 0) Fail("the animation " + path + " does not read");
  sprite->SetAnimation(loaded, true, false);
  sprite->mIsAnim = true;
  return sprite;
}

Sprite* AddUISprite(Entity* entity, const std::string& texture) {
  Sprite* sprite = AddSprite(entity, texture, Sprite::kUIDepth);
  sprite->mIsUI = true;
  return sprite;
}

SquareCollider* AddBoxCollider(Entity* entity, bool ghost, bool isStatic, float width, float height) {
  SquareCollider* collider = entity->AddComponent<SquareCollider>();
  if (collider == nullptr) Fail(entity->mName + " has two SquareColliders");
  collider->mGhost = ghost;
  collider->mStatic = isStatic;
  // Both sizes must be positive to replace the Transform's: 70 by 100 gives a box of its own,
  // while 70 by 0 still follows the Transform.
  if (width > 0.0f && height > 0.0f) {
    collider->mUseTransformDimentions = false;
    collider->mWidth = width;
    collider->mHeight = height;
  }
  return collider;
}

Animation AnimationNamed(const std::string& name) {
  Animation animation;
  animation.mName = name;
  return animation;
}

Texture2D TextureNamed(const std::string& name) {
  Texture2D texture;
  texture.mName = name;
  return texture;
}

// ---- Levels -----------------------------------------------------------------------------------

LevelBuilder::LevelBuilder(std::string name) : mName(std::move(name)) {
  // Leftover entities would end up in this level's file. The message reads mName because the
  // parameter has already been moved from.
  if (!GetSpaceRegistry().Spaces().empty()) Fail("a level was left unsaved before " + mName);
}

LevelBuilder::~LevelBuilder() {
  if (!mSaved) {
    std::cerr << "MakeContent: the level " << mName << " was built but never saved" << std::endl;
    std::exit(1);
  }
}

Entity* LevelBuilder::Place(const std::string& space, const std::string& archetype, Vec2 position) {
  Entity* entity = CreateFromArchetype(archetype);
  Transform* transform = entity->Get<Transform>();
  if (transform == nullptr) Fail(mName + ": the archetype " + archetype + " has no Transform (or does not exist)");
  transform->mPosition = position;
  AddToSpace(space, entity);
  return entity;
}

Entity* LevelBuilder::Place(const std::string& space, const std::string& archetype, Vec2 position, Vec2 scale,
                            float rotation) {
  Entity* entity = Place(space, archetype, position);
  // Needs no null check, since the other overload ends the run when the Transform is absent.
  Transform* transform = entity->Get<Transform>();
  transform->mScale = scale;
  transform->mRotation = rotation;
  return entity;
}

void LevelBuilder::Save() {
  if (!SaveLevel(mName)) Fail("could not write the level " + mName);
  // Comes after the write, which needs the filled spaces, and lets the next LevelBuilder pass its
  // constructor's check.
  DestroyAllSpaces();
  mSaved = true;
  WrittenFiles().push_back("levels/" + mName + ".lvl");
  std::cout << "wrote " << WrittenFiles().back() << std::endl;
}

// ---- Subjects ---------------------------------------------------------------------------------

std::vector<std::string>& WrittenFiles() {
  static std::vector<std::string> files;
  return files;
}

// The list is created on first call, so registrations in other source files can use it whatever
// order their statics are initialised in. That order also decides the order of the entries, so no
// subject should count on coming before another.
std::vector<ContentSubject>& ArchetypeSubjects() {
  static std::vector<ContentSubject> subjects;
  return subjects;
}

std::vector<ContentSubject>& LevelSubjects() {
  static std::vector<ContentSubject> subjects;
  return subjects;
}

ContentRegistration::ContentRegistration(std::vector<ContentSubject>& list, const char* name, void (*make)()) {
  list.push_back({name, make});
}

}  // namespace content
