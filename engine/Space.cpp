#include "engine/Space.h"

#include <algorithm>
#include <iostream>

#include "editor/Editor.h"
#include "engine/Collision.h"
#include "engine/Entity.h"

// ---- EntityList -------------------------------------------------------------------------------

bool EntityList::Contains(const Entity* entity) const {
  for (Entity* e : mEntries)
    if (e == entity) return true;
  return false;
}

Entity* EntityList::FindByName(const std::string& name) const {
  for (Entity* e : mEntries)
    if (e->mName == name) return e;
  return nullptr;
}

Entity* EntityList::FindById(int id) const {
  for (Entity* e : mEntries)
    if (e->mId == id) return e;
  return nullptr;
}

EntityList EntityList::FindAllByName(const std::string& name) const {
  EntityList found;
  for (Entity* e : mEntries)
    if (e->mName == name) found.Add(e);
  return found;
}

void EntityList::UpdateAll() {
  // The mark is tested once per entity, before its first component.
  for (size_t i = 0; i < mEntries.size(); ++i)
    if (!mEntries[i]->mDestroy) mEntries[i]->UpdateComponents();
}

void EntityList::DrawAll() {
  for (size_t i = 0; i < mEntries.size(); ++i)
    if (!mEntries[i]->mDestroy) mEntries[i]->DrawComponents();
}

size_t EntityList::DestroyIfMarked(size_t position) {
  Entity* entity = mEntries[position];
  if (!entity->mDestroy) return position + 1;
  // Unlink the entity from every list before deleting it, so that a handler running during its
  // destruction (a DeathEvent) never finds it half-deleted. Its listeners go in ~Entity.
  RemoveFromColliderList(entity);
  ForgetDeletedEntity(entity);
  mEntries.erase(mEntries.begin() + static_cast<long>(position));
  delete entity;
  return position;
}

void EntityList::DestroyMarked() {
  for (size_t i = 0; i < mEntries.size();) i = DestroyIfMarked(i);
}

// ---- Space ------------------------------------------------------------------------------------

Space::~Space() {
  for (Entity* e : mEntities) e->mDestroy = true;
  mEntities.DestroyMarked();
}

void Space::Update() {
  if (mPlaying) {
    mEntities.UpdateAll();
  } else if (Entity* game = mEntities.FindByName("gameEntity")) {
    // A paused space keeps its game-flow logic and camera running.
    game->UpdateComponents();
  }
  if (mDrawing) mEntities.DrawAll();
}

// ---- SpaceRegistry ----------------------------------------------------------------------------
// The order is that of a hash map holding one list of spaces: a space whose bucket is empty is
// appended; one whose bucket already holds spaces goes just before the first of them. When the
// spaces outnumber the buckets, the bucket count grows eightfold (twofold from 512) and every space
// is placed again, in its previous order.

uint32_t Fnv1a(const void* data, size_t size) {
  const unsigned char* bytes = static_cast<const unsigned char*>(data);
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 16777619u;
  }
  return hash;
}

size_t SpaceRegistry::BucketOf(const std::string& name) const {
  return Fnv1a(name.data(), name.size()) & (mBucketCount - 1);
}

Space* SpaceRegistry::Find(const std::string& name) const {
  for (Space* s : mOrder)
    if (s->mName == name) return s;
  return nullptr;
}

void SpaceRegistry::Place(Space* space) {
  const size_t bucket = BucketOf(space->mName);
  for (size_t i = 0; i < mOrder.size(); ++i)
    if (BucketOf(mOrder[i]->mName) == bucket) {
      mOrder.insert(mOrder.begin() + static_cast<long>(i), space);
      return;
    }
  mOrder.push_back(space);
}

Space* SpaceRegistry::Insert(Space* space) {
  Place(space);
  if (mOrder.size() > mBucketCount) {
    mBucketCount *= mBucketCount >= 512 ? 2 : 8;
    std::vector<Space*> previous;
    previous.swap(mOrder);
    for (Space* s : previous) Place(s);
  }
  return space;
}

void SpaceRegistry::Clear() {
  mOrder.clear();
  mBucketCount = 8;
}

SpaceRegistry& GetSpaceRegistry() {
  static SpaceRegistry registry;
  return registry;
}

// ---- Free functions ---------------------------------------------------------------------------

Space* GetSpace(const std::string& name) {
  SpaceRegistry& registry = GetSpaceRegistry();
  if (Space* space = registry.Find(name)) return space;
  return registry.Insert(new Space(name));
}

bool AddToSpace(const std::string& spaceName, Entity* entity) {
  if (entity == nullptr) {
    std::cout << "AddToSpace: no entity to add to space " << spaceName << std::endl;
    return false;
  }
  if (entity->mSpace != nullptr) {
    // Two lists would each delete it: refuse the second add.
    std::cout << "AddToSpace: entity " << entity->mName << " (id " << entity->mId
              << ") is already in space " << entity->mSpace->mName << std::endl;
    return false;
  }
  Space* space = GetSpace(spaceName);
  entity->mSpace = space;
  space->mEntities.Add(entity);
  return true;
}

bool MarkForDestroy(const std::string& spaceName, Entity* entity) {
  if (entity != nullptr && GetSpace(spaceName)->mEntities.Contains(entity)) entity->mDestroy = true;
  return true;
}

Entity* FindEntity(const std::string& entityName, const std::string& spaceName) {
  return GetSpace(spaceName)->mEntities.FindByName(entityName);
}

Entity* FindEntityById(const std::string& spaceName, int id) {
  return GetSpace(spaceName)->mEntities.FindById(id);
}

namespace {
// Visits every space once, in registry order, while the visits may create spaces. A new space can
// be placed before the one being visited (it goes in front of the first space of its bucket), and
// growing the table places them all again, so a walk by index would visit one space twice and miss
// the new one. Each step takes the first space in the current order that has not been visited yet
// instead; a space created meanwhile is visited later in the same walk.
template <typename Visit>
void VisitEverySpaceOnce(Visit visit) {
  const SpaceRegistry& registry = GetSpaceRegistry();
  std::vector<Space*> visited;
  for (;;) {
    Space* next = nullptr;
    for (Space* space : registry.Spaces())
      if (std::find(visited.begin(), visited.end(), space) == visited.end()) {
        next = space;
        break;
      }
    if (next == nullptr) return;
    visited.push_back(next);
    visit(next);
  }
}
}  // namespace

void UpdateAllSpaces() {
  VisitEverySpaceOnce([](Space* space) { space->Update(); });
}

void RemoveDestroyedEntities() {
  // A DeathEvent handler may create a space.
  VisitEverySpaceOnce([](Space* space) {
    if (!space->mEntities.Empty()) space->mEntities.DestroyMarked();
  });
}

void DestroyAllSpaces() {
  // Entities go first while every space is still registered, so that a destructor that looks
  // something up sees consistent lists; then the spaces themselves (any created meanwhile too).
  SpaceRegistry& registry = GetSpaceRegistry();
  for (size_t i = 0; i < registry.Spaces().size(); ++i) {
    Space* space = registry.Spaces()[i];
    for (Entity* e : space->mEntities) e->mDestroy = true;
    space->mEntities.DestroyMarked();
  }
  std::vector<Space*> spaces = registry.Spaces();
  registry.Clear();
  for (Space* space : spaces) delete space;
}
