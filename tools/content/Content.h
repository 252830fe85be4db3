// The content tool's library: archetypes built in code from the engine's own components and
// written with the engine's own writer (`Entity::SaveArchetype`), and levels placed entity by
// entity and written with the engine's own `SaveLevel`.
//
// Every reflected member is written, so an archetype made here never lacks a key. A subject is one
// file of tools/content/ (heroes, menus, a level, ...) that registers its archetypes with
// CONTENT_ARCHETYPES and its levels with CONTENT_LEVELS; every archetype of every subject is written
// before the first level is placed, so a level may use any subject's archetypes.
//
// MakeContent runs in a private data tree whose bin/ is the working directory: "../archetypes/"
// and "../levels/" are its output, "../art/" a copy of the repository's art (animated sprites read
// their .anim files from there, and the writer rewrites them: MakeContent fails when a rewritten
// .anim differs from the committed one, since the game would then play another animation than the
// art tool drew).
#pragma once
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/Math.h"
#include "render/Animation.h"
#include "render/Texture.h"

class Sprite;
class Transform;
class SquareCollider;

namespace content {

// ---- Archetypes -------------------------------------------------------------------------------

// A new, empty entity named like the archetype it becomes.
Entity* NewArchetype(const std::string& name);
// Writes "../archetypes/" + the entity's name + ".arc" and deletes the entity; a failed write ends
// the run with a message.
void SaveArchetype(Entity* entity);

// Adds a Transform of that full width and height (and position, rotation in degrees).
Transform* AddTransform(Entity* entity, Vec2 scale, Vec2 position = Vec2(0.0f, 0.0f), float rotation = 0.0f);
// Adds a still Sprite of the texture "../art/" + texture + ".png" at draw depth `depth` (greater is
// farther back), drawn in the worlds of `layer` (1 both, 2 corrupted, 4 pure).
Sprite* AddSprite(Entity* entity, const std::string& texture, float depth, int layer = 1);
// Adds a Sprite that plays the animation "../art/" + animation + ".anim" from its first frame.
Sprite* AddAnimatedSprite(Entity* entity, const std::string& animation, float depth, int layer = 1);
// Adds a UI sprite (drawn in UI units, x 0..800, y 0..500 downwards, above the world).
Sprite* AddUISprite(Entity* entity, const std::string& texture);
// Adds a box collider sized by the Transform (or of its own size when width and height are given).
SquareCollider* AddBoxCollider(Entity* entity, bool ghost, bool isStatic, float width = 0.0f, float height = 0.0f);

// Values of asset-typed properties: only the name is written, the game loads the file by it.
Animation AnimationNamed(const std::string& name);
Texture2D TextureNamed(const std::string& name);

// ---- Levels -----------------------------------------------------------------------------------

// A level placed entity by entity, in file order, then written with SaveLevel. Each entity is
// built from its archetype (so it keeps the archetype's scale and rotation unless given), and its
// Transform is what the level file stores.
class LevelBuilder {
 public:
  explicit LevelBuilder(std::string name);
  ~LevelBuilder();
  LevelBuilder(const LevelBuilder&) = delete;
  LevelBuilder& operator=(const LevelBuilder&) = delete;

  // An entity of the archetype in the space at a position (the archetype's scale and rotation).
  Entity* Place(const std::string& space, const std::string& archetype, Vec2 position);
  // The same with its own scale (full width and height) and rotation.
  Entity* Place(const std::string& space, const std::string& archetype, Vec2 position, Vec2 scale,
                float rotation = 0.0f);
  // Writes "../levels/" + name + ".lvl" and empties the spaces; a failed write ends the run.
  void Save();

 private:
  std::string mName;
  bool mSaved = false;
};

// ---- Subjects ---------------------------------------------------------------------------------

struct ContentSubject {
  const char* name;
  void (*make)();
};
std::vector<ContentSubject>& ArchetypeSubjects();
std::vector<ContentSubject>& LevelSubjects();
struct ContentRegistration {
  ContentRegistration(std::vector<ContentSubject>& list, const char* name, void (*make)());
};

// The files the run wrote, relative to the tree ("archetypes/player1.arc", "levels/temple_1.lvl").
std::vector<std::string>& WrittenFiles();

// Ends the run with a message (a subject found its data inconsistent).
[[noreturn]] void Fail(const std::string& message);

}  // namespace content

// CONTENT_ARCHETYPES(Heroes) { Entity* e = content::NewArchetype("player1"); ... }
#define CONTENT_ARCHETYPES(NAME)                                                                    \
  static void MakeArchetypes_##NAME();                                                              \
  static const content::ContentRegistration kArchetypes_##NAME(content::ArchetypeSubjects(), #NAME, \
                                                               MakeArchetypes_##NAME);              \
  static void MakeArchetypes_##NAME()
// CONTENT_LEVELS(Temple) { content::LevelBuilder level("temple_1"); ... level.Save(); }
#define CONTENT_LEVELS(NAME)                                                                                 \
  static void MakeLevels_##NAME();                                                                           \
  static const content::ContentRegistration kLevels_##NAME(content::LevelSubjects(), #NAME, MakeLevels_##NAME); \
  static void MakeLevels_##NAME()
