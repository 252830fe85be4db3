#include "engine/Level.h"

#include <iostream>

#include <json/value.h>

#include "editor/TileEditor.h"
#include "engine/Archetype.h"
#include "engine/Assets.h"
#include "engine/Collision.h"
#include "engine/DataFiles.h"
#include "engine/Entity.h"
#include "engine/EventBus.h"
#include "engine/FrameLoop.h"
#include "engine/GameState.h"
#include "engine/JsonRead.h"
#include "engine/SerialNode.h"
#include "engine/Space.h"
#include "engine/Transform.h"
#include "engine/Window.h"
#include "render/PostProcessing.h"

Level* CurrentLevel = new Loaded_Level();
const std::string BootLevelName = "BootLevel";
float FocusLossTimer = 0.5f;

void Loaded_Level::Load() {
  LoadLevel(mName);
  InitTileEditor();
  FadeInRequest = true;
}

void Loaded_Level::Unload() {
  // Colliders and listeners go first, so that no DeathEvent raised while the entities are deleted
  // reaches anyone.
  ClearColliderList();
  // The pairs name entities of this level only (a jockey and the heroes it rides).
  IgnoredCollisionPairs.clear();
  ClearEventRegistry();
  DestroyAllSpaces();
}

void Loaded_Level::Update() {
  UpdatePostProcessing();
  if (WindowHasInputFocus()) {
    FocusLossTimer = 0.5f;
    return;
  }
  // Looked up without GetSpace, so that an unfocused window never creates the space.
  const Space* cutscene = GetSpaceRegistry().Find("Cutscene");
  if (mName == "MainMenu" || mName == BootLevelName || (cutscene != nullptr && !cutscene->mEntities.Empty()))
    return;
  FocusLossTimer -= DeltaTime;
  if (FocusLossTimer <= 0.0f) GetSpace("game")->mPlaying = false;
}

// ---- The .lvl file ----------------------------------------------------------------------------

namespace {
std::string LevelPath(const std::string& name) { return "../levels/" + name + ".lvl"; }

// The parsed file, or false. A file that cannot be opened says nothing; one that does not parse
// prints the parser's messages when `report` is set.
bool ReadLevelFile(const std::string& name, Json::Value& root, bool report) {
  std::string text;
  if (!ReadWholeFile(LevelPath(name), text)) return false;
  std::string errors;
  if (!ParseJson(text, root, errors)) {
    if (report) std::cout << "ERROR: " << errors << std::endl;
    return false;
  }
  return true;
}

// The "Spaces" object of a parsed level, or null (with one line) when the file has none.
const Json::Value* SpacesOf(const std::string& name, const Json::Value& root) {
  const Json::Value& spaces = JsonMember(root, "Spaces");
  if (spaces.isObject()) return &spaces;
  std::cout << "Level " << name << ": \"Spaces\" is not an object; nothing is loaded" << std::endl;
  return nullptr;
}

// The entity array of one space, or null (with one line) when it is something else.
const Json::Value* EntitiesOf(const std::string& level, const std::string& space, const Json::Value& spaces) {
  const Json::Value& entities = JsonMember(spaces, space);
  if (entities.isArray()) return &entities;
  std::cout << "Level " << level << ": space \"" << space << "\" is not an array of entities; skipped" << std::endl;
  return nullptr;
}

// The archetype an element names, or empty when the element is to be skipped: null and 0 are
// placeholders and are skipped silently; anything else that is not an object with a member, or that
// names an archetype outside its folder, is skipped with one line.
std::string ArchetypeOf(const std::string& level, const Json::Value& element) {
  if (element.isNull()) return std::string();
  // Each kind of integer is compared in its own width: a value past the signed range is no 0.
  if (element.type() == Json::intValue && element.asLargestInt() == 0) return std::string();
  if (element.type() == Json::uintValue && element.asLargestUInt() == 0) return std::string();
  if (!element.isObject() || element.empty()) {
    std::cout << "Level " << level << ": skipped an entity element that is not an object with a member"
              << std::endl;
    return std::string();
  }
  const std::string archetype = JsonFirstKey(element);
  if (!IsSafeDataName(archetype, "archetype")) return std::string();
  return archetype;
}
}  // namespace

void LoadLevel(const std::string& name) {
  if (!IsSafeDataName(name, "level")) return;
  Json::Value root;
  if (!ReadLevelFile(name, root, true)) return;
  const Json::Value* spaces = SpacesOf(name, root);
  if (spaces == nullptr) return;
  for (const std::string& spaceName : spaces->getMemberNames()) {  // byte-wise key order
    const Json::Value* entities = EntitiesOf(name, spaceName, *spaces);
    if (entities == nullptr) continue;
    GetSpace(spaceName);  // the space exists even when its array is empty
    for (const Json::Value& element : *entities) {
      const std::string archetype = ArchetypeOf(name, element);
      if (archetype.empty()) continue;
      Entity* entity = CreateFromArchetype(archetype);
      if (Transform* transform = entity->Get<Transform>()) {
        // The file's position, scale and rotation replace the archetype's.
        SerialNode node;
        node.Load(JsonMember(element, archetype), "Transform");
        transform->Deserialize(node);
      }
      entity->InitializeComponents();
      AddToSpace(spaceName, entity);
    }
  }
}

bool SaveLevel(const std::string& name) {
  if (!IsSafeDataName(name, "level")) return false;
  Json::Value root(Json::objectValue);
  root["Name"] = name;
  Json::Value spaces(Json::objectValue);
  for (Space* space : GetSpaceRegistry().Spaces()) {
    Json::Value entities(Json::arrayValue);
    for (Entity* entity : space->mEntities) {
      if (!entity->mSaveToLevel) continue;
      Json::Value element;  // null for an entity without a Transform
      if (Transform* transform = entity->Get<Transform>()) {
        SerialNode node;
        transform->Serialize(node);
        element[entity->mName] = node.GetValue();
      }
      entities.append(element);
    }
    spaces[space->mName] = entities;
  }
  root["Spaces"] = spaces;
  const std::string path = LevelPath(name);
  if (!WriteFileAtomically(path, WriteStyledJson(root))) {
    std::cout << "Could not save level file: " << path << std::endl;
    return false;
  }
  return true;
}

// Builds and discards every entity the level names, so that the archetypes, textures, animations
// and fonts they name are read and registered; no space is touched and nothing is initialised.
void PreloadLevel(const std::string& name) {
  DeferredLoadFlag = true;
  Json::Value root;
  if (IsSafeDataName(name, "level") && ReadLevelFile(name, root, false)) {
    const Json::Value& spaces = JsonMember(root, "Spaces");
    for (const std::string& spaceName : spaces.isObject() ? spaces.getMemberNames() : Json::Value::Members()) {
      const Json::Value& entities = JsonMember(spaces, spaceName);
      if (!entities.isArray()) continue;
      for (const Json::Value& element : entities) {
        const std::string archetype = ArchetypeOf(name, element);
        if (!archetype.empty()) delete CreateFromArchetype(archetype);
      }
    }
  }
  DeferredLoadFlag = false;
}
