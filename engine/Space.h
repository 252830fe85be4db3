// Spaces: named groups of entities that play (update, receive events) and draw independently, and
// the process-wide SpaceRegistry whose iteration order is the order in which spaces are updated,
// drawn, cleaned and saved.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Entity;

// The entities of one space in insertion order. The list owns them. Walks go by index, so an
// entity appended while the list is walked is reached by the same walk.
class EntityList {
 public:
  void Add(Entity* entity) { mEntries.push_back(entity); }
  bool Contains(const Entity* entity) const;
  Entity* FindByName(const std::string& name) const;
  Entity* FindById(int id) const;
  // A list owned by the caller; it holds the entities but does not own them.
  EntityList FindAllByName(const std::string& name) const;
  void UpdateAll();
  void DrawAll();
  // Deletes the entity at the position when it is marked; returns the position to look at next.
  size_t DestroyIfMarked(size_t position);
  // Deletes every marked entity.
  void DestroyMarked();

  size_t Size() const { return mEntries.size(); }
  bool Empty() const { return mEntries.empty(); }
  Entity* At(size_t i) const { return mEntries[i]; }
  std::vector<Entity*>::const_iterator begin() const { return mEntries.begin(); }
  std::vector<Entity*>::const_iterator end() const { return mEntries.end(); }

 private:
  std::vector<Entity*> mEntries;
};

class Space {
 public:
  explicit Space(std::string name) : mName(std::move(name)) {}
  ~Space();
  Space(const Space&) = delete;
  Space& operator=(const Space&) = delete;

  void Update();

  bool mPlaying = true;
  bool mDrawing = true;
  EntityList mEntities;
  std::string mName;
};

// The registry keeps its spaces in the order of a hash map with FNV-1a buckets (see Space.cpp).
class SpaceRegistry {
 public:
  Space* Find(const std::string& name) const;
  Space* Insert(Space* space);
  // Spaces in iteration order.
  const std::vector<Space*>& Spaces() const { return mOrder; }
  size_t BucketCount() const { return mBucketCount; }
  void Clear();

 private:
  size_t BucketOf(const std::string& name) const;
  void Place(Space* space);

  std::vector<Space*> mOrder;
  size_t mBucketCount = 8;
};

uint32_t Fnv1a(const void* data, size_t size);

SpaceRegistry& GetSpaceRegistry();

// The registered space of that name, created (playing and drawing) when missing; never null.
Space* GetSpace(const std::string& name);
bool AddToSpace(const std::string& spaceName, Entity* entity);
bool MarkForDestroy(const std::string& spaceName, Entity* entity);
Entity* FindEntity(const std::string& entityName, const std::string& spaceName);
Entity* FindEntityById(const std::string& spaceName, int id);
// The frame's walk: Space::Update once for every space, in registry order. A space created during
// the walk (a lookup by a component) is updated later in the same walk, once, like the others.
void UpdateAllSpaces();
void RemoveDestroyedEntities();
void DestroyAllSpaces();
